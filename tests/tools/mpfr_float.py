"""The natural logarithm, exponential and power of floats, correctly rounded.

Each result is the exact value rounded once to the nearest 32-bit float (ties
to even), subnormals and overflow included, as MPFR computes it at 24 bits in
the float's exponent range.  MPFR (libmpfr.so.6, which comes with gcc on
Debian) is reached through ctypes, so that any Python 3 will do.

Most arguments need not go to MPFR: the C library's double logarithm,
exponential and power lie within a few ulps of the exact value, so when
every number within 2^-40 of the double rounds to the same float, that float
is the answer.  The rest, about one argument in 30,000, and every exact
midpoint between two floats, are MPFR's.

    log(x)     x > 0, finite
    exp(x)     x finite
    pow(x, y)  x > 0 and y finite, y != 0
Arguments and results are Python floats holding float values.
"""

import ctypes
import ctypes.util
import math

_name = ctypes.util.find_library("mpfr") or "libmpfr.so.6"
try:
    _lib = ctypes.CDLL(_name)
except OSError as error:
    raise ImportError("MPFR is needed (apt-get install libmpfr6): %s" % error) from None


class _Mpfr(ctypes.Structure):
    # mpfr_t with the default formats: precision and exponent are longs.
    _fields_ = [("prec", ctypes.c_long), ("sign", ctypes.c_int),
                ("exp", ctypes.c_long), ("limbs", ctypes.c_void_p)]


_P = ctypes.POINTER(_Mpfr)
_RNDN = 0
for _f, _res, _args in (
        ("mpfr_init2", None, [_P, ctypes.c_long]),
        ("mpfr_set_flt", ctypes.c_int, [_P, ctypes.c_float, ctypes.c_int]),
        ("mpfr_get_flt", ctypes.c_float, [_P, ctypes.c_int]),
        ("mpfr_log", ctypes.c_int, [_P, _P, ctypes.c_int]),
        ("mpfr_exp", ctypes.c_int, [_P, _P, ctypes.c_int]),
        ("mpfr_pow", ctypes.c_int, [_P, _P, _P, ctypes.c_int]),
        ("mpfr_subnormalize", ctypes.c_int, [_P, ctypes.c_int, ctypes.c_int]),
        ("mpfr_set_emin", ctypes.c_int, [ctypes.c_long]),
        ("mpfr_set_emax", ctypes.c_int, [ctypes.c_long])):
    getattr(_lib, _f).restype = _res
    getattr(_lib, _f).argtypes = _args

# The float's exponent range in MPFR's convention (x = 0.1b... * 2^e):
# subnormals down to 2^-149, overflow from 2^128 on.
_lib.mpfr_set_emin(-148)
_lib.mpfr_set_emax(128)
_a, _b, _r = _Mpfr(), _Mpfr(), _Mpfr()
for _v in (_a, _b, _r):
    _lib.mpfr_init2(_v, 24)

_MARGIN = 2.0 ** -40


def _to_float(v):
    return ctypes.c_float(v).value


def _mpfr(op, x, y=None):
    _lib.mpfr_set_flt(_a, x, _RNDN)
    if y is None:
        inexact = op(_r, _a, _RNDN)
    else:
        _lib.mpfr_set_flt(_b, y, _RNDN)
        inexact = op(_r, _a, _b, _RNDN)
    _lib.mpfr_subnormalize(_r, inexact, _RNDN)
    return _lib.mpfr_get_flt(_r, _RNDN)


def _rounded(double_value, op, x, y=None):
    try:
        v = double_value()
    except OverflowError:
        return _mpfr(op, x, y)
    lo = _to_float(v * (1.0 - _MARGIN))
    if lo == _to_float(v * (1.0 + _MARGIN)):
        return lo
    return _mpfr(op, x, y)


def log(x):
    return _rounded(lambda: math.log(x), _lib.mpfr_log, x)


def exp(x):
    return _rounded(lambda: math.exp(x), _lib.mpfr_exp, x)


def pow(x, y):
    return _rounded(lambda: math.pow(x, y), _lib.mpfr_pow, x, y)
