// Ordering of the components by descending K value.
#pragma once

#include "cfrac.hpp"

#include <cstdint>

namespace multifrac {

// Reorders X into descending order, carrying Y along, over entries 1 to N.
// Two entries are exchanged when the first is below the second or either is
// not a number; equal keys are never exchanged with each other.  N below 2
// leaves both unchanged.
void SORT(CompArray& X, CompArray& Y, const std::int32_t& N);

} // namespace multifrac
