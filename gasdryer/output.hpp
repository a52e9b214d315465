#pragma once

#include "blocks.hpp"

namespace gasdryer {

// The report: the result-file copy to the result unit, then the console copy.
// The result unit must be open; it is left open.
void OUTPUT(const cdry1& dry1, const cdry2& dry2, const cdry3& dry3, const cdry4& dry4,
            const cdry5& dry5, const cres1& res1, const cres2& res2, const cres3& res3,
            const cres4& res4, const cres5& res5);

} // namespace gasdryer
