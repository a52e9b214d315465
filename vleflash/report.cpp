// The flash report, once to the console (OUTSCR) and once to the result file
// (OUTFIL).  Both copies have the same lines; they differ in a few literals.
#include "vleflash.hpp"

#include <cstdint>

namespace vleflash {

using namespace rio;

namespace {

// clang-format off
// Each line of the report as a pair: the console copy, then the result-file
// copy.  The result-file copy follows the title that the main routine wrote
// and differs in an empty line ahead of the title line (130), "psia" (140),
// 80 stars and dashes instead of 79 and 78 (150, 200, 230, 260) and
// "Mol. frac." in the liquid and vapour headers (190).
constexpr Format F130{"(2X,'MULTICOMPONENT EQUILIBRIUM FLASH CALCULATION AT '\\)"};
constexpr Format F270{"(/,2X,'MULTICOMPONENT EQUILIBRIUM FLASH CALCULATION AT ',\\)"};
constexpr Format F140{"(F6.1,1X,'DEG. F',1X,'AND',1X,F6.1,1X,'PSIA')"};
constexpr Format F280{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'psia')"};
constexpr Format F150{"(79(1H*))"};
constexpr Format F290{"(80(1H*))"};
constexpr Format F160{"(/,1X,'COMPONENT',1X,'K-VALUE',6X,'FEED',16X,'LIQUID ',\\)"};
constexpr Format F300{"(/, 1X,'COMPONENT', 1X,'K-VALUE',6X,'FEED',16X,'LIQUID ',\\)"};
constexpr Format F170{"(15X,'VAPOR')"};
constexpr Format F310{"(15X, 'VAPOR')"};
constexpr Format F180{"(1X,'NUMBER',12X,'Mols/h.',2X,'Mol. frac.',2X,'Mols/h.',\\)"};
constexpr Format F320{"(1X, 'NUMBER',12X,'Mols/h.',2X,'Mol. frac.',2X,'Mols/h.',\\)"};
constexpr Format F190{"(2X,'Mol.frac.',2X,'Mols/h.',2X,'Mol.frac.')"};
constexpr Format F330{"(2X,'Mol. frac.', 2X, 'Mols/h.', 2X,'Mol. frac.')"};
constexpr Format F200{"(78(1H-))"};
constexpr Format F340{"(80(1H-))"};
constexpr Format F210{"(1X,I2,5X,F5.3,2X,F9.3,2X,F8.3,3X,F9.3,2X,F8.3,2X,F9.3\\)"};
constexpr Format F350{"(1X,I2,5X,F5.3,2X,F9.3,2X,F8.3,3X,F9.3,2X,F8.3,2X,F9.3,\\)"};
constexpr Format F220{"(2X,F8.3)"};
constexpr Format F360{"(2X,F8.3)"};
constexpr Format F230{"(78(1H-))"};
constexpr Format F370{"(80(1H-))"};
constexpr Format F240{"(2X,'TOTAL',8X,F9.3,5X,F5.3,3X,F9.3,5X,F5.3,\\)"};
constexpr Format F380{"(2X,'TOTAL', 8X, F9.3, 5X, F5.3, 3X, F9.3, 5X, F5.3,\\)"};
constexpr Format F250{"(2X,F9.3,5X,F5.3)"};
constexpr Format F390{"(2X, F9.3, 5X, F5.3)"};
constexpr Format F260{"(78(1H-))"};
constexpr Format F400{"(80(1H-))"};
// clang-format on

// The format texts of one copy, in the order of its 14 writes.
struct Copy {
    const Format& title;
    const Format& condition;
    const Format& stars;
    const Format& header1;
    const Format& header1_vapour;
    const Format& header2;
    const Format& header2_vapour;
    const Format& rule;
    const Format& row;
    const Format& row_vapour;
    const Format& table_end;
    const Format& totals;
    const Format& totals_vapour;
    const Format& closing;
};

constexpr Copy kConsoleCopy{F130, F140, F150, F160, F170, F180, F190,
                            F200, F210, F220, F230, F240, F250, F260};
constexpr Copy kFileCopy{F270, F280, F290, F300, F310, F320, F330,
                         F340, F350, F360, F370, F380, F390, F400};

// One copy of the report to one unit.  Each line of the table is written in
// two parts, the vapour columns last.
void write_copy(int unit, const Copy& fmt, const CFEED& feed, const CSUMS& sums, const Comp& N,
                const Comp& L, const Comp& X1, const Comp& V, const Comp& Y1, const Real& TOTL,
                const Real& TOTF, const Real& TOTV) {
    WRITE(unit, fmt.title);
    WRITE(unit, fmt.condition, {feed.TEMP, feed.PRES});
    WRITE(unit, fmt.stars);
    WRITE(unit, fmt.header1);
    WRITE(unit, fmt.header1_vapour);
    WRITE(unit, fmt.header2);
    WRITE(unit, fmt.header2_vapour);
    WRITE(unit, fmt.rule);
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) {
        WRITE(unit, fmt.row, {I, feed.K(I), feed.M(I), N(I), L(I), X1(I), V(I)});
        WRITE(unit, fmt.row_vapour, {Y1(I)});
    }
    WRITE(unit, fmt.table_end);
    WRITE(unit, fmt.totals, {TOTF, sums.SUMN, TOTL, sums.SUMX});
    WRITE(unit, fmt.totals_vapour, {TOTV, sums.SUMY});
    WRITE(unit, fmt.closing);
}

} // namespace

void OUTSCR(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const Real& TOTL, const Real& TOTF, const Real& TOTV) {
    write_copy(CONSOLE, kConsoleCopy, feed, sums, N, L, X1, V, Y1, TOTL, TOTF, TOTV);
}

void OUTFIL(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const Real& TOTL, const Real& TOTF, const Real& TOTV) {
    write_copy(RESULT, kFileCopy, feed, sums, N, L, X1, V, Y1, TOTL, TOTF, TOTV);
}

} // namespace vleflash
