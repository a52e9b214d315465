// Real: the 32-bit floating-point value of every quantity the calculators
// compute.
//
// Its arithmetic is that of float: each +, -, * and / rounds once to the
// nearest 32-bit value, with no wider intermediate.  One thing is made
// definite that float leaves to the compiler: when both operands are
// not-a-number, the result is the NaN of the left operand as the formula is
// written.  The processor passes on one of the two, but which one follows the
// order in which the compiler placed the operands of a sum or a product, and
// that order is its own choice; the sign of a NaN is printed, so the report
// would depend on the build.  With one NaN operand the result is that NaN,
// and an invalid operation (0/0, INF - INF) gives the NaN with its sign bit
// set, whatever the order.
#pragma once

#include <cmath>
#include <concepts>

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

namespace detail {

// The result of an operation on a and b whose float result is r.
inline Real left_nan(float a, float b, float r) {
    return std::isnan(a) && std::isnan(b) ? a : r;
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
    return detail::left_nan(x, y, x + y);
}

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator-(L a, R b) {
    const float x = a, y = b;
    return detail::left_nan(x, y, x - y);
}

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator*(L a, R b) {
    const float x = a, y = b;
    return detail::left_nan(x, y, x * y);
}

template <class L, class R>
requires detail::RealOperands<L, R>
inline Real operator/(L a, R b) {
    const float x = a, y = b;
    return detail::left_nan(x, y, x / y);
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
