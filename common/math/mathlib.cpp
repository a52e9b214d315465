#include "math/mathlib.hpp"

#include "math/crmath.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rio {

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

// The NaN of a negative base with a fractional exponent.
constexpr float POSITIVE_NAN = std::bit_cast<float>(std::uint32_t{0x7FC00000u});

// Whether a finite y is a whole number, and then whether it is odd (every
// float of 2^24 and beyond is even).
struct Integrality {
    bool integral, odd;
};

Integrality integrality(float y) {
    if (!(y > -0x1p24f && y < 0x1p24f)) return {true, false};
    const auto n = static_cast<std::int32_t>(y);
    return {static_cast<float>(n) == y, (n & 1) != 0};
}

// x^y for x above zero (infinity included) and y non-zero, not NaN.
float positive_power(float x, float y) {
    if (std::isinf(y)) return (x > 1.0f) == (y > 0.0f) ? INF : 0.0f;
    if (std::isinf(x)) return y > 0.0f ? INF : 0.0f;
    return crmath::pow(x, y);
}

} // namespace

Real ALOG(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    if (x < 0.0f) return INVALID_NAN;
    if (x == 0.0f) return -INF;
    if (std::isinf(x)) return x;
    return crmath::log(x);
}

Real EXP(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    // The limit is the decimal -87.9691 itself, so the comparison is made in
    // double: the float nearest it, -87.96910095..., already lies below it.
    if (static_cast<double>(x) < -87.9691) return 0.0f;
    return crmath::exp(x);
}

Real POWER(Real rx, Real ry) {
    const float x = rx, y = ry;
    if (y == 0.0f || std::isnan(y)) return 1.0f;
    if (x == 1.0f || std::isnan(x)) return x;
    if (std::isfinite(y)) {
        const Integrality n = integrality(y);
        // An integral exponent is an integer power, defined for a negative
        // base too: the sign (for an odd exponent) times |x|^y, rounded once.
        if (n.integral) {
            const float m = std::fabs(x);
            const float v = m == 0.0f ? (y > 0.0f ? 0.0f : INF) : positive_power(m, y);
            return n.odd && std::signbit(x) ? -v : v;
        }
    }
    if (x == 0.0f) return y > 0.0f ? 0.0f : INF;
    if (x < 0.0f) return POSITIVE_NAN;
    return positive_power(x, y);
}

Real SQRT(Real r) {
    const float x = r;
    if (std::isnan(x)) return x;
    if (x < 0.0f) return INVALID_NAN;
    return std::sqrt(x);
}

} // namespace rio
