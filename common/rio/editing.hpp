// Editing of one value into the characters of its field.
//
// A real field is built from the first eight significant decimal digits of the
// exact binary value, cut (not rounded), then rounded half up on that digit
// string to the digits the field shows.  When a field shows eight or more
// significant digits the eighth digit is kept below 5 and becomes 0 with a
// carry into the seventh otherwise.  A value that shows as zero has no minus
// sign; infinities and not-a-number values print as INF and NaN, with a minus
// sign when the sign bit is set.  A value that does not fit fills its field
// with asterisks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rio {

// D1..D8 of |x| and the exponent a with |x| = 0.D1D2...D8 x 10^a.  Zero gives
// eight zeros and a = 0.
struct DigitString {
    char d[8]; // '0'..'9'
    int a = 0;
};

DigitString digits_of(float x);

// Rounds to k significant digits on the cut digit string (k + 1 <= 0: no change).
void round_digits(DigitString& ds, int k);

void edit_fixed(std::string& out, float x, int w, int d);     // Fw.d
void edit_exp(std::string& out, float x, int w, int d);       // Ew.d
void edit_int(std::string& out, std::int32_t v, int w);       // Iw
void edit_chars(std::string& out, std::string_view s, int w); // A (w = 0) and Aw

} // namespace rio
