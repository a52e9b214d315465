#include "underwood.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using namespace multifrac;

// A column whose keys are component 1 (light, ALPHA 2) and component 2
// (heavy, ALPHA 1), so the root is sought in [1, 2].  The keys carry no feed
// and no distillate, so the residual is Q - 1 plus whatever a third
// component adds, and each test can set where it lies.
struct Column {
    std::int32_t NCOMP = 2;
    std::int32_t HK = 2;
    rio::Real Q = 1.0f;
    CompArray ALPHA{"ALPHA"};
    CompArray XF{"XF"};
    CompArray XD{"XD"};
    rio::Real THETA = -99.0f;
    rio::Real RMIN = -99.0f;

    Column() {
        ALPHA(1) = 2.0f;
        ALPHA(2) = 1.0f;
    }
    void run() { UNDERWOOD(NCOMP, Q, XF, XD, THETA, RMIN, ALPHA, HK); }
};

// A residual that stays positive moves only the upper end: the n-th midpoint
// is 1 + 2^-n, so THETA tells exactly how many passes were made.
TEST(Underwood, MakesExactlyTwentyMidpointsMovingTheUpperEnd) {
    Column c;
    c.Q = 2.0f; // residual +1 at every midpoint
    c.run();
    EXPECT_EQ(c.THETA, 1.0f + std::ldexp(1.0f, -20));
}

TEST(Underwood, MakesExactlyTwentyMidpointsMovingTheLowerEnd) {
    Column c;
    c.Q = 0.0f; // residual -1 at every midpoint
    c.run();
    EXPECT_EQ(c.THETA, 2.0f - std::ldexp(1.0f, -20));
}

// THETA is the last midpoint, not the middle of the final bracket, even when
// the bracket has stopped moving: here the keys are neighbouring floats.
TEST(Underwood, KeepsTheLastMidpointOfABracketThatNoLongerMoves) {
    Column c;
    c.ALPHA(1) = std::nextafter(1.0f, 2.0f);
    c.Q = 2.0f;
    c.run();
    // 0.5 * (1 + (1 + 2^-23)) is the tie 1 + 2^-24, which rounds to 1.
    EXPECT_EQ(c.THETA, 1.0f);
}

// A residual of exactly zero ends the search at that midpoint.  A third
// component of ALPHA 3.625 and feed fraction 1 gives the residual
// Q - 1 + 3.625 / (3.625 - THETA); with Q = -0.8125 it is exactly zero at
// THETA = 1.625, the third midpoint (1.5 negative, 1.75 positive).
TEST(Underwood, StopsAtAResidualOfExactlyZero) {
    Column c;
    c.NCOMP = 3;
    c.ALPHA(3) = 3.625f;
    c.XF(3) = 1.0f;
    c.XD(3) = 1.0f;
    c.Q = -0.8125f;
    c.run();
    EXPECT_EQ(c.THETA, 1.625f);
    // RMIN = -1 + 3.625 / 2 with the keys contributing zero.
    EXPECT_EQ(c.RMIN, 0.8125f);
}

TEST(Underwood, StopsAtTheFirstMidpointWhenItsResidualIsZero) {
    Column c;
    c.Q = 1.0f; // residual 0 at once
    c.run();
    EXPECT_EQ(c.THETA, 1.5f);
}

// A residual that is not a number moves neither end, so every pass repeats
// the first midpoint.
TEST(Underwood, ANaNResidualLeavesTheBracketWhereItIs) {
    Column c;
    c.XF(1) = std::numeric_limits<float>::quiet_NaN();
    c.Q = 2.0f;
    c.run();
    EXPECT_EQ(c.THETA, 1.5f);
    EXPECT_EQ(c.RMIN, -1.0f); // the distillate fractions are all zero
}

// The minimum reflux sums ALPHA * XD / (ALPHA - THETA) over the components,
// from -1, in 32-bit steps.
TEST(Underwood, MinimumRefluxFromTheDistillate) {
    Column c;
    c.Q = 1.0f; // THETA = 1.5
    c.XD(1) = 0.75f;
    c.XD(2) = 0.25f;
    c.run();
    // -1 + (2 * 0.75) / 0.5 + (1 * 0.25) / -0.5 = -1 + 3 - 0.5
    EXPECT_EQ(c.RMIN, 1.5f);
}

// Two NaNs of opposite sign give the left one as the formulas are written:
// the light key's volatility in the midpoint 0.5 * (AHIGH + ALOW), the sum so
// far in RMIN + ALPHA * XD / (ALPHA - THETA).  Here the light key's terms are
// -NaN and the heavy key's +NaN, so both results are -NaN.
TEST(Underwood, TwoNaNsGiveTheLeftOperandsNaN) {
    Column c;
    c.ALPHA(1) = -std::numeric_limits<float>::quiet_NaN();
    c.ALPHA(2) = std::numeric_limits<float>::quiet_NaN();
    c.run();
    EXPECT_TRUE(std::isnan(static_cast<float>(c.THETA)) &&
                std::signbit(static_cast<float>(c.THETA)));
    EXPECT_TRUE(std::isnan(static_cast<float>(c.RMIN)) && std::signbit(static_cast<float>(c.RMIN)));
}

TEST(Underwood, NoComponentsGivesMinusOne) {
    Column c;
    c.NCOMP = 0;
    c.Q = 2.0f;
    c.run();
    EXPECT_EQ(c.RMIN, -1.0f);
    EXPECT_EQ(c.THETA, 1.0f + std::ldexp(1.0f, -20));
}

} // namespace
