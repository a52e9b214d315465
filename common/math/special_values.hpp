// The special values of ALOG, EXP and POWER: the rules that give a result
// without computing one, around a core that computes every other value.
// mathlib.cpp puts crmath's functions in the core; the proof tool
// (tests/math/prove.cpp) puts the exact value rounded to the nearest float
// there, so that both follow the same rules and the proof compares the
// rounding alone.  tests/tools/refcalc.py writes the same rules apart, in
// Python, as the reference that the sample test (tests/math/check_sample.py)
// and the end-to-end cases check the functions against: a change here is a
// change there.
#pragma once

#include "rio/real.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace rio::special_values {

namespace detail {

inline constexpr float INF = std::numeric_limits<float>::infinity();

// The NaN of a negative base with a fractional exponent.
inline constexpr float POSITIVE_NAN = std::bit_cast<float>(std::uint32_t{0x7FC00000u});

// Whether a finite y is a whole number, and then whether it is odd (every
// float of 2^24 and beyond is even).
struct Integrality {
    bool integral, odd;
};

inline Integrality integrality(float y) {
    if (!(y > -0x1p24f && y < 0x1p24f)) return {true, false};
    const auto n = static_cast<std::int32_t>(y);
    return {static_cast<float>(n) == y, (n & 1) != 0};
}

// x^y for x above zero (infinity included) and y non-zero, not NaN.
template <class Core> float positive_power(float x, float y, Core core) {
    if (std::isinf(y)) return (x > 1.0f) == (y > 0.0f) ? INF : 0.0f;
    if (std::isinf(x)) return y > 0.0f ? INF : 0.0f;
    return core(x, y);
}

} // namespace detail

// log x; core(x) for a positive finite x (subnormals included).
template <class Core> float log(float x, Core core) {
    if (std::isnan(x)) return x;
    if (x < 0.0f) return INVALID_NAN;
    if (x == 0.0f) return -detail::INF;
    if (std::isinf(x)) return x;
    return core(x);
}

// e^x; core(x) for any x from the limit up, infinity included.
template <class Core> float exp(float x, Core core) {
    if (std::isnan(x)) return x;
    // The limit is the decimal -87.9691 itself, so the comparison is made in
    // double: the float nearest it, -87.96910095..., already lies below it.
    if (static_cast<double>(x) < -87.9691) return 0.0f;
    return core(x);
}

// x^y; core(x, y) for a positive finite x and a finite non-zero y.
template <class Core> float power(float x, float y, Core core) {
    if (y == 0.0f || std::isnan(y)) return 1.0f;
    if (x == 1.0f || std::isnan(x)) return x;
    if (std::isfinite(y)) {
        const detail::Integrality n = detail::integrality(y);
        // An integral exponent is an integer power, defined for a negative
        // base too: the sign (for an odd exponent) times |x|^y, rounded once.
        if (n.integral) {
            const float m = std::fabs(x);
            const float v =
                m == 0.0f ? (y > 0.0f ? 0.0f : detail::INF) : detail::positive_power(m, y, core);
            return n.odd && std::signbit(x) ? -v : v;
        }
    }
    if (x == 0.0f) return y > 0.0f ? 0.0f : detail::INF;
    if (x < 0.0f) return detail::POSITIVE_NAN;
    return detail::positive_power(x, y, core);
}

} // namespace rio::special_values
