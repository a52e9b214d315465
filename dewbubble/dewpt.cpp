#include "cpoint.hpp"

namespace dewbubble {

using namespace rio;

namespace {

// clang-format off
// The result-file texts are labelled 200 to 240, the console's ten times the
// label; where the two are the same, one constant bears both labels.  The two
// texts of the advice to raise the temperature differ only in the comma that
// 240 leaves out before 'oF'; they print the same.
constexpr Format F200_2000{"(/,6X,'NUMBER OF COMPONENTS',6X,'MOLE FRACTION',16X,'X=Y/K',/1H ,76(1H-))"};
constexpr Format F210_2100{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
constexpr Format F220_2200{"(1H ,76(1H-),/,6X,'TOTAL DEW POINT:', T59, F8.4)"};
constexpr Format F240{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X'oF')"};
constexpr Format F2400{"(/,6X,'RAISE THE DEW-POINT TEMPERATURE OF:',  T45, F9.2,1X,'oF')"};
constexpr Format F230_2300{"(/,6X,'LOWER THE DEW-POINT TEMPERATURE OF:',  T45, F9.2, 1X,'oF')"};
// clang-format on

} // namespace

void DEWPT(CPOINT& point) {
    // The liquid in equilibrium with the feed taken as a vapour, X = Y/K; its
    // fractions add up to 1 at the dew point.
    Real TOTDEW = 0.0f;
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) {
        point.DP(I) = point.N(I) / point.K(I);
        TOTDEW = TOTDEW + point.N(I) / point.K(I);
    }

    const Copies& out = kReport;
    out(F200_2000);
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) out(F210_2100, I, point.N(I), point.DP(I));
    out(F220_2200, TOTDEW);
    // A total of 1 or more means too much liquid would form: the mixture is
    // below its dew point.  A total that is not a number takes the second
    // advice.
    if (TOTDEW >= 1.0f) {
        out(F2400, F240, point.TEMP);
    } else {
        out(F230_2300, point.TEMP);
    }
}

} // namespace dewbubble
