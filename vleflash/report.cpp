// The flash report, once to the console (OUTSCR) and once to the result file
// (OUTFIL).  Both copies have the same lines; they differ in a few literals.
#include "vleflash.hpp"

#include <cstdint>

namespace vleflash {

using namespace rio;

namespace {

// clang-format off
// The console copy's texts are labelled 130 to 260, the result file's 270 to
// 400; where the two copies have the same text, one constant bears both
// labels.  The result-file copy follows the title that the main routine wrote
// and differs in an empty line ahead of the title line (130, 270), "psia"
// (140, 280), 80 stars and dashes instead of 79 and 78 (150, 200, 230, 260)
// and "Mol. frac." in the liquid and vapour headers (190, 330); the other
// differences are blanks between items, which print nothing.  Each line of
// the table is written in two parts, the vapour columns last.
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
constexpr Format F220_360{"(2X,F8.3)"};
constexpr Format F230{"(78(1H-))"};
constexpr Format F370{"(80(1H-))"};
constexpr Format F240{"(2X,'TOTAL',8X,F9.3,5X,F5.3,3X,F9.3,5X,F5.3,\\)"};
constexpr Format F380{"(2X,'TOTAL', 8X, F9.3, 5X, F5.3, 3X, F9.3, 5X, F5.3,\\)"};
constexpr Format F250{"(2X,F9.3,5X,F5.3)"};
constexpr Format F390{"(2X, F9.3, 5X, F5.3)"};
constexpr Format F260{"(78(1H-))"};
constexpr Format F400{"(80(1H-))"};
// clang-format on

// The lines of the report, to the copies given.
void lines(const Copies& out, const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L,
           const Comp& X1, const Comp& V, const Comp& Y1, const Real& TOTL, const Real& TOTF,
           const Real& TOTV) {
    out(F130, F270);
    out(F140, F280, feed.TEMP, feed.PRES);
    out(F150, F290);
    out(F160, F300);
    out(F170, F310);
    out(F180, F320);
    out(F190, F330);
    out(F200, F340);
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) {
        out(F210, F350, I, feed.K(I), feed.M(I), N(I), L(I), X1(I), V(I));
        out(F220_360, Y1(I));
    }
    out(F230, F370);
    out(F240, F380, TOTF, sums.SUMN, TOTL, sums.SUMX);
    out(F250, F390, TOTV, sums.SUMY);
    out(F260, F400);
}

} // namespace

void OUTSCR(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const Real& TOTL, const Real& TOTF, const Real& TOTV) {
    lines(Copies::console(), feed, sums, N, L, X1, V, Y1, TOTL, TOTF, TOTV);
}

void OUTFIL(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const Real& TOTL, const Real& TOTF, const Real& TOTV) {
    lines(Copies::file(), feed, sums, N, L, X1, V, Y1, TOTL, TOTF, TOTV);
}

} // namespace vleflash
