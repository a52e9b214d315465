#!/usr/bin/env python3
"""Derives the expected reports of the binstages end-to-end cases.

The numbers come from a computation of their own in 32-bit arithmetic
(tests/tools/refcalc.py), the layout is built here by hand from the format
texts of the report.  For the usual case the stage counts are also checked
against McCabe-Thiele stepping between the same operating lines and
equilibrium curves, in double precision.

Running it rewrites in/ and out/ of every case below, exactly as before.

    python3 tests/binstages/derive.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

import refcalc as rc  # noqa: E402
from cases import CRLF, Case, lines, read_example, with_mark, write_cases  # noqa: E402
from refcalc import F, at, f  # noqa: E402

# --- 32-bit arithmetic ------------------------------------------------------
#
# An operation on two NaNs passes on the left operand, sign included, and the
# program keeps its sums and products in the order written, so the left one
# is the one the formula shows.

add, sub, mul, div = rc.add, rc.sub, rc.mul, rc.div


ONE, TWO, FOUR = f(1.0), f(2.0), f(4.0)

IMAGINARY = "      IMAGINARY ROOTS, CHECK PROBLEM SPECIFICATION"
OUT_OF_LIMITS = "      ROOTS ARE OUT OF LIMITS CHECK PROBLEM SPECIFICATION"


def roots(A, B, C, K):
    """The accepted root of A*K^2 + B*K + C = 0 and the console message."""
    disc = sub(mul(B, B), mul(mul(FOUR, A), C))
    if disc < 0:
        return K, IMAGINARY
    k1 = div(sub(rc.SQRT(disc), B), mul(TWO, A))
    k2 = div(rc.neg(add(rc.SQRT(disc), B)), mul(TWO, A))
    if 0 <= k1 <= 1:  # False for NaN
        return k1, None
    if 0 <= k2 <= 1:
        return k2, None
    return K, OUT_OF_LIMITS


def section(alpha, slope, yint, top, bottom, K):
    am1 = sub(alpha, ONE)
    A = mul(am1, slope)
    B = sub(add(mul(am1, yint), slope), alpha)
    C = yint
    K, message = roots(A, B, C, K)
    ck = add(ONE, mul(am1, K))
    x0 = sub(top, K)
    xn = sub(bottom, K)
    ck2 = mul(ck, ck)
    beta = div(mul(am1, mul(slope, ck)), sub(alpha, mul(ck2, slope)))
    num = rc.ALOG(div(mul(sub(ONE, mul(xn, beta)), x0), mul(sub(ONE, mul(x0, beta)), xn)))
    den = rc.ALOG(div(alpha, mul(ck2, slope)))
    return div(num, den), K, message


def operating_lines(XF, XD, XB, R):
    """Slope and intercept of the rectifying and of the stripping line."""
    r1 = add(ONE, R)
    rect = (div(R, r1), div(XD, r1))
    strip_slope = div(sub(add(mul(XF, R), XD), mul(r1, XB)), mul(sub(XF, XB), r1))
    strip_yint = div(mul(sub(XF, XD), XB), mul(sub(XF, XB), r1))
    return rect, (strip_slope, strip_yint)


def calculate(ALPHA1, ALPHA2, XF, XD, XB, R):
    (s1, y1), (s2, y2) = operating_lines(XF, XD, XB, R)
    K = rc.NAN  # no pinch before the first accepted root: a quiet NaN, sign bit clear
    NR, K, msg_r = section(ALPHA1, s1, y1, XD, XF, K)
    NS, K, msg_s = section(ALPHA2, s2, y2, XF, XB, K)
    NT = add(NS, NR)
    NF = NS
    return dict(NR=NR, NS=NS, NT=NT, NF=NF, msg_r=msg_r, msg_s=msg_s)


# --- layout, from the format texts -----------------------------------------

def line(label, value_field=None, column=60):
    """5X, the label text, and the field placed by T60."""
    chars = list(" " * 5 + label)
    if value_field is not None:
        at(chars, column, value_field)
    return "".join(chars)


def report(v, r):
    """Console lines and result-file lines, in the order of the two copies."""
    # 100 / 130: "(/,15X,49H...,/1H ,78(1H*))"
    head = ["", " " * 15 + "EQUILIBRIUM NUMBER OF STAGES BY SMOKER'S EQUATION", " " + "*" * 78]
    # 110 / 140: F10.3 at T60
    head += [line("THE RELATIVE VOLATILITY OF COMPONENT 1.:", F(v["ALPHA1"], 10, 3)),
             line("THE RELATIVE VOLATILITY OF COMPONENT 2.:", F(v["ALPHA2"], 10, 3))]
    # 120 / 150: F10.4 three times, F10.2
    head += [line("THE MOLE FRACTION OF THE FEED:", F(v["XF"], 10, 4)),
             line("THE MOLE FRACTION OF THE DISTILLATE:", F(v["XD"], 10, 4)),
             line("THE MOLE FRACTION OF THE BOTTOMS:", F(v["XB"], 10, 4)),
             line("THE REFLUX RATIO:", F(v["R"], 10, 2))]
    nr = line("THE NUMBER OF STAGES IN THE RECTIFYING SECTION:", F(r["NR"], 8, 2))
    ns = line("THE NUMBER OF STAGES IN THE STRIPPING SECTION:", F(r["NS"], 8, 2))
    nt = line("TOTAL NUMBER OF STAGES:", F(r["NT"], 8, 2))
    nf = line("FEED STAGE LOCATION:", F(r["NF"], 8, 1))
    rule = "-" * 78  # 190 / 195: "(78(1H-))"
    result = head + [nr, ns, nt, nf, rule]
    console = head[:]
    if r["msg_r"]:
        console.append(r["msg_r"])
    console.append(nr)
    if r["msg_s"]:
        console.append(r["msg_s"])
    console += [ns, nt, nf, rule]
    return console, result


# --- McCabe-Thiele stepping, double precision ------------------------------

def stepped_stages(alpha, slope, yint, top, bottom):
    """Stages stepped off from liquid composition top down to bottom.

    Each stage takes the vapour on the operating line above the liquid that
    leaves the stage above it, and leaves the liquid in equilibrium with that
    vapour.  Returns the whole stages before the composition passes bottom and
    the fractional count: in compositions measured from the pinch, where the
    operating line meets the curve, one step is a bilinear map that fixes the
    pinch, so 1/u grows as p^n 1/u + q (p^n - 1)/(p - 1); p and q come from the
    first two steps and are checked on the third.
    """
    def step(x):
        y = slope * x + yint
        return y / (alpha - (alpha - 1.0) * y)

    xs = [top]
    while xs[-1] > bottom and len(xs) < 1000:
        xs.append(step(xs[-1]))
    whole = len(xs) - 2  # stages whose liquid is still above bottom

    # The pinch: the root of the quadratic in [0, 1], in double precision.
    a = (alpha - 1.0) * slope
    b = (alpha - 1.0) * yint + slope - alpha
    c = yint
    d = math.sqrt(b * b - 4 * a * c)
    pinch = [k for k in ((-b + d) / (2 * a), (-b - d) / (2 * a)) if 0 <= k <= 1][0]
    u = [1.0 / (x - pinch) for x in (top, step(top), step(step(top)), step(step(step(top))))]
    p = (u[2] - u[1]) / (u[1] - u[0])
    q = u[1] - p * u[0]
    assert abs(u[3] - (p * u[2] + q)) < 1e-9 * abs(u[3]), "one step is not a bilinear map"
    # 1/u_n + q/(p-1) = p^n (1/u_0 + q/(p-1)), solved for 1/u_n = 1/(bottom - pinch)
    shift = q / (p - 1.0)
    fractional = math.log((1.0 / (bottom - pinch) + shift) / (u[0] + shift)) / math.log(p)
    return whole, fractional


def check_by_stepping(v, r):
    """The usual case's counts against stepping off stages."""
    XF, XD, XB, R = (float(v[n]) for n in ("XF", "XD", "XB", "R"))
    rect = (R / (R + 1.0), XD / (R + 1.0))
    strip = (((XF * R + XD) - (R + 1.0) * XB) / ((XF - XB) * (R + 1.0)),
             ((XF - XD) * XB) / ((XF - XB) * (R + 1.0)))
    for name, alpha, (slope, yint), top, bottom in (("NR", v["ALPHA1"], rect, XD, XF),
                                                    ("NS", v["ALPHA2"], strip, XF, XB)):
        whole, fractional = stepped_stages(float(alpha), slope, yint, top, bottom)
        n = r[name]
        assert math.floor(n) == whole, (name, n, whole)
        assert abs(n - fractional) < 1e-4, (name, n, fractional)
        print("  %s = %.6f; stepping: %d whole stages, %.6f by the stepping map" % (name, n, whole, fractional))


# --- the cases -------------------------------------------------------------

USUAL = "2.5 2.4\n0.45 0.95 0.05\n2.0\n"
OLD_RESULT = "an earlier report\r\nthat the new one replaces\r\nwhole, being longer than nothing\r\n" * 20


def values(ALPHA1, ALPHA2, XF, XD, XB, R):
    return dict(ALPHA1=f(ALPHA1), ALPHA2=f(ALPHA2), XF=f(XF), XD=f(XD), XB=f(XB), R=f(R))


USUAL_VALUES = ("2.5", "2.4", "0.45", "0.95", "0.05", "2.0")
BAD_VALUE = "     ERROR MESSAGE IN THE DATA VALUE\n"  # 29: "(5X, 'ERROR MESSAGE IN THE DATA VALUE')"

CASES = [
    # name; data file (None: absent); the values its reads take, worked out by
    # hand, or else the console text and files of a run that ends early
    dict(name="usual", data=USUAL, values=values(*USUAL_VALUES), old_result=OLD_RESULT,
         expect=dict(msg_r=None, msg_s=None), stepping=True),
    dict(name="feed-equals-bottoms", data="2.5 2.4\n0.45 0.95 0.45\n2.0\n",
         values=values("2.5", "2.4", "0.45", "0.95", "0.45", "2.0"),
         expect=dict(msg_r=None, msg_s=OUT_OF_LIMITS)),
    dict(name="reflux-minus-one", data="2.5 2.4\n0.45 0.95 0.05\n-1\n",
         values=values("2.5", "2.4", "0.45", "0.95", "0.05", "-1"),
         expect=dict(msg_r=OUT_OF_LIMITS, msg_s=OUT_OF_LIMITS)),
    dict(name="alpha2-one", data="2.5 1.0\n0.45 0.95 0.05\n2.0\n",
         values=values("2.5", "1.0", "0.45", "0.95", "0.05", "2.0"),
         expect=dict(msg_r=None, msg_s=OUT_OF_LIMITS)),
    # The stripping section finds its own pinch and a finite count: NT adds a
    # number to the rectifying NaN.
    dict(name="imaginary-roots", data="2.5 5.0\n0.45 1.5 0.05\n2\n",
         values=values("2.5", "5.0", "0.45", "1.5", "0.05", "2"),
         expect=dict(msg_r=IMAGINARY, msg_s=None)),
    # Real roots, both above 1: no pinch for the rectifying section, whose
    # count is NaN; the stripping section finds its own.
    dict(name="rectifying-no-root", data="1.2 2.4\n0.45 1.02 0.05\n2.0\n",
         values=values("1.2", "2.4", "0.45", "1.02", "0.05", "2.0"),
         expect=dict(msg_r=OUT_OF_LIMITS, msg_s=None)),
    # No reflux: the rectifying line is flat at XD, its quadratic has a zero
    # leading coefficient and no root in [0, 1], so NR is the NaN the section
    # starts with.  The stripping line then falls below the curve between XB and
    # its pinch, the logarithm's argument is negative and NS is -NaN.  NT = NS +
    # NR meets two NaNs of opposite signs and passes on the left one, NS's.
    dict(name="zero-reflux", data="2.5 2.4\n0.45 0.95 0.05\n0\n",
         values=values("2.5", "2.4", "0.45", "0.95", "0.05", "0"),
         expect=dict(msg_r=OUT_OF_LIMITS, msg_s=None)),
    # A NaN stripping volatility read from the file (sign bit clear) and an
    # infinite bottoms composition, which makes the stripping slope and
    # intercept -NaN (infinity over infinity): each product (ALPHA2 - 1) x ...
    # passes on the left NaN, so NS, NT and NF print as NaN, not -NaN.
    dict(name="nan-volatility-infinite-bottoms", data="2.5 NaN\n0.45 0.95 INF\n2.0\n",
         values=values("2.5", "nan", "0.45", "0.95", "inf", "2.0"),
         expect=dict(msg_r=None, msg_s=OUT_OF_LIMITS)),
    # A pure distillate: the larger root is exactly 1 and is taken before the
    # other one in [0, 1]; the rectifying section needs infinitely many stages.
    dict(name="pure-distillate", data="2.5 2.4\n0.45 1.0 0.05\n3.0\n",
         values=values("2.5", "2.4", "0.45", "1.0", "0.05", "3.0"),
         expect=dict(msg_r=None, msg_s=None)),
    # Remarks after the values a read needs; read 2 goes on to the next line.
    dict(name="remark-after-r",
         data="2.5 2.4   relative volatilities, top and bottom\n0.45\n0.95 0.05   distillate, bottoms\n"
              "3.5 reflux ratio, well above the minimum\n",
         values=values("2.5", "2.4", "0.45", "0.95", "0.05", "3.5"),
         expect=dict(msg_r=None, msg_s=None)),
    # Read 1 takes the first two values and leaves the rest of its line; read
    # 2 then meets the end of the file.  The result file is already open.
    dict(name="six-values-one-line", data="2.5 2.4 0.45 0.95 0.05 2.0\n",
         console=BAD_VALUE, files={"RES103.RES": ""}),
    dict(name="two-lines", data="2.5 2.4\n0.45 0.95 0.05\n", old_result=OLD_RESULT,
         console=BAD_VALUE),
    dict(name="last-line-without-line-feed", data="2.5 2.4\n0.45 0.95 0.05\n2.0",
         console=BAD_VALUE, files={"RES103.RES": ""}),
    dict(name="no-data-file", data=None, console="     DATA FILE DOES NOT EXIST\n"),
    dict(name="result-file-unopenable", data=USUAL, unopenable="RES103.RES", exit=255,
         console="*** run-time error in binstages ***\ncannot open RES103.RES: Is a directory\n"),
]


def expected(case):
    """The case folder's content, and the values of a run that reaches its report."""
    inputs = {"DATA103.DAT": case.get("data"), "RES103.RES": case.get("old_result")}
    v = case.get("values")
    if v is None:
        unopenable = [case["unopenable"]] if "unopenable" in case else []
        return Case(console=case["console"], inputs=inputs, outputs=case.get("files", {}),
                    exit=case.get("exit", 0), unopenable=unopenable), None
    r = calculate(v["ALPHA1"], v["ALPHA2"], v["XF"], v["XD"], v["XB"], v["R"])
    for key, want in case.get("expect", {}).items():
        assert r[key] == want, (case["name"], key, r[key], want)
    console, result = report(v, r)
    return Case(console=lines(*console), inputs=inputs,
                outputs={"RES103.RES": lines(*result, eol=CRLF)}), r


def main():
    # The bundled example is the usual case, so its report is the one derived here.
    assert read_example("binstages", "DATA103.DAT") == USUAL, \
        "examples/binstages/DATA103.DAT is not the usual case"
    cases = {}
    for case in CASES:
        cases[case["name"]], r = expected(case)
        if r is None:
            print("%s: %s" % (case["name"], case["console"].strip().splitlines()[0]))
            continue
        print("%s: NR %r NS %r NT %r NF %r %s %s" % (case["name"], r["NR"], r["NS"], r["NT"], r["NF"],
                                                    r["msg_r"] or "", r["msg_s"] or ""))
        if case.get("stepping"):
            check_by_stepping(case["values"], r)
    # The usual case saved with a UTF-8 byte order mark: read as without it.
    cases["byte-order-mark"] = with_mark(cases["usual"], "DATA103.DAT")
    write_cases(HERE, cases)


if __name__ == "__main__":
    main()
