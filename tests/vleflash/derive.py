#!/usr/bin/env python3
"""Derives the end-to-end cases of vleflash: writes in/, out/ and exit of each
case folder next to this script.

The expected reports come from a computation of their own: the flash is
worked here in 32-bit arithmetic with tests/tools/refcalc.py, and every report
line is laid out by hand from its format text.  Re-running the script writes
the same files again.

    python3 tests/vleflash/derive.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from cases import CRLF, Case, lines, read_example, with_mark, write_cases  # noqa: E402
from refcalc import F, I, add, div, f, mul, sub  # noqa: E402

DATA = "DATA102.DAT"
RESULT = "res102.res"

# Messages, each one console line.
MISSING = "     DATA FILE DOES NOT EXIST\n"               # (5X, '...')
BAD_VALUE = "     ERROR MESSAGE IN THE DATA VALUE\n"      # (5X, '...')
ALL_LIQUID = "   THE FEED COMPOSITION IS ALL LIQUID\n"    # (3X,'...')
ALL_VAPOR = "   THE FEED COMPOSITION IS ALL VAPOR\n"      # (3X,'...')
NO_CONVERGENCE = "   THE FLASH CALCULATION DID NOT CONVERGE\n"  # (3X,'...')

# The title that the result file gets on every path past the reads:
# (//,20X,'MULTICOMPONENT EQUILIBRIUM FLASH CALCULATIONS')
TITLE = "\r\n\r\n" + " " * 20 + "MULTICOMPONENT EQUILIBRIUM FLASH CALCULATIONS\r\n"

BOUND_M_16 = ("*** run-time error in vleflash ***\n"
              "subscript 16 of dimension 1 of array M is outside its bounds 1 to 15\n"
              "in vleflash, main.cpp line <n>\n")

# An earlier run's result file, longer than any title, for the cases that show
# it replaced or left alone.
OLD_RESULT = ("\r\n\r\n" + " " * 20 + "MULTICOMPONENT EQUILIBRIUM FLASH CALCULATIONS\r\n\r\n"
              "  an earlier report that must be replaced or kept whole\r\n" + "-" * 80 + "\r\n")


def data_file(temp, pres, ncomp, comps, notes=None):
    """The data file: temperature, pressure, count, then one line per component
    (flow, K value), each line with an optional remark."""
    notes = notes or {}
    rows = [f"{temp}      {notes.get('temp', 'flash temperature, deg F')}",
            f"{pres}      {notes.get('pres', 'flash pressure, psia')}",
            f"{ncomp}      {notes.get('ncomp', 'components')}"]
    for m, k in comps:
        rows.append(f"{m}, {k}")
    return lines(*rows)


# --- the calculation, in 32-bit arithmetic ------------------------------

def flash(M, K, max_passes=1000):
    """Newton iteration on the liquid-to-vapour ratio.  Returns (ratio, passes,
    number of negative steps), the ratio None when the residual never got below
    0.001."""
    rlv = 1.0
    negative = 0
    for p in range(1, max_passes + 1):
        C = [div(mul(add(1.0, rlv), mul(sub(k, 1.0), m)), add(rlv, k)) for m, k in zip(M, K)]
        sumc = 0.0
        sumc2 = 0.0
        for c, m in zip(C, M):
            sumc = add(sumc, c)
            sumc2 = add(sumc2, div(mul(c, c), m))
        num = sub(mul(rlv, sumc2), mul(add(1.0, rlv), sumc))
        den = add(mul(add(1.0, rlv), sumc), sumc2)
        step = div(num, den)
        negative += step < 0
        rlvnew = math.fabs(step)
        if math.fabs(sumc) < f("0.001"):
            return rlvnew, p, negative
        rlv = rlvnew
    return None, max_passes, negative


def report(temp, pres, M, K, N, rlvnew):
    """Console copy and result-file copy of the report after a converged flash."""
    n = len(M)
    L = [div(mul(rlvnew, m), add(rlvnew, k)) for m, k in zip(M, K)]
    V = [sub(m, l) for m, l in zip(M, L)]
    totl = totf = totv = 0.0
    for i in range(n):
        totl = add(totl, L[i])
        totf = add(totf, M[i])
        totv = add(totv, V[i])
    X1 = [div(l, totl) for l in L]
    Y1 = [div(v, totv) for v in V]
    sumx = sumn = sumy = 0.0
    for i in range(n):
        sumx = add(sumx, X1[i])
        sumn = add(sumn, N[i])
        sumy = add(sumy, Y1[i])

    # 130/140 and 270/280: the title line (the file copy has an empty line first).
    title = ("  MULTICOMPONENT EQUILIBRIUM FLASH CALCULATION AT " + F(temp, 6, 1) + " DEG. F AND "
             + F(pres, 6, 1))
    # 160/170 and 300/310: the first header line.
    head1 = " COMPONENT K-VALUE" + " " * 6 + "FEED" + " " * 16 + "LIQUID " + " " * 15 + "VAPOR"
    # 180/190 and 320/330: the second header line.
    head2 = " NUMBER" + " " * 12 + "Mols/h." + "  Mol. frac." + "  Mols/h."
    con_head2 = head2 + "  Mol.frac." + "  Mols/h." + "  Mol.frac."
    fil_head2 = head2 + "  Mol. frac." + "  Mols/h." + "  Mol. frac."
    # 210/220 and 350/360: one line per component.
    rows = [" " + I(i + 1, 2) + " " * 5 + F(K[i], 5, 3) + "  " + F(M[i], 9, 3) + "  " + F(N[i], 8, 3)
            + "   " + F(L[i], 9, 3) + "  " + F(X1[i], 8, 3) + "  " + F(V[i], 9, 3)
            + "  " + F(Y1[i], 8, 3) for i in range(n)]
    # 240/250 and 380/390: the totals line.
    total = ("  TOTAL" + " " * 8 + F(totf, 9, 3) + " " * 5 + F(sumn, 5, 3) + "   " + F(totl, 9, 3)
             + " " * 5 + F(sumx, 5, 3) + "  " + F(totv, 9, 3) + " " * 5 + F(sumy, 5, 3))
    for line in rows + [total]:
        assert len(line) == 77, line

    console = [title + " PSIA", "*" * 79, "", head1, con_head2, "-" * 78] + rows + \
        ["-" * 78, total, "-" * 78]
    result = ["", title + " psia", "*" * 80, "", head1, fil_head2, "-" * 80] + rows + \
        ["-" * 80, total, "-" * 80]
    assert len(con_head2) == 78 and len(fil_head2) == 80
    return lines(*console), TITLE + lines(*result, eol=CRLF)


def run(temp, pres, comps):
    """What a run on a readable data file leaves: (console, result file, passes,
    negative steps).
    temp, pres and the component values are the decimal strings of the file."""
    T, P = f(temp), f(pres)
    M = [f(m) for m, _ in comps]
    K = [f(k) for _, k in comps]
    totm = 0.0
    for m in M:
        totm = add(totm, m)
    N = [div(m, totm) for m in M]
    sumkz = 0.0
    for k, z in zip(K, N):
        sumkz = add(sumkz, mul(k, z))
    if not sumkz > 1.0:
        return ALL_LIQUID, TITLE, 0, 0
    sumzk = 0.0
    for k, z in zip(K, N):
        sumzk = add(sumzk, div(z, k))
    if not sumzk > 1.0:
        return ALL_VAPOR, TITLE, 0, 0
    rlvnew, passes, negative = flash(M, K)
    if rlvnew is None:
        return NO_CONVERGENCE, TITLE, passes, negative
    console, result = report(T, P, M, K, N, rlvnew)
    return console, result, passes, negative


# --- the cases -------------------------------------------------------------

EXAMPLE = read_example("vleflash", DATA)
EXAMPLE_COMPS = [("50.0", "3.6"), ("20.0", "0.95"), ("15.0", "0.38"), ("5.0", "0.19"),
                 ("6.0", "0.14"), ("4.0", "0.045")]
LARGE = [("10000.0", "4.0"), ("20000.0", "2.0"), ("30000.0", "0.9"), ("40000.0", "0.3")]
LARGE_SCALED = [("10.0", "4.0"), ("20.0", "2.0"), ("30.0", "0.9"), ("40.0", "0.3")]
LATE = [("9135.0", "2.57"), ("17452.0", "0.57"), ("18891.0", "1.67")]
AFTER_LIMIT = [("572.0", "1.05"), ("161.0", "1.73"), ("24.0", "0.02"), ("611.0", "3.43")]

# name: (temperature, pressure, components, expected passes or None, extra
# check on the result, whether an old result file is there)
FLASH_CASES = {
    # Starts at the answer: K 2.0 and 0.5 split 50 mols/h each a third and two thirds.
    "two-components": ("100.0", "50.0", [("50.0", "2.0"), ("50.0", "0.5")], 1, None, False),
    # An ordinary feed; an earlier report in the result file is replaced.
    "multicomponent": ("40.0", "300.0", EXAMPLE_COMPS, None, None, True),
    # A total feed of 100,000 mols/h: the residual, in 32 bits, keeps stepping
    # between values of about twice the absolute tolerance, so the run ends
    # after 1000 passes without a report.
    "large-flows": ("60.0", "150.0", LARGE, 1000, "no-report", True),
    # The large-flow feed divided by 1000 converges on its third pass.
    "large-flows-scaled": ("60.0", "150.0", LARGE_SCALED, 3, None, False),
    # Mostly vapour: the first Newton step comes out negative and is taken
    # with its sign cleared.
    "mostly-vapour": ("150.0", "60.0", [("95.0", "1.5"), ("5.0", "0.05")], 8, "negative-step", False),
    # A zero flow makes the slope not-a-number; unless the first pass meets the
    # tolerance the residual never does.
    "zero-flow": ("40.0", "300.0", EXAMPLE_COMPS[:3] + [("0.0", "0.19")] + EXAMPLE_COMPS[4:],
                  1000, "no-report", False),
    # ... and when it does, the liquid and vapour columns are not-a-number.
    "zero-flow-first-pass": ("100.0", "50.0", [("50.0", "2.0"), ("50.0", "0.5"), ("0.0", "1.3")],
                             1, "nan", False),
    # The residual of these two feeds wanders about the tolerance for hundreds
    # of passes: the first meets it on pass 925 and is reported; the second
    # would meet it only on pass 1024, after the 1000 allowed.
    "late-convergence": ("40.0", "300.0", LATE, 925, None, False),
    "converges-after-limit": ("40.0", "300.0", AFTER_LIMIT, 1000, "no-report", False),
    # The first pass meets the tolerance with a zero denominator in the update
    # (flows and K values chosen so that every sum is exact): the ratio is
    # infinite, and every liquid and vapour value is the not-a-number of an
    # invalid operation, sign bit set.
    "infinite-ratio": ("40.0", "300.0", [("8.0", "3.0"), ("-1.0", "-3.0"), ("2.000244140625", "0.0")],
                       1, "-nan", False),
    # An infinite K value makes its residual term not-a-number.
    "infinite-k-value": ("40.0", "300.0", [("30.0", "inf"), ("40.0", "0.5"), ("30.0", "0.2")],
                         1000, "no-report", False),
    # Every K exactly 1 and ten equal flows: the fractions add up to just above
    # 1, both tests pass, and the split is 0/0 throughout.
    "k-one-ten-equal": ("80.0", "100.0", [("10.0", "1.0")] * 10, 1, "nan", False),
    # Fields too narrow: K of 10 and more, and just below 10 where it rounds up;
    # a negative temperature and a pressure of 10000.
    "wide-values": ("-100.0", "10000.0", [("5.0", "12.0"), ("5.0", "9.9996"), ("60.0", "0.5"),
                                          ("30.0", "0.1")], None, "stars", False),
}

# name: (temperature, pressure, components, expected console, old result file)
PHASE_CASES = {
    "all-liquid": ("40.0", "300.0", [("20.0", "0.9"), ("30.0", "0.5"), ("50.0", "0.1")], ALL_LIQUID, True),
    "all-vapour": ("240.0", "50.0", [("20.0", "9.0"), ("30.0", "3.5"), ("50.0", "1.1")], ALL_VAPOR, True),
    # Every K exactly 1 with three equal flows: the sum is exactly 1.0.
    "k-one-three-equal": ("80.0", "100.0", [("10.0", "1.0")] * 3, ALL_LIQUID, False),
    "all-flows-zero": ("80.0", "100.0", [("0.0", "2.0"), ("0.0", "0.5")], ALL_LIQUID, False),
    "nan-k-value": ("80.0", "100.0", [("50.0", "2.0"), ("50.0", "NaN")], ALL_LIQUID, False),
    "count-0": ("80.0", "100.0", [], ALL_LIQUID, False),
}


def main():
    # The bundled example is the ordinary case: its component lines must hold
    # the values computed with here.
    example_lines = EXAMPLE.splitlines()
    assert [tuple(line.replace(",", " ").split()[:2]) for line in example_lines[3:]] == EXAMPLE_COMPS
    assert [line.split()[0] for line in example_lines[:3]] == ["40.0", "300.0", "6"]

    cases = {}
    for name, (temp, pres, comps, passes, check, old) in FLASH_CASES.items():
        console, result, got_passes, negative = run(temp, pres, comps)
        assert negative > 0 or check != "negative-step", name
        if passes is not None:
            assert got_passes == passes, (name, got_passes)
        if check == "no-report":
            assert console == NO_CONVERGENCE, name
            if name == "converges-after-limit":
                # Allowed more passes, it would have been reported.
                M = [f(m) for m, _ in comps]
                K = [f(k) for _, k in comps]
                assert flash(M, K, max_passes=2000)[1] == 1024, name
        elif check == "nan":
            assert "NaN" in console and "NaN" in result, name
        elif check == "-nan":
            lines = console.splitlines()
            assert all(line.count("-NaN") == 4 for line in lines[6:-3] + lines[-2:-1]), name
        elif check == "stars":
            assert "*****" in console.splitlines()[6], name
        else:
            assert "NaN" not in console and "*" not in console.splitlines()[6], name
        data = EXAMPLE if name == "multicomponent" else data_file(temp, pres, len(comps), comps)
        cases[name] = Case(inputs={DATA: data, RESULT: OLD_RESULT if old else None}, console=console,
                           outputs={RESULT: result})

    # The two-component feed once more, written the way a hand-edited file may
    # be: CR LF line ends, TABs, remarks that hold numbers after the values a
    # line needs, and a component line continued on the next line.
    console, result, _, _ = run("100.0", "50.0", [("50.0", "2.0"), ("50.0", "0.5")])
    data = ("100.0\t\tdeg F, from sheet 2 of 3\r\n"
            " 50 , psia  12 34\r\n"
            "2\t\t2 components, 1 and 2\r\n"
            "50.0,\r\n"
            "\r\n"
            "  2.0  stream 7, 45 mols/h design\r\n"
            "5E1 0.5 7 8 9\r\n")
    cases["free-form-lines"] = Case(inputs={DATA: data}, console=console, outputs={RESULT: result})

    for name, (temp, pres, comps, message, old) in PHASE_CASES.items():
        console, result, _, _ = run(temp, pres, comps)
        assert console == message, (name, console)
        cases[name] = Case(inputs={DATA: data_file(temp, pres, len(comps), comps),
                                   RESULT: OLD_RESULT if old else None},
                           console=console, outputs={RESULT: result})

    # A negative count reads no component line either.
    cases["count-negative"] = Case(inputs={DATA: data_file("80.0", "100.0", -3, [("50.0", "2.0")])},
                                   console=ALL_LIQUID, outputs={RESULT: TITLE})

    # Sixteen components: the sixteenth line ends the run through the boundary
    # report before anything is written; a new result file stays empty.
    sixteen = [(f"{i}.0", "1.5" if i % 2 else "0.5") for i in range(1, 17)]
    cases["count-16"] = Case(inputs={DATA: data_file("80.0", "100.0", 16, sixteen)}, console=BOUND_M_16,
                             outputs={RESULT: ""}, exit=255)
    # A count of 16 with only fifteen lines ends the same way, and an earlier
    # result file keeps its content.
    cases["count-16-fifteen-lines"] = Case(
        inputs={DATA: data_file("80.0", "100.0", 16, sixteen[:15]), RESULT: OLD_RESULT},
        console=BOUND_M_16, exit=255)

    # The example saved with a UTF-8 byte order mark: read as without it.
    cases["byte-order-mark"] = with_mark(cases["multicomponent"], DATA)

    # No data file: the message only, and no result file appears.
    cases["no-data-file"] = Case(console=MISSING)

    # Values that cannot be read: the message, and the result file is opened
    # but not written (a new one is empty, an old one keeps its content).
    cases["empty-data-file"] = Case(inputs={DATA: ""}, console=BAD_VALUE, outputs={RESULT: ""})
    bad = {
        "count-with-decimal-point": data_file("80.0", "100.0", "2.0", [("50.0", "2.0"), ("50.0", "0.5")]),
        "letter-in-k-value": data_file("80.0", "100.0", 2, [("50.0", "2.0"), ("50.0", "O.5")]),
        "last-line-without-line-feed": data_file("80.0", "100.0", 2, [("50.0", "2.0"), ("50.0", "0.5")])[:-1],
        "fewer-components-than-count": data_file("80.0", "100.0", 3, [("50.0", "2.0"), ("50.0", "0.5")]),
        "no-pressure": "80.0\n",
    }
    for name, data in bad.items():
        cases[name] = Case(inputs={DATA: data, RESULT: OLD_RESULT}, console=BAD_VALUE)

    # A result file that cannot be opened is the run-time's fatal error.
    cases["result-file-unopenable"] = Case(
        inputs={DATA: data_file("100.0", "50.0", 2, [("50.0", "2.0"), ("50.0", "0.5")])},
        console="*** run-time error in vleflash ***\ncannot open res102.res: Is a directory\n",
        exit=255, unopenable=[RESULT])

    write_cases(HERE, cases)


if __name__ == "__main__":
    main()
