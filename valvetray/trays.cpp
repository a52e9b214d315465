// The tray routines: one sizing, five tray-spacing factors.
#include "tower.hpp"

#include "rio.hpp"

using namespace rio;

namespace {

// The spacing factor fk of one tray spacing as a line in ln X:
// fk = ln X * slope + intercept.
struct SpacingFactor {
    bool unity;            // fk = 1.0 at every X; no logarithm is taken
    float slope;           // per unit of ln X
    float intercept;       //
    bool unity_below_1_85; // fk = 1.0 when X < 1.85 (a NaN X keeps the line)
};

float spacing_factor(const Tower& t, const SpacingFactor& k) {
    if (k.unity) return 1.0f;
    const float lnX = ALOG(t.X);
    float fk = lnX * k.slope;
    fk = fk + k.intercept;
    if (k.unity_below_1_85 && t.X < 1.85f) fk = 1.0f;
    return fk;
}

// Rates, areas and diameter of the tower for the spacing factor k.
void tray(Tower& t, const SpacingFactor& k) {
    const float fk = spacing_factor(t, k);

    // Volumetric rates, ft^3/s.
    t.qv = t.vapf / (3600.0f * t.rhov);
    t.ql = t.liqf / (3600.0f * t.rhol);

    if (t.cafd > 0.5f) t.cafd = 0.5f;

    // Bubbling area, ft^2.
    const float load = t.qv * t.drad + t.ql;
    const float capacity = (t.cafd * fk) * t.foam;
    t.abub = load / capacity;

    // Downcomer area, ft^2, at the spacing as read.
    const float held = 12.0f * (t.tres * t.ql);
    t.adc = held / (t.ts * t.foam);

    // Tower area (two downcomers and the bubbling area, over the safety
    // factor) and diameter.
    t.atow = (2.0f * t.adc + t.abub) / t.sf;
    t.dtowft = SQRT((4.0f * t.atow) / t.pi);

    // Share of one downcomer in the tray cross-section.
    t.adcr = t.adc / (2.0f * t.adc + t.abub);
}

} // namespace

void TRAY12(Tower& t) { tray(t, {false, -0.02964f, 0.77174f, false}); }
void TRAY18(Tower& t) { tray(t, {false, -0.0231f, 0.93655f, false}); }
void TRAY24(Tower& t) { tray(t, {true, 0.0f, 1.0f, false}); }
void TRAY30(Tower& t) { tray(t, {false, 0.0322f, 0.98067f, true}); }
void TRAY36(Tower& t) { tray(t, {false, 0.06162f, 0.96583f, true}); }
