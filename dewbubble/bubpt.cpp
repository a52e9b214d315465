#include "cpoint.hpp"

namespace dewbubble {

using namespace rio;

namespace {

// clang-format off
// The result-file texts are labelled 250 to 290, the console's ten times the
// label; each pair is the same to the letter, and one constant bears both
// labels.
constexpr Format F250_2500{"(/,6X, 'NUMBER OF COMPONENTS', 6X, 'MOLE FRACTION',16X,'Y=KX',/1H ,76(1H-))"};
constexpr Format F260_2600{"(12X, I2, 16X, F8.4, 20X, F8.4)"};
constexpr Format F270_2700{"(1H ,76(1H-),/,6X,'TOTAL BUBBLE POINT:', T59, F8.4)"};
constexpr Format F290_2900{"(/,6X,'LOWER THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
constexpr Format F280_2800{"(/,6X,'RAISE THE BUBBLE POINT TEMPERATURE OF:',  T45,F9.2,' oF')"};
// clang-format on

} // namespace

void BUBPT(CPOINT& point) {
    // The vapour in equilibrium with the feed taken as a liquid, Y = KX; its
    // fractions add up to 1 at the bubble point.
    Real TOTBUB = 0.0f;
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) {
        point.BP(I) = point.K(I) * point.N(I);
        TOTBUB = TOTBUB + point.K(I) * point.N(I);
    }

    const Copies& out = kReport;
    out(F250_2500);
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) out(F260_2600, I, point.N(I), point.BP(I));
    out(F270_2700, TOTBUB);
    // A total of 1 or more means too much vapour would form: the liquid is
    // above its bubble point.  A total that is not a number takes the second
    // advice.
    if (TOTBUB >= 1.0f) {
        out(F290_2900, point.TEMP);
    } else {
        out(F280_2800, point.TEMP);
    }
}

} // namespace dewbubble
