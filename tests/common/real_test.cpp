#include "rio/reader.hpp"
#include "rio/real.hpp"
#include "rio/writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using rio::Real;

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Opaque to the optimiser, so that every operation happens at run time.
float opaque(float x) {
    volatile float v = x;
    return v;
}

bool negative_nan(float x) {
    return std::isnan(x) && std::signbit(x);
}
bool positive_nan(float x) {
    return std::isnan(x) && !std::signbit(x);
}

TEST(Real, ArithmeticIsThatOfFloat) {
    // Each expected value is the float nearest the exact result of the
    // operation on the two floats, found apart from this code.
    const Real a = opaque(0.1f), b = opaque(0.2f);
    EXPECT_EQ(static_cast<float>(a + b), 0x1.333334p-2f);
    EXPECT_EQ(static_cast<float>(a - b), -0x1.99999ap-4f);
    EXPECT_EQ(static_cast<float>(a * b), 0x1.47ae16p-6f);
    EXPECT_EQ(static_cast<float>(a / b), 0.5f);
    EXPECT_EQ(static_cast<float>(1.0f + a), 0x1.19999ap+0f);
    EXPECT_EQ(static_cast<float>(a * 3.0f), 0x1.333334p-2f);
    Real s = 0.0f;
    s += a;
    s *= b;
    EXPECT_EQ(static_cast<float>(s), 0x1.47ae16p-6f);
    EXPECT_EQ(static_cast<float>(-a), -0.1f);
    EXPECT_TRUE(a < b && b >= a && a == 0.1f);
}

// What a result must be.
enum class Want { PlusNaN, MinusNaN };

struct NaNCase {
    char op;
    float a, b;
    Want want;
};

std::ostream& operator<<(std::ostream& os, const NaNCase& c) {
    return os << c.a << ' ' << c.op << ' ' << c.b;
}

// Every way the operations meet a NaN: two NaN operands give the left one,
// one NaN operand gives that one whichever side it stands on, and an invalid
// operation on two numbers gives the NaN with its sign bit set.  The
// processor is left no choice in any of them.
const float kInf = std::numeric_limits<float>::infinity();
const NaNCase kNaNCases[] = {
    // two NaNs
    {'+', kNaN, -kNaN, Want::PlusNaN},
    {'+', -kNaN, kNaN, Want::MinusNaN},
    {'-', kNaN, -kNaN, Want::PlusNaN},
    {'-', -kNaN, kNaN, Want::MinusNaN},
    {'*', kNaN, -kNaN, Want::PlusNaN},
    {'*', -kNaN, kNaN, Want::MinusNaN},
    {'/', kNaN, -kNaN, Want::PlusNaN},
    {'/', -kNaN, kNaN, Want::MinusNaN},
    {'+', -kNaN, -kNaN, Want::MinusNaN},
    {'*', kNaN, kNaN, Want::PlusNaN},
    // one NaN, on the left and on the right, with numbers of both signs
    {'+', kNaN, 1.0f, Want::PlusNaN},
    {'+', -2.0f, -kNaN, Want::MinusNaN},
    {'+', -kNaN, 3.0f, Want::MinusNaN},
    {'+', 1.0f, kNaN, Want::PlusNaN},
    {'-', -kNaN, -1.0f, Want::MinusNaN},
    {'-', 1.0f, -kNaN, Want::MinusNaN},
    {'-', kNaN, kInf, Want::PlusNaN},
    {'-', -kInf, kNaN, Want::PlusNaN},
    {'*', -kNaN, 0.0f, Want::MinusNaN},
    {'*', 0.0f, kNaN, Want::PlusNaN},
    {'*', kNaN, -5.0f, Want::PlusNaN},
    {'*', kInf, -kNaN, Want::MinusNaN},
    {'/', -kNaN, 0.0f, Want::MinusNaN},
    {'/', 0.0f, -kNaN, Want::MinusNaN},
    {'/', kNaN, -kInf, Want::PlusNaN},
    {'/', -1.0f, kNaN, Want::PlusNaN},
    // invalid operations on two numbers
    {'+', kInf, -kInf, Want::MinusNaN},
    {'+', -kInf, kInf, Want::MinusNaN},
    {'-', kInf, kInf, Want::MinusNaN},
    {'-', -kInf, -kInf, Want::MinusNaN},
    {'*', 0.0f, kInf, Want::MinusNaN},
    {'*', -kInf, -0.0f, Want::MinusNaN},
    {'/', 0.0f, 0.0f, Want::MinusNaN},
    {'/', -0.0f, 0.0f, Want::MinusNaN},
    {'/', kInf, -kInf, Want::MinusNaN},
    {'/', -kInf, -kInf, Want::MinusNaN},
};

bool is(Want want, float x) {
    return want == Want::MinusNaN ? negative_nan(x) : positive_nan(x);
}

// The operation with both operands Real, with a plain float on either side,
// and in its compound form.
std::vector<float> every_form(char op, float x, float y) {
    const Real a = opaque(x), b = opaque(y);
    const float fa = opaque(x), fb = opaque(y);
    Real compound = a;
    switch (op) {
    case '+':
        compound += b;
        return {a + b, fa + b, a + fb, compound};
    case '-':
        compound -= b;
        return {a - b, fa - b, a - fb, compound};
    case '*':
        compound *= b;
        return {a * b, fa * b, a * fb, compound};
    default:
        compound /= b;
        return {a / b, fa / b, a / fb, compound};
    }
}

class RealNaN : public ::testing::TestWithParam<NaNCase> {};

TEST_P(RealNaN, IsChosenByTheRules) {
    const NaNCase& c = GetParam();
    for (const float r : every_form(c.op, c.a, c.b)) EXPECT_TRUE(is(c.want, r)) << r;
}

INSTANTIATE_TEST_SUITE_P(Table, RealNaN, ::testing::ValuesIn(kNaNCases));

TEST(Real, IsReadAndWrittenAsAFloat) {
    rio::LineSource src("2.5\n");
    Real x;
    rio::ListRead rd(src);
    rd(x);
    EXPECT_EQ(rd.end(), 0);
    EXPECT_EQ(static_cast<float>(x), 2.5f);
    constexpr rio::Format f{"(F5.2)"};
    const rio::Value values[] = {x};
    EXPECT_EQ(rio::format_write(f, values), " 2.50\n");
}

} // namespace
