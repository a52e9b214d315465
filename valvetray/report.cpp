// The report: the loads, the rates, the factors and the sizes of the tower,
// written as the console copy and as the result-file copy.
#include "tower.hpp"

#include "rio.hpp"

using namespace rio;

namespace {

// Each line of the report, console copy first, result-file copy below it.
// clang-format off
constexpr Format F100{"(//, 25X, 'TOWER DESIGN FOR VALVE TRAYS',/,78(1H*))"};
constexpr Format F180{"(///, 25X, 'TOWER DESIGN FOR VALVE TRAYS',/,78(1H*))"};

constexpr Format F110{"(5X,'VAPOR FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'VAPOR VOLUMETRIC RATE, ft^3/sec.:', T60, F10.3,/,5X,'LIQUID FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'LIQUID VOLUMETRIC RATE, ft^3/sec.:', T60, F10.3,/,5X,'LIQUID DENSITY, lb/ft^3.:', T60, F10.3)"};
constexpr Format F190{"(5X,'VAPOR FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'VAPOR VOLUMETRIC RATE, ft^3/sec.:', T60, F10.3,/,5X,'LIQUID FLOW RATE, lb/hr.:', T60, F10.1,/,5X,'LIQUID VOLUMETRIC RATE, ft^3/sec.:',T60,F10.3,/,5X,'LIQUID DENSITY, lb/ft^3.:', T60, F10.3)"};

constexpr Format F120{"(5X,'VAPOR DENSITY, lb/ft^3.:', T60, F10.3,/,5X,'FOAM FACTOR:', T60, F10.3,/,5X,'DOWNCOMER RESIDENCE TIME, sec.:', T60, F10.3)"};
constexpr Format F200{"(5X,'VAPOR DENSITY, lb/ft^3.:', T60, F10.3,/,5X,'FOAM FACTOR:', T60, F10.3,/,5X,'DOWNCOMER RESIDENCE TIME, sec.:', T60, F10.3)"};

constexpr Format F130{"(5X,'TRAY SPACING, in.:', T60, F8.0,/,5X,'SURFACE TENSION, dyne/cm.:', T60, F8.2)"};
constexpr Format F210{"(5X,'TRAY SPACING, in.:', T60, F8.0,/,5X,'SURFACE TENSION, dyne/cm.:', T60, F8.2)"};

constexpr Format F140{"(5X,'SURFACE TENSION/VAPOR DENSITY (X):', T60, F10.3,/,5X,'SAFETY FACTOR:', T60, F10.3,/,5X,'DENSITY RADICAL:', T60, F10.3)"};
constexpr Format F220{"(5X,'SURFACE TENSION/VAPOR DENSITY (X):', T60, F10.3,/,5X,'SAFETY FACTOR:', T60, F10.3,/,5X,'DENSITY RADICAL:', T60, F10.3)"};

constexpr Format F150{"(5X,'BUBBLING AREA, ft^2:', T60, F10.3,/,5X,'DOWNCOMER AREA, ft^2:', T60, F10.3,/,5X,'TOWER AREA, ft^2:', T60, F10.3)"};
constexpr Format F230{"(5X,'BUBBLING AREA, ft^2:', T60, F10.3,/,5X,'DOWNCOMER AREA, ft^2:', T60, F10.3,/,5X,'TOWER AREA, ft^2:', T60, F10.3)"};

constexpr Format F160{"(5X,'TOWER DIAMETER, ft:', T60, F10.3,/,5X,'DOWNCOMER AREA RATIO:', T60, F10.4)"};
constexpr Format F240{"(5X,'TOWER DIAMETER, ft:', T60, F10.3,/,5X,'DOWNCOMER AREA RATIO:', T60, F10.4)"};

constexpr Format F170{"(78(1H-))"};
constexpr Format F250{"(78(1H-))"};
// clang-format on

} // namespace

void OUTSCR(const Tower& t) {
    WRITE(CONSOLE, F100);
    WRITE(CONSOLE, F110, {t.vapf, t.qv, t.liqf, t.ql, t.rhol});
    WRITE(CONSOLE, F120, {t.rhov, t.foam, t.tres});
    WRITE(CONSOLE, F130, {t.ts, t.sigma});
    WRITE(CONSOLE, F140, {t.X, t.sf, t.drad});
    WRITE(CONSOLE, F150, {t.abub, t.adc, t.atow});
    WRITE(CONSOLE, F160, {t.dtowft, t.adcr});
    WRITE(CONSOLE, F170);
}

void OUTFIL(const Tower& t) {
    WRITE(RESULT, F180);
    WRITE(RESULT, F190, {t.vapf, t.qv, t.liqf, t.ql, t.rhol});
    WRITE(RESULT, F200, {t.rhov, t.foam, t.tres});
    WRITE(RESULT, F210, {t.ts, t.sigma});
    WRITE(RESULT, F220, {t.X, t.sf, t.drad});
    WRITE(RESULT, F230, {t.abub, t.adc, t.atow});
    WRITE(RESULT, F240, {t.dtowft, t.adcr});
    WRITE(RESULT, F250);
}
