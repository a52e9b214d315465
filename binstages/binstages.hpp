// The calculation of binstages: one column section by Smoker's equation.
#pragma once

namespace binstages {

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
