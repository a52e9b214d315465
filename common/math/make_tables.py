"""Writes crmath_tables.hpp, beside this script: the constants of the correctly
rounded logarithm, exponential and power (crmath.cpp).  The header is a
source like any other, written by this script alone: CI runs the script again
and fails when the committed header differs from what it writes
(tests/tools/check_derived.sh).

Every value is worked out with Python's decimal module at 60 significant
digits and converted to binary exactly, so the tables owe nothing to a C
library.  A double-double (hi, lo) is the nearest double to the value and the
nearest double to what remains; it carries about 106 bits.

    python3 common/math/make_tables.py      (from any working directory)
"""

import decimal
import os
import struct
from decimal import Decimal
from fractions import Fraction

decimal.getcontext().prec = 60

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "crmath_tables.hpp")

LN2 = Decimal(2).ln()

# The logarithm's reduction (explained where the header writes LOG_OFFSET) and
# its table of 2^LOG_TABLE_BITS intervals.
OFFSET = 0x3F338000
LOG_TABLE_BITS = 7
# The exponential's table: 2^(j / 2^EXP_TABLE_BITS).
EXP_TABLE_BITS = 6
# The degrees of the accurate polynomials for log(1 + r) and e^r.
LOG1P_DEGREE = 13
EXP_DEGREE = 11


def float_of_bits(u):
    return struct.unpack("<f", struct.pack("<I", u))[0]


def to_float(x):
    """The float nearest the number x (Fraction or Decimal)."""
    return struct.unpack("<f", struct.pack("<f", float(x)))[0]


def exact(x):
    """A double as an exact Decimal."""
    return Decimal(x)


def dd(x):
    """The double-double nearest the Decimal x."""
    hi = float(x)
    lo = float(x - exact(hi))
    return hi, lo


def chopped(x, bits):
    """x (Decimal) rounded to a multiple of 2^-bits: a double whose product
    with a small integer stays exact."""
    scaled = (x * (Decimal(2) ** bits)).to_integral_value(rounding=decimal.ROUND_HALF_EVEN)
    value = Fraction(int(scaled), 2 ** bits)
    assert float(value) == value
    return float(value)


def split3(x, bits_a, bits_b):
    """x as a + b + c: a and b multiples of 2^-bits_a and 2^-bits_b, c a double."""
    a = chopped(x, bits_a)
    b = chopped(x - exact(a), bits_b)
    c = float(x - exact(a) - exact(b))
    return a, b, c


def hexf(x):
    return float.hex(x)


def significant_bits(x):
    """The number of significant bits of the double x."""
    n = abs(Fraction(x).numerator)
    return (n // (n & -n)).bit_length()


def main():
    out = []
    w = out.append
    steps = 1 << EXP_TABLE_BITS
    w("// Written by common/math/make_tables.py: do not edit by hand.")
    w("#pragma once")
    w("")
    w("namespace rio::crmath_tables {")
    w("")

    # ln 2 in three parts; k * LN2_A and k * LN2_B are exact for |k| < 2^9:
    # each has at most 44 significant bits.
    a, b, c = split3(LN2, 44, 88)
    assert significant_bits(a) <= 44 and significant_bits(b) <= 44
    w("// ln 2 = LN2_A + LN2_B + LN2_C; the first two are multiples of 2^-44 and 2^-88.")
    w("inline constexpr double LN2_A = %s;" % hexf(a))
    w("inline constexpr double LN2_B = %s;" % hexf(b))
    w("inline constexpr double LN2_C = %s;" % hexf(c))
    w("")

    # The exponential's table size, and ln 2 / 2^EXP_TABLE_BITS in three
    # parts; kd times either of the first two is exact for |kd| < 2^14.
    w("// The exponential's table holds 2^(j / 2^EXP_TABLE_BITS) for every j below")
    w("// 2^EXP_TABLE_BITS.")
    w("inline constexpr int EXP_TABLE_BITS = %d;" % EXP_TABLE_BITS)
    w("")
    step = LN2 / steps
    a, b, c = split3(step, 46, 86)
    assert significant_bits(a) <= 39 and significant_bits(b) <= 39
    w("// ln 2 / %d = STEP_A + STEP_B + STEP_C; the first two are multiples of 2^-46" % steps)
    w("// and 2^-86 with at most 39 significant bits, and %d / ln 2 to the nearest" % steps)
    w("// double.")
    w("inline constexpr double STEP_A = %s;" % hexf(a))
    w("inline constexpr double STEP_B = %s;" % hexf(b))
    w("inline constexpr double STEP_C = %s;" % hexf(c))
    w("inline constexpr double INV_STEP = %s;" % hexf(float(steps / LN2)))
    w("")

    # 1/k and 1/k! as double-doubles, for the accurate polynomials.
    w("// The degrees of the accurate polynomials, and their coefficients as")
    w("// double-doubles.")
    w("inline constexpr int LOG1P_DEGREE = %d;" % LOG1P_DEGREE)
    w("inline constexpr int EXP_DEGREE = %d;" % EXP_DEGREE)
    w("// (-1)^(k+1) / k for k = 0..%d (k = 0 unused), for log(1 + r)." % LOG1P_DEGREE)
    w("inline constexpr double LOG1P_COEFF[LOG1P_DEGREE + 1][2] = {")
    for k in range(LOG1P_DEGREE + 1):
        v = Decimal(0) if k == 0 else Decimal((-1) ** (k + 1)) / k
        w("    {%s, %s}," % tuple(hexf(t) for t in dd(v)))
    w("};")
    w("// 1 / k! for k = 0..%d, for exp(r)." % EXP_DEGREE)
    w("inline constexpr double EXP_COEFF[EXP_DEGREE + 1][2] = {")
    fact = 1
    for k in range(EXP_DEGREE + 1):
        fact = fact * k if k > 0 else 1
        w("    {%s, %s}," % tuple(hexf(t) for t in dd(Decimal(1) / fact)))
    w("};")
    w("")

    # The reduction of the logarithm, told where a reader of the table meets
    # LOG_OFFSET; the numbers in it are worked out here.
    z0 = float_of_bits(OFFSET)
    shift = 23 - LOG_TABLE_BITS
    one = 0x3F800000
    one_lo = OFFSET + (((one - OFFSET) >> shift) << shift)
    one_hi = one_lo + (1 << shift)
    assert OFFSET < one < 2 * one - OFFSET and one_lo < one < one_hi
    log_z = max(abs(Decimal(z0).ln()), abs((2 * Decimal(z0)).ln()))
    below = 1 - Fraction(float_of_bits(one_lo))
    above = Fraction(float_of_bits(one_hi)) - 1
    assert below.numerator == 1 and above.numerator == 1
    w("// The logarithm's reduction: x = 2^k z with z in [%r, %r), of which" % (z0, 2 * z0))
    w("// the lower end is the float whose bits are LOG_OFFSET.  Taking LOG_OFFSET from")
    w("// the bits of a positive normal float leaves k, signed, from bit 23 up and the")
    w("// index of z's interval in the LOG_TABLE_BITS bits below it: one integer")
    w("// subtraction gives both, and the bits of z are those of x with k taken away.")
    w("// The range of z lies about 1 on a logarithmic scale (|log z| < %.2f), so that" % log_z)
    w("// k ln 2 - log c cannot cancel when k is not 0; and 1.0 lies inside its interval,")
    w("// [1 - 2^-%d, 1 + 2^-%d), not at an end, so that c = 1 there and the logarithm" % (
        below.denominator.bit_length() - 1, above.denominator.bit_length() - 1))
    w("// near 1 is the polynomial alone.")
    w("inline constexpr unsigned LOG_OFFSET = 0x%08Xu;" % OFFSET)
    w("inline constexpr int LOG_TABLE_BITS = %d;" % LOG_TABLE_BITS)
    w("")
    w("// For each interval of z: c, a float near 1 / z (exactly 1 on the interval of")
    w("// 1.0), and -log(c) as a double-double.")
    w("struct LogEntry {")
    w("    double c, neg_log_c_hi, neg_log_c_lo;")
    w("};")
    w("inline constexpr LogEntry LOG_TABLE[%d] = {" % (1 << LOG_TABLE_BITS))
    max_r = Fraction(0)
    for i in range(1 << LOG_TABLE_BITS):
        lo_bits = OFFSET + (i << shift)
        hi_bits = OFFSET + ((i + 1) << shift)
        lo_z = Fraction(float_of_bits(lo_bits))
        hi_z = Fraction(float_of_bits(hi_bits))  # excluded
        if lo_z <= 1 < hi_z:
            cval = 1.0
        else:
            cval = to_float(2 / (lo_z + hi_z))
        # The largest |z c - 1| over the interval bounds the reduced argument.
        last_z = Fraction(float_of_bits(hi_bits - 1))
        max_r = max(max_r, abs(lo_z * Fraction(cval) - 1), abs(last_z * Fraction(cval) - 1))
        neg_log = -Decimal(cval).ln() if cval != 1.0 else Decimal(0)
        h, l = dd(neg_log)
        w("    {%s, %s, %s}," % (hexf(cval), hexf(h), hexf(l)))
    w("};")
    assert max_r < Fraction(1, 256) * (1 + Fraction(1, 2 ** 12)), float(max_r)
    w("// Over every interval, |z c - 1| <= %s." % hexf(float(max_r)))
    w("")

    w("// 2^(j/%d) for j = 0..%d as double-doubles." % (steps, steps - 1))
    w("inline constexpr double EXP2_TABLE[%d][2] = {" % steps)
    for j in range(steps):
        v = (LN2 * j / steps).exp()
        w("    {%s, %s}," % tuple(hexf(t) for t in dd(v)))
    w("};")
    w("")
    w("} // namespace rio::crmath_tables")

    with open(OUT, "w", newline="\n") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
