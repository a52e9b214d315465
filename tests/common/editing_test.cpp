#include "editing.hpp"
#include "format.hpp"
#include "writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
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
    return z / z;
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
