// The report: the loads, the rates, the factors and the sizes of the tower,
// written as the console copy and as the result-file copy.
#include "tower.hpp"

#include "rio.hpp"

using namespace rio;

namespace {

// Each line of the report, console copy first, result-file copy below it.
// The two copies differ in the three empty lines before the file copy's title
// (180) and in the blanks, which print nothing, around T60 and F10.3 of the
// liquid volumetric rate (190).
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

// The format texts of one copy, in the order of its eight writes.
struct Copy {
    const Format& title;
    const Format& loads;
    const Format& vapor;
    const Format& spacing;
    const Format& factors;
    const Format& areas;
    const Format& diameter;
    const Format& closing;
};

constexpr Copy kConsoleCopy{F100, F110, F120, F130, F140, F150, F160, F170};
constexpr Copy kFileCopy{F180, F190, F200, F210, F220, F230, F240, F250};

// One copy of the report to one unit.
void write_copy(int unit, const Copy& fmt, const Tower& t) {
    WRITE(unit, fmt.title);
    WRITE(unit, fmt.loads, {t.vapf, t.qv, t.liqf, t.ql, t.rhol});
    WRITE(unit, fmt.vapor, {t.rhov, t.foam, t.tres});
    WRITE(unit, fmt.spacing, {t.ts, t.sigma});
    WRITE(unit, fmt.factors, {t.X, t.sf, t.drad});
    WRITE(unit, fmt.areas, {t.abub, t.adc, t.atow});
    WRITE(unit, fmt.diameter, {t.dtowft, t.adcr});
    WRITE(unit, fmt.closing);
}

} // namespace

void OUTSCR(const Tower& t) {
    write_copy(CONSOLE, kConsoleCopy, t);
}

void OUTFIL(const Tower& t) {
    write_copy(RESULT, kFileCopy, t);
}
