// The flash iteration and the split of the feed into liquid and vapour.
#include "vleflash.hpp"

#include <cmath>
#include <cstdint>

namespace vleflash {

using namespace rio;

bool FLASH(const CFEED& feed, Real& RLVNEW) {
    const std::int32_t NCOMP = feed.NCOMP;
    const Comp& M = feed.M;
    const Comp& K = feed.K;
    Comp C{"C"}; // each component's term of the residual, mols/h

    // RLV is the liquid-to-vapour molar ratio; the vaporised fraction of the
    // feed is 1/(1 + RLV).  C(I) is the Rachford-Rice term written in flows,
    // SUMC the residual and SUMC2 the size of its slope with respect to the
    // vaporised fraction; the update is the Newton step on that fraction,
    // written back as a ratio.  A negative step is taken with its sign cleared.
    Real RLV = 1.0f;
    for (std::int32_t PASS = 1; PASS <= MAXPASS; ++PASS) {
        for (std::int32_t I = 1; I <= NCOMP; ++I)
            C(I) = ((1.0f + RLV) * ((K(I) - 1.0f) * M(I))) / (RLV + K(I));
        Real SUMC = 0.0f;
        Real SUMC2 = 0.0f;
        for (std::int32_t I = 1; I <= NCOMP; ++I) {
            SUMC = SUMC + C(I);
            SUMC2 = SUMC2 + (C(I) * C(I)) / M(I);
        }
        RLVNEW = std::fabs((RLV * SUMC2 - (1.0f + RLV) * SUMC) / ((1.0f + RLV) * SUMC + SUMC2));
        // The tolerance is absolute, in mols/h; a not-a-number residual never
        // meets it.
        if (std::fabs(SUMC) < 0.001f) return true;
        RLV = RLVNEW;
    }
    return false;
}

void SPLIT(const CFEED& feed, const Comp& N, Real RLVNEW, Comp& L, Comp& X1, Comp& V, Comp& Y1,
           Real& TOTL, Real& TOTF, Real& TOTV, CSUMS& sums) {
    const std::int32_t NCOMP = feed.NCOMP;
    const Comp& M = feed.M;
    const Comp& K = feed.K;

    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        L(I) = (RLVNEW * M(I)) / (RLVNEW + K(I));
        V(I) = M(I) - L(I);
    }
    TOTL = 0.0f;
    TOTF = 0.0f;
    TOTV = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        TOTL = TOTL + L(I);
        TOTF = TOTF + M(I);
        TOTV = TOTV + V(I);
    }
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        X1(I) = L(I) / TOTL;
        Y1(I) = V(I) / TOTV;
    }
    sums.SUMX = 0.0f;
    sums.SUMN = 0.0f;
    sums.SUMY = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        sums.SUMX = sums.SUMX + X1(I);
        sums.SUMN = sums.SUMN + N(I);
        sums.SUMY = sums.SUMY + Y1(I);
    }
}

} // namespace vleflash
