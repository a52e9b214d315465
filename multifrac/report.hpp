// The report of the column design: the console copy and the result file.
#pragma once

#include "cfrac.hpp"

#include <cstdint>

namespace multifrac {

// Writes the console copy, then opens "RES104.RES", writes the same report
// there through OUTFIL and closes it.  RLK and RHK arrive in percent.
void REPORT(const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
            const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
            const CompArray& PERB, const CompArray& MB, const std::int32_t& HK,
            const rio::Real& RLK, const rio::Real& RHK, const rio::Real& NMIN2,
            const rio::Real& TOTD, const rio::Real& TOTB, const rio::Real& RMIN, const rio::Real& R,
            const rio::Real& NT, const rio::Real& Q);

// The result-file copy, written to the result unit, which must be open.
void OUTFIL(const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
            const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
            const CompArray& PERB, const CompArray& MB, const std::int32_t& HK,
            const rio::Real& RLK, const rio::Real& RHK, const rio::Real& NMIN2,
            const rio::Real& TOTD, const rio::Real& TOTB, const rio::Real& RMIN, const rio::Real& R,
            const rio::Real& NT, const rio::Real& Q);

} // namespace multifrac
