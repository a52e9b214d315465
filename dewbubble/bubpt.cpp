#include "cpoint.hpp"

using namespace rio;

void BUBPT(CPOINT& point) {
    auto& [BP, DP, NCOMP, K, N, TEMP, PRES] = point;

    // The vapour in equilibrium with the feed taken as a liquid, Y = KX; its
    // fractions add up to 1 at the bubble point.
    float TOTBUB = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        BP(I) = K(I) * N(I);
        TOTBUB = TOTBUB + K(I) * N(I);
    }

    constexpr Format F250{
        "(/,6X, 'NUMBER OF COMPONENTS', 6X, 'MOLE FRACTION',16X,'Y=KX',/1H ,76(1H-))"};
    constexpr Format F2500{
        "(/,6X, 'NUMBER OF COMPONENTS', 6X, 'MOLE FRACTION',16X,'Y=KX',/1H ,76(1H-))"};
    WRITE(RESULT, F250);
    WRITE(CONSOLE, F2500);

    constexpr Format F260{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
    constexpr Format F2600{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        WRITE(RESULT, F260, {I, N(I), BP(I)});
        WRITE(CONSOLE, F2600, {I, N(I), BP(I)});
    }

    constexpr Format F270{"(1H ,76(1H-),/,6X,'TOTAL BUBBLE POINT:', T59, F8.4)"};
    constexpr Format F2700{"(1H ,76(1H-),/,6X,'TOTAL BUBBLE POINT:', T59, F8.4)"};
    WRITE(RESULT, F270, {TOTBUB});
    WRITE(CONSOLE, F2700, {TOTBUB});

    // Too much vapour would form: the liquid is above its bubble point.  A sum
    // that is not a number falls to the second advice.
    if (TOTBUB >= 1.0f) {
        constexpr Format F290{"(/,6X,'LOWER THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
        constexpr Format F2900{"(/,6X,'LOWER THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
        WRITE(RESULT, F290, {TEMP});
        WRITE(CONSOLE, F2900, {TEMP});
    } else {
        constexpr Format F280{"(/,6X,'RAISE THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
        constexpr Format F2800{"(/,6X,'RAISE THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
        WRITE(RESULT, F280, {TEMP});
        WRITE(CONSOLE, F2800, {TEMP});
    }
}
