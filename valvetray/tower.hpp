// The shared storage of the valve-tray calculation and its routines.
//
// Every routine works on the one Tower that main() owns: the eight loads and
// properties read from the data file, the factors that do not depend on the
// tray spacing, and what the tray routine sizes from them.  Every value is a
// 32-bit real and starts at 0.0.
#pragma once

#include "rio/real.hpp"

namespace valvetray {

struct Tower {
    // Read from the data file.
    rio::Real vapf = 0.0f;  // vapor flow rate, lb/hr
    rio::Real liqf = 0.0f;  // liquid flow rate, lb/hr
    rio::Real rhol = 0.0f;  // liquid density, lb/ft^3
    rio::Real rhov = 0.0f;  // vapor density, lb/ft^3
    rio::Real foam = 0.0f;  // foam factor
    rio::Real tres = 0.0f;  // downcomer residence time, s
    rio::Real ts = 0.0f;    // tray spacing, in.; selects the tray routine
    rio::Real sigma = 0.0f; // surface tension, dyne/cm

    // Independent of the tray spacing.
    rio::Real pi = 0.0f;
    rio::Real X = 0.0f;    // surface tension / vapor density
    rio::Real sf = 0.0f;   // safety factor
    rio::Real drad = 0.0f; // density radical
    rio::Real caf = 0.0f;  // capacity factor
    rio::Real cafd = 0.0f; // capacity factor times density radical, at most 0.5

    // Sized by the tray routine.
    rio::Real qv = 0.0f;     // vapor volumetric rate, ft^3/s
    rio::Real ql = 0.0f;     // liquid volumetric rate, ft^3/s
    rio::Real abub = 0.0f;   // bubbling area, ft^2
    rio::Real adc = 0.0f;    // downcomer area, ft^2
    rio::Real atow = 0.0f;   // tower area, ft^2
    rio::Real dtowft = 0.0f; // tower diameter, ft
    rio::Real adcr = 0.0f;   // downcomer area ratio
};

// pi, X, sf, drad, caf and cafd, from the loads and properties read.
void size_factors(Tower& t);

// The tray routines, one per tray spacing (12, 18, 24, 30 and 36 in.): the
// same sizing with the spacing factor of that spacing.
void TRAY12(Tower& t);
void TRAY18(Tower& t);
void TRAY24(Tower& t);
void TRAY30(Tower& t);
void TRAY36(Tower& t);

// The report: the console copy, then the result-file copy (unit 1, open).
void OUTSCR(const Tower& t);
void OUTFIL(const Tower& t);

} // namespace valvetray
