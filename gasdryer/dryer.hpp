#pragma once

#include "blocks.hpp"

namespace gasdryer {

// The dryer design: from the fifteen inputs, every result of the five cres
// blocks, each set once.  Nothing is tested: a value that makes a formula
// undefined gives an infinity or a NaN that the report prints.
void DRYER(const cdry1& dry1, const cdry2& dry2, const cdry3& dry3, const cdry4& dry4,
           const cdry5& dry5, cres1& res1, cres2& res2, cres3& res3, cres4& res4, cres5& res5);

} // namespace gasdryer
