// Single-precision mathematics with the special values the calculators rely on.
// Every logarithm, exponential and power is the exact value rounded to the
// nearest float (crmath.hpp), the same on every platform; the square root is
// the hardware's, which IEEE rounds the same way.
//
// Each takes and gives a Real, so that its result meets the rest of a formula
// under the same rule as any other value: of two NaN operands, the left one.
// A NaN argument comes back as it went in, sign and all, and every NaN made
// here is chosen by this code, not by the processor or the C library.
// The rules for special arguments of ALOG, EXP and POWER are written once, in
// special_values.hpp, which the proof tool (tests/math/prove.cpp) shares.
#pragma once

#include "rio/real.hpp"

namespace rio {

// Natural logarithm: minus infinity for zero, and a NaN with its sign bit set
// for a value below zero.
Real ALOG(Real x);

// Exponential: 0.0 for an argument below -87.9691 (the decimal value, which
// no float equals).
Real EXP(Real x);

// x raised to the power y, by the first rule that fits:
//   1.0 when y is zero or NaN; x when x is 1.0 or NaN; an integral y as an
//   integer power; for x zero, 0.0 when y > 0 and infinity otherwise; for x
//   below zero, NaN with its sign bit clear; otherwise x^y.
Real POWER(Real x, Real y);

// Square root: NaN with its sign bit set below zero.
Real SQRT(Real x);

} // namespace rio
