"""Writes common/math/crmath_tables.hpp: the constants of the correctly rounded
logarithm, exponential and power (common/math/crmath.cpp).

Every value is worked out with Python's decimal module at 60 significant
digits and converted to binary exactly, so the tables owe nothing to a C
library.  A double-double (hi, lo) is the nearest double to the value and the
nearest double to what remains; it carries about 106 bits.

    python3 tests/math/make_tables.py      (from any working directory)
"""

import decimal
import os
import struct
from decimal import Decimal
from fractions import Fraction

decimal.getcontext().prec = 60

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "common", "math", "crmath_tables.hpp")

LN2 = Decimal(2).ln()

# The logarithm's reduction: a positive float's bits less OFFSET keep the
# exponent k above bit 23 and the table index in bits 16 to 22, and z (the
# float whose bits are those of x with k taken away) lies in [OFFSET, 2 OFFSET),
# about [0.701, 1.402).  The interval of 1.0 is [1 - 2^-9, 1 + 2^-8).
OFFSET = 0x3F338000
LOG_TABLE_BITS = 7
# The exponential's table: 2^(j/64).
EXP_TABLE_BITS = 6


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


def main():
    out = []
    w = out.append
    w("// Written by tests/math/make_tables.py: do not edit by hand.")
    w("#pragma once")
    w("")
    w("namespace rio::crmath_tables {")
    w("")

    # ln 2 in three parts; k * LN2_A and k * LN2_B are exact for |k| < 2^9.
    a, b, c = split3(LN2, 44, 88)
    w("// ln 2 = LN2_A + LN2_B + LN2_C; the first two are multiples of 2^-44 and 2^-88.")
    w("inline constexpr double LN2_A = %s;" % hexf(a))
    w("inline constexpr double LN2_B = %s;" % hexf(b))
    w("inline constexpr double LN2_C = %s;" % hexf(c))
    w("")

    # ln 2 / 64 in three parts; kd times either of the first two is exact for
    # |kd| < 2^14.
    step = LN2 / 64
    a, b, c = split3(step, 46, 86)
    w("// ln 2 / 64 = STEP_A + STEP_B + STEP_C; the first two are multiples of 2^-46")
    w("// and 2^-86 with at most 39 significant bits, and 64 / ln 2 to the nearest")
    w("// double.")
    w("inline constexpr double STEP_A = %s;" % hexf(a))
    w("inline constexpr double STEP_B = %s;" % hexf(b))
    w("inline constexpr double STEP_C = %s;" % hexf(c))
    w("inline constexpr double INV_STEP = %s;" % hexf(float(64 / LN2)))
    w("")

    # 1/k and 1/k! as double-doubles, for the accurate polynomials.
    w("// (-1)^(k+1) / k for k = 0..13 (k = 0 unused), for log(1 + r).")
    w("inline constexpr double LOG1P_COEFF[14][2] = {")
    for k in range(14):
        v = Decimal(0) if k == 0 else Decimal((-1) ** (k + 1)) / k
        w("    {%s, %s}," % tuple(hexf(t) for t in dd(v)))
    w("};")
    w("// 1 / k! for k = 0..11, for exp(r).")
    w("inline constexpr double EXP_COEFF[12][2] = {")
    fact = 1
    for k in range(12):
        fact = fact * k if k > 0 else 1
        w("    {%s, %s}," % tuple(hexf(t) for t in dd(Decimal(1) / fact)))
    w("};")
    w("")

    w("inline constexpr unsigned LOG_OFFSET = 0x%08Xu;" % OFFSET)
    w("inline constexpr int LOG_TABLE_BITS = %d;" % LOG_TABLE_BITS)
    w("")
    w("// For each interval of z: c, a float near 1 / z (exactly 1 on the interval of")
    w("// 1.0), and -log(c) as a double-double.")
    w("struct LogEntry {")
    w("    double c, neg_log_c_hi, neg_log_c_lo;")
    w("};")
    w("inline constexpr LogEntry LOG_TABLE[%d] = {" % (1 << LOG_TABLE_BITS))
    shift = 23 - LOG_TABLE_BITS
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

    w("// 2^(j/64) for j = 0..63 as double-doubles.")
    w("inline constexpr double EXP2_TABLE[%d][2] = {" % (1 << EXP_TABLE_BITS))
    for j in range(1 << EXP_TABLE_BITS):
        v = (LN2 * j / 64).exp()
        w("    {%s, %s}," % tuple(hexf(t) for t in dd(v)))
    w("};")
    w("")
    w("} // namespace rio::crmath_tables")

    with open(OUT, "w", newline="\n") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
