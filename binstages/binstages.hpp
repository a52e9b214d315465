// The calculation of binstages: one column section by Smoker's equation.
#pragma once

#include <cmath>

namespace binstages {

// The sum and the product of two 32-bit values with the operands in the order
// written.  When both are NaN the result is the left one, sign included, as
// the processor's add and multiply give it; with the plain operators the
// optimiser is free to swap the operands, and the sign of a NaN in the report
// would then depend on the build.
inline float ADD(float a, float b) {
    return std::isnan(a) ? a : a + b;
}
inline float MUL(float a, float b) {
    return std::isnan(a) ? a : a * b;
}

// The number of equilibrium stages of one column section, whose operating line
// is y = SLOPE * x + YINT, with relative volatility ALPHA, from the liquid
// composition TOP at its top down to BOTTOM at its bottom.  K is the pinch
// composition where the operating line meets the equilibrium curve: set here
// when the section's quadratic has an accepted root, otherwise used as it
// stands (a message on the console says so).
float SMOKER(float ALPHA, float SLOPE, float YINT, float TOP, float BOTTOM, float& K);

// The root in [0, 1] of A*K^2 + B*K + C = 0, stored in K.  When the roots are
// complex or both lie outside [0, 1], K is left as it is and one console line
// says why.
void ROOTS(float A, float B, float C, float& K);

} // namespace binstages
