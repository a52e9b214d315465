#include "dryer.hpp"

#include "rio.hpp"

namespace gasdryer {

using namespace rio;

void DRYER(const cdry1& dry1, const cdry2& dry2, const cdry3& dry3, const cdry4& dry4,
           const cdry5& dry5, cres1& res1, cres2& res2, cres3& res3, cres4& res4, cres5& res5) {
    constexpr float pi = 3.1415927f;

    // Water picked up by the bed in one drying cycle, lb.
    res1.h2ol = ((dry1.flow * dry2.cycle) * dry2.h2oc) / 24.0f;
    // Desiccant volume that holds it at the design pickup, ft^3.
    res1.desvol = (res1.h2ol * 100.0f) / (dry3.pickup * dry4.dden);
    // Bed cross-section and diameter, ft^2 and ft.
    res1.area1 = res1.desvol / dry4.bl;
    res2.bd = SQRT((res1.area1 * 4.0f) / pi);
    // The cross-section of the round bed of that diameter; the velocity uses
    // this one.
    const Real area = ((res2.bd * res2.bd) * pi) * 0.25f;
    // Absolute temperature, oR.
    const Real t1 = dry1.t + 460.0f;
    // Bed radius in inches.
    res2.r = (res2.bd * 12.0f) * 0.5f;
    // Absolute pressure, psia.
    const Real p1 = dry1.p + 14.7f;
    // Gas flow at operating conditions, ft^3/min, from 10^6 std ft^3/day at
    // 14.7 psia and 520 oR, and its superficial velocity, ft/min.
    res2.q = (((dry1.flow * t1) * dry2.z) * 19.6314f) / p1;
    res2.vel = res2.q / area;
    // Shell thickness for the gauge pressure, in.
    res3.tc = (res2.r * dry1.p) / ((dry3.s * dry3.e) - (dry1.p * 0.6f));
    // Vessel weight, lb: a steel shell (480 lb/ft^3, so 1507.9645 = 480 pi per
    // ft of diameter) as long as the bed, 2 ft and the bed radius, plus 10 %.
    const Real h = 2.0f;
    const Real r1 = res2.bd * 0.5f;
    res3.veswt = (((dry4.bl + h) + r1) * ((res3.tc / 12.0f) * (res2.bd * 1507.9645f))) * 1.1f;
    // Mean bed temperature during regeneration, oF.
    res4.tb = ((dry4.ht - 50.0f) * 0.25f) + (dry4.ht * 0.75f);
    // Desiccant weight, lb.
    res3.wd = res1.desvol * dry4.dden;
    // Regeneration heat, Btu: desorbing the water, heating the desiccant and
    // heating the vessel, with 5 % losses.
    res4.theat = ((res1.h2ol * 1400.0f) + (((res4.tb - dry1.t) * (res3.wd * 0.25f)) +
                                           ((res4.tb - dry1.t) * (res3.veswt * 0.12f)))) *
                 1.05f;
    // Loss factor of the regeneration heater.
    res4.f = ALOG((dry4.ht - dry1.t) / 50.0f);
    // Heat added to the regeneration gas, Btu.
    res5.reh = res4.theat * res4.f;
    // Regeneration gas, lb and std ft^3.
    res5.reg = res5.reh / (dry5.h1 - dry5.h2);
    res5.scf = (res5.reg * 380.0f) / dry5.mw;
    // Momentum term.
    res5.momen = (p1 / 14.7f) * (res2.vel * dry5.mw);
}

} // namespace gasdryer
