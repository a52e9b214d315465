// The console copy of the flash report.
#include "vleflash.hpp"

#include <cstdint>

namespace vleflash {

using namespace rio;

// Writes the console copy from the values main got from SPLIT, changing none of them: the title
// with temperature and pressure, a two-line header, one row per component from 1 to NCOMP, then
// the totals.
void OUTSCR(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const float& TOTL, const float& TOTF,
            const float& TOTV) {
    // The trailing backslash leaves the line open, so F140 finishes the title on the same line.
    constexpr Format F130{"(2X,'MULTICOMPONENT EQUILIBRIUM FLASH CALCULATION AT '\\)"};
    constexpr Format F140{"(F6.1,1X,'DEG. F',1X,'AND',1X,F6.1,1X,'PSIA')"};
    constexpr Format F150{"(79(1H*))"};
    constexpr Format F160{"(/,1X,'COMPONENT',1X,'K-VALUE',6X,'FEED',16X,'LIQUID ',\\)"};
    constexpr Format F170{"(15X,'VAPOR')"};
    constexpr Format F180{"(1X,'NUMBER',12X,'Mols/h.',2X,'Mol. frac.',2X,'Mols/h.',\\)"};
    constexpr Format F190{"(2X,'Mol.frac.',2X,'Mols/h.',2X,'Mol.frac.')"};
    constexpr Format F200{"(78(1H-))"};
    constexpr Format F210{"(1X,I2,5X,F5.3,2X,F9.3,2X,F8.3,3X,F9.3,2X,F8.3,2X,F9.3\\)"};
    constexpr Format F220{"(2X,F8.3)"};
    constexpr Format F230{"(78(1H-))"};
    constexpr Format F240{"(2X,'TOTAL',8X,F9.3,5X,F5.3,3X,F9.3,5X,F5.3,\\)"};
    constexpr Format F250{"(2X,F9.3,5X,F5.3)"};
    constexpr Format F260{"(78(1H-))"};

    WRITE(CONSOLE, F130);
    WRITE(CONSOLE, F140, {feed.TEMP, feed.PRES});
    WRITE(CONSOLE, F150);
    WRITE(CONSOLE, F160);
    WRITE(CONSOLE, F170);
    WRITE(CONSOLE, F180);
    WRITE(CONSOLE, F190);
    WRITE(CONSOLE, F200);
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) {
        // Each row is written in two parts, the vapour mole fraction last, through the open line
        // F210 leaves.
        WRITE(CONSOLE, F210, {I, feed.K(I), feed.M(I), N(I), L(I), X1(I), V(I)});
        WRITE(CONSOLE, F220, {Y1(I)});
    }
    WRITE(CONSOLE, F230);
    // Each flow total is paired with its mole-fraction sum; since the feed fractions were divided
    // by their own total, SUMN prints near 1.000.
    WRITE(CONSOLE, F240, {TOTF, sums.SUMN, TOTL, sums.SUMX});
    WRITE(CONSOLE, F250, {TOTV, sums.SUMY});
    WRITE(CONSOLE, F260);
}

} // namespace vleflash
