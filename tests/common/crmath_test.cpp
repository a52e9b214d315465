#include "math/crmath.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The power's last resort rounds a double-double hi + lo to the nearest
// float.  Where hi lies exactly halfway between two floats, lo alone decides:
// above the midpoint, below it, or on it (ties to even).
TEST(Crmath, LastResortRoundsByTheLowPartAtAMidpoint) {
    const float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        double hi, lo;
        float want;
    };
    const Case cases[] = {
        // Between 1 and 1 + 2^-23, the even one below.
        {1.0 + 0x1p-24, 0x1p-80, 1.0f + 0x1p-23f},
        {1.0 + 0x1p-24, -0x1p-80, 1.0f},
        {1.0 + 0x1p-24, 0.0, 1.0f},
        // Between 1 + 2^-23 and 1 + 2^-22, the even one above.
        {1.0 + 0x3p-24, 0x1p-80, 1.0f + 0x1p-22f},
        {1.0 + 0x3p-24, -0x1p-80, 1.0f + 0x1p-23f},
        {1.0 + 0x3p-24, 0.0, 1.0f + 0x1p-22f},
        // 2^-150, between zero and the least subnormal.
        {0x1p-150, 0x1p-200, 0x1p-149f},
        {0x1p-150, -0x1p-200, 0.0f},
        {0x1p-150, 0.0, 0.0f},
        // Between the largest float and 2^128, where rounding gives infinity.
        {0x1p128 - 0x1p103, -0x1p60, 0x1.fffffep127f},
        {0x1p128 - 0x1p103, 0x1p60, kInf},
        {0x1p128 - 0x1p103, 0.0, kInf},
        // A negative value, by symmetry.
        {-(1.0 + 0x1p-24), -0x1p-80, -(1.0f + 0x1p-23f)},
        // Off a midpoint, hi decides and lo cannot carry it across.
        {1.0 + 0x1p-24 - 0x1p-52, 0x1p-54, 1.0f},
        {1.0 + 0x1p-24 + 0x1p-52, -0x1p-54, 1.0f + 0x1p-23f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rio::crmath::detail::nearest(c.hi, c.lo), c.want)
            << std::hexfloat << c.hi << " + " << c.lo;
}

} // namespace
