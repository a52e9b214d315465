#include "report.hpp"

using namespace rio;

namespace {

// clang-format off
// Each line of the section as a pair: the result-file copy, then the console
// copy.
constexpr Format F250{"(/,6X, 'NUMBER OF COMPONENTS', 6X, 'MOLE FRACTION',16X,'Y=KX',/1H ,76(1H-))"};
constexpr Format F2500{"(/,6X, 'NUMBER OF COMPONENTS', 6X, 'MOLE FRACTION',16X,'Y=KX',/1H ,76(1H-))"};
constexpr Format F260{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
constexpr Format F2600{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
constexpr Format F270{"(1H ,76(1H-),/,6X,'TOTAL BUBBLE POINT:', T59, F8.4)"};
constexpr Format F2700{"(1H ,76(1H-),/,6X,'TOTAL BUBBLE POINT:', T59, F8.4)"};
constexpr Format F290{"(/,6X,'LOWER THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
constexpr Format F2900{"(/,6X,'LOWER THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
constexpr Format F280{"(/,6X,'RAISE THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
constexpr Format F2800{"(/,6X,'RAISE THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
// clang-format on

// A total of 1 or more means too much vapour would form: the liquid is above
// its bubble point, and the advice is to lower the temperature.
constexpr Section kFileSection{F250, F260, F270, F290, F280};
constexpr Section kConsoleSection{F2500, F2600, F2700, F2900, F2800};

} // namespace

void BUBPT(CPOINT& point) {
    auto& [BP, DP, NCOMP, K, N, TEMP, PRES] = point;

    // The vapour in equilibrium with the feed taken as a liquid, Y = KX; its
    // fractions add up to 1 at the bubble point.
    Real TOTBUB = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        BP(I) = K(I) * N(I);
        TOTBUB = TOTBUB + K(I) * N(I);
    }

    write_section(kFileSection, kConsoleSection, point, BP, TOTBUB);
}
