#include "mathlib.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rio {

namespace {

float negative_nan() { return -std::numeric_limits<float>::quiet_NaN(); }
float positive_nan() { return std::numeric_limits<float>::quiet_NaN(); }

// x^n by repeated squaring, every product a 32-bit float; a negative n works
// on the reciprocal of x.
float integer_power(float x, std::int64_t n) {
    float result = 1.0f;
    std::uint64_t u;
    if (n < 0) {
        u = static_cast<std::uint64_t>(-n);
        x = 1.0f / x;
    } else {
        u = static_cast<std::uint64_t>(n);
    }
    for (;;) {
        if (u & 1u) result = result * x;
        u >>= 1;
        if (u == 0) break;
        x = x * x;
    }
    return result;
}

} // namespace

float ALOG(float x) {
    if (std::isnan(x)) return x;
    if (x < 0.0f) return negative_nan();
    return std::log(x);
}

float EXP(float x) {
    if (std::isnan(x)) return x;
    // The limit is the decimal -87.9691 itself, so the comparison is made in
    // double: the float nearest it, -87.96910095..., already lies below it.
    if (static_cast<double>(x) < -87.9691) return 0.0f;
    return std::exp(x);
}

float POWER(float x, float y) {
    if (y == 0.0f || std::isnan(y)) return 1.0f;
    if (x == 1.0f || std::isnan(x)) return x;
    if (std::isfinite(y) && std::trunc(y) == y) {
        // Beyond 2^62 every float exponent is even and the result is 0, 1 or
        // infinite, which the library power gives exactly.
        if (std::fabs(y) < 4.6e18f) return integer_power(x, static_cast<std::int64_t>(y));
        return std::pow(x, y);
    }
    if (x == 0.0f) return y > 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
    if (x < 0.0f) return positive_nan();
    return std::pow(x, y);
}

float SQRT(float x) {
    if (x < 0.0f) return negative_nan();
    return std::sqrt(x);
}

} // namespace rio
