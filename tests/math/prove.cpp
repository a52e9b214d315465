// Proof of the correctly rounded ALOG, EXP and POWER against MPFR: not a
// test of every build, a tool to run by hand (minutes on a few cores).
//
//   crmath_prove [log] [exp] [pow] [--pairs N] [--threads T]
//
// ALOG and EXP are compared for every one of the 2^32 floats, POWER on N
// argument pairs (default 10^9) drawn across the range the calculators use
// and far beyond, then on every exact and midpoint case enumerated below,
// and for the exponent 0.5 on every non-negative float against the square
// root.
// Each result must equal, bit for bit, the exact value rounded to the
// nearest float, under the same rules for special arguments as the
// functions (common/math/special_values.hpp): what this proves is the
// rounding.  The rules themselves are checked against tests/tools/refcalc.py
// by the sample test (check_sample.py), arguments of every kind included.
//
// The exact value need not come from MPFR every time: the C library's
// double logarithm, exponential and power lie within a few ulps of it, so
// when every number within 2^-40 of the double's magnitude rounds to the
// same float, that float is the answer; only the rest (about 2^-15 of the
// arguments, and every exact or midpoint power) go to MPFR.  The reference
// of the tests, tests/tools/mpfr_float.py, takes the same way.
#include "math/mathlib.hpp"
#include "math/special_values.hpp"

#include <mpfr.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

std::uint32_t bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}

float from_bits(std::uint32_t u) {
    return std::bit_cast<float>(u);
}

// --- The correctly rounded value --------------------------------------------

enum class Op { Log, Exp, Pow };

// MPFR at float precision and exponent range: the result, rounded once, then
// brought to the subnormal grid where it lies below 2^-126.
int apply(Op op, mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b) {
    switch (op) {
    case Op::Log:
        return mpfr_log(r, a, MPFR_RNDN);
    case Op::Exp:
        return mpfr_exp(r, a, MPFR_RNDN);
    case Op::Pow:
        return mpfr_pow(r, a, b, MPFR_RNDN);
    }
    return 0;
}

float mpfr_value(Op op, float x, float y) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-148);
    mpfr_set_emax(128);
    mpfr_t a, b, r;
    mpfr_inits2(24, a, b, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_flt(a, x, MPFR_RNDN);
    mpfr_set_flt(b, y, MPFR_RNDN);
    mpfr_subnormalize(r, apply(op, r, a, b), MPFR_RNDN);
    const float v = mpfr_get_flt(r, MPFR_RNDN);
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return v;
}

// How near the exact value lies to the nearest midpoint between the floats
// around v (its rounding), relative to the value, as a power of 2; -1000
// for a value exactly on a midpoint.  This is what a correctly rounded
// evaluation must resolve.
double midpoint_distance(Op op, float x, float y, float v) {
    mpfr_t a, b, r, d;
    mpfr_inits2(200, a, b, r, d, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_flt(a, x, MPFR_RNDN);
    mpfr_set_flt(b, y, MPFR_RNDN);
    apply(op, r, a, b);
    const double f = std::fabs(static_cast<double>(v));
    const std::uint32_t u = std::bit_cast<std::uint32_t>(std::fabs(v));
    const double up = u >= 0x7F7FFFFFu ? 0x1p128 : static_cast<double>(std::bit_cast<float>(u + 1));
    const double down = u == 0 ? -0x1p-149 : static_cast<double>(std::bit_cast<float>(u - 1));
    mpfr_abs(r, r, MPFR_RNDN);
    double nearest = 1e300;
    for (const double m : {(f + up) / 2, (f + down) / 2}) {
        mpfr_sub_d(d, r, m, MPFR_RNDN);
        mpfr_div(d, d, r, MPFR_RNDN);
        nearest = std::min(nearest, std::fabs(mpfr_get_d(d, MPFR_RNDN)));
    }
    mpfr_clears(a, b, r, d, static_cast<mpfr_ptr>(nullptr));
    return nearest == 0.0 ? -1000.0 : std::log2(nearest);
}

struct Counts {
    std::uint64_t compared = 0, to_mpfr = 0, differences = 0, midpoints = 0;
    double closest = 0.0; // log2 of the nearest approach to a midpoint, midpoints aside
    Counts& operator+=(const Counts& o) {
        compared += o.compared;
        to_mpfr += o.to_mpfr;
        differences += o.differences;
        midpoints += o.midpoints;
        closest = std::min(closest, o.closest);
        return *this;
    }
};

// The float nearest f(x, y) for the arguments that the rules leave to the
// core: from the C library's double when that decides it, else from MPFR.
float rounded(Op op, float x, float y, Counts& counts) {
    const double xd = x, yd = y;
    const double v = op == Op::Log ? std::log(xd) : op == Op::Exp ? std::exp(xd) : std::pow(xd, yd);
    const double lo = v * (1.0 - 0x1p-40), hi = v * (1.0 + 0x1p-40);
    if (static_cast<float>(lo) == static_cast<float>(hi)) return static_cast<float>(lo);
    ++counts.to_mpfr;
    const float r = mpfr_value(op, x, y);
    const double distance = midpoint_distance(op, x, y, r);
    if (distance == -1000.0)
        ++counts.midpoints;
    else
        counts.closest = std::min(counts.closest, distance);
    return r;
}

// --- What each function must give -----------------------------------------

// Each as a function of (x, y), for compare; y unused by the logarithm and the
// exponential.
float expected_log(float x, float, Counts& c) {
    return rio::special_values::log(x, [&c](float v) { return rounded(Op::Log, v, 0.0f, c); });
}

float expected_exp(float x, float, Counts& c) {
    return rio::special_values::exp(x, [&c](float v) { return rounded(Op::Exp, v, 0.0f, c); });
}

float expected_pow(float x, float y, Counts& c) {
    return rio::special_values::power(x, y,
                                      [&c](float m, float n) { return rounded(Op::Pow, m, n, c); });
}

// --- Running the comparisons ------------------------------------------------

struct Report {
    std::mutex lock;
    int shown = 0;
    void difference(const char* what, float x, float y, float got, float want) {
        const std::lock_guard<std::mutex> hold(lock);
        if (++shown > 20) return;
        std::printf("  DIFFERENCE %s(%a [%08x], %a [%08x]): got %a [%08x], want %a [%08x]\n", what,
                    static_cast<double>(x), bits(x), static_cast<double>(y), bits(y),
                    static_cast<double>(got), bits(got), static_cast<double>(want), bits(want));
    }
};

// Runs work(begin, end, counts) over [0, total) in chunks on every thread.
Counts in_parallel(std::uint64_t total, unsigned threads,
                   const std::function<void(std::uint64_t, std::uint64_t, Counts&)>& work) {
    constexpr std::uint64_t CHUNK = 1u << 20;
    std::atomic<std::uint64_t> next{0};
    std::vector<Counts> counts(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (;;) {
                const std::uint64_t begin = next.fetch_add(CHUNK);
                if (begin >= total) return;
                work(begin, std::min(total, begin + CHUNK), counts[t]);
            }
        });
    Counts sum;
    for (unsigned t = 0; t < threads; ++t) {
        pool[t].join();
        sum += counts[t];
    }
    return sum;
}

// Compares got(x, y) with want(x, y, counts), bit for bit, for the arguments
// (x, y) = arguments(i) of every i below count, on every thread, and reports
// each difference as one of what(x, y).  Every comparison of the tool is one
// of these.
template <class Arguments, class Got, class Want>
Counts compare(const char* what, std::uint64_t count, unsigned threads, Report& report,
               const Arguments& arguments, const Got& got, const Want& want) {
    return in_parallel(count, threads, [&](std::uint64_t begin, std::uint64_t end, Counts& c) {
        for (std::uint64_t i = begin; i < end; ++i) {
            const auto [x, y] = arguments(i);
            const float g = got(x, y), w = want(x, y, c);
            ++c.compared;
            if (bits(g) != bits(w)) {
                ++c.differences;
                report.difference(what, x, y, g, w);
            }
        }
    });
}

// A 64-bit generator (splitmix64): the pair of index i is the same in every
// run and on every thread count.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

double uniform(std::uint64_t r) {
    return static_cast<double>(r >> 11) * 0x1p-53;
}

// Pair i of the sample, in one of six families in turn.
std::pair<float, float> sample_pair(std::uint64_t i) {
    const std::uint64_t r1 = mix(2 * i), r2 = mix(2 * i + 1);
    float x, y;
    switch (i % 6) {
    case 0: // the calculators' range: bases 0.01 to 10^4, exponents -5 to 5
        x = static_cast<float>(std::pow(10.0, -2.0 + 6.0 * uniform(r1)));
        y = static_cast<float>(-5.0 + 10.0 * uniform(r2));
        break;
    case 1: // any positive base, the exponent chosen for a result in range
    case 2: {
        x = from_bits(static_cast<std::uint32_t>(r1 % 0x7F800000u) + 1u);
        if (x == 1.0f) x = 2.0f;
        const double target = -106.0 + 198.0 * uniform(r2);
        y = static_cast<float>(target / std::log(static_cast<double>(x)));
        break;
    }
    case 3: // bases near 1, large exponents
        x = from_bits(0x3F800000u + static_cast<std::uint32_t>(r1 % 0x20000u) - 0x10000u);
        if (x == 1.0f) x = std::nextafter(1.0f, 2.0f);
        y = static_cast<float>((uniform(r2) - 0.5) * 2.0e8);
        break;
    case 4: // integral exponents, negative bases too
        x = static_cast<float>((uniform(r1) - 0.5) *
                               std::pow(2.0, -40.0 + 80.0 * uniform(r1 >> 7)));
        y = static_cast<float>(static_cast<std::int64_t>(r2 % 121) - 60);
        break;
    default: // any bit patterns: every special rule and NaN
        x = from_bits(static_cast<std::uint32_t>(r1));
        y = from_bits(static_cast<std::uint32_t>(r2));
        break;
    }
    return {x, y};
}

// Every power whose value is a float or a midpoint between two floats, as
// far as they can be listed: powers of two with every exponent that keeps
// the result near the float range; odd bases m (times any power of two that
// keeps the result near the range, both signs) with integral exponents n
// while m^n has at most 26 bits; perfect squares, fourth and eighth powers
// with exponents n/2, n/4 and n/8.  The sample test draws from the same
// three families, more thinly (exact_powers in tests/math/check_sample.py):
// a family added here belongs there too.
std::vector<std::pair<float, float>> exact_cases() {
    std::vector<std::pair<float, float>> cases;
    const auto add = [&](double x, double y) {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        if (static_cast<double>(fx) == x && static_cast<double>(fy) == y && fx != 0.0f &&
            std::isfinite(fx))
            cases.emplace_back(fx, fy);
    };
    // 2^i to the power t / i, for the results 2^-160 to 2^130, and to every
    // power y = n / 2^q with |n| < 2^10 that the grid allows.
    for (int i = -149; i <= 127; ++i) {
        if (i == 0) continue;
        for (int t = -160; t <= 130; ++t) add(std::ldexp(1.0, i), static_cast<double>(t) / i);
        for (int q = 0; q <= 8; ++q)
            for (int n = -1023; n <= 1023; n += 2) add(std::ldexp(1.0, i), std::ldexp(n, -q));
    }
    // Odd bases with integral exponents while m^n < 2^26, shifted by 2^e so
    // that the result spans the subnormal range, the normal range and the
    // overflow threshold.
    for (std::uint64_t m = 3; m < (1u << 24); m += 2) {
        std::uint64_t p = m;
        for (int n = 2; (p *= m) < (std::uint64_t{1} << 26); ++n) {
            const int width = std::bit_width(p);
            for (int lead = -160; lead <= 130; ++lead) {
                // m 2^e to the n: leading bit at n (e + bit_width(m) - 1).
                const int e_times_n = lead - (width - 1);
                if (e_times_n % n != 0) continue;
                const int e = e_times_n / n;
                add(std::ldexp(static_cast<double>(m), e), n);
                add(-std::ldexp(static_cast<double>(m), e), n);
            }
        }
        if (m * m >= (std::uint64_t{1} << 26)) break;
    }
    // Roots: s^(2^q) 2^(2^q e) to the power n / 2^q with s^n < 2^26.
    for (int q = 1; q <= 3; ++q) {
        const int root = 1 << q;
        for (std::uint64_t s = 3;; s += 2) {
            std::uint64_t m = 1;
            for (int i = 0; i < root; ++i) m *= s;
            if (m >= (std::uint64_t{1} << 24)) break;
            for (int n = -7; n < 40; n += 2) {
                std::uint64_t p = 1;
                bool small = true;
                for (int i = 0; i < std::abs(n) && small; ++i)
                    small = (p *= s) < (std::uint64_t{1} << 26);
                if (!small) break;
                for (int e = -150 / root - 2; e <= 128 / root + 2; ++e)
                    add(std::ldexp(static_cast<double>(m), root * e), std::ldexp(n, -q));
            }
        }
    }
    return cases;
}

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    bool do_log = false, do_exp = false, do_pow = false;
    std::uint64_t pairs = 1000000000;
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "log")
            do_log = true;
        else if (arg == "exp")
            do_exp = true;
        else if (arg == "pow")
            do_pow = true;
        else if (arg == "--pairs" && i + 1 < argc)
            pairs = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--threads" && i + 1 < argc)
            threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [log] [exp] [pow] [--pairs N] [--threads T]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!do_log && !do_exp && !do_pow) do_log = do_exp = do_pow = true;
    std::printf("%u threads\n", threads);
    Report report;
    std::uint64_t differences = 0;
    // One comparison (see compare), timed, and its counts shown under label.
    const auto run = [&](const char* label, const char* what, std::uint64_t count,
                         const auto& arguments, const auto& got, const auto& want) {
        const auto start = std::chrono::steady_clock::now();
        const Counts c = compare(what, count, threads, report, arguments, got, want);
        const double time = seconds_since(start);
        char closest[64] = "none";
        if (c.closest < 0.0) std::snprintf(closest, sizeof closest, "2^%.1f", c.closest);
        std::printf("%-30s %11llu compared, %7llu through MPFR (%llu exact midpoints; the nearest "
                    "other value to a midpoint: %s), %llu differences, %.1f s\n",
                    label, static_cast<unsigned long long>(c.compared),
                    static_cast<unsigned long long>(c.to_mpfr),
                    static_cast<unsigned long long>(c.midpoints), closest,
                    static_cast<unsigned long long>(c.differences), time);
        std::fflush(stdout);
        differences += c.differences;
    };
    // Every float x up to count in the order of their bits, with this y.
    const auto every_float = [](float y) {
        return [y](std::uint64_t u) {
            return std::pair{from_bits(static_cast<std::uint32_t>(u)), y};
        };
    };
    const auto ours_log = [](float x, float) -> float { return rio::ALOG(x); };
    const auto ours_exp = [](float x, float) -> float { return rio::EXP(x); };
    const auto ours_pow = [](float x, float y) -> float { return rio::POWER(x, y); };
    if (do_log)
        run("ALOG, all 2^32 floats", "ALOG", 1ull << 32, every_float(0.0f), ours_log, expected_log);
    if (do_exp)
        run("EXP, all 2^32 floats", "EXP", 1ull << 32, every_float(0.0f), ours_exp, expected_exp);
    if (do_pow) {
        run("POWER, sampled pairs", "POWER", pairs, sample_pair, ours_pow, expected_pow);
        const auto cases = exact_cases();
        const auto exact_case = [&cases](std::uint64_t i) { return cases[i]; };
        run("POWER, exact and midpoint", "POWER", cases.size(), exact_case, ours_pow, expected_pow);
        // x^0.5 is the square root, which IEEE rounds correctly in hardware:
        // every positive float, without MPFR.
        const auto root = [](float x, float, Counts&) { return std::sqrt(x); };
        run("POWER(x, 0.5), every x >= 0", "POWER", 0x7F800000u, every_float(0.5f), ours_pow, root);
    }
    std::printf("%s\n", differences == 0 ? "no differences" : "DIFFERENCES FOUND");
    return differences == 0 ? 0 : 1;
}
