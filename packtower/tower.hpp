// Packed tower: the values shared by the main routine, the line routines,
// FLOOD and the report, and the routines that fill and print them.
#pragma once

#include "rio/real.hpp"

namespace packtower {

// The sixteen shared values, in fixed storage for the whole run.
struct Tower {
    rio::Real pi = 0.0f;    // 3.1415927
    rio::Real gc = 0.0f;    // gravitational conversion constant, 32.2
    rio::Real xplot = 0.0f; // X co-ordinate of the design point in the generalized plot

    // Design point, from the selected pressure-drop line.
    rio::Real yplot = 0.0f;  // Y co-ordinate, recomputed from gvap
    rio::Real gvap = 0.0f;   // vapor rate per tower area, lb/(s ft^2)
    rio::Real atow = 0.0f;   // tower area, ft^2
    rio::Real dtowin = 0.0f; // tower diameter, in
    rio::Real dtowft = 0.0f; // tower diameter, ft

    // Flooding point and the design at 70 % of flooding, from FLOOD.
    rio::Real xfld = 0.0f;  // X co-ordinate at flooding
    rio::Real yfld = 0.0f;  // Y co-ordinate at flooding
    rio::Real g70 = 0.0f;   // vapor rate, lb/(s ft^2)
    rio::Real vel70 = 0.0f; // vapor velocity, ft/s
    rio::Real a70 = 0.0f;   // tower area, ft^2
    rio::Real d70in = 0.0f; // tower diameter, in
    rio::Real d70ft = 0.0f; // tower diameter, ft
    rio::Real dpfld = 0.0f; // flood pressure drop, in H2O per ft of packing
};

// The fitted lines of constant pressure drop (in H2O per ft of packing) of the
// generalized pressure-drop plot: 0.05, 0.1, 0.25, 0.5, 1.0 and 1.5.  Each
// reads the design point off its line at xplot, sizes the tower for it and
// then calls FLOOD.  Inputs: liquid and gas flow (lb/hr), gas and liquid
// density (lb/ft^3), packing factor, liquid viscosity (cP).
void CURVE1(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
            rio::Real vis);
void CURVE2(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
            rio::Real vis);
void CURVE3(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
            rio::Real vis);
void CURVE4(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
            rio::Real vis);
void CURVE5(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
            rio::Real vis);
void CURVE6(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
            rio::Real vis);

// The flooding point and the tower at 70 % of flooding; the same whichever
// line was selected.
void FLOOD(Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol, rio::Real fp,
           rio::Real vis);

// The report: the console copy, then the result-file copy on unit 1.
void OUTSCR(const Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol,
            rio::Real fp, rio::Real dp, rio::Real vis);
void OUTFIL(const Tower& t, rio::Real liqf, rio::Real gasf, rio::Real rhog, rio::Real rhol,
            rio::Real fp, rio::Real dp, rio::Real vis);

} // namespace packtower
