#!/usr/bin/env python3
"""Derives the expected reports of the packtower end-to-end cases.

For every case below this script writes the case folder: in/ (the data file,
an old result file where the case has one), out/console, out/RES141.RES where
the run leaves one, and exit and unopenable where the case needs them.

The numbers come from a computation of their own here, one 32-bit operation at
a time through tests/tools/refcalc.py; the lines are laid out by hand from the
format texts of the report.  Re-running the script reproduces every file.

    python3 tests/packtower/derive.py
"""

import os
import struct
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from cases import CRLF, Case, lines, with_mark, write_cases  # noqa: E402
from refcalc import (ALOG, EXP, POWER, SQRT, F, add, div, f, mul, sub)  # noqa: E402


def nearest(text):
    """The 32-bit float nearest a decimal constant, found exactly (a constant
    of the program is rounded once, not by way of a double)."""
    exact = Fraction(text)
    guess = f(float(exact))
    bits = struct.unpack("<I", struct.pack("<f", guess))[0]
    best = guess
    for b in (bits - 1, bits, bits + 1):
        cand = struct.unpack("<f", struct.pack("<I", b & 0xFFFFFFFF))[0]
        if abs(Fraction(cand) - exact) < abs(Fraction(best) - exact):
            best = cand
    return best


# --- the calculation -------------------------------------------------------

# (a0, a1, a2, a3, a4, root) of the six fitted lines, by design pressure drop.
LINES = {
    "0.05": ("-6.30253", "-0.60809", "-0.11932", "-0.00685", "0.00032", "power"),
    "0.1": ("-5.50093", "-0.78508", "-0.13496", "0.00134", "0.00174", "power"),
    "0.25": ("-5.00319", "-0.95299", "-0.1393", "0.01264", "0.00334", "sqrt"),
    "0.5": ("-4.39918", "-0.99404", "-0.16983", "0.00873", "0.00343", "power"),
    "1.0": ("-4.09505", "-1.0012", "-0.15871", "0.00797", "0.00318", "power"),
    "1.5": ("-4.02555", "-0.98945", "-0.08291", "-0.03237", "0.00532", "power"),
}


def select_line(dp):
    for key in ("0.05", "0.1", "0.25", "0.5", "1.0", "1.5"):
        if dp == nearest(key):
            return key
    return "0.05"


def take_root(kind, x):
    return SQRT(x) if kind == "sqrt" else POWER(x, nearest("0.5"))


def compute(texts):
    """All report values from the seven input texts as the data file holds them."""
    liqf, gasf, rhog, rhol, fp, dp, vis = [f(t) for t in texts]
    pi = nearest("3.1415927")
    gc = nearest("32.2")
    c = nearest
    r = {"liqf": liqf, "gasf": gasf, "rhog": rhog, "rhol": rhol, "fp": fp, "dp": dp, "vis": vis}

    xplot = mul(SQRT(div(rhog, sub(rhol, rhog))), div(liqf, gasf))

    key = select_line(dp)
    a0, a1, a2, a3, a4, kind = LINES[key]
    u = ALOG(xplot)
    u2 = mul(u, u)
    u3 = mul(u, u2)
    u4 = mul(u, u3)
    s = add(c(a0), mul(c(a1), u))
    s = add(s, mul(c(a2), u2))
    s = add(s, mul(c(a3), u3))
    s = add(s, mul(c(a4), u4))
    ycurv = EXP(s)
    visp = POWER(vis, c("0.1"))
    gvap = take_root(kind, div(mul(mul(sub(rhol, rhog), mul(ycurv, rhog)), gc), mul(visp, fp)))
    atow = div(gasf, mul(c("3600"), gvap))
    dtowin = mul(c("12"), take_root(kind, div(mul(c("4"), atow), pi)))
    dtowft = div(dtowin, c("12"))
    yplot = div(mul(mul(mul(gvap, gvap), fp), POWER(vis, c("0.1"))),
                mul(mul(sub(rhol, rhog), rhog), gc))

    xfld = mul(SQRT(div(rhog, rhol)), div(liqf, gasf))
    w = mul(c("0.4342945"), ALOG(xfld))
    yfld = POWER(c("10"), sub(sub(c("-1.6678"), mul(c("1.085"), w)), mul(c("0.29655"), mul(w, w))))
    g70 = mul(c("0.7"), SQRT(div(mul(mul(mul(yfld, rhol), rhog), gc),
                                 mul(mul(vis, vis), mul(div(c("62.4"), rhol), fp)))))
    vel70 = div(g70, rhog)
    a70 = mul(c("1.32"), div(gasf, mul(c("3600"), g70)))
    d70ft = SQRT(div(mul(c("4"), a70), pi))
    d70in = mul(c("12"), d70ft)
    dpfld = mul(c("0.115"), POWER(fp, c("0.7")))

    r.update(xplot=xplot, yplot=yplot, gvap=gvap, atow=atow, dtowin=dtowin, dtowft=dtowft,
             xfld=xfld, yfld=yfld, g70=g70, vel70=vel70, a70=a70, d70in=d70in, d70ft=d70ft,
             dpfld=dpfld, line=key, ycurv=ycurv)
    return r


# --- the report ------------------------------------------------------------

# (console label, result-file label, value, w, d): the quoted text of each value
# line, which starts in column 6; the field starts in column 60.
VALUE_LINES = [
    ("LIQUID FLOW RATE, lb/hr.:", None, "liqf", 12, 1),
    ("GAS FLOW RATE, lb/hr.:", None, "gasf", 12, 1),
    ("GAS DENSITY, lb/ft^3:", "GAS DENSITY, lb/ft.^3:", "rhog", 8, 4),
    ("LIQUID DENSITY, lb/ft^3:", "LIQUID DENSITY, lb/ft.^3:", "rhol", 8, 4),
    ("TOWER PACKING FACTOR:", None, "fp", 8, 1),
    ("PRESSURE DROP, inch H2O/ft:", "PRESSURE DROP, INCH-H2O:", "dp", 8, 3),
    ("LIQUID VISCOSITY, cP:", None, "vis", 8, 3),
    ("X CO-ORDINATE IN THE GENERALIZED PLOT:", None, "xplot", 8, 4),
    ("Y CO-ORDINATE IN THE GENERALIZED PLOT:", None, "yplot", 8, 4),
    ("CALCULATED VAPOR RATE, lb/s.ft^2:", None, "gvap", 8, 4),
    ("X CO-ORDINATE AT FLOODING CONDITION:", None, "xfld", 8, 4),
    ("Y CO-ORDINATE AT FLOODING CONDITION:", None, "yfld", 8, 4),
    ("VAPOR RATE AT 70% FLOODING CONDITION, lb/s.ft^2:", None, "g70", 8, 4),
    ("VAPOR VELOCITY AT 70% FLOODING CONDITION, ft./s.:",
     "VAPOR VELOCITY AT 70% FLOODING CONDITION, ft./sec:", "vel70", 8, 2),
    ("TOWER AREA, ft^2:", None, "atow", 8, 2),
    ("TOWER DIAMETER, inches:", None, "dtowin", 8, 2),
    ("TOWER DIAMETER, ft.:", None, "dtowft", 8, 2),
    ("TOWER AREA AT 70% FLOODING CONDITION, ft^2:", None, "a70", 8, 2),
    ("TOWER DIAMETER AT 70% FLOODING CONDITION, inches:", None, "d70in", 8, 2),
    ("TOWER DIAMETER AT 70% FLOODINIG CONDITIION, ft.:", None, "d70ft", 8, 2),
    ("FLOOD PRESSURE DROP,in.H2O/ft.packing:", "FLOOD PRESSURE DROP, in.H2O/ft. packing:",
     "dpfld", 8, 3),
]


def value_line(label, field):
    line = "     " + label
    assert len(line) < 59
    return line.ljust(59) + field


def report(r, copy):
    if copy == "console":
        out = [" " * 20 + "PACKED TOWER DESIGN"]
    else:
        out = ["", "", "", " " * 25 + "PACKED TOWER DESIGN"]
    out.append("*" * 78)
    for console_label, file_label, name, w, d in VALUE_LINES:
        label = console_label if copy == "console" or file_label is None else file_label
        out.append(value_line(label, F(r[name], w, d)))
    out.append(" " + "-" * 78)
    return out


# --- the cases -------------------------------------------------------------

MISSING = "     DATA FILE DOES NOT EXIST\n"
BAD_VALUE = "     ERROR MESSAGE IN THE DATA VALUE\n"

OLD_RESULT = "an older report that is longer than the new one\r\n" * 40


def two_lines(liqf, gasf, rhog, rhol, fp, dp, vis):
    return f"{liqf} {gasf} {rhog}\n{rhol} {fp} {dp} {vis}\n"


# Each case: data file text (None: no data file), the seven values as the
# reader sees them (None: no report), and options.
CASES = {
    # One ordinary problem on each fitted line.
    "line-0.05": dict(data=two_lines("8000", "6000", "0.09", "62.0", "40", "0.05", "0.9")),
    "line-0.1": dict(data=two_lines("12000", "4000", "0.12", "55.0", "92", "0.1", "1.2"),
                     old_result=OLD_RESULT),
    "line-0.25": dict(data=two_lines("25000", "9000", "0.2", "50.5", "65", "0.25", "0.6")),
    "line-0.5": dict(data=two_lines("40000", "10000", "0.3", "61.0", "33", "0.5", "0.45")),
    "line-1.0": dict(data=two_lines("60000", "15000", "0.5", "58.0", "24", "1", "1.5")),
    "line-1.5": dict(data="90000, 20000, 1.1    liquid, gas, gas density\n"
                          "47.0, 18, 1.5, 0.3   liquid density, packing, dp, viscosity\n",
                     values=("90000", "20000", "1.1", "47.0", "18", "1.5", "0.3")),
    # The same design pressure drop written three ways, and values no line matches.
    "dp-0.050": dict(data=two_lines("8000", "6000", "0.09", "62.0", "40", "0.050", "0.9")),
    "dp-5E-2": dict(data=two_lines("8000", "6000", "0.09", "62.0", "40", "5E-2", "0.9")),
    "dp-unmatched-0.3": dict(data=two_lines("8000", "6000", "0.09", "62.0", "40", "0.3", "0.9")),
    "dp-nan": dict(data=two_lines("8000", "6000", "0.09", "62.0", "40", "NaN", "0.9")),
    # X of exactly 1: the line's Y is EXP(a0).
    "xplot-1": dict(data=two_lines("20000", "10000", "2.0", "10.0", "30", "0.25", "0.7")),
    # Viscosity of exactly 1 drops out.
    "vis-1": dict(data=two_lines("15000", "7500", "0.08", "62.4", "45", "1.0", "1")),
    # Undefined design point, finite flooding results.
    "rhol-equals-rhog": dict(data=two_lines("10000", "5000", "0.5", "0.5", "40", "0.05", "1.0")),
    "rhol-below-rhog": dict(data=two_lines("10000", "5000", "0.8", "0.5", "40", "0.1", "1.0")),
    # The tower area overflows its F8.2 field.
    "tower-area-too-wide": dict(data=two_lines("4.0E8", "9.0E8", "0.06", "62.4", "200", "0.05", "1.1")),
    # A negative packing factor: the line's root shows in the sign of the NaN.
    "negative-packing-factor-line-0.05": dict(
        data=two_lines("8000", "6000", "0.09", "62.0", "-40", "0.05", "0.9")),
    "negative-packing-factor-line-0.25": dict(
        data=two_lines("8000", "6000", "0.09", "62.0", "-40", "0.25", "0.9")),
    # Problems on which one step grouped otherwise than the calculation
    # prescribes (the sum of the fitted quartic, the vapor rate, the areas, the
    # flooding point) changes a printed digit: the last bit of each step shows.
    "last-bit-line-0.05": dict(
        data=two_lines("894702", "139366", "2.031", "42.8", "213", "0.05", "1.82")),
    "last-bit-line-0.1": dict(
        data=two_lines("999056", "8086", "0.268", "54.3", "269", "0.1", "2.51")),
    "last-bit-line-0.25": dict(
        data=two_lines("947255", "53109", "0.107", "46.7", "180", "0.25", "0.84")),
    "last-bit-line-0.5": dict(
        data=two_lines("895323", "104581", "1.910", "62.2", "267", "0.5", "2.71")),
    "last-bit-line-1.5": dict(
        data=two_lines("40938", "190051", "0.057", "68.8", "143", "1.5", "2.72")),
    # No liquid: X is 0, the quartic meets infinities of both signs and the
    # design point is NaN; at flooding the exponent of 10 is NaN, so Y is 1.
    "zero-liquid-flow": dict(data=two_lines("0", "5000", "0.075", "62.4", "56", "0.5", "0.8")),
    # Two NaNs of opposite sign meet in the product of X: where both operands
    # are NaN the result is the left one's, the root of the density quotient.
    # A liquid density below the gas density makes that root -NaN and a NaN
    # liquid flow makes the flow ratio NaN: X and the whole design point are
    # -NaN.  A NaN liquid density makes the root NaN and a -NaN liquid flow the
    # ratio -NaN: X is NaN, and so is X at flooding, whose product meets the
    # same two NaNs.
    "nan-density-root-meets-nan-flow-ratio": dict(
        data=two_lines("NaN", "5000", "0.8", "0.5", "40", "0.05", "1.0")),
    "nan-density-root-meets-negative-nan-flow-ratio": dict(
        data=two_lines("-NaN", "5000", "0.8", "NaN", "40", "0.05", "1.0")),
    # Lines ended by CR LF, values separated by TABs.
    "crlf-and-tabs": dict(data="30000\t5000\t0.075\r\n\t62.4\t56\t0.5\t0.8\r\n"),
    # Seven values on seven lines: each read takes the lines it needs.
    "seven-values-seven-lines": dict(data="30000\n5000\n0.075\n62.4\n56\n0.5\n0.8\n",
                                     values=("30000", "5000", "0.075", "62.4", "56", "0.5", "0.8")),
    # A null value leaves its item at zero.
    "null-value": dict(data="30000,,0.075\n62.4 56 0.5 0.8\n",
                       values=("30000", "0", "0.075", "62.4", "56", "0.5", "0.8")),
    # Failures.
    "seven-values-one-line": dict(data="30000 5000 0.075 62.4 56 0.5 0.8\n", fails=BAD_VALUE,
                                  result_left=""),
    "data-end-early": dict(data="30000 5000 0.075\n62.4 56 0.5\n", fails=BAD_VALUE,
                           result_left=""),
    "last-line-without-line-feed": dict(data="30000 5000 0.075\n62.4 56 0.5 0.8", fails=BAD_VALUE,
                                        result_left=""),
    "bad-value-keeps-old-result": dict(data="30000 5000 0.075\n62.4 56 O.5 0.8\n",
                                       old_result=OLD_RESULT, fails=BAD_VALUE),
    "no-data-file": dict(data=None, fails=MISSING),
    # There but not a file: the same message, and the true reason on standard error.
    "data-file-unopenable": dict(data=None, unopenable="DATA141.DAT", fails=MISSING,
                                 errors="packtower: DATA141.DAT: Is a directory\n"),
    "result-file-unopenable": dict(
        data=two_lines("8000", "6000", "0.09", "62.0", "40", "0.05", "0.9"),
        unopenable="RES141.RES", exit=255,
        fails="*** run-time error in packtower ***\ncannot open RES141.RES: Is a directory\n"),
}


def values_of(case):
    if "values" in case:
        return case["values"]
    return tuple(case["data"].split())


def derive(case):
    """The case folder's content, and the values of a run that reaches its report."""
    r = None
    if "fails" in case:
        console = case["fails"]
        outputs = {"RES141.RES": case["result_left"]} if "result_left" in case else {}
    else:
        r = compute(values_of(case))
        console = lines(*report(r, "console"))
        outputs = {"RES141.RES": lines(*report(r, "file"), eol=CRLF)}
    return Case(inputs={"DATA141.DAT": case["data"], "RES141.RES": case.get("old_result")},
                console=console, outputs=outputs, exit=case.get("exit", 0),
                unopenable=[case["unopenable"]] if "unopenable" in case else [],
                errors=case.get("errors", "")), r


def main():
    cases = {}
    for name, case in CASES.items():
        cases[name], r = derive(case)
        if r is not None and "-v" in sys.argv:
            print("%-36s line %-4s xplot %-12r ycurv %-12r atow %r" %
                  (name, r["line"], r["xplot"], r["ycurv"], r["atow"]))
    # A file as Notepad saves it, with a UTF-8 byte order mark: read as without it.
    cases["byte-order-mark"] = with_mark(cases["crlf-and-tabs"], "DATA141.DAT")
    write_cases(HERE, cases)


if __name__ == "__main__":
    main()
