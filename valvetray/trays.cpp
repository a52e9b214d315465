// The tray routines: one sizing, five tray-spacing factors.
#include "tower.hpp"

#include "rio.hpp"

namespace valvetray {

using namespace rio;

namespace {

// The tray-spacing factor fk of one spacing: a straight line in ln X,
// fk = ln X * slope + intercept, or 1.0 throughout.
struct SpacingFactor {
    bool unity;            // fk = 1.0 at every X; no logarithm is taken
    float slope;           // change of fk per unit of ln X
    float intercept;       // fk at X = 1
    bool unity_below_1_85; // fk = 1.0 when X < 1.85 (a NaN X keeps the line)
};

Real spacing_factor(const Tower& t, const SpacingFactor& k) {
    if (k.unity) return 1.0f;
    const Real lnX = ALOG(t.X);
    Real fk = lnX * k.slope;
    fk = fk + k.intercept;
    if (k.unity_below_1_85 && t.X < 1.85f) fk = 1.0f;
    return fk;
}

// The factor of each of the five tray spacings, 12 to 36 in.
constexpr SpacingFactor FK12{false, -0.02964f, 0.77174f, false};
constexpr SpacingFactor FK18{false, -0.0231f, 0.93655f, false};
constexpr SpacingFactor FK24{true, 0.0f, 1.0f, false};
constexpr SpacingFactor FK30{false, 0.0322f, 0.98067f, true};
constexpr SpacingFactor FK36{false, 0.06162f, 0.96583f, true};

// Rates, areas and diameter of the tower for the spacing factor k.
void tray(Tower& t, const SpacingFactor& k) {
    const Real fk = spacing_factor(t, k);

    // Volumetric rates, ft^3/s.
    t.qv = t.vapf / (3600.0f * t.rhov);
    t.ql = t.liqf / (3600.0f * t.rhol);

    // The capacity term is at most 0.5; size_factors has already seen to it.
    if (t.cafd > 0.5f) t.cafd = 0.5f;

    // Bubbling area, ft^2.
    const Real load = t.qv * t.drad + t.ql;
    const Real capacity = (t.cafd * fk) * t.foam;
    t.abub = load / capacity;

    // Downcomer area, ft^2, at the spacing as read.
    const Real held = 12.0f * (t.tres * t.ql);
    t.adc = held / (t.ts * t.foam);

    // Tower area (two downcomers and the bubbling area, over the safety
    // factor) and diameter.
    t.atow = (2.0f * t.adc + t.abub) / t.sf;
    t.dtowft = SQRT((4.0f * t.atow) / t.pi);

    // Share of one downcomer in the tray cross-section.
    t.adcr = t.adc / (2.0f * t.adc + t.abub);
}

} // namespace

void TRAY12(Tower& t) {
    tray(t, FK12);
}
void TRAY18(Tower& t) {
    tray(t, FK18);
}
void TRAY24(Tower& t) {
    tray(t, FK24);
}
void TRAY30(Tower& t) {
    tray(t, FK30);
}
void TRAY36(Tower& t) {
    tray(t, FK36);
}

} // namespace valvetray
