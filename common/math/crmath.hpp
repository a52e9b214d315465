// Correctly rounded single-precision logarithm, exponential and power.
//
// Each result is the exact mathematical value rounded to the nearest float
// (ties to even), so it is the same on every processor and with every
// compiler and C library.  The code uses only +, -, *, / of float and double
// and integer arithmetic, never a fused multiply-add or a library function
// (the build compiles with -ffp-contract=off): a double evaluation whose error
// is bounded decides almost every argument, and a double-double evaluation
// the few whose double result lies too near the middle between two floats.
//
// These cover the arguments where the value is a number; the special values
// (zero, infinity, NaN and the rules of the calculators) are written in
// special_values.hpp, which mathlib puts around these.
#pragma once

namespace rio::crmath {

// log x for a positive finite x (subnormals included).
float log(float x);

// e^x for any float but NaN: infinity above the overflow threshold, the
// correctly rounded subnormal or zero at the low end.
float exp(float x);

// x^y for a positive finite x and a finite non-zero y (integral or not):
// infinity on overflow, the correctly rounded subnormal or zero on underflow.
float pow(float x, float y);

namespace detail {

// hi + lo rounded to the nearest float (ties to even), for |lo| at most half
// an ulp of hi: the power's last resort, open to its test.
float nearest(double hi, double lo);

} // namespace detail

} // namespace rio::crmath
