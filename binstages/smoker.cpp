#include "binstages.hpp"

#include "rio.hpp"

namespace binstages {

using namespace rio;

Real SMOKER(Real ALPHA, Real SLOPE, Real YINT, Real TOP, Real BOTTOM, Real& K) {
    // Smoker's quadratic: the operating line meets the equilibrium curve
    // y = ALPHA*x / (1 + (ALPHA - 1)*x) where A*K^2 + B*K + C = 0.
    const Real A = (ALPHA - 1.0f) * SLOPE;
    const Real B = ((ALPHA - 1.0f) * YINT + SLOPE) - ALPHA;
    const Real C = YINT;
    ROOTS(A, B, C, K);

    // Compositions measured from the pinch, where the stepping becomes a
    // geometric progression.
    const Real CK = 1.0f + (ALPHA - 1.0f) * K;
    const Real X0 = TOP - K;
    const Real XN = BOTTOM - K;
    const Real BETA = ((ALPHA - 1.0f) * (SLOPE * CK)) / (ALPHA - (CK * CK) * SLOPE);

    return ALOG(((1.0f - XN * BETA) * X0) / ((1.0f - X0 * BETA) * XN)) /
           ALOG(ALPHA / ((CK * CK) * SLOPE));
}

} // namespace binstages
