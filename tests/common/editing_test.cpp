#include "rio/editing.hpp"
#include "rio/format.hpp"
#include "rio/real.hpp"
#include "rio/writer.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

std::string F(float x, int w, int d) {
    std::string s;
    rio::edit_fixed(s, x, w, d);
    return s;
}
std::string E(float x, int w, int d) {
    std::string s;
    rio::edit_exp(s, x, w, d);
    return s;
}
std::string I(std::int32_t v, int w) {
    std::string s;
    rio::edit_int(s, v, w);
    return s;
}

float zero_over_zero() {
    volatile float z = 0.0f;
    const rio::Real zero = z;
    return zero / zero;
}

TEST(Editing, DigitStringIsCutNotRounded) {
    const rio::DigitString a = rio::digits_of(0.125f);
    EXPECT_EQ(std::string(a.d, 8), "12500000");
    EXPECT_EQ(a.a, 0);
    const rio::DigitString b = rio::digits_of(1234.5678f); // 1234.5677490234375
    EXPECT_EQ(std::string(b.d, 8), "12345677");
    EXPECT_EQ(b.a, 4);
    const rio::DigitString z = rio::digits_of(-0.0f);
    EXPECT_EQ(std::string(z.d, 8), "00000000");
    EXPECT_EQ(z.a, 0);
}

// Bit patterns whose digit strings are hard to get right.  The expected
// strings are the first eight digits of the exact value m * 2^e written out
// by Python's decimal module (precision 200), independently of digits_of.
struct DigitCase {
    std::uint32_t bits;
    const char* digits;
    int a;
};

TEST(Editing, DigitStringOfHardValues) {
    const DigitCase cases[] = {
        // Both ends of the range: subnormals, the smallest normal, the top
        // power of two and the largest float.
        {0x00000001, "14012984", -44}, // 2^-149
        {0x007fffff, "11754942", -37}, // the largest subnormal
        {0x00800000, "11754943", -37}, // 2^-126
        {0x7f000000, "17014118", 39},  // 2^127
        {0x7f7fffff, "34028234", 39},  // (2^24 - 1) 2^104
        // Fewer than eight digits, zeros appended; exact powers of ten.
        {0x3e000000, "12500000", 0},  // 0.125
        {0x3f800000, "10000000", 1},  // 1
        {0x41200000, "10000000", 2},  // 10
        {0x501502f9, "10000000", 11}, // 1e10
        // Just below a power of ten: the exponent must not move up.
        {0x3f7fffff, "99999994", 0}, // 0.99999994039...
        {0x411fffff, "99999990", 1}, // 9.99999904632...
        {0x3dcccccd, "10000000", 0}, // 0.100000001490...
        // Eight digits and more as integers; around 2^24 and 2^64.
        {0x4b7fffff, "16777215", 8},  // 2^24 - 1
        {0x4b800000, "16777216", 8},  // 2^24
        {0x42800000, "64000000", 2},  // 64
        {0x42ffffff, "12799999", 3},  // 127.999992370...
        {0x5f7fffff, "18446742", 20}, // (2^24 - 1) 2^40, just below 2^64
        {0x5f800000, "18446744", 20}, // 2^64
        // Long runs of 9s or 0s after the eighth digit: the cut keeps D8.
        {0x034007f9, "56432880", -36}, // 5643288099999999862...e-37
        {0x372fc14f, "10475820", -4},  // 1047582099999999962...e-5
        {0x62cde861, "18991635", 22},  // 1899163599999999914...e+21
        {0x06f79a70, "93137999", -34}, // 9313799900000000009...e-35
        {0x1040247d, "37893433", -28}, // 3789343300000000059...e-29
        {0x308fb689, "10456499", -8},  // 1045649900000000079...e-9
        {0x5f1fd92d, "11518287", 20},  // 11518287000000004096
        {0x70a70c00, "41358803", 30},  // 4135880300000000016...e+29
    };
    for (const DigitCase& c : cases) {
        for (const float x : {std::bit_cast<float>(c.bits), -std::bit_cast<float>(c.bits)}) {
            const rio::DigitString ds = rio::digits_of(x);
            EXPECT_EQ(std::string(ds.d, 8), c.digits) << std::hex << c.bits;
            EXPECT_EQ(ds.a, c.a) << std::hex << c.bits;
        }
    }
}

struct RealCase {
    float value;
    char kind;
    int w, d;
    const char* field;
};

class RealField : public ::testing::TestWithParam<RealCase> {};

TEST_P(RealField, Edits) {
    const RealCase& c = GetParam();
    EXPECT_EQ(c.kind == 'F' ? F(c.value, c.w, c.d) : E(c.value, c.w, c.d), c.field)
        << c.kind << c.w << "." << c.d << " of " << c.value;
}

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Table, RealField,
    ::testing::Values(
        RealCase{0.125f, 'F', 5, 2, " 0.13"}, RealCase{2.675f, 'F', 5, 2, " 2.67"},
        RealCase{0.5f, 'F', 9, 4, "   0.5000"}, RealCase{-0.5f, 'F', 5, 3, "-.500"},
        RealCase{-12.5f, 'F', 9, 4, " -12.5000"}, RealCase{1234.5678f, 'F', 9, 4, "1234.5680"},
        RealCase{1234.5674f, 'F', 9, 4, "1234.5673"},
        RealCase{12345678.9f, 'F', 12, 1, "  12345680.0"},
        RealCase{99.99999f, 'F', 9, 4, " 100.0000"}, RealCase{123456.0f, 'F', 9, 4, "*********"},
        RealCase{-0.00001f, 'F', 9, 4, "   0.0000"}, RealCase{-0.3f, 'F', 8, 0, "      0."},
        RealCase{0.5f, 'F', 8, 0, "      1."}, RealCase{0.00006f, 'F', 9, 4, "   0.0001"},
        RealCase{12345.6f, 'E', 14, 6, "  0.123456E+05"},
        RealCase{-0.5f, 'E', 14, 6, " -0.500000E+00"}, RealCase{0.0f, 'E', 14, 6, "  0.000000E+00"},
        RealCase{1.0e-10f, 'E', 14, 6, "  0.100000E-09"}, RealCase{kInf, 'F', 9, 4, "      INF"},
        RealCase{-kInf, 'F', 9, 4, "     -INF"}, RealCase{kNaN, 'F', 8, 4, "     NaN"},
        RealCase{-kNaN, 'E', 14, 6, "          -NaN"}, RealCase{kInf, 'F', 3, 1, "INF"},
        RealCase{-kInf, 'F', 3, 1, "***"},
        // Zero and negative zero never show a minus sign.
        RealCase{-0.0f, 'F', 9, 4, "   0.0000"}, RealCase{-0.0f, 'E', 14, 6, "  0.000000E+00"},
        RealCase{-0.0f, 'F', 8, 0, "      0."},
        // No room for the leading zero: the field starts at the point.
        RealCase{0.5f, 'F', 5, 4, ".5000"}, RealCase{-0.5f, 'F', 5, 4, "*****"},
        RealCase{0.00001f, 'F', 5, 4, ".0000"},
        // A carry out of the first digit raises the exponent.
        RealCase{9.99999f, 'F', 9, 4, "  10.0000"},
        RealCase{0.9999999f, 'E', 14, 6, "  0.100000E+01"},
        RealCase{-9999.99999f, 'F', 9, 4, "*********"},
        RealCase{9999.99999f, 'F', 9, 4, "*********"},
        // Eight or more significant digits: the eighth is kept or zeroed with a carry.
        RealCase{16777215.0f, 'F', 12, 2, " 16777220.00"},
        RealCase{16777214.0f, 'F', 12, 2, " 16777214.00"},
        RealCase{1.0e20f, 'F', 12, 0, "************"},
        RealCase{3.4028235e38f, 'E', 14, 6, "  0.340282E+39"},
        RealCase{1.0e-45f, 'E', 14, 6, "  0.140130E-44"}, RealCase{-1.5f, 'E', 9, 3, "-.150E+01"},
        RealCase{1.5f, 'E', 8, 6, "********"}));

TEST(Editing, NaNFromAnInvalidOperationPrintsWithItsSign) {
    EXPECT_EQ(F(zero_over_zero(), 8, 4), "    -NaN");
}

TEST(Editing, IntegerFields) {
    EXPECT_EQ(I(5, 2), " 5");
    EXPECT_EQ(I(123, 2), "**");
    EXPECT_EQ(I(-5, 2), "-5");
    EXPECT_EQ(I(-10, 2), "**");
    EXPECT_EQ(I(0, 2), " 0");
    EXPECT_EQ(I(std::numeric_limits<std::int32_t>::min(), 11), "-2147483648");
}

TEST(Editing, TextFields) {
    std::string s;
    rio::edit_chars(s, "BUBBLE    ", 6);
    EXPECT_EQ(s, "BUBBLE");
    s.clear();
    rio::edit_chars(s, "DEW", 6);
    EXPECT_EQ(s, "   DEW");
    s.clear();
    rio::edit_chars(s, "REL  ", 0);
    EXPECT_EQ(s, "REL  ");
}

} // namespace
