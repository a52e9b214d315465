// Underwood constant and minimum reflux ratio.
#pragma once

#include "cfrac.hpp"

#include <cstdint>

namespace multifrac {

// Finds THETA between the relative volatilities of the heavy key (HK) and the
// light key (HK-1) by exactly 20 bisections of the feed equation
//     Q - 1 + sum (ALPHA * XF) / (ALPHA - THETA) = 0,
// leaving early only on a residual of exactly zero; THETA is the midpoint of
// the last pass.  Then RMIN = -1 + sum (ALPHA * XD) / (ALPHA - THETA).
void UNDERWOOD(const std::int32_t& NCOMP, const rio::Real& Q, const CompArray& XF,
               const CompArray& XD, rio::Real& THETA, rio::Real& RMIN, const CompArray& ALPHA,
               const std::int32_t& HK);

} // namespace multifrac
