/*
 * Writes numbers and text into fixed-width output fields. digits_of takes a float's first eight
 * decimal digits, truncated, with the exponent a that makes the value 0.D1D2...D8 times 10^a;
 * round_digits rounds that string half up; edit_fixed and edit_exp lay it out as d.ddd or
 * 0.dddE+XX. The numeric editors append exactly w characters, asterisks when the value does not
 * fit, and leave INF and NaN to edit_special.
 */
#include "editing.hpp"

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
    // The sign takes a column: a width-3 field shows NaN, but -INF turns into three asterisks.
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

} // namespace

DigitString digits_of(float x) {
    DigitString ds;
    std::memset(ds.d, '0', sizeof ds.d);
    ds.a = 0;
    const float mag = std::fabs(x);
    // Zero keeps all-'0' digits and a = 0, so the editors print it as 0.000 or 0.0000E+00.
    if (mag == 0.0f) return ds;
    // A float widened to double is exact, and 120 significant digits hold the
    // whole decimal expansion of every float, so to_chars does no rounding here.
    std::array<char, 160> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<double>(mag),
                                   std::chars_format::scientific, 120);
    // "d.ddd...e+XX"
    const char* p = buf.data();
    int n = 0;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p == '.') continue;
        if (n < 8) ds.d[n++] = *p;
    }
    int e10 = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, e10);
    // Scientific form has one digit before the point, so 1.234e+02 (123.4) gives a = 3.
    ds.a = e10 + 1;
    return ds;
}

void round_digits(DigitString& ds, int k) {
    if (k + 1 <= 0) return;
    const int m = k + 1 < 8 ? k + 1 : 8;
    // k is the number of digits kept, and digit k+1 decides. For 0.6 kept to no digits (k = 0), D1
    // = 6 rounds up and carries out, giving 1000... with a = 1.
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
    // Rounding to d decimals keeps a + d digits and may raise a by one on a carry, so a and k are
    // read only after it.
    round_digits(ds, ds.a + d);
    const int a = ds.a;
    const int k = a + d;
    const int s = (x < 0.0f) ? 1 : 0; // a negative zero is zero
    const int r = w - s - d - 1;      // room left of the decimal point

    // Example: F10.3 of 12.3456 gives a = 2, the digits round to 12346, and r = 6, so four blanks
    // then 12.346.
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
    // The leading zero is optional and shows only when a column is left for it: F4.3 of 0.5 gives
    // .500, while r < 0 leaves no room even for the sign and point.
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
    // w = sign + optional 0 + point + d digits + four for E+XX, so e = 3 leaves no room for the
    // leading zero. Example: E12.4 of 123.4 gives e = 6, so two blanks then 0.1234E+03.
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
    // len counts a minus sign, so I3 of -100 fills with asterisks.
    if (len > w) return stars(out, w);
    out.append(static_cast<std::size_t>(w - len), ' ');
    out.append(buf.data(), static_cast<std::size_t>(len));
}

void edit_chars(std::string& out, std::string_view s, int w) {
    // Width zero takes the whole text; a longer text keeps its leftmost w characters.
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
