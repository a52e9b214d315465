#!/usr/bin/env python3
"""Derives the end-to-end cases of multifrac: writes each case folder's in/
files, its expected console text, its expected result file and its exit code.

The numbers come from a separate computation of the shortcut design in 32-bit
arithmetic (tests/tools/refcalc.py); the layout of every line is built here by
hand from the format texts of the report.  Run it from anywhere:

    python3 tests/multifrac/derive.py

Re-running it reproduces the case folders exactly.
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from cases import CRLF, Case, lines, read_example, utf16, with_mark, write_cases  # noqa: E402
from refcalc import (ALOG, F, I, NAN, POWER, add, at, div, f, mul,  # noqa: E402
                     sub)

DATA = "DATA104.DAT"
RESULT = "RES104.RES"
LOG10E = f("0.4342945")


# --- a plain reading of the data file ----------------------------------------
# Only what the cases below use: values separated by blanks or one comma, a
# remark after the values a line needs.

class BadValue(Exception):
    pass


class Boundary(Exception):
    def __init__(self, array, subscript):
        super().__init__(array)
        self.array = array
        self.subscript = subscript


def check(array, i):
    if i < 1 or i > 20:
        raise Boundary(array, i)
    return i - 1


class Reader:
    def __init__(self, text):
        if isinstance(text, bytes):
            text = text.decode("latin-1")  # a byte a character
        # Only lines that end with a line feed are lines.
        self.lines = [ln.replace("\r", "") for ln in text.split("\n")[:-1]]
        self.at = 0

    def line(self):
        if self.at >= len(self.lines):
            raise BadValue()
        self.at += 1
        return self.lines[self.at - 1]

    def values(self, kinds):
        """One free-form read of the given kinds ('i' or 'r')."""
        out = []
        tokens = []
        while len(out) < len(kinds):
            if not tokens:
                tokens = [t for t in re.split(r"[ ,]+", self.line()) if t]
                continue
            t = tokens.pop(0)
            if kinds[len(out)] == "i":
                if not re.fullmatch(r"[+-]?\d+", t):
                    raise BadValue()
                out.append(int(t))
            elif re.match(r"[+-]?[Nn]", t):
                # Not a number, its sign as written; the rest is not looked at.
                out.append(-NAN if t[0] == "-" else NAN)
            else:
                if not re.fullmatch(r"[+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?", t):
                    raise BadValue()
                out.append(f(t.replace("D", "E").replace("d", "e")))
        return out


# --- the shortcut design, in 32-bit steps ---------------------------------


def sort_desc(x, y, n):
    for i in range(n - 1):
        for j in range(i + 1, n):
            if not (x[i] >= x[j]):  # below, or either not a number
                x[i], x[j] = x[j], x[i]
                y[i], y[j] = y[j], y[i]


def design(text):
    """Reads the data file and designs the column.  Returns the values the
    report shows; raises BadValue or Boundary."""
    rd = Reader(text)
    mode = (rd.line()[:5]).ljust(5)
    rel = mode in ("REL  ", "rel  ")
    equil = mode in ("EQUIL", "equil")
    ncomp = 0
    feed = [0.0] * 20
    kval = [0.0] * 20
    if rel or equil:
        (ncomp,) = rd.values("i")
        for i in range(1, ncomp + 1):
            check("F", i)  # before the component's line is read
            fi, ki = rd.values("rr")
            feed[i - 1], kval[i - 1] = fi, ki
    rlk, rhk = rd.values("rr")
    hk, q, factor = rd.values("irr")

    n = ncomp
    sort_desc(kval, feed, max(n, 0))
    lk = (hk - 1 + 2**31) % 2**32 - 2**31  # 32-bit wrap-around
    alpha = [NAN] * 20
    if equil:
        for i in range(n):
            alpha[i] = div(kval[i], kval[check("K", hk)])
    elif rel:
        for i in range(n):
            alpha[i] = kval[i]

    ahk = mul(LOG10E, ALOG(div(sub(1.0, rhk), rhk)))
    skey = mul(div(rlk, sub(1.0, rlk)), div(rhk, sub(1.0, rhk)))
    nmin = div(mul(LOG10E, ALOG(skey)), mul(LOG10E, ALOG(alpha[check("ALPHA", lk)])))

    perd, md, perb, mb = [NAN] * 20, [NAN] * 20, [NAN] * 20, [NAN] * 20
    for i in range(n):
        dbr = mul(POWER(f(10.0), ahk), POWER(alpha[i], nmin))
        d = div(dbr, add(1.0, dbr))
        perd[i] = mul(f(100.0), d)
        md[i] = mul(feed[i], d)
        b = div(1.0, add(1.0, dbr))
        perb[i] = mul(f(100.0), b)
        mb[i] = mul(feed[i], b)
    totd = 0.0
    for i in range(n):
        totd = add(totd, md[i])
    totb = 0.0
    for i in range(n):
        totb = add(totb, mb[i])
    totf = add(totd, totb)

    # MD is looked at before MB: a heavy key of 21 names MD.
    mdlk, mdhk = md[check("MD", lk)], md[check("MD", hk)]
    skey2 = mul(div(mb[hk - 1], mb[lk - 1]), div(mdlk, mdhk))
    nmin2 = div(ALOG(skey2), ALOG(alpha[lk - 1]))
    rlk = mul(f(100.0), rlk)
    rhk = mul(f(100.0), rhk)

    sumf = 0.0
    for i in range(n):
        sumf = add(sumf, feed[i])
    xf, xd, xb = [0.0] * 20, [0.0] * 20, [0.0] * 20
    for i in range(n):
        xb[i] = div(mb[i], totb)
        xd[i] = div(md[i], totd)
        xf[i] = div(feed[i], sumf)

    # Underwood: 20 bisections, out early only on a residual of exactly 0.
    alow, ahigh = alpha[hk - 1], alpha[lk - 1]
    theta = None
    for _ in range(20):
        theta = mul(f(0.5), add(ahigh, alow))
        sumu = sub(q, 1.0)
        for j in range(n):
            sumu = add(sumu, div(mul(alpha[j], xf[j]), sub(alpha[j], theta)))
        if sumu < 0.0:
            alow = theta
        elif sumu > 0.0:
            ahigh = theta
        elif math.isnan(sumu):
            pass
        else:
            break
    rmin = f(-1.0)
    for k in range(n):
        rmin = add(rmin, div(mul(alpha[k], xd[k]), sub(alpha[k], theta)))

    r = mul(factor, rmin)
    xg = div(sub(r, rmin), add(1.0, r))
    eg = add(f(0.44), mul(f(0.105), mul(LOG10E, ALOG(xg))))
    yg = sub(1.0, POWER(xg, eg))
    nt = div(add(yg, nmin2), sub(1.0, yg))

    ratio = div(xb[lk - 1], xd[hk - 1])
    rkirk = mul(mul(ratio, ratio), mul(div(totb, totd), div(xf[hk - 1], xf[lk - 1])))
    nrns = POWER(f(10.0), mul(f(0.206), mul(LOG10E, ALOG(rkirk))))
    nf = div(mul(nrns, nt), add(1.0, nrns))

    return dict(n=n, feed=feed, alpha=alpha, perd=perd, md=md, perb=perb, mb=mb,
                xf=xf, xd=xd, xb=xb, q=q, hk=hk, rlk=rlk, rhk=rhk, totd=totd,
                totb=totb, totf=totf, theta=theta, factor=factor, rmin=rmin, r=r,
                nmin2=nmin2, nt=nt, nf=nf)


# --- the report, line by line from the format texts -------------------------


def tab(text, column, field):
    return "".join(at(list(text), column, field))


def row(i, values):
    # (3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)
    gaps = [3, 3, 2, 3, 2]
    line = "   " + I(i, 2) + " " * 7 + F(values[0], 9, 4)
    for gap, v in zip(gaps, values[1:]):
        line += " " * gap + F(v, 9, 4)
    return line


def report(v, file_copy):
    out = []
    out.append(" " * 25 + "MULTICOMPONENT SYSTEM FRACTIONATION")
    out.append("*" * 80)
    out.append("")
    distillate = "DISTILATTE " if file_copy else "DISTILLATE "
    out.append(" COMPONENT" + " " * 7 + "FEED" + " " * 5 + "REL VOLATILITY" + " " * 3
               + distillate + " " * 8 + "BOTTOMS ")
    out.append(" NUMBER" + " " * 9 + "MOLES" + " " * 7 + "ALPHA" + " " * 10 + "%" + " " * 8
               + "MOLES" + " " * 8 + "%" + " " * 6 + "MOLES")
    out.append("-" * 80)
    for i in range(v["n"]):
        out.append(row(i + 1, [v["feed"][i], v["alpha"][i], v["perd"][i], v["md"][i],
                               v["perb"][i], v["mb"][i]]))
    out.append("-" * 80)
    out += ["", "", ""]
    out.append(" COMPONENT" + " " * 7 + "FEED" + " " * 3 + "MOL FRACT." + " " * 2 + "DISTILLATE "
               + " " + "MOL FRACT." + " " * 2 + "BOTTOMS" + " " * 4 + "MOL. FRACT.")
    out.append(" NUMBER" + " " * 9 + "MOLES" + " " * 7 + "XF" + " " * 10 + "MOLES" + " " * 8
               + "XD" + " " * 8 + "MOLES" + " " * 6 + "XB")
    out.append("-" * 80)
    for i in range(v["n"]):
        out.append(row(i + 1, [v["feed"][i], v["xf"][i], v["md"][i], v["xd"][i],
                               v["mb"][i], v["xb"][i]]))
    out.append("-" * 80)
    out += [""] if file_copy else ["", ""]
    out.append(tab("   THE FEED CONDITION, Q:", 60, F(v["q"], 9, 1)))
    out.append(tab("   THE HEAVY KEY COMPONENT NUMBER IS:", 65, I(v["hk"], 2)))
    out.append("   PERCENTAGE RECOVERY OF THE LIGHT KEY COMPONENT")
    out.append(tab("   IN THE DISTILLATE IS (%):", 60, F(v["rlk"], 9, 2)))
    out.append("   PERCENTAGE RECOVERY OF THE HEAVY KEY COMPONENT")
    out.append(tab("   IN THE BOTTOMS IS (%):", 60, F(v["rhk"], 9, 2)))
    out.append(tab("   TOTAL MOLES IN THE DISTILLATE:", 60, F(v["totd"], 9, 4)))
    out.append(tab("   TOTAL MOLES IN THE BOTTOMS:", 60, F(v["totb"], 9, 4)))
    out.append(tab("   TOTAL MOLES IN THE FEED:", 60, F(v["totf"], 9, 4)))
    out.append(tab("   UNDERWOOD CONSTANT:", 60, F(v["theta"], 9, 4)))
    out.append(tab("   FACTOR FOR THE REFLUX RATIO:", 60, F(v["factor"], 9, 4)))
    out.append(tab("   MINIMUM REFLUX RATIO:", 60, F(v["rmin"], 9, 4)))
    out.append(tab("   ACTUAL REFLUX RATIO:", 60, F(v["r"], 9, 4)))
    out.append(tab("   MINIMUM NUMBER OF STAGES IS:", 60, F(v["nmin2"], 9, 1)))
    out.append(tab("   NUMBER OF THEORETICAL PLATES IN THE COLUMN:", 60, F(v["nt"], 9, 1)))
    out.append(tab("   THE POSITION OF THE FEED PLATE IS:", 60, F(v["nf"], 9, 1)))
    out.append(" " + "-" * 80)
    return lines(*out, eol=CRLF if file_copy else "\n")


FATAL = "*** run-time error in multifrac ***\n"
NO_DATA = "     DATA FILE DOES NOT EXIST\n"
BAD_VALUE = "     ERROR MESSAGE IN THE DATA VALUE\n"


def boundary_text(e):
    return (FATAL + f"subscript {e.subscript} of dimension 1 of array {e.array} is outside"
            f" its bounds 1 to 20\nin multifrac, main.cpp line <n>\n")


def expect(data, old=None, unopenable=False):
    """The case of a run on data (None: no data file) with an old result file
    beside it (None: none), or with a result file that cannot be opened."""
    inputs = {DATA: data, RESULT: old}
    if data is None:
        return Case(inputs=inputs, console=NO_DATA)
    try:
        v = design(data)
    except BadValue:
        return Case(inputs=inputs, console=BAD_VALUE)
    except Boundary as e:
        return Case(inputs=inputs, console=boundary_text(e), exit=255)
    console = report(v, file_copy=False)
    if unopenable:
        return Case(inputs=inputs, console=console + FATAL + f"cannot open {RESULT}: Is a directory\n",
                    exit=255, unopenable=[RESULT])
    return Case(inputs=inputs, console=console, outputs={RESULT: report(v, file_copy=True)})


# --- the cases ---------------------------------------------------------------

EXAMPLE = read_example("multifrac", DATA)

OLD_REPORT = lines(*["an older and longer report " + str(i) for i in range(1, 80)], eol=CRLF)

CASES = {
    # The bundled example: a debutanizer in mode EQUIL.
    "equil-example": dict(data=EXAMPLE),
    # Relative volatilities against the heaviest component, so the heavy key's
    # own value is 2.0 and not 1.0; a remark after the mode word.
    "rel-ordinary": dict(data=lines(
        "REL   relative volatilities against n-octane",
        "5",
        "12.5   9.8",
        "30.0   4.1",
        "28.0   2.0",
        "18.5   1.45",
        "11.0   1.0",
        "0.95, 0.95",
        "3 0.6 1.5")),
    # Components in ascending order of K value, the mode as a longer word,
    # CR LF line ends, moles from 1000 to 10000 (eight significant digits).
    "ascending-order": dict(data=lines(
        "EQUILIBRIUM",
        "4",
        "2100.5  0.35",
        "3400.25 0.92",
        "1234.5678 1.8",
        "850.0   3.9",
        "0.995   0.99",
        "3   1.2   1.25", eol="\r\n")),
    # A feed too wide for its columns and a reflux factor below 1: the actual
    # reflux is below the minimum, and the plates equal the minimum stages.
    "wide-feed-low-factor": dict(data=lines(
        "rel",
        "3",
        "12000.0  3.0",
        "-1500.0  1.5",
        "400.0    1.0",
        "0.9  0.9",
        "2  1.0  0.8")),
    "no-data-file": dict(data=None, old=OLD_REPORT),
    "empty-data-file": dict(data=""),
    "count-written-3.0": dict(data=lines(
        "EQUIL", "3.0", "10 2.0", "10 1.0", "10 0.5", "0.9 0.9", "2 1.0 1.5")),
    # The subscript is tested before the 21st component is read, so the
    # boundary report comes even though the file holds only 20 components.
    "count-21": dict(data=lines(
        "EQUIL", "21", *[f"{i}.0 {21 - i}.5" for i in range(1, 21)], "0.9 0.9", "2 1.0 1.5")),
    "heavy-key-1": dict(data=lines(
        "EQUIL", "3", "10 2.0", "10 1.0", "10 0.5", "0.9 0.9", "1 1.0 1.5")),
    "heavy-key-0-equil": dict(data=lines(
        "EQUIL", "3", "10 2.0", "10 1.0", "10 0.5", "0.9 0.9", "0 1.0 1.5")),
    "heavy-key-21-rel": dict(data=lines(
        "REL", "3", "10 2.0", "10 1.0", "10 0.5", "0.9 0.9", "21 1.0 1.5")),
    # The most negative heavy key: its light key wraps to the largest integer.
    "heavy-key-most-negative": dict(data=lines(
        "REL", "3", "10 2.0", "10 1.0", "10 0.5", "0.9 0.9", "-2147483648 1.0 1.5")),
    # Mixed case matches no mode: no components are read, the recoveries come
    # from the second line, and what rests on the missing volatilities is NaN.
    "mode-matches-nothing": dict(data=lines(
        "Equil", "0.98 0.97", "2 1.0 1.3")),
    # A heavy key just past the last component read: the split of the
    # components read is ordinary, but the heavy key's volatility and split
    # were never formed, so everything built on them is NaN, not a plausible
    # number from zeros (an Underwood bracket from 0 to 2, for instance).
    "heavy-key-beyond-count": dict(data=lines(
        "REL", "3", "20.0 5.0", "30.0 3.0", "50.0 2.0", "0.95 0.95", "4 1.0 1.5")),
    # Two NaNs of opposite sign meet in a sum: the result is the left one.
    # The NaN key sorts to the third place, so the light key has volatility
    # 1 and the stages are infinite: the first and last components then
    # split INF / INF (-NaN) and the third NaN * ... (NaN).  The distillate
    # total is -NaN + NaN, the feed total TOTD + TOTB is -NaN + NaN, and both
    # print -NaN.
    "nan-key-sums": dict(data=lines(
        "REL", "4", "10 3", "20 NaN", "30 1", "40 2", "0.98 0.97", "3 1.0 1.3")),
    # A negative heavy-key volatility under infinite stages: the first
    # component's distillate moles are -NaN (INF / INF), the heavy key's NaN
    # (the power of a negative number), so the distillate total, the feed
    # total and the minimum reflux are sums whose left NaN is negative and
    # right NaN positive.
    "negative-heavy-key-volatility": dict(data=lines(
        "REL", "3", "10 2", "10 -1", "10 1", "0.98 0.97", "3 1 1.3")),
    "zero-total-feed": dict(data=lines(
        "EQUIL", "3", "0.0 2.0", "0.0 1.0", "0.0 0.5", "0.9 0.9", "2 1.0 1.5")),
    # The full capacity of twenty components: a console copy of more than
    # 4 KiB, which the tests of a closed or full console build on.
    "twenty-components": dict(data=lines(
        "EQUIL", "20", *[f"5.0 {21 - i}.0" for i in range(1, 21)], "0.98 0.97", "10 1.0 1.3")),
    "old-longer-result-file": dict(data=EXAMPLE, old=OLD_REPORT),
    "result-file-unopenable": dict(data=EXAMPLE, unopenable=True),
    # UTF-16 text: the mode word matches nothing, so the recoveries are read
    # from line 2, which starts with the NUL after line 1's line feed.
    "utf16-data-file": dict(data=utf16(EXAMPLE)),
}

# Data files saved with a UTF-8 byte order mark, read as the same files
# without it.
MARKED = {
    "byte-order-mark-equil": "equil-example",
    "byte-order-mark-rel": "rel-ordinary",
}


def main():
    cases = {name: expect(**case) for name, case in CASES.items()}
    for name, plain in MARKED.items():
        cases[name] = with_mark(cases[plain], DATA)
    write_cases(HERE, cases)


if __name__ == "__main__":
    main()
