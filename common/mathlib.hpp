// Single-precision mathematics with the special values the calculators rely on.
#pragma once

namespace rio {

// Natural logarithm: minus infinity for zero, NaN for NaN, and a NaN with its
// sign bit set for a value below zero.
float ALOG(float x);

// Exponential: 0.0 for an argument below -87.9691 (the decimal value, which
// no float equals), NaN for NaN.
float EXP(float x);

// x raised to the power y, by the first rule that fits:
//   1.0 when y is zero or NaN; x when x is 1.0 or NaN; an integral y as an
//   integer power; for x zero, 0.0 when y > 0 and infinity otherwise; for x
//   below zero, NaN with its sign bit clear; otherwise x^y.
float POWER(float x, float y);

// Square root: NaN with its sign bit set below zero.
float SQRT(float x);

} // namespace rio
