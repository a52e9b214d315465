#include "mathlib.hpp"

#include <cmath>
#include <limits>

namespace rio {

namespace {

float negative_nan() {
    return -std::numeric_limits<float>::quiet_NaN();
}
float positive_nan() {
    return std::numeric_limits<float>::quiet_NaN();
}

} // namespace

Real ALOG(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    if (x < 0.0f) return negative_nan();
    return std::log(x);
}

Real EXP(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    // The limit is the decimal -87.9691 itself, so the comparison is made in
    // double: the float nearest it, -87.96910095..., already lies below it.
    if (static_cast<double>(x) < -87.9691) return 0.0f;
    return std::exp(x);
}

Real POWER(Real rx, Real ry) {
    const float x = rx, y = ry;
    if (y == 0.0f || std::isnan(y)) return 1.0f;
    if (x == 1.0f || std::isnan(x)) return x;
    // An integral exponent is an integer power, defined for a negative base
    // too; the library power computes it to within the last bit, where
    // repeated multiplication would gather a rounding at every step.
    if (std::isfinite(y) && std::trunc(y) == y) return std::pow(x, y);
    if (x == 0.0f) return y > 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
    if (x < 0.0f) return positive_nan();
    return std::pow(x, y);
}

Real SQRT(Real r) {
    const float x = r;
    if (x < 0.0f) return negative_nan();
    return std::sqrt(x);
}

} // namespace rio
