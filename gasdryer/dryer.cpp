#include "dryer.hpp"

#include "rio.hpp"

using namespace rio;

void DRYER(const cdry1& dry1, const cdry2& dry2, const cdry3& dry3, const cdry4& dry4,
           const cdry5& dry5, cres1& res1, cres2& res2, cres3& res3, cres4& res4, cres5& res5) {
    // The formulas use the engineering symbols; each binding takes the members
    // of its block in their fixed order.
    const auto& [flow, p, t] = dry1;
    const auto& [z, cycle, h2oc] = dry2;
    const auto& [s, e, pickup] = dry3;
    const auto& [dden, bl, ht] = dry4;
    const auto& [mw, h1, h2] = dry5;
    auto& [h2ol, desvol, area1] = res1;
    auto& [bd, r, q, vel] = res2;
    auto& [tc, veswt, wd] = res3;
    auto& [tb, theat, f] = res4;
    auto& [reh, reg, scf, momen] = res5;

    // A constant of the calculation, never NaN; it meets Reals only.
    constexpr float pi = 3.1415927f;

    // Water picked up by the bed in one drying cycle, lb.
    h2ol = ((flow * cycle) * h2oc) / 24.0f;
    // Desiccant volume that holds it at the design pickup, ft^3.
    desvol = (h2ol * 100.0f) / (pickup * dden);
    // Bed cross-section and diameter, ft^2 and ft.
    area1 = desvol / bl;
    bd = SQRT((area1 * 4.0f) / pi);
    // The cross-section of the round bed of that diameter; the velocity uses
    // this one.
    const Real area = ((bd * bd) * pi) * 0.25f;
    // Absolute temperature, oR.
    const Real t1 = t + 460.0f;
    // Bed radius in inches.
    r = (bd * 12.0f) * 0.5f;
    // Absolute pressure, psia.
    const Real p1 = p + 14.7f;
    // Gas flow at operating conditions, ft^3/min, from 10^6 std ft^3/day at
    // 14.7 psia and 520 oR, and its superficial velocity, ft/min.
    q = (((flow * t1) * z) * 19.6314f) / p1;
    vel = q / area;
    // Shell thickness for the gauge pressure, in.
    tc = (r * p) / ((s * e) - (p * 0.6f));
    // Vessel weight, lb: a steel shell (480 lb/ft^3, so 1507.9645 = 480 pi per
    // ft of diameter) as long as the bed, 2 ft and the bed radius, plus 10 %.
    const Real h = 2.0f;
    const Real r1 = bd * 0.5f;
    veswt = (((bl + h) + r1) * ((tc / 12.0f) * (bd * 1507.9645f))) * 1.1f;
    // Mean bed temperature during regeneration, oF.
    tb = ((ht - 50.0f) * 0.25f) + (ht * 0.75f);
    // Desiccant weight, lb.
    wd = desvol * dden;
    // Regeneration heat, Btu: desorbing the water, heating the desiccant and
    // heating the vessel, with 5 % losses.
    theat = ((h2ol * 1400.0f) + (((tb - t) * (wd * 0.25f)) + ((tb - t) * (veswt * 0.12f)))) * 1.05f;
    // Loss factor of the regeneration heater.
    f = ALOG((ht - t) / 50.0f);
    // Heat added to the regeneration gas, Btu.
    reh = theat * f;
    // Regeneration gas, lb and std ft^3.
    reg = reh / (h1 - h2);
    scf = (reg * 380.0f) / mw;
    // Momentum term.
    momen = (p1 / 14.7f) * (vel * mw);
}
