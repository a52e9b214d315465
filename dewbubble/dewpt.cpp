#include "cpoint.hpp"

using namespace rio;

void DEWPT(CPOINT& point) {
    auto& [BP, DP, NCOMP, K, N, TEMP, PRES] = point;

    // The liquid in equilibrium with the feed taken as a vapour, X = Y/K; its
    // fractions add up to 1 at the dew point.
    float TOTDEW = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        DP(I) = N(I) / K(I);
        TOTDEW = TOTDEW + N(I) / K(I);
    }

    constexpr Format F200{
        "(/,6X,'NUMBER OF COMPONENTS',6X,'MOLE FRACTION',16X,'X=Y/K',/1H ,76(1H-))"};
    constexpr Format F2000{
        "(/,6X,'NUMBER OF COMPONENTS',6X,'MOLE FRACTION',16X,'X=Y/K',/1H ,76(1H-))"};
    WRITE(RESULT, F200);
    WRITE(CONSOLE, F2000);

    constexpr Format F210{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
    constexpr Format F2100{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        WRITE(RESULT, F210, {I, N(I), DP(I)});
        WRITE(CONSOLE, F2100, {I, N(I), DP(I)});
    }

    constexpr Format F220{"(1H ,76(1H-),/,6X,'TOTAL DEW POINT:', T59, F8.4)"};
    constexpr Format F2200{"(1H ,76(1H-),/,6X,'TOTAL DEW POINT:', T59, F8.4)"};
    WRITE(RESULT, F220, {TOTDEW});
    WRITE(CONSOLE, F2200, {TOTDEW});

    // Too much liquid would form: the mixture is below its dew point.  A sum
    // that is not a number falls to the second advice.
    if (TOTDEW >= 1.0f) {
        constexpr Format F240{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X'oF')"};
        constexpr Format F2400{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X,'oF')"};
        WRITE(RESULT, F240, {TEMP});
        WRITE(CONSOLE, F2400, {TEMP});
    } else {
        constexpr Format F230{"(/,6X,'LOWER THE DEW-POINT TEMPERATURE OF:',  T45, F9.2, 1X,'oF')"};
        constexpr Format F2300{"(/,6X,'LOWER THE DEW-POINT TEMPERATURE OF:',  T45, F9.2, 1X,'oF')"};
        WRITE(RESULT, F230, {TEMP});
        WRITE(CONSOLE, F2300, {TEMP});
    }
}
