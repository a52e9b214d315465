#include "math/mathlib.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rio::ALOG;
using rio::EXP;
using rio::POWER;
using rio::SQRT;

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

bool nan_with_sign(float x, bool sign) {
    return std::isnan(x) && std::signbit(x) == sign;
}

TEST(Mathlib, LogarithmSpecialValues) {
    EXPECT_EQ(ALOG(0.0f), -kInf);
    EXPECT_TRUE(nan_with_sign(ALOG(-1.0f), true));
    EXPECT_TRUE(nan_with_sign(ALOG(-kInf), true));
    EXPECT_TRUE(std::isnan(ALOG(kNaN)));
    EXPECT_EQ(ALOG(1.0f), 0.0f);
    EXPECT_EQ(ALOG(kInf), kInf);
    // ln 2 to the nearest float, found apart from the C library.
    EXPECT_EQ(ALOG(2.0f), 0x1.62e430p-1f);
}

TEST(Mathlib, ExponentialUnderflowsToZeroBelowTheLimit) {
    EXPECT_EQ(EXP(-87.9692f), 0.0f);
    EXPECT_EQ(EXP(-1000.0f), 0.0f);
    EXPECT_EQ(EXP(-kInf), 0.0f);
    // The float nearest -87.9691 is -87.9691009521484375, below the limit;
    // the next float up, -87.96909332275390625, is above it.
    EXPECT_EQ(EXP(-87.9691f), 0.0f);
    const float above = std::nextafter(-87.9691f, 0.0f);
    EXPECT_EQ(above, -87.96909332275390625f);
    EXPECT_GT(EXP(above), 0.0f);
    // e to that power, to the nearest float: a subnormal.
    EXPECT_EQ(EXP(above), 0x1.0ffe30p-127f);
    EXPECT_EQ(EXP(0.0f), 1.0f);
    EXPECT_EQ(EXP(100.0f), kInf);
    EXPECT_TRUE(std::isnan(EXP(kNaN)));
}

TEST(Mathlib, PowerRulesInTheirOrder) {
    // 1.0 for a zero or NaN exponent, whatever the base.
    EXPECT_EQ(POWER(kNaN, 0.0f), 1.0f);
    EXPECT_EQ(POWER(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(POWER(-3.0f, kNaN), 1.0f);
    // The base itself when it is 1.0 or NaN.
    EXPECT_EQ(POWER(1.0f, kInf), 1.0f);
    EXPECT_TRUE(nan_with_sign(POWER(-kNaN, 0.5f), true));
    // Integral exponents: integer powers, negative bases allowed.
    EXPECT_EQ(POWER(-2.0f, 3.0f), -8.0f);
    EXPECT_EQ(POWER(-2.0f, 2.0f), 4.0f);
    EXPECT_EQ(POWER(2.0f, -2.0f), 0.25f);
    EXPECT_EQ(POWER(10.0f, 2.0f), 100.0f);
    EXPECT_EQ(POWER(0.0f, -2.0f), kInf);
    EXPECT_EQ(POWER(0.0f, 3.0f), 0.0f);
    EXPECT_EQ(POWER(-0.0f, -3.0f), -kInf);
    // To within the last bit: 10^-2 is the float nearest 0.01, not the
    // product of rounded reciprocals.
    EXPECT_EQ(POWER(10.0f, -2.0f), 0.01f);
    EXPECT_EQ(POWER(-3.0f, 1e20f), kInf);
    // A zero base with a fractional exponent.
    EXPECT_EQ(POWER(0.0f, 0.5f), 0.0f);
    EXPECT_EQ(POWER(0.0f, -0.5f), kInf);
    // A negative base with a fractional exponent: NaN with its sign bit clear.
    EXPECT_TRUE(nan_with_sign(POWER(-2.0f, 0.5f), false));
    EXPECT_TRUE(nan_with_sign(POWER(-kInf, 0.1f), false));
    // Otherwise x^y, to the nearest float (found apart from the C library).
    EXPECT_EQ(POWER(2.0f, 0.5f), 0x1.6a09e6p+0f);
    EXPECT_EQ(POWER(10.0f, -1.6678f), 0x1.60100cp-6f);
}

// The last bit is the exact value's, rounded to nearest: arguments where a
// C library's logf, expf or powf was seen to give the float next to it, with
// the value from MPFR.
TEST(Mathlib, LastBitOfTheExactValue) {
    struct Case {
        float got, want;
    };
    const Case cases[] = {
        {ALOG(0x1.03cfa2p+0f), 0x1.e43892p-7f},
        {ALOG(0x1.fc1f22p-1f), -0x1.f252c8p-8f},
        {ALOG(0x1.00fc46p+0f), 0x1.f79408p-9f},
        {EXP(-0x1.e4ffe0p+4f), 0x1.345586p-44f},
        {EXP(0x1.578c96p+6f), 0x1.e0c230p+123f},
        {EXP(-0x1.55dd1ep+6f), 0x1.9f811cp-124f},
        {EXP(-0x1.0c2516p+2f), 0x1.f06e4ap-7f},
        {POWER(0x1.45b522p+2f, -0x1.9b3878p+1f), 0x1.5fc562p-8f},
        {POWER(0x1.19af1ep+0f, 0x1.33c190p+9f), 0x1.ddbf72p+84f},
        {POWER(0x1.7da256p-51f, -0x1.40777ep+1f), 0x1.2f1f8cp+126f},
        {POWER(0x1.5645cep-9f, -7.0f), 0x1.0c2a8ep+60f},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << std::hexfloat << c.want;
}

// A power exactly halfway between two floats rounds to the even one; found
// by hand: 4097^2 = 2^24 + 2^13 + 1, 257^3 = 16974593, 9 * 2^-150 lies
// halfway between 4 and 5 times 2^-149, and 2^-150 between 0 and 2^-149.
TEST(Mathlib, PowerHalfwayBetweenFloatsRoundsToEven) {
    EXPECT_EQ(POWER(4097.0f, 2.0f), 16785408.0f);
    EXPECT_EQ(POWER(-4097.0f, 2.0f), 16785408.0f);
    EXPECT_EQ(POWER(66049.0f, 1.5f), 16974592.0f);
    EXPECT_EQ(POWER(-257.0f, 3.0f), -16974592.0f);
    EXPECT_EQ(POWER(0x3p-75f, 2.0f), 0x1p-147f);
    EXPECT_EQ(POWER(0x1p-75f, 2.0f), 0.0f);
    EXPECT_EQ(POWER(0x1p-100f, 1.5f), 0.0f);
    EXPECT_EQ(POWER(2.0f, -150.0f), 0.0f);
}

// The ends of the float range: overflow to infinity, underflow to the
// correctly rounded subnormal.  e^0x1.62e42ep+6 (MPFR) is the largest finite
// exponential; 2^-149.5 lies above half of 2^-149.
TEST(Mathlib, EndsOfTheRange) {
    EXPECT_EQ(EXP(0x1.62e42ep+6f), 0x1.ffff08p+127f);
    EXPECT_EQ(EXP(0x1.62e430p+6f), kInf);
    EXPECT_EQ(POWER(2.0f, 128.0f), kInf);
    EXPECT_EQ(POWER(0.5f, -128.5f), kInf);
    EXPECT_EQ(POWER(2.0f, -149.5f), 0x1p-149f);
    EXPECT_EQ(POWER(0.5f, 149.0f), 0x1p-149f);
}

TEST(Mathlib, SquareRoot) {
    EXPECT_EQ(SQRT(4.0f), 2.0f);
    EXPECT_TRUE(nan_with_sign(SQRT(-1.0f), true));
    EXPECT_EQ(SQRT(kInf), kInf);
    EXPECT_TRUE(std::signbit(SQRT(-0.0f)));
}

// A NaN argument comes back with its own sign, and every NaN the functions
// make has the sign their rules give, whatever the processor's default NaN.
TEST(Mathlib, NaNsOfBothSigns) {
    for (const bool sign : {false, true}) {
        const float nan = sign ? -kNaN : kNaN;
        SCOPED_TRACE(sign ? "-NaN" : "NaN");
        EXPECT_TRUE(nan_with_sign(ALOG(nan), sign));
        EXPECT_TRUE(nan_with_sign(EXP(nan), sign));
        EXPECT_TRUE(nan_with_sign(SQRT(nan), sign));
        for (const float y : {2.0f, -2.0f, 0.5f, -0.5f, kInf})
            EXPECT_TRUE(nan_with_sign(POWER(nan, y), sign)) << y;
        for (const float x : {2.0f, -2.0f, 0.0f, kInf}) EXPECT_EQ(POWER(x, nan), 1.0f) << x;
    }
    for (const float x : {-1.0f, -kInf, -0x1p-149f}) {
        EXPECT_TRUE(nan_with_sign(ALOG(x), true)) << x;
        EXPECT_TRUE(nan_with_sign(SQRT(x), true)) << x;
        EXPECT_TRUE(nan_with_sign(POWER(x, 0.5f), false)) << x;
        EXPECT_TRUE(nan_with_sign(POWER(x, -1.5f), false)) << x;
    }
}

} // namespace
