#include "math/crmath.hpp"

#include "math/crmath_tables.hpp"

#include <bit>
#include <cstdint>
#include <limits>

namespace rio::crmath {

namespace {

using namespace crmath_tables;

constexpr double INF = std::numeric_limits<double>::infinity();

double magnitude(double v) {
    return v < 0.0 ? -v : v;
}

// 2^e as a double, for -1022 <= e <= 1023.
double power_of_two(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + e) << 52);
}

// --- Double-double arithmetic -------------------------------------------
// A value hi + lo with |lo| at most about half an ulp of hi: some 106 bits.
// The exact sums and products are the classic ones of Knuth and Dekker,
// built from rounded double operations alone.

struct DD {
    double hi, lo;
};

// a + b exactly, for any a and b.
DD two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, when a is zero or |a| >= |b|.
DD fast_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a as two halves of at most 26 significant bits each (Veltkamp).
DD split(double a) {
    const double t = 0x1.0000002p27 * a; // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// a * b exactly (Dekker), for products far from overflow and underflow.
DD two_prod(double a, double b) {
    const double p = a * b;
    const DD as = split(a), bs = split(b);
    return {p, ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo};
}

DD add(DD a, DD b) {
    const DD s = two_sum(a.hi, b.hi);
    return fast_two_sum(s.hi, s.lo + (a.lo + b.lo));
}

DD mul(DD a, double b) {
    const DD p = two_prod(a.hi, b);
    return fast_two_sum(p.hi, p.lo + a.lo * b);
}

DD mul(DD a, DD b) {
    const DD p = two_prod(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// --- The rounding test ----------------------------------------------------

// Rounds hi + lo to the nearest float into out when every number within err
// of it rounds to the same float, so that the exact value, known to lie that
// close, does too; false when that cannot be decided.  The distances to the
// two midpoints around the candidate are exact differences (a midpoint is a
// multiple of the double's ulp near it) plus lo, one rounding: the error
// bounds that callers pass carry more than that margin.
bool round_checked(double hi, double lo, double err, float& out) {
    constexpr std::uint32_t MAX_BITS = 0x7F7FFFFFu, INF_BITS = 0x7F800000u;
    // Rounding to nearest is symmetric: work on the magnitude.
    const bool negative = hi < 0.0;
    const double a = negative ? -hi : hi;
    const double b = negative ? -lo : lo;
    std::uint32_t u = std::bit_cast<std::uint32_t>(static_cast<float>(a));
    // hi may itself lie on a midpoint with lo pointing across it: then the
    // neighbour is the candidate, tried once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double f = u == INF_BITS ? 0x1p128 : static_cast<double>(std::bit_cast<float>(u));
        const double up = u == MAX_BITS   ? 0x1p128
                          : u == INF_BITS ? INF
                                          : static_cast<double>(std::bit_cast<float>(u + 1));
        const double down = u == 0 ? -0x1p-149 : static_cast<double>(std::bit_cast<float>(u - 1));
        const double below = (a - (f + down) * 0.5) + b;
        const double above = ((f + up) * 0.5 - a) - b;
        if (below > err && above > err) {
            const float v = std::bit_cast<float>(u);
            out = negative ? -v : v;
            return true;
        }
        if (below < -err && u != 0) {
            --u;
        } else if (above < -err && u != INF_BITS) {
            ++u;
        } else {
            return false;
        }
    }
    return false;
}

// --- Logarithm ------------------------------------------------------------

// x = 2^k z with z in [0.701, 1.402), and r = z c - 1 for the c of z's table
// interval; |r| < 2^-8, and r is exact (z and c have 24 bits each, and z c
// lies within a factor of 2 of 1).  log x = k ln 2 - log c + log(1 + r).
struct LogArgument {
    int k;
    const LogEntry* entry;
    double r;
};

LogArgument reduce_log(float x) {
    std::uint32_t u = std::bit_cast<std::uint32_t>(x);
    int k = 0;
    if (u < 0x00800000u) { // subnormal: scaled exactly into the normal range
        u = std::bit_cast<std::uint32_t>(x * 0x1p23f);
        k = -23;
    }
    const std::uint32_t t = u - LOG_OFFSET;
    const int i = static_cast<int>((t >> (23 - LOG_TABLE_BITS)) & ((1u << LOG_TABLE_BITS) - 1));
    k += static_cast<std::int32_t>(t) >> 23;
    const float z = std::bit_cast<float>(u - (t & 0xFF800000u));
    const LogEntry& entry = LOG_TABLE[i];
    return {k, &entry, static_cast<double>(z) * entry.c - 1.0};
}

// log x within 2^-50 of its magnitude.  log(1 + r) is Taylor's polynomial of
// degree 7 (truncated below 2^-59 |r|).  Away from the interval of 1.0 the
// sum k ln 2 - log c has no cancellation (|log c| < 0.36 when k is not 0,
// |log c| > 2^-8 > |log(1 + r)| when it is), so each rounding counts against
// the result; on that interval the result is the polynomial alone.
DD log_fast(const LogArgument& a) {
    const double r = a.r, k = a.k;
    // Estrin's scheme: the pairs evaluate side by side.
    const double r2 = r * r, r4 = r2 * r2;
    const double p = r + r2 * ((LOG1P_COEFF[2][0] + r * LOG1P_COEFF[3][0]) +
                               r2 * (LOG1P_COEFF[4][0] + r * LOG1P_COEFF[5][0]) +
                               r4 * (LOG1P_COEFF[6][0] + r * LOG1P_COEFF[7][0]));
    const double ka = k * LN2_A; // exact: LN2_A is a multiple of 2^-44 below 1, |k| < 2^9
    const DD t = fast_two_sum(ka, a.entry->neg_log_c_hi);
    const DD s = fast_two_sum(t.hi, p);
    return {s.hi, s.lo + (t.lo + (k * LN2_B + a.entry->neg_log_c_lo))};
}

// log x within 2^-96 of its magnitude: the polynomial of degree 13
// (truncated below 2^-107 |r|), its terms of degree 8 and up in double, the
// rest and the sum in double-double.
DD log_accurate(const LogArgument& a) {
    const double r = a.r, k = a.k;
    double tail = LOG1P_COEFF[LOG1P_DEGREE][0];
    for (int d = LOG1P_DEGREE - 1; d >= 8; --d) tail = tail * r + LOG1P_COEFF[d][0];
    DD p{tail, 0.0};
    for (int d = 7; d >= 1; --d) p = add(mul(p, r), DD{LOG1P_COEFF[d][0], LOG1P_COEFF[d][1]});
    p = mul(p, r);
    const DD s = add(two_sum(k * LN2_A, a.entry->neg_log_c_hi), p);
    return fast_two_sum(s.hi, s.lo + ((k * LN2_B + a.entry->neg_log_c_lo) + k * LN2_C));
}

constexpr double FAST_LOG_ERROR = 0x1p-50;
constexpr double ACCURATE_LOG_ERROR = 0x1p-96;

// --- Exponential ----------------------------------------------------------

// With N = 2^EXP_TABLE_BITS (64): z = (N e + j) ln 2 / N + r with
// |r| <= ln 2 / 2N (a little more with a low part); e^z = 2^e 2^(j/N) e^r.
// The nearest integer to z N / ln 2 comes from adding and taking away
// 1.5 * 2^52, valid for |z| < 2^40.
struct ExpSplit {
    double kd; // N e + j
    int e, j;
};

ExpSplit split_exp(double z) {
    constexpr double SHIFT = 0x1.8p52;
    constexpr std::int64_t INDEX_MASK = (std::int64_t{1} << EXP_TABLE_BITS) - 1;
    const double kd = (z * INV_STEP + SHIFT) - SHIFT;
    const auto k = static_cast<std::int64_t>(kd);
    return {kd, static_cast<int>(k >> EXP_TABLE_BITS), static_cast<int>(k & INDEX_MASK)};
}

// e^(z + zl) for |z| < 110 within 2^-52 of its magnitude: Taylor's
// polynomial of degree 5 for e^r (truncated below 2^-54.7).  z - kd STEP_A
// is exact (Sterbenz, kd STEP_A being exact), kd STEP_C is below 2^-74.
DD exp_fast(double z, double zl) {
    const ExpSplit s = split_exp(z);
    const double r = ((z - s.kd * STEP_A) - s.kd * STEP_B) + zl;
    const double r2 = r * r;
    const double q = r + r2 * ((EXP_COEFF[2][0] + r * EXP_COEFF[3][0]) +
                               r2 * (EXP_COEFF[4][0] + r * EXP_COEFF[5][0]));
    const double t = EXP2_TABLE[s.j][0];
    const DD v = fast_two_sum(t, t * q);
    const double scale = power_of_two(s.e);
    return {v.hi * scale, (v.lo + EXP2_TABLE[s.j][1]) * scale};
}

// e^(z + zl) for |z| < 110 within 2^-96 of its magnitude: r in
// double-double, e^r by the polynomial of degree 11 (truncated below
// 2^-119), its terms of degree 6 and up in double.
DD exp_accurate(double z, double zl) {
    const ExpSplit s = split_exp(z);
    const DD r1 = two_sum(z - s.kd * STEP_A, -(s.kd * STEP_B));
    const DD r = two_sum(r1.hi, r1.lo + (zl - s.kd * STEP_C));
    double tail = EXP_COEFF[EXP_DEGREE][0];
    for (int d = EXP_DEGREE - 1; d >= 6; --d) tail = tail * r.hi + EXP_COEFF[d][0];
    DD p{tail, 0.0};
    for (int d = 5; d >= 0; --d) p = add(mul(p, r.hi), DD{EXP_COEFF[d][0], EXP_COEFF[d][1]});
    // e^(r.hi + r.lo) = e^r.hi (1 + r.lo), r.lo^2 being below 2^-120.
    p = fast_two_sum(p.hi, p.lo + p.hi * r.lo);
    const DD v = mul(DD{EXP2_TABLE[s.j][0], EXP2_TABLE[s.j][1]}, p);
    const double scale = power_of_two(s.e);
    return {v.hi * scale, v.lo * scale};
}

constexpr double FAST_EXP_ERROR = 0x1p-52;
constexpr double ACCURATE_EXP_ERROR = 0x1p-96;

// --- Power ----------------------------------------------------------------

// y times the double-double l: y l.hi exactly (y has 24 bits, each half of
// l.hi at most 27), y l.lo rounded.
DD times(float y, DD l) {
    const double hi =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(l.hi) & ~((std::uint64_t{1} << 27) - 1));
    const double yd = y;
    const DD s = two_sum(yd * hi, yd * (l.hi - hi));
    return two_sum(s.hi, s.lo + yd * l.lo);
}

// Integer square root of m when m is a perfect square, else 0.
std::uint32_t exact_sqrt(std::uint32_t m) {
    std::uint32_t root = 0;
    for (std::uint32_t bit = 1u << 15; bit != 0; bit >>= 1) {
        const std::uint32_t trial = root | bit;
        if (std::uint64_t{trial} * trial <= m) root = trial;
    }
    return root * root == m ? root : 0;
}

// An odd integer times a power of two.
struct Dyadic {
    std::int64_t odd;
    int exponent;
};

Dyadic dyadic(float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    const int biased = static_cast<int>((u >> 23) & 0xFF);
    std::int64_t m = biased == 0 ? (u & 0x7FFFFF) : ((u & 0x7FFFFF) | 0x800000);
    int e = (biased == 0 ? 1 : biased) - 150;
    const int zeros = std::countr_zero(static_cast<std::uint64_t>(m));
    m >>= zeros;
    e += zeros;
    return {(u >> 31) != 0 ? -m : m, e};
}

// x^y when it lies exactly halfway between two floats, rounded to even into
// out; false when it does not.  Such a value is dyadic with an odd part of
// 25 bits (or, below the normal range, an odd multiple of 2^-150), and
// x = m 2^ex, y = n / 2^q (m, n odd) give one only when m is a 2^q-th power
// s^(2^q) and 2^q divides ex; then x^y = s^n 2^(n ex / 2^q), dyadic only
// for n > 0 unless s = 1.
bool midpoint_power(float x, float y, float& out) {
    const Dyadic dx = dyadic(x), dy = dyadic(y);
    std::int64_t n = dy.odd;
    std::int64_t base = dx.odd;
    std::int64_t ex = dx.exponent;
    if (dy.exponent >= 0) {
        // An integral y: beyond 8 here |y| >= 2^9, and no such power is a
        // midpoint: an odd base's 3^16 already has 26 bits, and a power of
        // two lands on 2^-150 only for |y| <= 150.
        if (dy.exponent > 8) return false;
        n <<= dy.exponent;
    } else {
        // A root of order 2^q: beyond 8, m would be a 2^9-th power, which
        // with at most 24 bits only 1 is, and then 2^q divides no exponent
        // of a float but 0.
        const int q = -dy.exponent;
        if (q > 8 || ex % (std::int64_t{1} << q) != 0) return false;
        for (int i = 0; i < q; ++i) {
            base = exact_sqrt(static_cast<std::uint32_t>(base));
            if (base == 0) return false;
        }
        ex /= std::int64_t{1} << q;
    }
    if (n < 0 && base != 1) return false;
    std::int64_t odd = 1;
    if (base != 1) {
        for (std::int64_t i = 0; i < n; ++i) {
            odd *= base;
            if (odd >= (std::int64_t{1} << 25)) return false;
        }
    }
    // With at most 25 bits, a value 2^exponent times an odd number lies
    // below 2^-175 or above 2^200 beyond these bounds, far outside the floats
    // and their midpoints; within them power_of_two holds the exponent.
    const std::int64_t exponent = ex * n;
    if (exponent < -200 || exponent > 200) return false;
    const int bits = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(odd)));
    const std::int64_t lead = exponent + bits - 1;
    const bool midpoint = lead >= -126 ? bits == 25 && lead <= 127 : exponent == -150;
    if (!midpoint) return false;
    // Exact in double; the conversion rounds the tie to even.
    out = static_cast<float>(static_cast<double>(odd) * power_of_two(static_cast<int>(exponent)));
    return true;
}

} // namespace

namespace detail {

// With no error to allow for, the rounding test fails only when hi + lo lies
// exactly on a midpoint, which takes lo = 0 (hi is then the midpoint, and
// converting it rounds the tie to even).
float nearest(double hi, double lo) {
    float v;
    if (round_checked(hi, lo, 0.0, v)) return v;
    return static_cast<float>(hi);
}

} // namespace detail

float log(float x) {
    const LogArgument a = reduce_log(x);
    float v;
    const DD fast = log_fast(a);
    if (round_checked(fast.hi, fast.lo, FAST_LOG_ERROR * magnitude(fast.hi), v)) return v;
    const DD accurate = log_accurate(a);
    if (round_checked(accurate.hi, accurate.lo, ACCURATE_LOG_ERROR * magnitude(accurate.hi), v))
        return v;
    // Not reached: the exhaustive comparison decides every float here.
    return static_cast<float>(accurate.hi);
}

float exp(float x) {
    // e^89 lies above 2^128, e^-104 below 2^-150: infinity and zero.
    if (x > 89.0f) return std::numeric_limits<float>::infinity();
    if (x < -104.0f) return 0.0f;
    float v;
    const DD fast = exp_fast(x, 0.0);
    if (round_checked(fast.hi, fast.lo, FAST_EXP_ERROR * fast.hi, v)) return v;
    const DD accurate = exp_accurate(x, 0.0);
    if (round_checked(accurate.hi, accurate.lo, ACCURATE_EXP_ERROR * accurate.hi, v)) return v;
    // Not reached: the exhaustive comparison decides every float here.
    return static_cast<float>(accurate.hi);
}

// x^y = e^(y log x).  An error d |z| in z = y log x makes a relative error
// of about d |z| in the result, added to the exponential's own.  "About":
// the plain sum of the two bounds leaves out the roundings of y times the
// logarithm (times), |z.hi| standing for the exact |y log x|, e^d - 1
// exceeding d, the product of the two errors, and the bound being taken of
// the computed value rather than the exact one; each is a relative 2^-40 of
// the sum or less.  The factor 1.01 on the logarithm's term covers them with
// room to spare (the exponential's bounds have room of their own).
float pow(float x, float y) {
    if (x == 1.0f) return 1.0f;
    const LogArgument a = reduce_log(x);
    const DD z = times(y, log_fast(a));
    // e^89.5 lies above 2^129, e^-104.5 below 2^-150.7: the error of z
    // cannot move either across its threshold.
    if (z.hi > 89.5) return std::numeric_limits<float>::infinity();
    if (z.hi < -104.5) return 0.0f;
    float v;
    const DD fast = exp_fast(z.hi, z.lo);
    const double fast_error = FAST_EXP_ERROR + FAST_LOG_ERROR * 1.01 * magnitude(z.hi);
    if (round_checked(fast.hi, fast.lo, fast_error * fast.hi, v)) return v;
    const DD za = times(y, log_accurate(a));
    const DD accurate = exp_accurate(za.hi, za.lo);
    const double accurate_error = ACCURATE_EXP_ERROR + ACCURATE_LOG_ERROR * 1.01 * magnitude(za.hi);
    if (round_checked(accurate.hi, accurate.lo, accurate_error * accurate.hi, v)) return v;
    // An exact midpoint between two floats stays undecided at any precision.
    if (midpoint_power(x, y, v)) return v;
    // The last resort: a power that is no midpoint yet lies within the
    // accurate bound of one.  None was ever seen, in billions of sampled
    // pairs and every exact and midpoint family.  But the logarithm and the
    // exponential were compared for every float, and the power's 2^64 pairs
    // cannot all be; nor is a bound known here on how near a midpoint a power
    // of two floats can come without lying on it.  So that none comes this
    // near cannot be shown, and the double-double, the best value there is,
    // is rounded as it stands: lo decides on which side of a midpoint it lies.
    return detail::nearest(accurate.hi, accurate.lo);
}

} // namespace rio::crmath
