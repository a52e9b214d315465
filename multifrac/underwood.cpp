#include "underwood.hpp"

#include <cmath>

namespace multifrac {

void UNDERWOOD(const std::int32_t& NCOMP, const rio::Real& Q, const CompArray& XF,
               const CompArray& XD, rio::Real& THETA, rio::Real& RMIN, const CompArray& ALPHA,
               const std::int32_t& HK) {
    const std::int32_t LK = light_key(HK);
    // The root lies between the relative volatilities of the two keys.
    rio::Real ALOW = ALPHA(HK);
    rio::Real AHIGH = ALPHA(LK);
    for (int pass = 1; pass <= 20; ++pass) {
        THETA = 0.5f * (AHIGH + ALOW);
        rio::Real SUMU = Q - 1.0f;
        for (std::int32_t J = 1; J <= NCOMP; ++J) {
            SUMU = SUMU + (ALPHA(J) * XF(J)) / (ALPHA(J) - THETA);
        }
        if (SUMU < 0.0f) {
            ALOW = THETA;
        } else if (SUMU > 0.0f) {
            AHIGH = THETA;
        } else if (std::isnan(static_cast<float>(SUMU))) {
            // No direction to move: the next pass tries the same midpoint.
        } else {
            break; // THETA is the root
        }
    }
    RMIN = -1.0f;
    for (std::int32_t K = 1; K <= NCOMP; ++K) {
        RMIN = RMIN + (ALPHA(K) * XD(K)) / (ALPHA(K) - THETA);
    }
}

} // namespace multifrac
