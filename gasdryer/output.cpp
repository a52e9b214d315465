#include "output.hpp"

#include "rio.hpp"

namespace gasdryer {

using namespace rio;

namespace {

// Each line of the report has a result-file text (label 100 to 210) and a
// console text (ten times the label).  The two are the same to the letter, so
// one constant, named by both labels, serves both copies.
// clang-format off
constexpr Format F100_1000{"(///,35X, 'GAS DRYER DESIGN',/1H ,78(1H*))"};

constexpr Format F110_1100{"(5X, 'GAS FLOW RATE, 10^6 std. ft^3/day:',  T60, F12.3,/,5X,'DRYER OPERATING PRESSURE, psig.:', T60, F12.3,/,5X,'GAS FLOWING TEMPERATURE, oF:', T60, F12.1)"};

constexpr Format F120_1200{"(5X,'GAS COMPRESSIBILITY FACTOR:', T60, F12.4,/,5X,'DRYING CYCLE, hr.:', T60, F12.1,/,5X,'WATER CONTENT OF GAS, lb/10^6 std.ft^3:',T60,F12.0)"};

constexpr Format F130_1300{"(5X,'ALLOWABLE STRESS, psi:', T60, F12.1,/,5X,'JOINT EFFICIENCY:', T60, F12.1,/,5X,'USEFUL DESIGN CAPACITY OF DESICCANT, (%):', T60, F12.1)"};

constexpr Format F140_1400{"(5X, 'DESICCANT DENSITY, lb/ft^3:', T60, F12.1,/,5X, 'HEATER OUTLET TEMPERATURE, oF:', T60, F12.1)"};

constexpr Format F150_1500{"(5X, 'MOLECULAR WEIGHT OF REGENERATION GAS:',T60,F12.1,/,5X,'ENTHALPY OF GAS BEFORE REGENERATION HEATER, Btu/lb:',T60,F12.1,/,5X,'ENTHALPY OF GAS AFTER REGENERATION HEATER, Btu/lb:',T60, F12.1)"};

constexpr Format F160_1600{"(5X,'TOTAL WATER ADSORBED, lb/h.:', T60, F12.3,/,5X,'DESICCANT VOLUME, ft^3.:', T60, F12.4,/,5X,'CALCULATED CROSS-SECTIONAL AREA, ft^2.:', T60, F12.4)"};

constexpr Format F170_1700{"(5X,'BED DIAMETER, ft.:', T60, F8.4,/,5X,'BED RADIUS, ft.:', T60, F8.4,/,5X,'BED LENGTH, ft.:', T60, F8.2,/,5X,'ACTUAL GAS FLOW RATE, ft^3/min.:', T60, F12.3,/,5X,'SUPERFICIAL GAS VELOCITY, ft./min.:', T60, F12.3)"};

constexpr Format F180_1800{"(5X,'DRYER SHELL THICKNESS, in.:', T60, F12.4,/,5X,'VESSEL WEIGHT, lb.:', T60, F12.0,/,5X,'DESICCANT WEIGHT, lb.:', T60, F12.0)"};

constexpr Format F190_1900{"(5X,'TEMPERATURE OF DESICCANT BED, oF:', T60, F12.3,/,5X,'TOTAL HEAT REQUIRED TO REGENERATE DRYER, Btu:', T60,E14.6,/, 5X, 'LOSS FACTOR:', T60, F12.4)"};

constexpr Format F200_2000{"(5X,'HEAT ADDED TO REGENERATION GAS:', T60, E14.6,/,5X,'TOTAL REGENERATION GAS REQUIREMENT, lb:',T60, E14.6,      /,5X,'STANDARD CUBIC FEET OF REGENERATION GAS, std.ft^3:',     T60, E14.6,/,5X,'MOMENTUM:', T60, E14.6)"};

constexpr Format F210_2100{"(76(1H-))"};
// clang-format on

// The lines of the report, to the copies given.  The bed length is printed
// among the bed results, not with the rest of read 4.
void lines(const Copies& out, const cdry1& dry1, const cdry2& dry2, const cdry3& dry3,
           const cdry4& dry4, const cdry5& dry5, const cres1& res1, const cres2& res2,
           const cres3& res3, const cres4& res4, const cres5& res5) {
    out(F100_1000);
    out(F110_1100, dry1.flow, dry1.p, dry1.t);
    out(F120_1200, dry2.z, dry2.cycle, dry2.h2oc);
    out(F130_1300, dry3.s, dry3.e, dry3.pickup);
    out(F140_1400, dry4.dden, dry4.ht);
    out(F150_1500, dry5.mw, dry5.h1, dry5.h2);
    out(F160_1600, res1.h2ol, res1.desvol, res1.area1);
    out(F170_1700, res2.bd, res2.r, dry4.bl, res2.q, res2.vel);
    out(F180_1800, res3.tc, res3.veswt, res3.wd);
    out(F190_1900, res4.tb, res4.theat, res4.f);
    out(F200_2000, res5.reh, res5.reg, res5.scf, res5.momen);
    out(F210_2100);
}

} // namespace

void OUTPUT(const cdry1& dry1, const cdry2& dry2, const cdry3& dry3, const cdry4& dry4,
            const cdry5& dry5, const cres1& res1, const cres2& res2, const cres3& res3,
            const cres4& res4, const cres5& res5) {
    // The result-file copy, whole, before the console copy.
    lines(Copies::file(), dry1, dry2, dry3, dry4, dry5, res1, res2, res3, res4, res5);
    lines(Copies::console(), dry1, dry2, dry3, dry4, dry5, res1, res2, res3, res4, res5);
}

} // namespace gasdryer
