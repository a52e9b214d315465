// The calculation of binstages: one column section by Smoker's equation.
#pragma once

#include "rio/real.hpp"

namespace binstages {

// The number of equilibrium stages of one column section, whose operating line
// is y = SLOPE * x + YINT, with relative volatility ALPHA, from the liquid
// composition TOP at its top down to BOTTOM at its bottom.  K is the pinch
// composition where the operating line meets the equilibrium curve: set here
// when the section's quadratic has an accepted root, otherwise used as it
// stands (a message on the console says so).
rio::Real SMOKER(rio::Real ALPHA, rio::Real SLOPE, rio::Real YINT, rio::Real TOP, rio::Real BOTTOM,
                 rio::Real& K);

// The root in [0, 1] of A*K^2 + B*K + C = 0, stored in K.  When the roots are
// complex or both lie outside [0, 1], K is left as it is and one console line
// says why.
void ROOTS(rio::Real A, rio::Real B, rio::Real C, rio::Real& K);

} // namespace binstages
