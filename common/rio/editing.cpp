#include "rio/editing.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace rio {

namespace {

// INF / NaN right-justified, or asterisks when the field is too narrow.
bool edit_special(std::string& out, float x, int w) {
    if (std::isfinite(x)) return false;
    const bool neg = std::signbit(x);
    const std::string_view word = std::isnan(x) ? "NaN" : "INF";
    const int need = 3 + (neg ? 1 : 0);
    if (w < need) {
        out.append(static_cast<std::size_t>(w), '*');
    } else {
        out.append(static_cast<std::size_t>(w - need), ' ');
        if (neg) out += '-';
        out += word;
    }
    return true;
}

// Digit i (1-based) of the string; every digit after D8 counts as 0.
char digit(const DigitString& ds, int i) {
    return i >= 1 && i <= 8 ? ds.d[i - 1] : '0';
}

void stars(std::string& out, int w) {
    out.append(static_cast<std::size_t>(w), '*');
}

constexpr std::uint64_t kPow10[20] = {1u,
                                      10u,
                                      100u,
                                      1000u,
                                      10000u,
                                      100000u,
                                      1000000u,
                                      10000000u,
                                      100000000u,
                                      1000000000u,
                                      10000000000u,
                                      100000000000u,
                                      1000000000000u,
                                      10000000000000u,
                                      100000000000000u,
                                      1000000000000000u,
                                      10000000000000000u,
                                      100000000000000000u,
                                      1000000000000000000u,
                                      10000000000000000000u};

constexpr std::uint64_t kPow5[18] = {
    1u,         5u,          25u,         125u,         625u,          3125u,
    15625u,     78125u,      390625u,     1953125u,     9765625u,      48828125u,
    244140625u, 1220703125u, 6103515625u, 30517578125u, 152587890625u, 762939453125u};

// "00" to "99".
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// For a B of more than 64 bits (see digits_of): B in 32-bit words, then cut
// nine decimal digits at a time while it needs more than 64 bits.  What is
// left is at least 2^64 / 10^9 > 10^10, so no digit of D1..D8 is lost, and
// cutting in steps cuts the same as cutting at once.  Gives B cut and the
// power of ten s that goes with it.
int cut_to_64_bits(std::uint32_t m, int e, std::uint64_t& cut) {
    // B < 2^(24 + 149 log2 5) < 2^371: twelve words, little-endian.
    constexpr int kWords = 12;
    std::uint32_t w[kWords] = {};
    int n; // words in use, the top one non-zero
    int s = 0;
    if (e >= 0) {
        const std::uint64_t shifted = std::uint64_t{m} << (e % 32);
        const int lo = e / 32;
        w[lo] = static_cast<std::uint32_t>(shifted);
        w[lo + 1] = static_cast<std::uint32_t>(shifted >> 32);
        n = w[lo + 1] != 0 ? lo + 2 : lo + 1;
    } else {
        // m * 5^17 < 2^64 to start with, then 5^13 < 2^32 at a time.
        const std::uint64_t start = m * kPow5[17];
        w[0] = static_cast<std::uint32_t>(start);
        w[1] = static_cast<std::uint32_t>(start >> 32);
        n = 2;
        for (int q = -e - 17; q > 0;) {
            const int step = q < 13 ? q : 13;
            q -= step;
            std::uint64_t carry = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t t = w[i] * kPow5[step] + carry;
                w[i] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            if (carry != 0) w[n++] = static_cast<std::uint32_t>(carry);
        }
        s = e;
    }
    while (n > 2) {
        std::uint64_t rem = 0;
        for (int i = n - 1; i >= 0; --i) {
            const std::uint64_t t = rem << 32 | w[i];
            w[i] = static_cast<std::uint32_t>(t / 1000000000u);
            rem = t % 1000000000u;
        }
        if (w[n - 1] == 0) --n;
        s += 9;
    }
    cut = std::uint64_t{w[1]} << 32 | w[0];
    return s;
}

} // namespace

DigitString digits_of(float x) {
    DigitString ds;
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint32_t field = bits >> 23 & 0xffu;
    std::uint32_t m = bits & 0x7fffffu;
    if (field == 0 && m == 0) {
        std::memset(ds.d, '0', sizeof ds.d);
        ds.a = 0;
        return ds;
    }
    // |x| = m * 2^e exactly, m < 2^24.
    int e = -149;
    if (field != 0) {
        m |= 0x800000u;
        e = static_cast<int>(field) - 150;
    }

    // |x| = B * 10^s with an integer B: B = m * 2^e and s = 0 for e >= 0,
    // else B = m * 5^-e and s = e.  v holds B when it fits in 64 bits, else B
    // cut to ten or more leading digits, with s raised to match.
    std::uint64_t v;
    int s = 0;
    if (e >= 0 && e <= 40) {
        v = std::uint64_t{m} << e;
    } else if (e < 0 && -e <= 17) {
        v = m * kPow5[-e];
        s = e;
    } else {
        s = cut_to_64_bits(m, e, v);
    }

    // Exactly eight digits: cut the surplus, or append zeros to a shorter B.
    if (v >= kPow10[8]) {
        int k = 1;
        while (8 + k < 20 && v >= kPow10[8 + k]) ++k; // v < 2^64 < 10^20
        v /= kPow10[k];
        s += k;
    } else {
        int k = 0;
        while (v < kPow10[7 - k]) ++k;
        v *= kPow10[k];
        s -= k;
    }
    const std::uint32_t hi = static_cast<std::uint32_t>(v) / 10000u;
    const std::uint32_t lo = static_cast<std::uint32_t>(v) % 10000u;
    std::memcpy(ds.d, kPairs + 2 * (hi / 100u), 2);
    std::memcpy(ds.d + 2, kPairs + 2 * (hi % 100u), 2);
    std::memcpy(ds.d + 4, kPairs + 2 * (lo / 100u), 2);
    std::memcpy(ds.d + 6, kPairs + 2 * (lo % 100u), 2);
    ds.a = s + 8;
    return ds;
}

void round_digits(DigitString& ds, int k) {
    if (k + 1 <= 0) return;
    const int m = k + 1 < 8 ? k + 1 : 8;
    if (ds.d[m - 1] < '5') return;
    ds.d[m - 1] = '0';
    int i = m - 2;
    while (i >= 0 && ds.d[i] == '9') ds.d[i--] = '0';
    if (i >= 0) {
        ++ds.d[i];
    } else {
        // Carry out of D1: the string becomes 1 followed by zeros.
        std::memset(ds.d, '0', sizeof ds.d);
        ds.d[0] = '1';
        ++ds.a;
    }
}

void edit_fixed(std::string& out, float x, int w, int d) {
    if (edit_special(out, x, w)) return;
    DigitString ds = digits_of(x);
    round_digits(ds, ds.a + d);
    const int a = ds.a;
    const int k = a + d;
    const int s = (x < 0.0f) ? 1 : 0; // a negative zero is zero
    const int r = w - s - d - 1;      // room left of the decimal point

    if (a > 0) {
        if (r < a) return stars(out, w);
        out.append(static_cast<std::size_t>(r - a), ' ');
        if (s) out += '-';
        for (int i = 1; i <= a; ++i) out += digit(ds, i);
        out += '.';
        for (int i = a + 1; i <= a + d; ++i) out += digit(ds, i);
        return;
    }
    if (d == 0) {
        if (w < 2) return stars(out, w);
        out.append(static_cast<std::size_t>(w - 2), ' ');
        out += "0.";
        return;
    }
    if (k <= 0) { // shows as zero: never a minus sign
        if (r >= 1) {
            out.append(static_cast<std::size_t>(w - d - 2), ' ');
            out += '0';
        } else {
            if (w - d - 1 < 0) return stars(out, w);
            out.append(static_cast<std::size_t>(w - d - 1), ' ');
        }
        out += '.';
        out.append(static_cast<std::size_t>(d), '0');
        return;
    }
    if (r < 0) return stars(out, w);
    if (r > 0) {
        out.append(static_cast<std::size_t>(r - 1), ' ');
        if (s) out += '-';
        out += '0';
    } else if (s) {
        out += '-';
    }
    out += '.';
    out.append(static_cast<std::size_t>(-a), '0');
    for (int i = 1; i <= k; ++i) out += digit(ds, i);
}

void edit_exp(std::string& out, float x, int w, int d) {
    if (edit_special(out, x, w)) return;
    DigitString ds = digits_of(x);
    round_digits(ds, d);
    const int s = (x < 0.0f) ? 1 : 0;
    const int e = w - s - d - 2;
    if (e < 3) return stars(out, w);
    if (e > 3) {
        out.append(static_cast<std::size_t>(e - 4), ' ');
        if (s) out += '-';
        out += '0';
    } else if (s) {
        out += '-';
    }
    out += '.';
    for (int i = 1; i <= d; ++i) out += digit(ds, i);
    const int mag = ds.a < 0 ? -ds.a : ds.a;
    out += 'E';
    out += ds.a < 0 ? '-' : '+';
    out += static_cast<char>('0' + mag / 10 % 10);
    out += static_cast<char>('0' + mag % 10);
}

void edit_int(std::string& out, std::int32_t v, int w) {
    std::array<char, 16> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    const int len = static_cast<int>(res.ptr - buf.data());
    if (len > w) return stars(out, w);
    out.append(static_cast<std::size_t>(w - len), ' ');
    out.append(buf.data(), static_cast<std::size_t>(len));
}

void edit_chars(std::string& out, std::string_view s, int w) {
    if (w == 0) {
        out += s;
    } else if (static_cast<int>(s.size()) >= w) {
        out += s.substr(0, static_cast<std::size_t>(w));
    } else {
        out.append(static_cast<std::size_t>(w) - s.size(), ' ');
        out += s;
    }
}

} // namespace rio
