// The result-file copy of the flash report.  It follows the title that the
// main routine wrote and differs from the console copy in a few literals: an
// empty line ahead of the title line, "psia", 80 stars and dashes, and
// "Mol. frac." in the liquid and vapour headers.
#include "vleflash.hpp"

#include <cstdint>

namespace vleflash {

using namespace rio;

void OUTFIL(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const float& TOTL, const float& TOTF,
            const float& TOTV) {
    constexpr Format F270{"(/,2X,'MULTICOMPONENT EQUILIBRIUM FLASH CALCULATION AT ',\\)"};
    constexpr Format F280{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'psia')"};
    constexpr Format F290{"(80(1H*))"};
    constexpr Format F300{"(/, 1X,'COMPONENT', 1X,'K-VALUE',6X,'FEED',16X,'LIQUID ',\\)"};
    constexpr Format F310{"(15X, 'VAPOR')"};
    constexpr Format F320{"(1X, 'NUMBER',12X,'Mols/h.',2X,'Mol. frac.',2X,'Mols/h.',\\)"};
    constexpr Format F330{"(2X,'Mol. frac.', 2X, 'Mols/h.', 2X,'Mol. frac.')"};
    constexpr Format F340{"(80(1H-))"};
    constexpr Format F350{"(1X,I2,5X,F5.3,2X,F9.3,2X,F8.3,3X,F9.3,2X,F8.3,2X,F9.3,\\)"};
    constexpr Format F360{"(2X,F8.3)"};
    constexpr Format F370{"(80(1H-))"};
    constexpr Format F380{"(2X,'TOTAL', 8X, F9.3, 5X, F5.3, 3X, F9.3, 5X, F5.3,\\)"};
    constexpr Format F390{"(2X, F9.3, 5X, F5.3)"};
    constexpr Format F400{"(80(1H-))"};

    WRITE(RESULT, F270);
    WRITE(RESULT, F280, {feed.TEMP, feed.PRES});
    WRITE(RESULT, F290);
    WRITE(RESULT, F300);
    WRITE(RESULT, F310);
    WRITE(RESULT, F320);
    WRITE(RESULT, F330);
    WRITE(RESULT, F340);
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) {
        WRITE(RESULT, F350, {I, feed.K(I), feed.M(I), N(I), L(I), X1(I), V(I)});
        WRITE(RESULT, F360, {Y1(I)});
    }
    WRITE(RESULT, F370);
    WRITE(RESULT, F380, {TOTF, sums.SUMN, TOTL, sums.SUMX});
    WRITE(RESULT, F390, {TOTV, sums.SUMY});
    WRITE(RESULT, F400);
}

} // namespace vleflash
