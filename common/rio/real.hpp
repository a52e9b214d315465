// Real: the 32-bit floating-point value of every quantity the calculators
// compute.
//
// Its arithmetic is that of float: each +, -, * and / rounds once to the
// nearest 32-bit value, with no wider intermediate.  What float leaves to the
// processor and the compiler is made definite here, since the sign of a NaN
// is printed and the report must not depend on either:
//   - two NaN operands give the left one as the formula is written (the
//     compiler may swap the operands of a sum or a product);
//   - one NaN operand gives that NaN, sign and all (some processors give
//     their own default NaN instead);
//   - an invalid operation on two numbers (0/0, INF - INF, 0 * INF) gives
//     INVALID_NAN, the NaN with its sign bit set (the default NaN of some
//     processors has it clear).
// The choice is made only when the float result is a NaN, so numbers take
// the processor's path unchanged.
#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>

namespace rio {

class Real {
  public:
    constexpr Real() = default;
    constexpr Real(float v) : v_(v) {}
    // Every real is a 32-bit float: write float literals (1.0f).
    Real(double) = delete;

    constexpr operator float() const { return v_; }

    // The storage itself, for a read that fills it.
    float& storage() { return v_; }

    Real& operator+=(Real b);
    Real& operator-=(Real b);
    Real& operator*=(Real b);
    Real& operator/=(Real b);

  private:
    float v_ = 0.0f;
};

// The NaN of an invalid operation: quiet, sign bit set, no payload.
inline constexpr float INVALID_NAN = std::bit_cast<float>(std::uint32_t{0xFFC00000u});

namespace detail {

// The result of an operation on a and b whose float result is r.
inline Real nan_rule(float a, float b, float r) {
    if (!std::isnan(r)) [[likely]]
        return r;
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    return INVALID_NAN;
}

template <class T>
concept RealOperand = std::same_as<T, Real> || std::same_as<T, float>;

template <class L, class R>
concept RealOperands = RealOperand<L> && RealOperand<R> &&
    (std::same_as<L, Real> || std::same_as<R, Real>);

} // namespace detail

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator+(L a, R b) {
    const float x = a, y = b;
    return detail::nan_rule(x, y, x + y);
}

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator-(L a, R b) {
    const float x = a, y = b;
    return detail::nan_rule(x, y, x - y);
}

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator*(L a, R b) {
    const float x = a, y = b;
    return detail::nan_rule(x, y, x * y);
}

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator/(L a, R b) {
    const float x = a, y = b;
    return detail::nan_rule(x, y, x / y);
}

inline Real operator-(Real a) {
    return -static_cast<float>(a);
}

inline Real& Real::operator+=(Real b) {
    return *this = *this + b;
}
inline Real& Real::operator-=(Real b) {
    return *this = *this - b;
}
inline Real& Real::operator*=(Real b) {
    return *this = *this * b;
}
inline Real& Real::operator/=(Real b) {
    return *this = *this / b;
}

} // namespace rio
