// Packed tower: the values shared by the main routine, the line routines,
// FLOOD and the report, and the routines that fill and print them.
#pragma once

#include "real.hpp"

namespace packtower {

using rio::Real;

// The sixteen shared values, in fixed storage for the whole run.
struct Tower {
    Real pi = 0.0f;    // 3.1415927
    Real gc = 0.0f;    // gravitational conversion constant, 32.2
    Real xplot = 0.0f; // X co-ordinate of the design point in the generalized plot

    // Design point, from the selected pressure-drop line.
    Real yplot = 0.0f;  // Y co-ordinate, recomputed from gvap
    Real gvap = 0.0f;   // vapor rate per tower area, lb/(s ft^2)
    Real atow = 0.0f;   // tower area, ft^2
    Real dtowin = 0.0f; // tower diameter, in
    Real dtowft = 0.0f; // tower diameter, ft

    // Flooding point and the design at 70 % of flooding, from FLOOD.
    Real xfld = 0.0f;  // X co-ordinate at flooding
    Real yfld = 0.0f;  // Y co-ordinate at flooding
    Real g70 = 0.0f;   // vapor rate, lb/(s ft^2)
    Real vel70 = 0.0f; // vapor velocity, ft/s
    Real a70 = 0.0f;   // tower area, ft^2
    Real d70in = 0.0f; // tower diameter, in
    Real d70ft = 0.0f; // tower diameter, ft
    Real dpfld = 0.0f; // flood pressure drop, in H2O per ft of packing
};

// The fitted lines of constant pressure drop (in H2O per ft of packing) of the
// generalized pressure-drop plot: 0.05, 0.1, 0.25, 0.5, 1.0 and 1.5.  Each
// reads the design point off its line at xplot, sizes the tower for it and
// then calls FLOOD.  Inputs: liquid and gas flow (lb/hr), gas and liquid
// density (lb/ft^3), packing factor, liquid viscosity (cP).
void CURVE1(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);
void CURVE2(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);
void CURVE3(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);
void CURVE4(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);
void CURVE5(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);
void CURVE6(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);

// The flooding point and the tower at 70 % of flooding; the same whichever
// line was selected.
void FLOOD(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis);

// The report: the console copy, then the result-file copy on unit 1.
void OUTSCR(const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real dp, Real vis);
void OUTFIL(const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real dp, Real vis);

} // namespace packtower
