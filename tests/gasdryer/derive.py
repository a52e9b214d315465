#!/usr/bin/env python3
"""Writes the end-to-end cases of gasdryer: the data file of each case and the
console text, result file and exit code it must give.

The numbers come from a separate computation of the dryer design in 32-bit
arithmetic (../tools/refcalc.py); the report lines are laid out here by hand
from the report's format texts.  Re-running this script rewrites every case it
owns and must leave the tree unchanged.

    python3 tests/gasdryer/derive.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))

from cases import CRLF, Case, lines, read_example, with_mark, write_cases  # noqa: E402
from refcalc import ALOG, E, F, SQRT, add, at, div, f, mul, sub  # noqa: E402

INPUTS = ["flow", "p", "t", "z", "cycle", "h2oc", "s", "e", "pickup",
          "dden", "bl", "ht", "mw", "h1", "h2"]


def design(v):
    """The dryer design, one 32-bit operation at a time."""
    flow, p, t = v["flow"], v["p"], v["t"]
    z, cycle, h2oc = v["z"], v["cycle"], v["h2oc"]
    s, e, pickup = v["s"], v["e"], v["pickup"]
    dden, bl, ht = v["dden"], v["bl"], v["ht"]
    mw, h1, h2 = v["mw"], v["h1"], v["h2"]
    pi = f("3.1415927")
    c147 = f("14.7")

    r = {}
    r["h2ol"] = div(mul(mul(flow, cycle), h2oc), f(24))
    r["desvol"] = div(mul(r["h2ol"], f(100)), mul(pickup, dden))
    r["area1"] = div(r["desvol"], bl)
    r["bd"] = SQRT(div(mul(r["area1"], f(4)), pi))
    area = mul(mul(mul(r["bd"], r["bd"]), pi), f("0.25"))
    t1 = add(t, f(460))
    r["r"] = mul(mul(r["bd"], f(12)), f("0.5"))
    p1 = add(p, c147)
    r["q"] = div(mul(mul(mul(flow, t1), z), f("19.6314")), p1)
    r["vel"] = div(r["q"], area)
    r["tc"] = div(mul(r["r"], p), sub(mul(s, e), mul(p, f("0.6"))))
    h = f("2.0")
    r1 = mul(r["bd"], f("0.5"))
    r["veswt"] = mul(mul(add(add(bl, h), r1),
                         mul(div(r["tc"], f(12)), mul(r["bd"], f("1507.9645")))),
                     f("1.1"))
    r["tb"] = add(mul(sub(ht, f(50)), f("0.25")), mul(ht, f("0.75")))
    r["wd"] = mul(r["desvol"], dden)
    r["theat"] = mul(add(mul(r["h2ol"], f(1400)),
                         add(mul(sub(r["tb"], t), mul(r["wd"], f("0.25"))),
                             mul(sub(r["tb"], t), mul(r["veswt"], f("0.12"))))),
                     f("1.05"))
    r["f"] = ALOG(div(sub(ht, t), f(50)))
    r["reh"] = mul(r["theat"], r["f"])
    r["reg"] = div(r["reh"], sub(h1, h2))
    r["scf"] = div(mul(r["reg"], f(380)), mw)
    r["momen"] = mul(div(p1, c147), mul(r["vel"], mw))
    return r


def value_line(label, field):
    """Five blanks, the label from column 6, the field from column 60."""
    rec = at([], 6, label)
    at(rec, 60, field)
    return "".join(rec)


def report(v, r):
    """The 38 lines of one copy of the report."""
    copy = ["", "", "", " " * 35 + "GAS DRYER DESIGN", " " + "*" * 78]
    rows = [
        ("GAS FLOW RATE, 10^6 std. ft^3/day:", F(v["flow"], 12, 3)),
        ("DRYER OPERATING PRESSURE, psig.:", F(v["p"], 12, 3)),
        ("GAS FLOWING TEMPERATURE, oF:", F(v["t"], 12, 1)),
        ("GAS COMPRESSIBILITY FACTOR:", F(v["z"], 12, 4)),
        ("DRYING CYCLE, hr.:", F(v["cycle"], 12, 1)),
        ("WATER CONTENT OF GAS, lb/10^6 std.ft^3:", F(v["h2oc"], 12, 0)),
        ("ALLOWABLE STRESS, psi:", F(v["s"], 12, 1)),
        ("JOINT EFFICIENCY:", F(v["e"], 12, 1)),
        ("USEFUL DESIGN CAPACITY OF DESICCANT, (%):", F(v["pickup"], 12, 1)),
        ("DESICCANT DENSITY, lb/ft^3:", F(v["dden"], 12, 1)),
        ("HEATER OUTLET TEMPERATURE, oF:", F(v["ht"], 12, 1)),
        ("MOLECULAR WEIGHT OF REGENERATION GAS:", F(v["mw"], 12, 1)),
        ("ENTHALPY OF GAS BEFORE REGENERATION HEATER, Btu/lb:", F(v["h1"], 12, 1)),
        ("ENTHALPY OF GAS AFTER REGENERATION HEATER, Btu/lb:", F(v["h2"], 12, 1)),
        ("TOTAL WATER ADSORBED, lb/h.:", F(r["h2ol"], 12, 3)),
        ("DESICCANT VOLUME, ft^3.:", F(r["desvol"], 12, 4)),
        ("CALCULATED CROSS-SECTIONAL AREA, ft^2.:", F(r["area1"], 12, 4)),
        ("BED DIAMETER, ft.:", F(r["bd"], 8, 4)),
        ("BED RADIUS, ft.:", F(r["r"], 8, 4)),
        ("BED LENGTH, ft.:", F(v["bl"], 8, 2)),
        ("ACTUAL GAS FLOW RATE, ft^3/min.:", F(r["q"], 12, 3)),
        ("SUPERFICIAL GAS VELOCITY, ft./min.:", F(r["vel"], 12, 3)),
        ("DRYER SHELL THICKNESS, in.:", F(r["tc"], 12, 4)),
        ("VESSEL WEIGHT, lb.:", F(r["veswt"], 12, 0)),
        ("DESICCANT WEIGHT, lb.:", F(r["wd"], 12, 0)),
        ("TEMPERATURE OF DESICCANT BED, oF:", F(r["tb"], 12, 3)),
        ("TOTAL HEAT REQUIRED TO REGENERATE DRYER, Btu:", E(r["theat"], 14, 6)),
        ("LOSS FACTOR:", F(r["f"], 12, 4)),
        ("HEAT ADDED TO REGENERATION GAS:", E(r["reh"], 14, 6)),
        ("TOTAL REGENERATION GAS REQUIREMENT, lb:", E(r["reg"], 14, 6)),
        ("STANDARD CUBIC FEET OF REGENERATION GAS, std.ft^3:", E(r["scf"], 14, 6)),
        ("MOMENTUM:", E(r["momen"], 14, 6)),
    ]
    copy += [value_line(label, field) for label, field in rows]
    copy.append("-" * 76)
    assert len(copy) == 38
    return copy


NO_DATA = " " * 6 + "DATA FILE DOES NOT EXIST\n"
BAD_VALUE = " " * 6 + "ERROR MESSAGE IN THE DATA VALUE\n"


def five_lines(values):
    """The usual data file: five lines of three values, as written."""
    return lines(*(" ".join(values[i:i + 3]) for i in range(0, 15, 3)))


def values_of(texts):
    return {name: f(text) for name, text in zip(INPUTS, texts)}


# An ordinary natural-gas dryer (also the bundled example): 10 MMscfd at
# 1000 psig and 100 oF, an 8-hour cycle, a molecular-sieve bed regenerated
# with gas heated to 500 oF.
ORDINARY = ["10", "1000", "100",
            "0.85", "8", "60",
            "17500", "0.85", "10",
            "45", "10", "500",
            "18", "100", "300"]

OLD_REPORT = "an earlier report\r\n" * 60

CASES = {}


def report_case(name, texts, data=None, values=None, old_result=None):
    """A case that ends with the report.  data defaults to five lines of the
    texts; values (when the data is laid out by hand) are the inputs it holds."""
    v = values_of(texts) if values is None else {k: f(x) for k, x in zip(INPUTS, values)}
    copy = report(v, design(v))
    CASES[name] = Case(
        inputs={"DATA113.DAT": data if data is not None else five_lines(texts), "RES114.RES": old_result},
        console=lines(*copy), outputs={"RES114.RES": lines(*copy, eol=CRLF)})


def with_(**changes):
    texts = list(ORDINARY)
    for k, x in changes.items():
        texts[INPUTS.index(k)] = x
    return texts


report_case("ordinary", ORDINARY)
# The regeneration gas gains no enthalpy in the heater: infinite gas.
report_case("enthalpies-equal", with_(h1="250", h2="250"))
# Heater outlet at the gas temperature: the loss factor is ln 0.
report_case("heater-at-gas-temperature", with_(ht="100"))
# Heater outlet below the gas temperature: ln of a negative number.
report_case("heater-below-gas-temperature", with_(ht="80"))
# No gas: no water, no bed, and 0/0 for the velocity.
report_case("zero-flow", with_(flow="0"))
# No gas and a NaN molecular weight: the velocity 0/0 is -NaN and meets the
# molecular weight's NaN in vel * mw of the momentum term.  Where two NaNs
# meet the result is the left one's, so the momentum prints -NaN.  In the
# second case a NaN compressibility factor makes the gas rate, and so the
# velocity, NaN, and a -NaN molecular weight stands on the right: the momentum
# prints NaN.
report_case("zero-flow-nan-molecular-weight", with_(flow="0", mw="NaN"))
report_case("zero-flow-nan-compressibility-negative-nan-molecular-weight",
            with_(flow="0", z="NaN", mw="-NaN"))
# No bed length: an infinite cross-section and everything that rests on it.
report_case("zero-bed-length", with_(bl="0"))
# A gauge pressure of a full vacuum: zero absolute pressure.
report_case("pressure-full-vacuum", with_(p="-14.7"))
# A very large dryer: the radius in inches no longer fits F8.4, the diameter does.
report_case("bed-radius-too-wide", with_(flow="1500", cycle="24", h2oc="40", pickup="5", bl="1"))
# Two large dryers with values of many digits, picked so that the fields
# that show eight digits (water load, desiccant volume, shell thickness,
# vessel weight, ...) differ when a formula is grouped otherwise than above:
# together they tell the grouping of the water load, desiccant volume, bed
# diameter, gas rate, velocity (from the round bed, not from volume over
# length), shell thickness (gauge pressure), vessel weight, regeneration heat
# and momentum.
report_case("large-dryer-high-pressure",
            ["846.32", "1330.2", "73.1", "0.954", "19.0", "75.9", "19797", "0.85", "7.2",
             "41.1", "7.64", "523.3", "17.98", "101.3", "320.5"])
report_case("large-dryer-low-pressure",
            ["419.75", "316.0", "89.3", "0.880", "19.2", "41.1", "16326", "0.84", "12.4",
             "49.4", "18.18", "404.7", "20.81", "107.4", "271.2"])
# Gas below 0 oF and a heater outlet 43 oF above it (loss factor negative,
# regeneration gas positive), with values picked so that the last bit shows:
# the bed temperature prints 10.974 only as (ht - 50) * 0.25 + ht * 0.75
# (ht - 12.5 gives 10.973), and the heat added to the regeneration gas prints
# -0.993271E+06 only when the regeneration heat forms tb - t twice and adds
# the desiccant and vessel terms before the water term, and the loss factor
# is the logarithm of the quotient.
report_case("cold-gas-last-bits",
            ["322.28", "260.2", "-19.6", "0.872", "14.4", "20.7", "17858", "0.95", "5.3",
             "45.6", "13.06", "23.4735", "21.42", "98.4", "271.0"])
# A slash after the compressibility factor: cycle and water content stay 0.0.
SLASH = with_(cycle="0", h2oc="0")
report_case("slash-in-read-2", SLASH,
            data=five_lines(ORDINARY).replace("0.85 8 60\n", "0.85/ 8 60\n"))
# The data file as people write it: CR LF line ends, TABs, commas, a remark
# after the values, a read over two lines, a fourth value that is skipped, an
# empty line, and exponents.  The heater is 30 oF above the gas, so the loss
# factor is negative and the regeneration gas positive.
FREE = ["2.5", "600", "90",
        "0.9", "12", "45",
        "20000", "1", "8",
        "44", "7.5", "120",
        "20", "150", "280"]
report_case("free-form-layout", FREE,
            data=("2.5,600 ,\t90   gas: MMscfd, psig, oF\r\n"
                  "0.9\r\n"
                  "  12, 45\r\n"
                  "2E4 1. 8 99\r\n"
                  "\r\n"
                  "44\t7.5\t1.2d2\r\n"
                  "20 150 280\r\n"))
# A second run: the old, longer result file is replaced by the new report.
report_case("second-run", with_(flow="25", p="850", t="110"), old_result=OLD_REPORT)

# The ordinary dryer saved with a UTF-8 byte order mark: read as without it.
CASES["byte-order-mark"] = with_mark(CASES["ordinary"], "DATA113.DAT")

# Runs that end without a report.
CASES["no-data-file"] = Case(console=NO_DATA)
# There but not a file: the same message, and the true reason on standard error.
CASES["data-file-unopenable"] = Case(unopenable=["DATA113.DAT"], console=NO_DATA,
                                     errors="gasdryer: DATA113.DAT: Is a directory\n")
# The last value is missing: read 5 meets the end of the file; the result
# file was opened before the reads and stays empty.
CASES["fourteen-values"] = Case(inputs={"DATA113.DAT": five_lines(ORDINARY).rsplit(" ", 1)[0] + "\n"},
                                console=BAD_VALUE, outputs={"RES114.RES": ""})
# All fifteen on one line: read 1 skips the rest of the line, read 2 finds none.
CASES["fifteen-values-one-line"] = Case(inputs={"DATA113.DAT": " ".join(ORDINARY) + "\n"},
                                        console=BAD_VALUE, outputs={"RES114.RES": ""})
# The last line has no line feed, so it is never read.
CASES["no-final-line-feed"] = Case(inputs={"DATA113.DAT": five_lines(ORDINARY)[:-1]},
                                   console=BAD_VALUE, outputs={"RES114.RES": ""})
# A unit sign in read 3 is no number; the old result file keeps its content.
CASES["bad-value-keeps-old-result"] = Case(
    inputs={"DATA113.DAT": five_lines(ORDINARY).replace("17500 0.85 10\n", "17500 0.85 10%\n"),
            "RES114.RES": OLD_REPORT},
    console=BAD_VALUE)
# The result file cannot be opened: the run-time's fatal error, before any read.
CASES["result-file-unopenable"] = Case(
    inputs={"DATA113.DAT": five_lines(ORDINARY)}, unopenable=["RES114.RES"],
    console="*** run-time error in gasdryer ***\ncannot open RES114.RES: Is a directory\n", exit=255)


def main():
    # The bundled example is the ordinary dryer.
    assert read_example("gasdryer", "DATA113.DAT") == five_lines(ORDINARY), \
        "examples/gasdryer/DATA113.DAT is not the ordinary case"
    write_cases(HERE, CASES)


if __name__ == "__main__":
    main()
