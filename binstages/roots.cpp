#include "binstages.hpp"

#include "rio.hpp"

namespace binstages {

using namespace rio;

void ROOTS(Real A, Real B, Real C, Real& K) {
    static constexpr Format F200{"(6X,'IMAGINARY ROOTS, CHECK PROBLEM SPECIFICATION')"};
    static constexpr Format F190{"(6X,'ROOTS ARE OUT OF LIMITS CHECK PROBLEM SPECIFICATION')"};

    const Real DISC = B * B - (4.0f * A) * C;
    // A NaN discriminant is not below zero: it falls through to the limit
    // test, which no NaN root passes.
    if (DISC < 0.0f) {
        WRITE(CONSOLE, F200);
        return;
    }
    const Real K1 = (SQRT(DISC) - B) / (2.0f * A);
    const Real K2 = -(SQRT(DISC) + B) / (2.0f * A);
    // A composition is a mole fraction; both ends are accepted, K1 first.
    if (K1 >= 0.0f && K1 <= 1.0f) {
        K = K1;
        return;
    }
    if (K2 >= 0.0f && K2 <= 1.0f) {
        K = K2;
        return;
    }
    WRITE(CONSOLE, F190);
}

} // namespace binstages
