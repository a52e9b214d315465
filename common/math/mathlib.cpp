/*
 * Routes ALOG, EXP and POWER through special_values' rules around crmath's correctly rounded
 * cores; SQRT checks NaN and negative arguments itself.
 */
#include "math/mathlib.hpp"

#include "math/crmath.hpp"
#include "math/special_values.hpp"

#include <cmath>

namespace rio {

Real ALOG(Real x) {
    return special_values::log(x, crmath::log);
}

Real EXP(Real x) {
    return special_values::exp(x, crmath::exp);
}

Real POWER(Real x, Real y) {
    return special_values::power(x, y, crmath::pow);
}

Real SQRT(Real r) {
    const float x = r;
    // Returns the argument NaN itself, sign and payload intact.
    if (std::isnan(x)) return x;
    if (x < 0.0f) return INVALID_NAN;
    return std::sqrt(x);
}

} // namespace rio
