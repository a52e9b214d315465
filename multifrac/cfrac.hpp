// Storage shared by the main routine and the report of the shortcut column
// design.
#pragma once

#include "rio.hpp"

#include <cstdint>

namespace multifrac {

// Capacity of every component list.
inline constexpr int MAXCOMP = 20;

// One value per component, indexed from 1 in the order of descending K value.
using CompArray = rio::Array<rio::Real, MAXCOMP>;

// The shared block: what the Underwood routine and the report read besides
// their arguments.  Like the rest of the data that lives for the whole run it
// starts at zero.
struct CFRAC {
    CompArray XF{"XF"};      // feed mole fraction of each component
    CompArray XD{"XD"};      // distillate mole fraction of each component
    CompArray XB{"XB"};      // bottoms mole fraction of each component
    rio::Real TOTF = 0.0f;   // total moles in the feed, distillate plus bottoms
    rio::Real THETA = 0.0f;  // Underwood constant
    rio::Real NF = 0.0f;     // position of the feed plate, counted from the top
    rio::Real FACTOR = 0.0f; // ratio of the actual to the minimum reflux ratio
};

// The light key is the component just above the heavy key.  The subtraction
// wraps like the machine's 32-bit arithmetic, so that the most negative
// heavy-key number still reaches the subscript test instead of overflowing.
inline std::int32_t light_key(std::int32_t HK) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(HK) - 1u);
}

} // namespace multifrac
