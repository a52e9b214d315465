#include "reader.hpp"
#include "real.hpp"
#include "writer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    const Real a = opaque(0.1f), b = opaque(0.2f);
    EXPECT_EQ(static_cast<float>(a + b), opaque(0.1f) + opaque(0.2f));
    EXPECT_EQ(static_cast<float>(a - b), opaque(0.1f) - opaque(0.2f));
    EXPECT_EQ(static_cast<float>(a * b), opaque(0.1f) * opaque(0.2f));
    EXPECT_EQ(static_cast<float>(a / b), opaque(0.1f) / opaque(0.2f));
    EXPECT_EQ(static_cast<float>(1.0f + a), opaque(1.0f) + opaque(0.1f));
    EXPECT_EQ(static_cast<float>(a * 3.0f), opaque(0.1f) * opaque(3.0f));
    Real s = 0.0f;
    s += a;
    s *= b;
    EXPECT_EQ(static_cast<float>(s), (0.0f + opaque(0.1f)) * opaque(0.2f));
    EXPECT_EQ(static_cast<float>(-a), -0.1f);
    EXPECT_TRUE(a < b && b >= a && a == 0.1f);
}

TEST(Real, TwoNaNsGiveTheLeftOne) {
    const Real plus = opaque(kNaN);
    const Real minus = opaque(-kNaN);
    for (int swap = 0; swap < 2; ++swap) {
        const Real l = swap ? minus : plus;
        const Real r = swap ? plus : minus;
        const bool left_negative = swap != 0;
        for (const Real x : {l + r, l - r, l * r, l / r}) {
            EXPECT_TRUE(std::isnan(static_cast<float>(x)));
            EXPECT_EQ(std::signbit(static_cast<float>(x)), left_negative);
        }
    }
    // One NaN operand: that NaN, on either side.
    const Real one = opaque(1.0f);
    EXPECT_TRUE(positive_nan(one + plus));
    EXPECT_TRUE(positive_nan(plus * one));
    EXPECT_TRUE(negative_nan(one - minus));
    EXPECT_TRUE(negative_nan(minus * one));
    // An invalid operation gives the NaN with its sign bit set.
    const Real zero = opaque(0.0f);
    EXPECT_TRUE(negative_nan(zero / zero));
    const Real inf = opaque(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(negative_nan(inf - inf));
}

TEST(Real, IsReadAndWrittenAsAFloat) {
    rio::LineSource src("2.5\n");
    Real x;
    rio::ListRead rd(src);
    rd(x);
    EXPECT_EQ(rd.end(), 0);
    EXPECT_EQ(static_cast<float>(x), 2.5f);
    constexpr rio::Format f{"(F5.2)"};
    const rio::Value values[] = {x};
    EXPECT_EQ(rio::format_write(f, values, "\n"), " 2.50\n");
}

} // namespace
