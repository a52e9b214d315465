#include "report.hpp"

using namespace rio;

namespace {

// clang-format off
// Each line of the section as a pair: the result-file copy, then the console
// copy.  The two texts of the advice to raise the temperature differ only in
// the comma that 240 leaves out before 'oF'; they print the same.
constexpr Format F200{"(/,6X,'NUMBER OF COMPONENTS',6X,'MOLE FRACTION',16X,'X=Y/K',/1H ,76(1H-))"};
constexpr Format F2000{"(/,6X,'NUMBER OF COMPONENTS',6X,'MOLE FRACTION',16X,'X=Y/K',/1H ,76(1H-))"};
constexpr Format F210{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
constexpr Format F2100{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
constexpr Format F220{"(1H ,76(1H-),/,6X,'TOTAL DEW POINT:', T59, F8.4)"};
constexpr Format F2200{"(1H ,76(1H-),/,6X,'TOTAL DEW POINT:', T59, F8.4)"};
constexpr Format F240{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X'oF')"};
constexpr Format F2400{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X,'oF')"};
constexpr Format F230{"(/,6X,'LOWER THE DEW-POINT TEMPERATURE OF:',  T45, F9.2, 1X,'oF')"};
constexpr Format F2300{"(/,6X,'LOWER THE DEW-POINT TEMPERATURE OF:',  T45, F9.2, 1X,'oF')"};
// clang-format on

// A total of 1 or more means too much liquid would form: the mixture is below
// its dew point, and the advice is to raise the temperature.
constexpr Section kFileSection{F200, F210, F220, F240, F230};
constexpr Section kConsoleSection{F2000, F2100, F2200, F2400, F2300};

} // namespace

void DEWPT(CPOINT& point) {
    auto& [BP, DP, NCOMP, K, N, TEMP, PRES] = point;

    // The liquid in equilibrium with the feed taken as a vapour, X = Y/K; its
    // fractions add up to 1 at the dew point.
    Real TOTDEW = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        DP(I) = N(I) / K(I);
        TOTDEW = TOTDEW + N(I) / K(I);
    }

    write_section(kFileSection, kConsoleSection, point, DP, TOTDEW);
}
