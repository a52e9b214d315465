"""The sample test of ALOG, EXP and POWER: at least 10^6 arguments for each,
and the exact and midpoint powers, each result compared bit for bit with the
rule for its special values and otherwise with the exact value rounded to
the nearest float (tests/tools/refcalc.py, whose values come from MPFR).

    check_sample.py [EMULATOR...] PROGRAM

PROGRAM is crmath_sample, built for the processor under test; it runs, with
the emulator's words before it when there are any, in a scratch folder on a
file of arguments and writes a file of results (see tests/math/sample.cpp).
The arguments are the same in every run.
"""

import array
import math
import os
import random
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from refcalc import ALOG, EXP, POWER, bits  # noqa: E402

COUNT = 1_000_000
LOG, EXPONENTIAL, POWER_OF = 0, 1, 2


def from_bits(u):
    return struct.unpack("<f", struct.pack("<I", u))[0]


def quiet(u):
    """u, with a signalling NaN made quiet: a NaN passes through a double on
    this side of the test, which keeps only quiet ones as they are."""
    if (u & 0x7F800000) == 0x7F800000 and (u & 0x7FFFFF) != 0:
        return u | 0x400000
    return u


SPECIAL = [0x00000000, 0x80000000, 0x7F800000, 0xFF800000, 0x7FC00000, 0xFFC00000, 0x7FC12345,
           0xFFE00001, 0x00000001, 0x80000001, 0x007FFFFF, 0x00800000, 0x7F7FFFFF, 0xFF7FFFFF,
           0x3F800000, 0xBF800000, 0x40000000, 0xC0000000, 0x3F000000, 0xBF000000]


def log_arguments(rng):
    args = list(SPECIAL)
    for i in range(COUNT):
        kind = i % 4
        if kind == 0 or kind == 1:  # any positive float, subnormals included
            u = rng.randrange(1, 0x7F800000)
        elif kind == 2:  # near 1, where the result is small
            u = 0x3F800000 + rng.randrange(-0x20000, 0x20000)
        else:  # the calculators' range
            u = bits(10.0 ** rng.uniform(-4.0, 5.0))
        args.append(u)
    return args


def exp_arguments(rng):
    args = list(SPECIAL)
    limit = bits(-87.9691)  # the float nearest the limit, below it
    overflow = bits(88.72283935546875)
    for i in range(COUNT):
        kind = i % 5
        if kind <= 1:
            u = bits(rng.uniform(-88.0, 89.0))
        elif kind == 2:  # tiny arguments of either sign
            u = rng.randrange(0, 0x33000000) | (rng.randrange(2) << 31)
        elif kind == 3:  # the subnormal results and the limit
            u = limit + rng.randrange(-4000, 0x40000)
        else:  # the overflow threshold
            u = overflow + rng.randrange(-0x10000, 0x10000)
        args.append(u)
    return args


def power_arguments(rng):
    pairs = [(x, y) for x in SPECIAL for y in SPECIAL]
    for i in range(COUNT):
        kind = i % 6
        if kind <= 1:  # the calculators' range
            x = 10.0 ** rng.uniform(-2.0, 4.0)
            y = rng.uniform(-5.0, 5.0)
        elif kind == 2:  # any base, the exponent chosen for a result in range
            x = from_bits(rng.randrange(1, 0x7F800000))
            if x == 1.0:
                x = 2.0
            y = rng.uniform(-106.0, 92.0) / math.log(x)
        elif kind == 3:  # bases near 1, large exponents
            x = from_bits(0x3F800000 + rng.randrange(1, 0x8000) * rng.choice((-1, 1)))
            y = rng.uniform(-1e8, 1e8)
        elif kind == 4:  # integral exponents, negative bases too
            x = rng.uniform(-1.0, 1.0) * 2.0 ** rng.uniform(-40.0, 40.0)
            y = float(rng.randrange(-40, 41))
        else:  # any bits: the rules for zero, infinity, NaN and negative bases
            x = from_bits(quiet(rng.getrandbits(32)))
            y = from_bits(quiet(rng.getrandbits(32)))
        pairs.append((bits(x), bits(y)))
    return pairs + exact_powers()


def exact_powers():
    """Powers whose value is a float or lies exactly halfway between two: the
    three families of the proof tool's exact_cases (tests/math/prove.cpp),
    each more thinly, so that every build runs them; a family added there
    belongs here too."""
    pairs = []

    def add(x, y):
        if x != 0 and math.isfinite(x) and from_bits(bits(x)) == x and from_bits(bits(y)) == y:
            pairs.append((bits(x), bits(y)))

    # Powers of two to powers that land on a power of two, 2^-150 (halfway
    # between zero and the least subnormal) among them.
    for i in range(-149, 128):
        if i != 0:
            for t in range(-155, 131):
                add(math.ldexp(1.0, i), t / i)
    # Odd bases with integral exponents while m^n has at most 26 bits, the
    # result's leading bit placed at the ends of the ranges; both signs.
    for m in range(3, 1 << 13, 2):
        p, n = m * m, 2
        while p < 1 << 26:
            for lead in (-151, -150, -149, -148, -127, -126, -125, -1, 0, 1, 126, 127, 128):
                shift = lead - (p.bit_length() - 1)
                if shift % n == 0:
                    add(math.ldexp(m, shift // n), float(n))
                    add(-math.ldexp(m, shift // n), float(n))
            p, n = p * m, n + 1
    # Squares, fourth and eighth powers to the powers n/2, n/4, n/8.
    for q, top in ((1, 1 << 12), (2, 1 << 6), (3, 8)):
        for s in range(3, top, 2):
            for n in (-3, -1, 1, 3, 5, 7):
                for e in (-64 >> q, -2, 0, 3, 120 >> q):
                    add(math.ldexp(s ** (1 << q), e << q), math.ldexp(n, -q))
    return pairs


def main():
    command = sys.argv[1:]
    if not command:
        print(__doc__, file=sys.stderr)
        return 2
    rng = random.Random(20240622)
    records = [(LOG, u, 0) for u in log_arguments(rng)]
    records += [(EXPONENTIAL, u, 0) for u in exp_arguments(rng)]
    power_pairs = power_arguments(rng)
    records += [(POWER_OF, x, y) for x, y in power_pairs]

    words = array.array("I", [w for record in records for w in record])
    if sys.byteorder == "big":
        words.byteswap()
    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "arguments"), "wb") as fh:
            fh.write(words.tobytes())
        run = subprocess.run(command + ["arguments", "results"], cwd=scratch)
        if run.returncode != 0:
            print("check_sample: %s ended with exit code %d" % (" ".join(command), run.returncode))
            return 1
        results = array.array("I")
        with open(os.path.join(scratch, "results"), "rb") as fh:
            results.frombytes(fh.read())
    if sys.byteorder == "big":
        results.byteswap()
    if len(results) != len(records):
        print("check_sample: %d results for %d arguments" % (len(results), len(records)))
        return 1

    functions = {LOG: ("ALOG", lambda x, y: ALOG(x)), EXPONENTIAL: ("EXP", lambda x, y: EXP(x)),
                 POWER_OF: ("POWER", POWER)}
    counts = {name: [0, 0] for name, _ in functions.values()}
    shown = 0
    for (function, xu, yu), got in zip(records, results):
        name, reference = functions[function]
        x, y = from_bits(xu), from_bits(yu)
        want = bits(reference(x, y))
        counts[name][0] += 1
        if got != want:
            counts[name][1] += 1
            shown += 1
            if shown <= 20:
                print("%s(%a [%08x], %a [%08x]) = %a [%08x], want %a [%08x]"
                      % (name, x, xu, y, yu, from_bits(got), got, from_bits(want), want))
    failed = 0
    for name, (compared, differences) in counts.items():
        print("%-5s %8d compared, %d differences" % (name, compared, differences))
        failed += differences
    print("exact and midpoint powers among them: %d" % len(exact_powers()))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
