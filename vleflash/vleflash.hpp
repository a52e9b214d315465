// Equilibrium flash of a multicomponent feed: the data the routines share and
// the routines themselves.
#pragma once

#include "rio.hpp"

#include <cstdint>

namespace vleflash {

// Largest number of components of a feed.
inline constexpr int MAXCOMP = 15;

// A quantity with one entry per component, indexed from 1.
using Comp = rio::Array<rio::Real, MAXCOMP>;

// The feed as read from the data file.
struct CFEED {
    std::int32_t NCOMP = 0; // number of components
    rio::Real TEMP = 0.0f;  // flash temperature, deg F (shown in the report only)
    rio::Real PRES = 0.0f;  // flash pressure, psia (shown in the report only)
    Comp M{"M"};            // feed flow of each component, mols/h
    Comp K{"K"};            // K value (vapour over liquid mole fraction) of each component
};

// Sums of the mole fractions of the liquid, the feed and the vapour.
struct CSUMS {
    rio::Real SUMX = 0.0f;
    rio::Real SUMN = 0.0f;
    rio::Real SUMY = 0.0f;
};

// Passes the flash iteration may take before it is given up.
inline constexpr std::int32_t MAXPASS = 1000;

// Newton iteration on the liquid-to-vapour molar ratio, starting from 1.0,
// until the residual in flows is below 0.001 mols/h.  True with the ratio of
// the last pass in RLVNEW; false when MAXPASS passes did not get there.
bool FLASH(const CFEED& feed, rio::Real& RLVNEW);

// Splits every component's feed flow into liquid and vapour at the ratio RLVNEW,
// with the totals, the mole fractions and their sums.
void SPLIT(const CFEED& feed, const Comp& N, rio::Real RLVNEW, Comp& L, Comp& X1, Comp& V, Comp& Y1,
           rio::Real& TOTL, rio::Real& TOTF, rio::Real& TOTV, CSUMS& sums);

// The report: OUTSCR to the console, OUTFIL to the result file.
void OUTSCR(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const rio::Real& TOTL, const rio::Real& TOTF,
            const rio::Real& TOTV);
void OUTFIL(const CFEED& feed, const CSUMS& sums, const Comp& N, const Comp& L, const Comp& X1,
            const Comp& V, const Comp& Y1, const rio::Real& TOTL, const rio::Real& TOTF,
            const rio::Real& TOTV);

} // namespace vleflash
