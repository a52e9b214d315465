#!/usr/bin/env python3
"""Derives the end-to-end cases of valvetray: writes in/, out/ and exit of
every case folder beside this script.

The numbers come from a separate 32-bit computation (tests/tools/refcalc.py);
the report lines are laid out by hand from the format texts; the values each
data file yields are written down by hand next to it.  Re-running the script
reproduces every file exactly.

    python3 tests/valvetray/derive.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from cases import CRLF, Case, lines, with_mark, write_cases  # noqa: E402
from refcalc import ALOG, EXP, POWER, SQRT, F, add, div, f, mul, signbit, sub  # noqa: E402

DATA = "DATA105.DAT"
RESULT = "RES105.RES"

MISSING_FILE = "   DATA FILE DOES NOT EXIST"
BAD_VALUE = "   ERROR MESSAGE IN THE DATA VALUE"
RESULT_IS_DIR = ("*** run-time error in valvetray ***\n"
                 "cannot open RES105.RES: Is a directory\n")

# --- the calculation ---------------------------------------------------------

# Spacing factor of each tray line: intercept, slope on ln X, and whether the
# factor is 1.0 below X = 1.85.  The 24-inch line is 1.0 everywhere.
LINES = {
    12.0: ("0.77174", "-0.02964", False),
    18.0: ("0.93655", "-0.0231", False),
    24.0: None,
    30.0: ("0.98067", "0.0322", True),
    36.0: ("0.96583", "0.06162", True),
}


def spacing_factor(ts, X):
    # Exact 32-bit equality; every other spacing is on the 12-inch line.
    line = LINES[ts] if ts in LINES else LINES[12.0]
    if line is None:
        return f(1.0)
    intercept, slope, level_below = line
    lnX = ALOG(X)
    # intercept + slope*lnX; for a negative slope written as
    # intercept - |slope|*lnX, which is the same 32-bit value.
    if slope.startswith("-"):
        fk = sub(f(intercept), mul(f(slope[1:]), lnX))
    else:
        fk = add(f(intercept), mul(f(slope), lnX))
    if level_below and X < f("1.85"):
        fk = f(1.0)
    return fk


def size(v):
    """v: the eight inputs as floats. Returns every reported value."""
    r = dict(v)
    vapf, liqf, rhol, rhov = v["vapf"], v["liqf"], v["rhol"], v["rhov"]
    foam, tres, ts, sigma = v["foam"], v["tres"], v["ts"], v["sigma"]

    pi = f("3.1415927")
    X = div(sigma, rhov)
    sf = mul(POWER(X, f("-0.03821")), f("0.91146"))
    drad = SQRT(div(rhov, sub(rhol, rhov)))
    L = ALOG(X)
    L2 = mul(L, L)
    L3 = mul(L, L2)
    L4 = mul(L, L3)
    w = sub(add(sub(add(mul(f("0.44605"), L), f("0.22982")), mul(f("0.03452"), L2)),
                mul(f("0.00415"), L3)), mul(f("0.00017"), L4))
    caf = EXP(w)
    cafd = mul(caf, drad)
    if cafd >= 0.5:
        cafd = f(0.5)

    fk = spacing_factor(ts, X)
    qv = div(vapf, mul(f(3600), rhov))
    ql = div(liqf, mul(f(3600), rhol))
    abub = div(add(mul(qv, drad), ql), mul(mul(cafd, fk), foam))
    adc = div(mul(f(12), mul(tres, ql)), mul(ts, foam))
    atow = div(add(mul(f(2), adc), abub), sf)
    dtowft = SQRT(div(mul(f(4), atow), pi))
    adcr = div(adc, add(mul(f(2), adc), abub))
    r.update(X=X, sf=sf, drad=drad, qv=qv, ql=ql, abub=abub, adc=adc, atow=atow,
             dtowft=dtowft, adcr=adcr, fk=fk)
    return r


# --- the report, laid out from the format texts ------------------------------

def value_line(label, field):
    # 5X, the label from column 6, T60, the field from column 60.
    return (" " * 5 + label).ljust(59) + field


def report(r, result_file):
    title = [""] * (3 if result_file else 2) + [" " * 25 + "TOWER DESIGN FOR VALVE TRAYS", "*" * 78]
    rows = [
        ("VAPOR FLOW RATE, lb/hr.:", F(r["vapf"], 10, 1)),
        ("VAPOR VOLUMETRIC RATE, ft^3/sec.:", F(r["qv"], 10, 3)),
        ("LIQUID FLOW RATE, lb/hr.:", F(r["liqf"], 10, 1)),
        ("LIQUID VOLUMETRIC RATE, ft^3/sec.:", F(r["ql"], 10, 3)),
        ("LIQUID DENSITY, lb/ft^3.:", F(r["rhol"], 10, 3)),
        ("VAPOR DENSITY, lb/ft^3.:", F(r["rhov"], 10, 3)),
        ("FOAM FACTOR:", F(r["foam"], 10, 3)),
        ("DOWNCOMER RESIDENCE TIME, sec.:", F(r["tres"], 10, 3)),
        ("TRAY SPACING, in.:", F(r["ts"], 8, 0)),
        ("SURFACE TENSION, dyne/cm.:", F(r["sigma"], 8, 2)),
        ("SURFACE TENSION/VAPOR DENSITY (X):", F(r["X"], 10, 3)),
        ("SAFETY FACTOR:", F(r["sf"], 10, 3)),
        ("DENSITY RADICAL:", F(r["drad"], 10, 3)),
        ("BUBBLING AREA, ft^2:", F(r["abub"], 10, 3)),
        ("DOWNCOMER AREA, ft^2:", F(r["adc"], 10, 3)),
        ("TOWER AREA, ft^2:", F(r["atow"], 10, 3)),
        ("TOWER DIAMETER, ft:", F(r["dtowft"], 10, 3)),
        ("DOWNCOMER AREA RATIO:", F(r["adcr"], 10, 4)),
    ]
    return title + [value_line(label, field) for label, field in rows] + ["-" * 78]


# --- the cases -----------------------------------------------------------------

NAMES = ("vapf", "liqf", "rhol", "rhov", "foam", "tres", "ts", "sigma")


def inputs(text):
    """The eight values a data file yields, written down by hand as decimal
    texts in the order of the three reads."""
    vals = text.split()
    assert len(vals) == 8
    return {n: f(s) for n, s in zip(NAMES, vals)}


# An ordinary column: 50 000 lb/hr of vapor of 0.6 lb/ft^3 over 80 000 lb/hr
# of liquid of 45 lb/ft^3, foam factor 0.85, 5 s in the downcomer, 20 dyne/cm.
def ordinary(ts):
    return "50000 80000 45\n0.6 0.85 5\n%s 20\n" % ts


def ordinary_values(ts):
    return inputs("50000 80000 45 0.6 0.85 5 %s 20" % ts)


# A high-pressure light-hydrocarbon column: X = sigma/rhov near 1.85.
def dense(ts, sigma):
    return "60000 90000 30\n2.5 0.75 6\n%s %s\n" % (ts, sigma)


def dense_values(ts, sigma):
    return inputs("60000 90000 30 2.5 0.75 6 %s %s" % (ts, sigma))


OLD_RESULT = b"an old report that is longer than nothing\r\n" * 60

CASES = {}


def report_case(name, data, values, old=None, check=None):
    """A run on data, which yields values, that ends with the report."""
    r = size(values)
    assert check is None or check(r), name
    CASES[name] = Case(inputs={DATA: data, RESULT: old}, console=lines(*report(r, False)),
                       outputs={RESULT: lines(*report(r, True), eol=CRLF)})


def message_case(name, data, message, result=None, old=None, unopenable=(), exit_code=0,
                 errors=""):
    """A run that ends with a message (a line of its own where it has no line feed)."""
    CASES[name] = Case(inputs={DATA: data, RESULT: old},
                       console=message if message.endswith("\n") else message + "\n",
                       outputs={RESULT: result} if result is not None else {},
                       exit=exit_code, unopenable=unopenable, errors=errors)


for ts in ("12", "18", "24", "30"):
    report_case("spacing-" + ts, ordinary(ts), ordinary_values(ts))
# The 36-inch branch closes its files itself; an old, longer report is replaced.
report_case("spacing-36", ordinary("36"), ordinary_values("36"), old=OLD_RESULT)

# Spacings that match none of the five lines: the 12-inch factor, the
# downcomer area at the spacing as read.
report_case("spacing-15", ordinary("15"), ordinary_values("15"),
            check=lambda r: r["fk"] == size(ordinary_values("12"))["fk"])
report_case("spacing-near-12", ordinary("12.0001"), ordinary_values("12.0001"))
report_case("spacing-near-18", ordinary("18.000002"), ordinary_values("18.000002"),
            check=lambda r: r["ts"] != 18.0)
report_case("spacing-0", ordinary("0"), ordinary_values("0"))
report_case("spacing-negative", ordinary("-24"), ordinary_values("-24"))
report_case("spacing-nan", ordinary("NaN"), ordinary_values("NaN"))


def same_bubbling_as_24(ts, sigma):
    return lambda r: r["abub"] == size(dense_values("24", sigma))["abub"] and r["fk"] == 1.0


# X below 1.85 (4.5/2.5 = 1.8) and at 1.85 (4.625/2.5).
for ts in ("30", "36"):
    report_case("spacing-%s-x-below-1.85" % ts, dense(ts, "4.5"), dense_values(ts, "4.5"),
                check=same_bubbling_as_24(ts, "4.5"))
    report_case("spacing-%s-x-at-1.85" % ts, dense(ts, "4.625"), dense_values(ts, "4.625"),
                check=lambda r: r["X"] == f("1.85") and r["fk"] > 1.0)
# The 12- and 18-inch lines have no threshold.
report_case("spacing-18-x-below-1.85", dense("18", "4.5"), dense_values("18", "4.5"),
            check=lambda r: r["fk"] != 1.0)

# Loads so large that every area shows eight significant digits, so that the
# last bits of each result reach the report (a vacuum column, 0.06 lb/ft^3).
for ts in ("12", "36"):
    report_case("eight-digit-results-" + ts, "5E7 9E7 45\n0.06 0.85 5\n%s 10\n" % ts,
                inputs("5E7 9E7 45 0.06 0.85 5 %s 10" % ts))

# Densities that leave the density radical undefined.
report_case("liquid-density-equal-vapor", "50000 80000 0.6\n0.6 0.85 5\n24 20\n",
            inputs("50000 80000 0.6 0.6 0.85 5 24 20"))
report_case("liquid-density-below-vapor", "50000 80000 0.5\n0.6 0.85 5\n24 20\n",
            inputs("50000 80000 0.5 0.6 0.85 5 24 20"))
report_case("vapor-density-zero", "50000 80000 45\n0 0.85 5\n12 20\n",
            inputs("50000 80000 45 0 0.85 5 12 20"))

# A surface tension of 0: X = 0, ln X = -inf, the capacity factor 0.  The
# 30-inch factor is 1.0 below X = 1.85, the 12-inch one becomes infinite.
for ts in ("12", "30"):
    report_case("surface-tension-zero-" + ts, "50000 80000 45\n0.6 0.85 5\n%s 0\n" % ts,
                inputs("50000 80000 45 0.6 0.85 5 %s 0" % ts))

# NaNs of opposite sign for the liquid flow rate and the residence time: they
# meet in the product tres*ql of the downcomer area, whose NaN then meets the
# bubbling area's in the sum 2*adc + abub of the tower area.  Where two NaNs
# meet, the result is the left operand's NaN, so the sign printed for the
# downcomer area, the tower area, the diameter and the ratio is that of the
# residence time; swapping the two signs swaps the printed ones.
report_case("nan-residence-time-meets-nan-liquid", "50000 NaN 45\n0.6 0.85 -NaN\n24 20\n",
            inputs("50000 NaN 45 0.6 0.85 -NaN 24 20"),
            check=lambda r: signbit(r["adc"]) and signbit(r["atow"]) and not signbit(r["abub"]))
report_case("nan-liquid-meets-nan-residence-time", "50000 -NaN 45\n0.6 0.85 NaN\n24 20\n",
            inputs("50000 -NaN 45 0.6 0.85 NaN 24 20"),
            check=lambda r: not signbit(r["adc"]) and not signbit(r["atow"]) and signbit(r["abub"]))

# Values too wide for their fields: 10^8 lb/hr in F10.1, 10^7 in. in F8.0.
report_case("too-wide", "1E8 80000 45\n0.6 0.85 5\n1E7 20\n",
            inputs("1E8 80000 45 0.6 0.85 5 1E7 20"))

# Further values and remarks after the ones a read needs, CR LF line ends,
# TABs and commas: the same problem as spacing-24.
report_case("remarks-and-separators",
            "50000,80000\t45  vapor, liquid, liquid density\r\n"
            "\r\n"
            "0.6 , 0.85,5 9 9 9 foam 0.85\r\n"
            "24\t20.0 tray spacing, surface tension\r\n",
            ordinary_values("24"))
# The same file saved with a UTF-8 byte order mark: read as without it.
CASES["byte-order-mark"] = with_mark(CASES["remarks-and-separators"], DATA)
# Values of one read spread over lines, and exponents.
report_case("read-over-lines", "5E4\n8.0D4\n45.\n.6E0 0.85\n5\n2.4e1\n2E1\n",
            ordinary_values("24"))

# A slash ends read 2 before the residence time: it stays 0.0.
report_case("slash-ends-read", "50000 80000 45\n0.6 0.85 / 5\n24 20\n",
            inputs("50000 80000 45 0.6 0.85 0 24 20"))

# The failure paths.
message_case("no-data-file", None, MISSING_FILE)
# A data file that is there but cannot be opened: the same message, and the
# true reason on standard error.
message_case("data-file-unopenable", None, MISSING_FILE, unopenable=[DATA],
             errors=f"valvetray: {DATA}: Is a directory\n")
message_case("no-data-file-old-result", None, MISSING_FILE, old=OLD_RESULT)
message_case("two-lines", "50000 80000 45\n0.6 0.85 5\n", BAD_VALUE, result=b"")
message_case("two-lines-old-result", "50000 80000 45\n0.6 0.85 5\n", BAD_VALUE, old=OLD_RESULT)
message_case("eight-values-one-line", "50000 80000 45 0.6 0.85 5 24 20\n", BAD_VALUE, result=b"")
message_case("last-line-without-line-feed", "50000 80000 45\n0.6 0.85 5\n24 20", BAD_VALUE,
             result=b"")
message_case("bad-value", "50000 80000 45\n0.6 O.85 5\n24 20\n", BAD_VALUE, result=b"")
message_case("empty-data-file", "", BAD_VALUE, result=b"")
message_case("result-file-unopenable", ordinary("24"), RESULT_IS_DIR, unopenable=[RESULT],
             exit_code=255)


if __name__ == "__main__":
    write_cases(HERE, CASES)
