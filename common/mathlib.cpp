#include "mathlib.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rio {

namespace {

// The NaN of a negative base with a fractional exponent.
constexpr float POSITIVE_NAN = std::bit_cast<float>(std::uint32_t{0x7FC00000u});

} // namespace

Real ALOG(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    if (x < 0.0f) return INVALID_NAN;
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
    if (x < 0.0f) return POSITIVE_NAN;
    return std::pow(x, y);
}

Real SQRT(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    if (x < 0.0f) return INVALID_NAN;
    return std::sqrt(x);
}

} // namespace rio
