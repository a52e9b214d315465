#include "sort.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace multifrac;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

struct SortCase {
    const char* name;
    std::vector<float> keys;      // X before the sort
    std::vector<float> want_keys; // X after
    std::vector<float> want_tags; // Y after; Y starts as 1, 2, 3, ... to follow each entry
};

void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// Equal, or both not a number: a NaN key must be found where it belongs.
bool same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

class SortTable : public testing::TestWithParam<SortCase> {};

TEST_P(SortTable, OrdersKeysAndCarriesTheirEntries) {
    const SortCase& c = GetParam();
    CompArray X{"X"};
    CompArray Y{"Y"};
    const auto n = static_cast<std::int32_t>(c.keys.size());
    for (std::int32_t i = 1; i <= n; ++i) {
        X(i) = c.keys[static_cast<std::size_t>(i - 1)];
        Y(i) = static_cast<float>(i);
    }
    // Entries beyond N must be left alone.
    if (n < MAXCOMP) {
        X(MAXCOMP) = -7.0f;
        Y(MAXCOMP) = -7.0f;
    }
    SORT(X, Y, n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        EXPECT_TRUE(same(X(i), c.want_keys[at])) << "key " << i << " is " << X(i);
        EXPECT_EQ(Y(i), c.want_tags[at]) << "entry " << i;
    }
    if (n < MAXCOMP) {
        EXPECT_EQ(X(MAXCOMP), -7.0f);
        EXPECT_EQ(Y(MAXCOMP), -7.0f);
    }
}

// The exchange order: for I = 1..N-1, for J = I+1..N, exchange when X(I) < X(J)
// or either is not a number.
INSTANTIATE_TEST_SUITE_P(
    Sort, SortTable,
    testing::Values(
        SortCase{"ascending", {0.5f, 1.5f, 2.5f, 4.0f}, {4.0f, 2.5f, 1.5f, 0.5f}, {4, 3, 2, 1}},
        SortCase{"already_descending", {4.0f, 2.0f, 1.0f}, {4.0f, 2.0f, 1.0f}, {1, 2, 3}},
        // Equal keys are never exchanged with each other, yet both are moved by
        // a third: a, b, c with keys 1, 1, 2 end as c, b, a.
        SortCase{
            "equal_keys_reversed_by_a_third", {1.0f, 1.0f, 2.0f}, {2.0f, 1.0f, 1.0f}, {3, 2, 1}},
        SortCase{"equal_keys_alone_stay", {3.0f, 3.0f, 3.0f}, {3.0f, 3.0f, 3.0f}, {1, 2, 3}},
        // A NaN key is exchanged with every entry it meets: 3, NaN, 1, 2 end as
        // 2, 1, NaN, 3.
        SortCase{"nan_key", {3.0f, NaN, 1.0f, 2.0f}, {2.0f, 1.0f, NaN, 3.0f}, {4, 3, 2, 1}},
        SortCase{"one_entry", {5.0f}, {5.0f}, {1}}, // nothing to compare
        SortCase{"no_entry", {}, {}, {}},
        SortCase{"full_capacity",
                 {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                 {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                 {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(Sort, CountBelowOneChangesNothing) {
    CompArray X{"X"};
    CompArray Y{"Y"};
    X(1) = 1.0f;
    X(2) = 2.0f;
    Y(1) = 10.0f;
    Y(2) = 20.0f;
    for (const std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
        SORT(X, Y, n);
        EXPECT_EQ(X(1), 1.0f);
        EXPECT_EQ(X(2), 2.0f);
        EXPECT_EQ(Y(1), 10.0f);
        EXPECT_EQ(Y(2), 20.0f);
    }
}

} // namespace
