#include "binstages.hpp"

#include "rio.hpp"

namespace binstages {

using rio::ALOG;

float SMOKER(float ALPHA, float SLOPE, float YINT, float TOP, float BOTTOM, float& K) {
    // Smoker's quadratic: the operating line meets the equilibrium curve
    // y = ALPHA*x / (1 + (ALPHA - 1)*x) where A*K^2 + B*K + C = 0.
    const float A = (ALPHA - 1.0f) * SLOPE;
    const float B = ((ALPHA - 1.0f) * YINT + SLOPE) - ALPHA;
    const float C = YINT;
    ROOTS(A, B, C, K);

    // Compositions measured from the pinch, where the stepping becomes a
    // geometric progression.
    const float CK = 1.0f + (ALPHA - 1.0f) * K;
    const float X0 = TOP - K;
    const float XN = BOTTOM - K;
    const float BETA = ((ALPHA - 1.0f) * (SLOPE * CK)) / (ALPHA - (CK * CK) * SLOPE);

    return ALOG(((1.0f - XN * BETA) * X0) / ((1.0f - X0 * BETA) * XN)) /
           ALOG(ALPHA / ((CK * CK) * SLOPE));
}

} // namespace binstages
