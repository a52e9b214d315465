// The shared storage of the valve-tray calculation and its routines.
//
// Every routine works on the one Tower that main() owns: the eight loads and
// properties read from the data file, the factors that do not depend on the
// tray spacing, and what the tray routine sizes from them.  Every value is a
// 32-bit float and starts at 0.0.
#pragma once

struct Tower {
    // Read from the data file.
    float vapf = 0.0f;  // vapor flow rate, lb/hr
    float liqf = 0.0f;  // liquid flow rate, lb/hr
    float rhol = 0.0f;  // liquid density, lb/ft^3
    float rhov = 0.0f;  // vapor density, lb/ft^3
    float foam = 0.0f;  // foam factor
    float tres = 0.0f;  // downcomer residence time, s
    float ts = 0.0f;    // tray spacing, in.; selects the tray routine
    float sigma = 0.0f; // surface tension, dyne/cm

    // Independent of the tray spacing.
    float pi = 0.0f;
    float X = 0.0f;    // surface tension / vapor density
    float sf = 0.0f;   // safety factor
    float drad = 0.0f; // density radical
    float caf = 0.0f;  // capacity factor
    float cafd = 0.0f; // capacity factor times density radical, at most 0.5

    // Sized by the tray routine.
    float qv = 0.0f;     // vapor volumetric rate, ft^3/s
    float ql = 0.0f;     // liquid volumetric rate, ft^3/s
    float abub = 0.0f;   // bubbling area, ft^2
    float adc = 0.0f;    // downcomer area, ft^2
    float atow = 0.0f;   // tower area, ft^2
    float dtowft = 0.0f; // tower diameter, ft
    float adcr = 0.0f;   // downcomer area ratio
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
