#!/usr/bin/env python3
"""Derives the end-to-end cases of dewbubble: the data file each case puts in
the working directory and the console text, result file and exit code it
expects back.

The numbers come from tests/tools/refcalc.py (32-bit arithmetic, F and I
editing); the lines are laid out here by hand from the format texts of the
report.  Running the script again rewrites every case folder it owns with the
same bytes.

    python3 tests/dewbubble/derive.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from cases import CRLF, Case, lines, utf16, with_mark, write_cases  # noqa: E402
from refcalc import F, I, add, div, f, mul  # noqa: E402

DATA = "DATA101.DAT"
RESULT = "RES101.res"

RULE_STARS = " " + "*" * 76
RULE_DASHES = " " + "-" * 76


def col(text, column):
    """Blanks that bring a line of len(text) characters to a 1-based column."""
    assert len(text) < column, (text, column)
    return text + " " * (column - 1 - len(text))


# --- the echo of the input ------------------------------------------------


def echo(mode6, temp, pres, ncomp, pairs, file_copy):
    """The lines of the echo up to the total composition, and TOTM.

    pairs holds (M, K) as floats, one per component."""
    lines = []
    # 100/101 (1000/1001): an empty line, then the title continued by the
    # temperature and pressure after the backslash.
    lines.append("")
    lines.append(" " * 6 + "DEW AND BUBBLE POINTS CALCULATIONS AT "
                 + F(temp, 6, 1) + " DEG. F AND " + F(pres, 6, 1) + " PSIA")
    # 110/1100
    lines.append("")
    lines.append(" " * 6 + mode6 + " POINT CALCULATION")
    lines.append(RULE_STARS)
    # 120/1200
    lines.append("")
    lines.append(" " * 6 + "TEMPERATURE oF:" + F(temp, 10, 2))
    # 130/1300
    lines.append("")
    lines.append(" " * 6 + "NUMBER OF COMPONENTS IN THE FEED STREAM:" + I(ncomp, 2))
    # 140/1400: the result file's heading has a blank before "(MOLE %)".
    lines.append("")
    heading = "FEED COMPOSITION (MOLE %)" if file_copy else "FEED COMPOSITION(MOLE %)"
    lines.append(" " * 6 + "NUMBER OF COMPONENTS" + " " * 6 + heading + " " * 6 + "K-VALUE")
    lines.append(RULE_DASHES)
    # 150/1500: number in columns 14-15, M in 40-47, K in 61-68.
    for i, (m, k) in enumerate(pairs, start=1):
        lines.append(" " * 13 + I(i, 2) + " " * 24 + F(m, 8, 4) + " " * 13 + F(k, 8, 4))
    totm = 0.0
    for m, _ in pairs:
        totm = add(totm, m)
    # 180/190 (1800/1900): TOTM at column 40.
    lines.append(RULE_DASHES)
    lines.append(col(" " * 6 + "TOTAL COMPOSITION:", 40) + F(totm, 8, 4))
    return lines, totm


# --- the two checks -----------------------------------------------------


def dew_section(temp, fractions, ks):
    lines = ["", " " * 6 + "NUMBER OF COMPONENTS" + " " * 6 + "MOLE FRACTION" + " " * 16 + "X=Y/K",
             RULE_DASHES]
    tot = 0.0
    dps = []
    for n, k in zip(fractions, ks):
        dps.append(div(n, k))
        tot = add(tot, div(n, k))
    # 210: number in columns 13-14, N at 31-38, DP at 59-66.
    for i, (n, dp) in enumerate(zip(fractions, dps), start=1):
        lines.append(" " * 12 + I(i, 2) + " " * 16 + F(n, 8, 4) + " " * 20 + F(dp, 8, 4))
    lines.append(RULE_DASHES)
    lines.append(col(" " * 6 + "TOTAL DEW POINT:", 59) + F(tot, 8, 4))
    lines.append("")
    word = "RAISE" if tot >= 1.0 else "LOWER"  # a NaN compares false: LOWER
    lines.append(col(" " * 6 + word + " THE DEW-POINT TEMPERATURE OF:", 45) + F(temp, 9, 2) + " oF")
    return lines


def bubble_section(temp, fractions, ks):
    lines = ["", " " * 6 + "NUMBER OF COMPONENTS" + " " * 6 + "MOLE FRACTION" + " " * 16 + "Y=KX",
             RULE_DASHES]
    tot = 0.0
    bps = []
    for n, k in zip(fractions, ks):
        bps.append(mul(k, n))
        tot = add(tot, mul(k, n))
    for i, (n, bp) in enumerate(zip(fractions, bps), start=1):
        lines.append(" " * 12 + I(i, 2) + " " * 16 + F(n, 8, 4) + " " * 20 + F(bp, 8, 4))
    lines.append(RULE_DASHES)
    lines.append(col(" " * 6 + "TOTAL BUBBLE POINT:", 59) + F(tot, 8, 4))
    lines.append("")
    word = "LOWER" if tot >= 1.0 else "RAISE"  # a NaN compares false: RAISE
    # T45 lands right after the 44 characters of the label.
    lines.append(col(" " * 6 + word + " THE BUBBLE POINT TEMPERATURE OF:", 45) + F(temp, 9, 2) + " oF")
    return lines


def report(mode6, temp, pres, ncomp, pairs):
    """(console text, result file bytes) of a run that reaches its report.

    temp, pres and the pairs are decimal strings as the data file spells them."""
    assert len(mode6) == 6
    t, p = f(temp), f(pres)
    fp = [(f(m), f(k)) for m, k in pairs]
    out = {}
    for file_copy in (False, True):
        copy, totm = echo(mode6, t, p, ncomp, fp, file_copy)
        fractions = [div(m, totm) for m, _ in fp]
        ks = [k for _, k in fp]
        if mode6.rstrip() in ("BUBBLE", "bubble"):
            copy += bubble_section(t, fractions, ks)
        else:
            copy += dew_section(t, fractions, ks)
        out[file_copy] = copy
    return lines(*out[False]), lines(*out[True], eol=CRLF)


def reported(data, mode6, temp, pres, ncomp, pairs):
    """A case whose run on data reaches the report."""
    console, result = report(mode6, temp, pres, ncomp, pairs)
    return Case(inputs={DATA: data}, console=console, outputs={RESULT: result})


BAD_VALUE_FILE = " " * 6 + "ERROR MESSAGE IN THE DATA VALUE\r\n"
MISSING_CONSOLE = " " * 6 + "DATA FILE DOES NOT EXIST\n"
OLD_RESULT = "an earlier report\r\nthat a run replaces or keeps\r\n"


def bound_console(array, subscript):
    return ("*** run-time error in dewbubble ***\n"
            f"subscript {subscript} of dimension 1 of array {array} is outside its bounds 1 to 20\n"
            "in dewbubble, main.cpp line <n>\n")


def data_file(mode_line, temp, pres, ncomp, pairs, per_line=1, eol="\n"):
    """A data file with the pairs per_line to a line (0: all on one line)."""
    rows = [mode_line, temp, pres, str(ncomp)]
    values = [f"{m} {k}" for m, k in pairs]
    step = per_line or max(1, len(values))
    for i in range(0, len(values), step):
        rows.append("   ".join(values[i:i + step]))
    return lines(*rows, eol=eol)


# --- the mixtures -------------------------------------------------------

# A light-hydrocarbon vapour: methane to n-pentane, mole % and K at 100 deg F, 200 psia.
HYDROCARBONS = [("5.0", "13.2"), ("15.0", "2.95"), ("25.0", "1.0"), ("20.0", "0.52"),
                ("20.0", "0.42"), ("10.0", "0.175"), ("5.0", "0.142")]
# The same components with K values for a warmer and a cooler temperature.
WARM = [(m, str(round(float(k) * 2.4, 4))) for m, k in HYDROCARBONS]
COOL = [(m, str(round(float(k) * 0.3, 4))) for m, k in HYDROCARBONS]

NINE = [("1.0", "1.0")] * 9
TWELVE = [("1.0", "1.0")] * 12
TWENTY = [(f"{i + 0.5}", f"{round(3.0 / (i + 1), 4)}") for i in range(20)]


def ordinary(mode_line, temp, pres, pairs, **layout):
    mode6 = (mode_line + " " * 6)[:6]
    return reported(data_file(mode_line, temp, pres, len(pairs), pairs, **layout),
                    mode6, temp, pres, len(pairs), pairs)


CASES = {}

# Ordinary checks, each advice once.  The pairs of the first dew case hold
# sums below 1 in the dew check (K large: a superheated vapour): lower.
CASES["dew-lower"] = ordinary("DEW", "100.0", "200.0", WARM)
CASES["dew-raise"] = ordinary("DEW", "100.0", "200.0", COOL, eol="\r\n")
CASES["bubble-lower"] = ordinary("BUBBLE", "100.0", "200.0", WARM)
CASES["bubble-raise"] = ordinary("bubble", "100.0", "200.0", COOL)
CASES["dew-lower-case"] = ordinary("dew", "-40.5", "14.7", HYDROCARBONS)

# A data file saved with a UTF-8 byte order mark reads as the same file
# without it: the mode word is still the first six characters of line 1.
CASES["byte-order-mark-bubble"] = with_mark(CASES["bubble-lower"], DATA)
CASES["byte-order-mark-dew"] = with_mark(CASES["dew-raise"], DATA)
CASES["byte-order-mark-lower-case"] = with_mark(CASES["bubble-raise"], DATA)

# Sums at the threshold: nine components of 1/9 add up to exactly 1.0, twelve
# of 1/12 to two units of the last place below it, which still prints 1.0000.
CASES["dew-sum-exactly-one"] = ordinary("DEW", "150.0", "100.0", NINE)
CASES["bubble-sum-exactly-one"] = ordinary("BUBBLE", "150.0", "100.0", NINE)
CASES["dew-twelve-just-below-one"] = ordinary("DEW", "150.0", "100.0", TWELVE)
CASES["bubble-twelve-just-below-one"] = ordinary("BUBBLE", "150.0", "100.0", TWELVE)

# Mode words: only the first six characters count, case-exact; anything else
# runs the dew check and is still shown as read.
CASES["mode-mixed-case"] = ordinary("Bubble", "120.0", "150.0", HYDROCARBONS)
CASES["mode-leading-blank"] = ordinary(" BUBBLE", "120.0", "150.0", HYDROCARBONS)
CASES["mode-bubble-more-text"] = ordinary("BUBBLE POINT, PLANT 4", "120.0", "150.0", HYDROCARBONS)
CASES["mode-empty-line"] = ordinary("", "120.0", "150.0", HYDROCARBONS)

# Layouts of the pairs: twenty on one line, one value per line.
CASES["twenty-pairs-one-line"] = ordinary("bubble", "80.0", "300.0", TWENTY, per_line=0)
CASES["one-value-per-line"] = reported(
    "DEW\n100.0\n200.0\n7\n" + "".join(f"{m}\n{k}\n" for m, k in HYDROCARBONS),
    "DEW   ", "100.0", "200.0", 7, HYDROCARBONS)
# TABs, commas and remarks after the values a read needs.
CASES["tabs-commas-remarks"] = reported(
    "DEW\tcheck of the overhead vapour\n"
    "\t100.0\tdeg F\n"
    "200.0, psia\n"
    "3 components\n"
    "30.0,2.0\n"
    "\t40.0 , 1.0\n"
    "30.0,0.5, the rest of the line is a remark\n",
    "DEW   ", "100.0", "200.0", 3, [("30.0", "2.0"), ("40.0", "1.0"), ("30.0", "0.5")])

# A count of 0 or below: read 5 takes one line and no value; no rows, a zero
# total and sum.  A count of -12 does not fit I2.
for name, mode, count in (("count-zero-dew", "DEW", 0), ("count-negative-bubble", "BUBBLE", -12)):
    CASES[name] = reported(f"{mode}\n100.0\n200.0\n{count}\n\n",
                           (mode + "      ")[:6], "100.0", "200.0", count, [])

# Zero totals: every composition 0.0 gives NaN fractions; 5 and -5 give
# infinite fractions of opposite signs.
CASES["zero-total-dew"] = ordinary("DEW", "100.0", "200.0", [("0.0", "2.0"), ("0.0", "1.0"), ("0.0", "0.5")])
CASES["zero-total-bubble"] = ordinary("BUBBLE", "100.0", "200.0", [("0.0", "2.0"), ("0.0", "1.0")])
CASES["cancelling-total-bubble"] = ordinary("BUBBLE", "100.0", "200.0", [("5.0", "2.0"), ("-5.0", "1.0")])
CASES["cancelling-total-dew"] = ordinary("DEW", "100.0", "200.0", [("5.0", "2.0"), ("-5.0", "1.0")])

# A K value of 0.0: infinite (positive fraction) or NaN (zero fraction) in the
# dew check, a zero term in the bubble check.
CASES["zero-k-dew"] = ordinary("DEW", "100.0", "200.0", [("50.0", "2.0"), ("50.0", "0.0")])
CASES["zero-k-zero-fraction-dew"] = ordinary("DEW", "100.0", "200.0", [("100.0", "2.0"), ("0.0", "0.0")])
CASES["zero-k-bubble"] = ordinary("BUBBLE", "100.0", "200.0", [("50.0", "2.0"), ("50.0", "0.0")])

# Two NaNs of opposite sign meeting in a product or a sum: the result is the
# left operand's NaN as the formula is written, in every build.  A K value
# read as NaN (sign clear) times a fraction 0/0 (sign set): Y = K*X is NaN,
# and so is the total, whose first term is that NaN and second the -NaN of
# 1 * (0/0).
CASES["nan-k-times-invalid-fraction-bubble"] = ordinary(
    "BUBBLE", "1", "1", [("0", "nan"), ("0", "1")])
# Compositions NaN and -NaN: the total composition NaN + -NaN is NaN, the
# fractions NaN/NaN and -NaN/NaN keep their signs, and the dew total adds
# -NaN to NaN, again NaN.
CASES["opposite-nan-compositions-dew"] = ordinary(
    "DEW", "1", "1", [("nan", "1"), ("-nan", "1")])

# A slash among the pairs ends the read: the rest keep 0.0.  The temperature
# is too wide for the title's F6.1 but fits F10.2 and F9.2.
CASES["slash-ends-pairs-hot"] = reported(
    "BUBBLE\n12345.678\n1500\n4\n40.0 1.5\n60.0 0.8 /\n99.0 9.0\n",
    "BUBBLE", "12345.678", "1500", 4, [("40.0", "1.5"), ("60.0", "0.8"), ("0.0", "0.0"), ("0.0", "0.0")])
# Wider than the advice's F9.2 as well.
CASES["temperature-too-wide"] = ordinary("DEW", "1234567.0", "99999.0", [("60.0", "1.2"), ("40.0", "0.7")])

# The bad-value path: the message goes to the result file only, replacing its
# old content, and the console stays empty.
BAD_VALUE = {
    "empty-data-file": "",
    "count-with-decimal-point": "DEW\n100.0\n200.0\n3.0\n30.0 2.0\n40.0 1.0\n30.0 0.5\n",
    "count-zero-then-end": "DEW\n100.0\n200.0\n0\n",
    "temperature-not-a-number": "DEW\n1OO.0\n200.0\n1\n100.0 1.0\n",
    "too-few-pairs": "BUBBLE\n100.0\n200.0\n3\n30.0 2.0\n40.0 1.0\n30.0\n",
    "count-above-capacity-few-pairs": "DEW\n100.0\n200.0\n25\n" + "10.0 1.0\n" * 12,
    "last-line-without-line-feed": "DEW\n100.0\n200.0\n2\n50.0 2.0\n50.0 0.5",
    # UTF-16 text: the mode word (the UTF-16 mark, B, NUL, U, NUL) is no
    # BUBBLE, and the temperature's line starts with the NUL after line 1's
    # line feed and has NULs between its digits.
    "utf16-data-file": utf16(data_file("BUBBLE", "100.0", "200.0", 7, HYDROCARBONS)),
}
for name, text in BAD_VALUE.items():
    CASES[name] = Case(inputs={DATA: text, RESULT: OLD_RESULT}, console="", outputs={RESULT: BAD_VALUE_FILE})

# The missing-file path: nothing is created or changed.
CASES["no-data-file"] = Case(inputs={RESULT: OLD_RESULT}, console=MISSING_CONSOLE)
# There but not a file: the same message, and the true reason on standard error.
CASES["data-file-is-directory"] = Case(unopenable=[DATA], console=MISSING_CONSOLE,
                                       errors=f"dewbubble: {DATA}: Is a directory\n")

# A count above the capacity with twenty complete pairs: the test on M ends
# the run before anything is written; an old result file keeps its content, a
# new one stays empty.
OVERFULL = "DEW\n100.0\n200.0\n21\n" + "5.0 1.0\n" * 21
CASES["count-21-old-result-kept"] = Case(inputs={DATA: OVERFULL, RESULT: OLD_RESULT},
                                         console=bound_console("M", 21), exit=255)
# The test on M(21) comes before the read would meet a slash after the
# twentieth pair.
CASES["count-21-slash-new-result-empty"] = Case(
    inputs={DATA: "DEW\n100.0\n200.0\n21\n" + "5.0 1.0\n" * 20 + "/\n"},
    console=bound_console("M", 21), outputs={RESULT: ""}, exit=255)

# A count above the capacity whose pairs a slash cuts short: the slash ends
# the taking of values, but every item of the list is still named in turn, so
# the test on M(21) ends the run during the read, before anything is written.
CASES["count-25-slash-ends-during-read"] = Case(
    inputs={DATA: "DEW\n100.0\n200.0\n25\n" + "5.0 1.0\n" * 10 + "/\n"},
    console=bound_console("M", 21), outputs={RESULT: ""}, exit=255)

# A result file that cannot be opened is the run-time's fatal error.
CASES["result-file-unopenable"] = Case(
    inputs={DATA: data_file("DEW", "100.0", "200.0", 7, HYDROCARBONS)}, unopenable=[RESULT],
    console="*** run-time error in dewbubble ***\ncannot open RES101.res: Is a directory\n", exit=255)


if __name__ == "__main__":
    write_cases(HERE, CASES)
