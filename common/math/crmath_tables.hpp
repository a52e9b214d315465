// Written by common/math/make_tables.py: do not edit by hand.
#pragma once

namespace rio::crmath_tables {

// ln 2 = LN2_A + LN2_B + LN2_C; the first two are multiples of 2^-44 and 2^-88.
inline constexpr double LN2_A = 0x1.62e42fefa3a00p-1;
inline constexpr double LN2_B = -0x1.0ca86c3898000p-49;
inline constexpr double LN2_C = -0x1.9ff0342542fc3p-90;

// The exponential's table holds 2^(j / 2^EXP_TABLE_BITS) for every j below
// 2^EXP_TABLE_BITS.
inline constexpr int EXP_TABLE_BITS = 6;

// ln 2 / 64 = STEP_A + STEP_B + STEP_C; the first two are multiples of 2^-46
// and 2^-86 with at most 39 significant bits, and 64 / ln 2 to the nearest
// double.
inline constexpr double STEP_A = 0x1.62e42fefa4000p-7;
inline constexpr double STEP_B = -0x1.8432a1b0e0000p-49;
inline constexpr double STEP_C = -0x1.319ff03425430p-88;
inline constexpr double INV_STEP = 0x1.71547652b82fep+6;

// The degrees of the accurate polynomials, and their coefficients as
// double-doubles.
inline constexpr int LOG1P_DEGREE = 13;
inline constexpr int EXP_DEGREE = 11;
// (-1)^(k+1) / k for k = 0..13 (k = 0 unused), for log(1 + r).
inline constexpr double LOG1P_COEFF[LOG1P_DEGREE + 1][2] = {
    {0x0.0p+0, 0x0.0p+0},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {-0x1.0000000000000p-1, 0x0.0p+0},
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},
    {-0x1.0000000000000p-2, 0x0.0p+0},
    {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},
    {-0x1.0000000000000p-3, 0x0.0p+0},
    {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {-0x1.999999999999ap-4, 0x1.999999999999ap-58},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59},
    {-0x1.5555555555555p-4, -0x1.5555555555555p-58},
    {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
};
// 1 / k! for k = 0..11, for exp(r).
inline constexpr double EXP_COEFF[EXP_DEGREE + 1][2] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.0000000000000p-1, 0x0.0p+0},
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},
};

// The logarithm's reduction: x = 2^k z with z in [0.701171875, 1.40234375), of which
// the lower end is the float whose bits are LOG_OFFSET.  Taking LOG_OFFSET from
// the bits of a positive normal float leaves k, signed, from bit 23 up and the
// index of z's interval in the LOG_TABLE_BITS bits below it: one integer
// subtraction gives both, and the bits of z are those of x with k taken away.
// The range of z lies about 1 on a logarithmic scale (|log z| < 0.36), so that
// k ln 2 - log c cannot cancel when k is not 0; and 1.0 lies inside its interval,
// [1 - 2^-9, 1 + 2^-8), not at an end, so that c = 1 there and the logarithm
// near 1 is the polynomial alone.
inline constexpr unsigned LOG_OFFSET = 0x3F338000u;
inline constexpr int LOG_TABLE_BITS = 7;

// For each interval of z: c, a float near 1 / z (exactly 1 on the interval of
// 1.0), and -log(c) as a double-double.
struct LogEntry {
    double c, neg_log_c_hi, neg_log_c_lo;
};
inline constexpr LogEntry LOG_TABLE[128] = {
    {0x1.6c16c20000000p+0, -0x1.68ac8589c6a0fp-2, 0x1.6cd89da30aa26p-57},
    {0x1.6a13ce0000000p+0, -0x1.6300334baac3cp-2, 0x1.c7e70325c5726p-57},
    {0x1.6816820000000p+0, -0x1.5d5bdfa595f2ap-2, 0x1.6a087123dc617p-59},
    {0x1.661ec60000000p+0, -0x1.57bf73648d1f4p-2, -0x1.25ee3bd37932cp-58},
    {0x1.642c860000000p+0, -0x1.522ae1b38a3d5p-2, 0x1.47bf4b01a8a1cp-56},
    {0x1.623fa80000000p+0, -0x1.4c9e0b8172c37p-2, 0x1.648d7fb3a7409p-56},
    {0x1.6058160000000p+0, -0x1.4718dc171c41bp-2, -0x1.0fb4c14b01999p-60},
    {0x1.5e75bc0000000p+0, -0x1.419b438d5e8c4p-2, 0x1.41226ae02c643p-56},
    {0x1.5c98820000000p+0, -0x1.3c2525533317bp-2, 0x1.4ad28b1bfe46dp-56},
    {0x1.5ac0560000000p+0, -0x1.36b67563e110fp-2, 0x1.4e93cecebb6fdp-56},
    {0x1.58ed240000000p+0, -0x1.314f20fd35cd3p-2, -0x1.452d1e21f20cfp-57},
    {0x1.571ed40000000p+0, -0x1.2bef087dc9353p-2, 0x1.4adad78e9b5dep-56},
    {0x1.5555560000000p+0, -0x1.269623134db8ap-2, -0x1.e0efb88485a95p-56},
    {0x1.5390940000000p+0, -0x1.21445520eb8cfp-2, 0x1.cc28bd90e2d1cp-56},
    {0x1.51d07e0000000p+0, -0x1.1bf99425a6b8cp-2, -0x1.6ea8982c1b6a6p-56},
    {0x1.5015020000000p+0, -0x1.16b5ced2cfb6bp-2, 0x1.ab042137ccc6dp-56},
    {0x1.4e5e0a0000000p+0, -0x1.1178e6c27e478p-2, -0x1.6338a64271d50p-58},
    {0x1.4cab880000000p+0, -0x1.0c42d516162dfp-2, -0x1.258b1afe1ef18p-56},
    {0x1.4afd6a0000000p+0, -0x1.071385f4d5862p-2, -0x1.c5b16ed4d3be3p-56},
    {0x1.49539e0000000p+0, -0x1.01eae4aa6c690p-2, 0x1.141487e43eecap-58},
    {0x1.47ae140000000p+0, -0x1.f991c3cb3b370p-3, -0x1.f664fd6f98079p-57},
    {0x1.460cbc0000000p+0, -0x1.ef5adb2dcffdcp-3, -0x1.aea97b9674356p-59},
    {0x1.446f860000000p+0, -0x1.e530edde7100ep-3, 0x1.c762822b0494fp-57},
    {0x1.42d6620000000p+0, -0x1.db13d8bd4893bp-3, 0x1.1dee339ef3e0fp-58},
    {0x1.4141420000000p+0, -0x1.d10383e655e65p-3, 0x1.bf3a9408c740ep-58},
    {0x1.3fb0140000000p+0, -0x1.c6ffbc8f00f71p-3, 0x1.9e58b2c54f9fap-57},
    {0x1.3e22cc0000000p+0, -0x1.bd0874c3bd8abp-3, -0x1.fba6ac93f4d84p-57},
    {0x1.3c995a0000000p+0, -0x1.b31d83a5bce39p-3, -0x1.78ac52cb7ac03p-57},
    {0x1.3b13b20000000p+0, -0x1.a93ed8c8ad9cap-3, -0x1.bcafd38941b76p-57},
    {0x1.3991c20000000p+0, -0x1.9f6c3b808964cp-3, 0x1.3697c29e2bc83p-57},
    {0x1.3813820000000p+0, -0x1.95a5b2ef70165p-3, 0x1.0bd355c29ddcap-58},
    {0x1.3698e00000000p+0, -0x1.8beb03b38fe73p-3, -0x1.55aadebeecd25p-58},
    {0x1.3521d00000000p+0, -0x1.823c18551a3bep-3, 0x1.1232cbc613cdfp-57},
    {0x1.33ae460000000p+0, -0x1.7898da4444c6fp-3, -0x1.f3c7b9cb22e4fp-57},
    {0x1.323e340000000p+0, -0x1.6f01247756aaap-3, 0x1.cde5b5b88c1bap-57},
    {0x1.30d1900000000p+0, -0x1.6574eb68c133ap-3, 0x1.3a69e1f36ee28p-57},
    {0x1.2f684c0000000p+0, -0x1.5bf407b543db1p-3, 0x1.1f5b3f6b8a29ap-61},
    {0x1.2e025c0000000p+0, -0x1.527e5e2a1b58dp-3, 0x1.38d4b41320354p-60},
    {0x1.2c9fb40000000p+0, -0x1.4913d2733b540p-3, 0x1.8d56835064acfp-58},
    {0x1.2b404a0000000p+0, -0x1.3fb454c9928adp-3, 0x1.9c7ea39427ce0p-57},
    {0x1.29e4120000000p+0, -0x1.365fc6c159004p-3, -0x1.fa81ce5c7dc22p-59},
    {0x1.288b020000000p+0, -0x1.2d16169868118p-3, -0x1.b9990f14c08acp-60},
    {0x1.27350c0000000p+0, -0x1.23d715e49c1f7p-3, -0x1.471fd5840ded1p-59},
    {0x1.25e2280000000p+0, -0x1.1aa2bea23f6fcp-3, -0x1.4e449f1d34012p-57},
    {0x1.24924a0000000p+0, -0x1.1178ee227e458p-3, 0x1.0e6315f01cba1p-58},
    {0x1.2345680000000p+0, -0x1.08598e99e39fcp-3, 0x1.d6ffe1ed6a14bp-61},
    {0x1.21fb780000000p+0, -0x1.fe89129dbd565p-4, -0x1.4d82f752c5c5dp-60},
    {0x1.20b4700000000p+0, -0x1.ec738d30a10e3p-4, -0x1.2e9fc48994b23p-58},
    {0x1.1f70480000000p+0, -0x1.da727838446a0p-4, -0x1.401fa7c1ddac2p-58},
    {0x1.1e2ef40000000p+0, -0x1.c885845bc4b1ap-4, -0x1.838cbbbf5119cp-58},
    {0x1.1cf06a0000000p+0, -0x1.b6ac7c9ad5ad1p-4, 0x1.4059213275b49p-59},
    {0x1.1bb4a40000000p+0, -0x1.a4e763cb1bc38p-4, 0x1.7b5ca204397afp-58},
    {0x1.1a7b960000000p+0, -0x1.9335e4d594988p-4, -0x1.70eaf4f4bbbe8p-59},
    {0x1.1945380000000p+0, -0x1.8197e2740e3f0p-4, 0x1.1834803aef5a0p-62},
    {0x1.1811820000000p+0, -0x1.700d3deeac089p-4, -0x1.636beb2ea0f07p-59},
    {0x1.16e0680000000p+0, -0x1.5e959c59791a7p-4, -0x1.738712986ee6fp-58},
    {0x1.15b1e60000000p+0, -0x1.4d31165207eacp-4, -0x1.ed3e85945daedp-59},
    {0x1.1485f00000000p+0, -0x1.3bdf4d7d1ee10p-4, 0x1.42b50077a821fp-58},
    {0x1.135c820000000p+0, -0x1.2aa0580471746p-4, -0x1.d473f9eb51486p-63},
    {0x1.12358e0000000p+0, -0x1.1973b6346554fp-4, -0x1.7aa7935cffc9ep-59},
    {0x1.1111120000000p+0, -0x1.08599959e39a5p-4, 0x1.dd6f24e581de9p-58},
    {0x1.0fef020000000p+0, -0x1.eea338406b7b4p-5, -0x1.636418ebdc19dp-60},
    {0x1.0ecf560000000p+0, -0x1.ccb7265ddb24dp-5, 0x1.2484ecf07bd2fp-62},
    {0x1.0db20a0000000p+0, -0x1.aaef1ccfb10bap-5, -0x1.635255ad357afp-61},
    {0x1.0c97140000000p+0, -0x1.894a8349fb262p-5, -0x1.a8ba3266070cdp-60},
    {0x1.0b7e6e0000000p+0, -0x1.67c937ed4bad1p-5, -0x1.d04b81ea77462p-61},
    {0x1.0a68100000000p+0, -0x1.466ad942de386p-5, 0x1.cdd79e9f4c30ap-59},
    {0x1.0953f40000000p+0, -0x1.252f4078d1811p-5, -0x1.5c05d0df52f35p-62},
    {0x1.0842100000000p+0, -0x1.0415c89e74404p-5, -0x1.c05c9c81fdecdp-59},
    {0x1.0732600000000p+0, -0x1.c63d06c14aa2ap-6, 0x1.ce0457bdc1ca0p-60},
    {0x1.0624de0000000p+0, -0x1.8492858c8c979p-6, -0x1.ae6fe2825ebcbp-60},
    {0x1.0519800000000p+0, -0x1.432ab25980c41p-6, 0x1.8cda48e559ae8p-60},
    {0x1.0410420000000p+0, -0x1.0205a38935667p-6, 0x1.b0647ce7d4d29p-61},
    {0x1.03091c0000000p+0, -0x1.8244e0388a0dcp-7, 0x1.f6904cc57aa6bp-63},
    {0x1.0204080000000p+0, -0x1.01014f588de6dp-7, -0x1.46662bec2797ap-62},
    {0x1.0101020000000p+0, -0x1.0081539588355p-8, -0x1.797b0f23fe90ap-62},
    {0x1.0000000000000p+0, 0x0.0p+0, 0x0.0p+0},
    {0x1.fc07f00000000p-1, 0x1.fe02b6b106791p-8, -0x1.e44b538c673f4p-67},
    {0x1.f81f820000000p-1, 0x1.fc0a890fc03e4p-7, 0x1.f3db4e851a025p-64},
    {0x1.f4465a0000000p-1, 0x1.7b91acfd5b11cp-6, 0x1.893fa9f13608bp-61},
    {0x1.f07c200000000p-1, 0x1.f82990e783380p-6, 0x1.33e345a474878p-60},
    {0x1.ecc07c0000000p-1, 0x1.39e86e1febd8dp-5, 0x1.c80a727d55e91p-60},
    {0x1.e9131a0000000p-1, 0x1.77459be32dd23p-5, 0x1.58d3f33863dffp-59},
    {0x1.e573ac0000000p-1, 0x1.b42de091971d5p-5, 0x1.4a3464fc1289ep-59},
    {0x1.e1e1e20000000p-1, 0x1.f0a30a01162a7p-5, 0x1.85f3259b11022p-59},
    {0x1.de5d6e0000000p-1, 0x1.1653710a37ae3p-4, 0x1.5312e25359440p-59},
    {0x1.dae6080000000p-1, 0x1.341d7461bd1ddp-4, 0x1.29980db65a305p-60},
    {0x1.d77b660000000p-1, 0x1.51b06dd061852p-4, 0x1.593c4cf73c323p-59},
    {0x1.d41d420000000p-1, 0x1.6f0d272e56b4dp-4, -0x1.106d99604b992p-58},
    {0x1.d0cb580000000p-1, 0x1.8c3465e319b45p-4, 0x1.5acc0f5bb481ap-60},
    {0x1.cd85680000000p-1, 0x1.a926d8a4ad570p-4, -0x1.af42b3ab91a14p-60},
    {0x1.ca4b300000000p-1, 0x1.c5e54bf5bc748p-4, -0x1.a8a79e01fa78fp-58},
    {0x1.c71c720000000p-1, 0x1.e27074e2af2e8p-4, -0x1.615782ac8ac09p-60},
    {0x1.c3f8f00000000p-1, 0x1.fec9141dbeabbp-4, 0x1.51728cfa743d2p-59},
    {0x1.c0e0700000000p-1, 0x1.0d77e8cd08e5ap-3, 0x1.9a5dc63e58601p-57},
    {0x1.bdd2b80000000p-1, 0x1.1b72b012f67a8p-3, -0x1.1be7e76dbee7fp-57},
    {0x1.bacf920000000p-1, 0x1.29552c41ff52ep-3, -0x1.1fd1335a9aebep-58},
    {0x1.b7d6c40000000p-1, 0x1.371fc161e8f75p-3, -0x1.80c9a4ff5c905p-57},
    {0x1.b4e81c0000000p-1, 0x1.44d2b38cb7d29p-3, -0x1.0585316b9acb0p-60},
    {0x1.b203640000000p-1, 0x1.526e5e5a1b438p-3, -0x1.646ff8a44628fp-57},
    {0x1.af286c0000000p-1, 0x1.5ff3060a793d5p-3, -0x1.bc60f05a71a18p-58},
    {0x1.ac57020000000p-1, 0x1.6d60fce19d21fp-3, -0x1.ab89f5149b2dap-63},
    {0x1.a98ef60000000p-1, 0x1.7ab890410d909p-3, 0x1.fe36b2d74b0b3p-59},
    {0x1.a6d01a0000000p-1, 0x1.87fa08620c915p-3, -0x1.76ffb21ab1b22p-58},
    {0x1.a41a420000000p-1, 0x1.9525a80f456b8p-3, -0x1.e6fb3ff47272bp-57},
    {0x1.a16d400000000p-1, 0x1.a23bbffe2b567p-3, 0x1.9371105cfef01p-59},
    {0x1.9ec8ea0000000p-1, 0x1.af3c91880bffep-3, 0x1.e672e728be6fdp-58},
    {0x1.9c2d140000000p-1, 0x1.bc286be2d8cecp-3, -0x1.c818a4e19ccc6p-57},
    {0x1.99999a0000000p-1, 0x1.c8ff7a79a9a26p-3, -0x1.4f68a22edeab4p-57},
    {0x1.970e500000000p-1, 0x1.d5c21434fbb98p-3, -0x1.91bbcf9d70802p-57},
    {0x1.948b100000000p-1, 0x1.e27075e2af2e7p-3, -0x1.61578157356b5p-59},
    {0x1.920fb40000000p-1, 0x1.ef0adfddc5940p-3, 0x1.618e0df41b39bp-59},
    {0x1.8f9c180000000p-1, 0x1.fb918bd5e3e44p-3, -0x1.caaabca476ee8p-57},
    {0x1.8d30180000000p-1, 0x1.04025b6b4d04ap-2, -0x1.d1d80fc74adbfp-58},
    {0x1.8acb900000000p-1, 0x1.0a3250a7390f0p-2, -0x1.0460195491c17p-57},
    {0x1.886e600000000p-1, 0x1.1058bd1ae4ae2p-2, -0x1.9d819228227f2p-56},
    {0x1.8618620000000p-1, 0x1.1675c97aba611p-2, 0x1.1ce6397632e30p-57},
    {0x1.83c9780000000p-1, 0x1.1c898b36999fdp-2, -0x1.f0e5c70fa9c6dp-56},
    {0x1.8181820000000p-1, 0x1.22941e6cf7969p-2, 0x1.442847cb75d73p-58},
    {0x1.7f40600000000p-1, 0x1.2895a0bde86a4p-2, -0x1.0a5b682d74d38p-57},
    {0x1.7d05f40000000p-1, 0x1.2e8e2bee11d31p-2, -0x1.0f4cdb90968a4p-56},
    {0x1.7ad2200000000p-1, 0x1.347ddb2987d59p-2, 0x1.5915a1bfb7318p-56},
    {0x1.78a4c80000000p-1, 0x1.3a64c596945eap-2, -0x1.8d0ca31369da2p-58},
    {0x1.767dce0000000p-1, 0x1.404309206a7e5p-2, -0x1.d39f6b12df22ep-57},
    {0x1.745d180000000p-1, 0x1.4618ba21c5ecap-2, 0x1.f42de234224b2p-56},
    {0x1.7242880000000p-1, 0x1.4be5f937778a1p-2, -0x1.cb366b633ad24p-58},
    {0x1.702e060000000p-1, 0x1.51aad7c2df82ep-2, -0x1.0db0aebabfed6p-60},
    {0x1.6e1f760000000p-1, 0x1.5767736c55a74p-2, 0x1.51ab955379920p-58},
};
// Over every interval, |z c - 1| <= 0x1.fffc000000000p-9.

// 2^(j/64) for j = 0..63 as double-doubles.
inline constexpr double EXP2_TABLE[64][2] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
};

} // namespace rio::crmath_tables
