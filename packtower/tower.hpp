// Packed tower: the values shared by the main routine, the line routines,
// FLOOD and the report, and the routines that fill and print them.
#pragma once

namespace packtower {

// The sixteen shared values, in fixed storage for the whole run.
struct Tower {
    float pi = 0.0f;    // 3.1415927
    float gc = 0.0f;    // gravitational conversion constant, 32.2
    float xplot = 0.0f; // X co-ordinate of the design point in the generalized plot

    // Design point, from the selected pressure-drop line.
    float yplot = 0.0f;  // Y co-ordinate, recomputed from gvap
    float gvap = 0.0f;   // vapor rate per tower area, lb/(s ft^2)
    float atow = 0.0f;   // tower area, ft^2
    float dtowin = 0.0f; // tower diameter, in
    float dtowft = 0.0f; // tower diameter, ft

    // Flooding point and the design at 70 % of flooding, from FLOOD.
    float xfld = 0.0f;  // X co-ordinate at flooding
    float yfld = 0.0f;  // Y co-ordinate at flooding
    float g70 = 0.0f;   // vapor rate, lb/(s ft^2)
    float vel70 = 0.0f; // vapor velocity, ft/s
    float a70 = 0.0f;   // tower area, ft^2
    float d70in = 0.0f; // tower diameter, in
    float d70ft = 0.0f; // tower diameter, ft
    float dpfld = 0.0f; // flood pressure drop, in H2O per ft of packing
};

// The fitted lines of constant pressure drop (in H2O per ft of packing) of the
// generalized pressure-drop plot: 0.05, 0.1, 0.25, 0.5, 1.0 and 1.5.  Each
// reads the design point off its line at xplot, sizes the tower for it and
// then calls FLOOD.  Inputs: liquid and gas flow (lb/hr), gas and liquid
// density (lb/ft^3), packing factor, liquid viscosity (cP).
void CURVE1(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);
void CURVE2(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);
void CURVE3(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);
void CURVE4(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);
void CURVE5(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);
void CURVE6(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);

// The flooding point and the tower at 70 % of flooding; the same whichever
// line was selected.
void FLOOD(Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float vis);

// The report: the console copy, then the result-file copy on unit 1.
void OUTSCR(const Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float dp,
            float vis);
void OUTFIL(const Tower& t, float liqf, float gasf, float rhog, float rhol, float fp, float dp,
            float vis);

} // namespace packtower
