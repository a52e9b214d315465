#include "mathlib.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using rio::ALOG;
using rio::EXP;
using rio::POWER;
using rio::SQRT;

const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

bool nan_with_sign(float x, bool sign) {
    return std::isnan(x) && std::signbit(x) == sign;
}

TEST(Mathlib, LogarithmSpecialValues) {
    EXPECT_EQ(ALOG(0.0f), -kInf);
    EXPECT_TRUE(nan_with_sign(ALOG(-1.0f), true));
    EXPECT_TRUE(nan_with_sign(ALOG(-kInf), true));
    EXPECT_TRUE(std::isnan(ALOG(kNaN)));
    EXPECT_EQ(ALOG(1.0f), 0.0f);
    EXPECT_EQ(ALOG(kInf), kInf);
    // ln 2 to the nearest float, found apart from the C library.
    EXPECT_EQ(ALOG(2.0f), 0x1.62e430p-1f);
}

TEST(Mathlib, ExponentialUnderflowsToZeroBelowTheLimit) {
    EXPECT_EQ(EXP(-87.9692f), 0.0f);
    EXPECT_EQ(EXP(-1000.0f), 0.0f);
    EXPECT_EQ(EXP(-kInf), 0.0f);
    // The float nearest -87.9691 is -87.9691009521484375, below the limit;
    // the next float up, -87.96909332275390625, is above it.
    EXPECT_EQ(EXP(-87.9691f), 0.0f);
    const float above = std::nextafter(-87.9691f, 0.0f);
    EXPECT_EQ(above, -87.96909332275390625f);
    EXPECT_GT(EXP(above), 0.0f);
    // e to that power, to the nearest float: a subnormal.
    EXPECT_EQ(EXP(above), 0x1.0ffe30p-127f);
    EXPECT_EQ(EXP(0.0f), 1.0f);
    EXPECT_EQ(EXP(100.0f), kInf);
    EXPECT_TRUE(std::isnan(EXP(kNaN)));
}

TEST(Mathlib, PowerRulesInTheirOrder) {
    // 1.0 for a zero or NaN exponent, whatever the base.
    EXPECT_EQ(POWER(kNaN, 0.0f), 1.0f);
    EXPECT_EQ(POWER(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(POWER(-3.0f, kNaN), 1.0f);
    // The base itself when it is 1.0 or NaN.
    EXPECT_EQ(POWER(1.0f, kInf), 1.0f);
    EXPECT_TRUE(nan_with_sign(POWER(-kNaN, 0.5f), true));
    // Integral exponents: integer powers, negative bases allowed.
    EXPECT_EQ(POWER(-2.0f, 3.0f), -8.0f);
    EXPECT_EQ(POWER(-2.0f, 2.0f), 4.0f);
    EXPECT_EQ(POWER(2.0f, -2.0f), 0.25f);
    EXPECT_EQ(POWER(10.0f, 2.0f), 100.0f);
    EXPECT_EQ(POWER(0.0f, -2.0f), kInf);
    EXPECT_EQ(POWER(0.0f, 3.0f), 0.0f);
    EXPECT_EQ(POWER(-0.0f, -3.0f), -kInf);
    // To within the last bit: 10^-2 is the float nearest 0.01, not the
    // product of rounded reciprocals.
    EXPECT_EQ(POWER(10.0f, -2.0f), 0.01f);
    EXPECT_EQ(POWER(-3.0f, 1e20f), kInf);
    // A zero base with a fractional exponent.
    EXPECT_EQ(POWER(0.0f, 0.5f), 0.0f);
    EXPECT_EQ(POWER(0.0f, -0.5f), kInf);
    // A negative base with a fractional exponent: NaN with its sign bit clear.
    EXPECT_TRUE(nan_with_sign(POWER(-2.0f, 0.5f), false));
    EXPECT_TRUE(nan_with_sign(POWER(-kInf, 0.1f), false));
    // Otherwise x^y, to the nearest float (found apart from the C library).
    EXPECT_EQ(POWER(2.0f, 0.5f), 0x1.6a09e6p+0f);
    EXPECT_EQ(POWER(10.0f, -1.6678f), 0x1.60100cp-6f);
}

TEST(Mathlib, SquareRoot) {
    EXPECT_EQ(SQRT(4.0f), 2.0f);
    EXPECT_TRUE(nan_with_sign(SQRT(-1.0f), true));
    EXPECT_EQ(SQRT(kInf), kInf);
    EXPECT_TRUE(std::signbit(SQRT(-0.0f)));
}

// A NaN argument comes back with its own sign, and every NaN the functions
// make has the sign their rules give, whatever the processor's default NaN.
TEST(Mathlib, NaNsOfBothSigns) {
    for (const bool sign : {false, true}) {
        const float nan = sign ? -kNaN : kNaN;
        SCOPED_TRACE(sign ? "-NaN" : "NaN");
        EXPECT_TRUE(nan_with_sign(ALOG(nan), sign));
        EXPECT_TRUE(nan_with_sign(EXP(nan), sign));
        EXPECT_TRUE(nan_with_sign(SQRT(nan), sign));
        for (const float y : {2.0f, -2.0f, 0.5f, -0.5f, kInf})
            EXPECT_TRUE(nan_with_sign(POWER(nan, y), sign)) << y;
        for (const float x : {2.0f, -2.0f, 0.0f, kInf}) EXPECT_EQ(POWER(x, nan), 1.0f) << x;
    }
    for (const float x : {-1.0f, -kInf, -0x1p-149f}) {
        EXPECT_TRUE(nan_with_sign(ALOG(x), true)) << x;
        EXPECT_TRUE(nan_with_sign(SQRT(x), true)) << x;
        EXPECT_TRUE(nan_with_sign(POWER(x, 0.5f), false)) << x;
        EXPECT_TRUE(nan_with_sign(POWER(x, -1.5f), false)) << x;
    }
}

} // namespace
