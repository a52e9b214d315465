// The report: the loads, the rates, the factors and the sizes of the tower,
// written as the console copy and as the result-file copy.
#include "tower.hpp"

#include "rio.hpp"

namespace valvetray {

using namespace rio;

namespace {

// The console copy's texts are labelled 100 to 170, the result file's 180 to
// 250; where the two copies have the same text, one constant bears both
// labels.  The copies differ in the three empty lines before the file copy's
// title (100, 180) and in the blanks, which print nothing, around T60 and
// F10.3 of the liquid volumetric rate (110, 190).
// clang-format off
constexpr Format F100{"(//, 25X, 'TOWER DESIGN FOR VALVE TRAYS',/,78(1H*))"};
constexpr Format F180{"(///, 25X, 'TOWER DESIGN FOR VALVE TRAYS',/,78(1H*))"};

constexpr Format F110{"(5X,'VAPOR FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'VAPOR VOLUMETRIC RATE, ft^3/sec.:', T60, F10.3,/,5X,'LIQUID FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'LIQUID VOLUMETRIC RATE, ft^3/sec.:', T60, F10.3,/,5X,'LIQUID DENSITY, lb/ft^3.:', T60, F10.3)"};
constexpr Format F190{"(5X,'VAPOR FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'VAPOR VOLUMETRIC RATE, ft^3/sec.:', T60, F10.3,/,5X,'LIQUID FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'LIQUID VOLUMETRIC RATE, ft^3/sec.:',T60,F10.3,/,5X,'LIQUID DENSITY, lb/ft^3.:', T60, F10.3)"};

constexpr Format F120_200{"(5X,'VAPOR DENSITY, lb/ft^3.:', T60, F10.3,/,5X,'FOAM FACTOR:', T60, F10.3,/,5X,'DOWNCOMER RESIDENCE TIME, sec.:', T60, F10.3)"};

constexpr Format F130_210{"(5X,'TRAY SPACING, in.:', T60, F8.0,/,5X,'SURFACE TENSION, dyne/cm.:', T60, F8.2)"};

constexpr Format F140_220{"(5X,'SURFACE TENSION/VAPOR DENSITY (X):', T60, F10.3,/,5X,'SAFETY FACTOR:', T60, F10.3,/,5X,'DENSITY RADICAL:', T60, F10.3)"};

constexpr Format F150_230{"(5X,'BUBBLING AREA, ft^2:', T60, F10.3,/,5X,'DOWNCOMER AREA, ft^2:', T60, F10.3,/,5X,'TOWER AREA, ft^2:', T60, F10.3)"};

constexpr Format F160_240{"(5X,'TOWER DIAMETER, ft:', T60, F10.3,/,5X,'DOWNCOMER AREA RATIO:', T60, F10.4)"};

constexpr Format F170_250{"(78(1H-))"};
// clang-format on

// The lines of the report, to the copies given.
void lines(const Copies& out, const Tower& t) {
    out(F100, F180);
    out(F110, F190, t.vapf, t.qv, t.liqf, t.ql, t.rhol);
    out(F120_200, t.rhov, t.foam, t.tres);
    out(F130_210, t.ts, t.sigma);
    out(F140_220, t.X, t.sf, t.drad);
    out(F150_230, t.abub, t.adc, t.atow);
    out(F160_240, t.dtowft, t.adcr);
    out(F170_250);
}

} // namespace

void OUTSCR(const Tower& t) {
    lines(Copies::console(), t);
}

void OUTFIL(const Tower& t) {
    lines(Copies::file(), t);
}

} // namespace valvetray
