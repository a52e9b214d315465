"""Reference arithmetic and field editing for deriving expected reports.

This is a second, separate implementation of what the calculators compute and
print, used only to write the expected files of the end-to-end cases:

- 32-bit float arithmetic: every +, -, *, / is done in double precision and
  rounded once to float, which gives the correctly rounded float result
  (a double holds more than twice the bits of a float).  Division by zero
  follows IEEE rules.  A NaN operand passes on, the left one of two; an
  invalid operation on two numbers gives the NaN with its sign bit set.
- ALOG, EXP, POWER and SQRT with the special values the calculators use; the
  logarithm, exponential and power themselves are the exact values rounded
  once to the nearest float (mpfr_float.py, from MPFR), as the programs'
  own are; the square root is the C library's sqrtf, which IEEE rounds
  correctly.
- F, E and I fields built from the exact decimal value of the float, cut to
  eight significant digits, and rounded on that digit string.

Usage:  from refcalc import *   (then f(x), add(a, b), F(x, 9, 4), ...)
"""

import ctypes
import ctypes.util
import math
import struct
from decimal import Decimal

import mpfr_float

_libm = ctypes.CDLL(ctypes.util.find_library("m"))
_libm.sqrtf.restype = ctypes.c_float
_libm.sqrtf.argtypes = [ctypes.c_float]

INF = float("inf")
NAN = float("nan")          # sign bit clear
NEG_NAN = -float("nan")     # sign bit set: what an invalid operation gives


def f(x):
    """The float nearest x (x a Python number or a decimal string)."""
    if isinstance(x, str):
        x = float(x)  # correctly rounded to double, as the reader does
    return ctypes.c_float(x).value


def bits(x):
    """The 32 bits of a float, as an integer."""
    return struct.unpack("<I", bytes(ctypes.c_float(x)))[0]


def signbit(x):
    return math.copysign(1.0, x) < 0


def _invalid():
    return NEG_NAN


def add(a, b):
    if math.isinf(a) and math.isinf(b) and signbit(a) != signbit(b):
        return _invalid()
    if math.isnan(a):
        return a
    if math.isnan(b):
        return b
    return f(a + b)


def sub(a, b):
    if math.isnan(b):
        return add(a, b)
    return add(a, -b)


def mul(a, b):
    if math.isnan(a):
        return a
    if math.isnan(b):
        return b
    if (math.isinf(a) and b == 0) or (math.isinf(b) and a == 0):
        return _invalid()
    return f(a * b)


def div(a, b):
    if math.isnan(a):
        return a
    if math.isnan(b):
        return b
    if b == 0:
        if a == 0:
            return _invalid()
        return -INF if signbit(a) != signbit(b) else INF
    if math.isinf(a) and math.isinf(b):
        return _invalid()
    return f(a / b)


def neg(a):
    return -a


# The rules of ALOG, EXP and POWER for their special arguments are those of
# common/math/special_values.hpp, written here apart on purpose: this is the
# reference that the programs' rules are checked against (the sample test,
# tests/math/check_sample.py, and every expected report), so a change to the
# rules is made in both.
def ALOG(x):
    if math.isnan(x):
        return x
    if x < 0:
        return NEG_NAN
    if x == 0:
        return -INF
    if math.isinf(x):
        return x
    return mpfr_float.log(x)


def EXP(x):
    if math.isnan(x):
        return x
    if x < -87.9691:  # the decimal limit itself: the float nearest it lies below it
        return 0.0
    if math.isinf(x):
        return x
    return mpfr_float.exp(x)


def _positive_power(x, y):
    """x^y for x > 0 (infinity included) and y neither zero nor NaN."""
    if math.isinf(y):
        return INF if (x > 1) == (y > 0) else 0.0
    if math.isinf(x):
        return INF if y > 0 else 0.0
    return mpfr_float.pow(x, y)


def POWER(x, y):
    if y == 0 or math.isnan(y):
        return 1.0
    if x == 1.0 or math.isnan(x):
        return x
    if math.isfinite(y) and math.floor(y) == y:
        # An integer power, negative bases included: the sign for an odd
        # exponent (every float from 2^24 on is even) times |x|^y.
        odd = abs(y) < 2 ** 24 and int(y) % 2 == 1
        m = abs(x)
        v = (0.0 if y > 0 else INF) if m == 0 else _positive_power(m, y)
        return -v if odd and signbit(x) else v
    if x == 0:
        return 0.0 if y > 0 else INF
    if x < 0:
        return NAN
    return _positive_power(x, y)


def SQRT(x):
    if math.isnan(x):
        return x
    if x < 0:
        return NEG_NAN
    return _libm.sqrtf(x)


# --- editing -------------------------------------------------------------

def _digits(x):
    """First eight significant digits of |x| (cut) and the exponent a,
    |x| = 0.D1...D8 x 10^a."""
    if x == 0:
        return [0] * 8, 0
    d = Decimal(abs(x))  # exact
    sign, digs, exp = d.as_tuple()
    digs = list(digs)
    a = len(digs) + exp
    digs = (digs + [0] * 8)[:8]
    return digs, a


def _round(digs, a, k):
    if k + 1 <= 0:
        return digs, a
    m = min(k + 1, 8)
    if digs[m - 1] < 5:
        return digs, a
    digs = digs[:]
    digs[m - 1] = 0
    i = m - 2
    while i >= 0 and digs[i] == 9:
        digs[i] = 0
        i -= 1
    if i >= 0:
        digs[i] += 1
        return digs, a
    return [1] + [0] * 7, a + 1


def _dig(digs, i):
    return str(digs[i - 1]) if 1 <= i <= 8 else "0"


def _special(x, w):
    if math.isfinite(x):
        return None
    word = "NaN" if math.isnan(x) else "INF"
    s = 1 if signbit(x) else 0
    if w < 3 + s:
        return "*" * w
    return " " * (w - 3 - s) + ("-" if s else "") + word


def F(x, w, d):
    sp = _special(x, w)
    if sp is not None:
        return sp
    digs, a = _digits(x)
    digs, a = _round(digs, a, a + d)
    k = a + d
    s = 1 if x < 0 else 0
    r = w - s - d - 1
    if a > 0:
        if r < a:
            return "*" * w
        return (" " * (r - a) + ("-" if s else "") + "".join(_dig(digs, i) for i in range(1, a + 1))
                + "." + "".join(_dig(digs, i) for i in range(a + 1, a + d + 1)))
    if d == 0:
        return " " * (w - 2) + "0."
    if k <= 0:
        if r >= 1:
            return " " * (w - d - 2) + "0." + "0" * d
        return " " * (w - d - 1) + "." + "0" * d
    if r < 0:
        return "*" * w
    body = "." + "0" * (-a) + "".join(_dig(digs, i) for i in range(1, k + 1))
    if r == 0:
        return ("-" if s else "") + body
    return " " * (r - 1) + ("-" if s else "") + "0" + body


def E(x, w, d):
    sp = _special(x, w)
    if sp is not None:
        return sp
    digs, a = _digits(x)
    digs, a = _round(digs, a, d)
    s = 1 if x < 0 else 0
    e = w - s - d - 2
    if e < 3:
        return "*" * w
    exp = "E" + ("-" if a < 0 else "+") + "%02d" % abs(a)
    body = "." + "".join(_dig(digs, i) for i in range(1, d + 1)) + exp
    if e == 3:
        return ("-" if s else "") + body
    return " " * (e - 4) + ("-" if s else "") + "0" + body


def I(n, w):
    t = str(n)
    return "*" * w if len(t) > w else t.rjust(w)


def at(line, column, text):
    """Places text at a 1-based column of a line being built (a list of chars)."""
    col = column - 1
    while len(line) < col:
        line.append(" ")
    for i, ch in enumerate(text):
        if col + i < len(line):
            line[col + i] = ch
        else:
            line.append(ch)
    return line


if __name__ == "__main__":
    table = [
        (f("0.125"), "F", 5, 2, " 0.13"), (f("2.675"), "F", 5, 2, " 2.67"),
        (f("0.5"), "F", 9, 4, "   0.5000"), (f("-0.5"), "F", 5, 3, "-.500"),
        (f("-12.5"), "F", 9, 4, " -12.5000"), (f("1234.5678"), "F", 9, 4, "1234.5680"),
        (f("1234.5674"), "F", 9, 4, "1234.5673"), (f("12345678.9"), "F", 12, 1, "  12345680.0"),
        (f("99.99999"), "F", 9, 4, " 100.0000"), (f("123456.0"), "F", 9, 4, "*********"),
        (f("-0.00001"), "F", 9, 4, "   0.0000"), (f("-0.3"), "F", 8, 0, "      0."),
        (f("0.5"), "F", 8, 0, "      1."), (f("12345.6"), "E", 14, 6, "  0.123456E+05"),
        (f("-0.5"), "E", 14, 6, " -0.500000E+00"), (0.0, "E", 14, 6, "  0.000000E+00"),
        (f("1.0E-10"), "E", 14, 6, "  0.100000E-09"), (INF, "F", 9, 4, "      INF"),
        (div(0.0, 0.0), "F", 8, 4, "    -NaN"), (f("0.00006"), "F", 9, 4, "   0.0001"),
    ]
    for x, kind, w, d, want in table:
        got = F(x, w, d) if kind == "F" else E(x, w, d)
        assert got == want, (x, kind, w, d, got, want)
    assert I(5, 2) == " 5" and I(123, 2) == "**"
    print("refcalc: editing table ok")
