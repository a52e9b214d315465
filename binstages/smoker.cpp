#include "binstages.hpp"

#include "rio.hpp"

namespace binstages {

using rio::ALOG;

float SMOKER(float ALPHA, float SLOPE, float YINT, float TOP, float BOTTOM, float& K) {
    // Smoker's quadratic: the operating line meets the equilibrium curve
    // y = ALPHA*x / (1 + (ALPHA - 1)*x) where A*K^2 + B*K + C = 0.
    const float A = MUL(ALPHA - 1.0f, SLOPE);
    const float B = ADD(MUL(ALPHA - 1.0f, YINT), SLOPE) - ALPHA;
    const float C = YINT;
    ROOTS(A, B, C, K);

    // Compositions measured from the pinch, where the stepping becomes a
    // geometric progression.
    const float CK = 1.0f + MUL(ALPHA - 1.0f, K);
    const float X0 = TOP - K;
    const float XN = BOTTOM - K;
    const float BETA = MUL(ALPHA - 1.0f, MUL(SLOPE, CK)) / (ALPHA - MUL(MUL(CK, CK), SLOPE));

    return ALOG(MUL(1.0f - MUL(XN, BETA), X0) / MUL(1.0f - MUL(X0, BETA), XN)) /
           ALOG(ALPHA / MUL(MUL(CK, CK), SLOPE));
}

} // namespace binstages
