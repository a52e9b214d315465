// The flooding point of the generalized plot and the tower sized at 70 % of
// the flooding vapor rate.
#include "tower.hpp"

#include "rio.hpp"

namespace packtower {

using namespace rio;

void FLOOD(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    // X at flooding takes the liquid density itself, not its excess over the gas.
    t.xfld = SQRT(rhog / rhol) * (liqf / gasf);

    // Y at flooding from a quadratic in the common logarithm of X.
    const Real w = 0.4342945f * ALOG(t.xfld);
    t.yfld = POWER(10.0f, (-1.6678f - 1.085f * w) - 0.29655f * (w * w));

    // Vapor rate (lb/(s ft^2)) and velocity (ft/s) at 70 % of flooding; 62.4 is
    // the density of water, lb/ft^3.
    t.g70 = 0.7f * SQRT((((t.yfld * rhol) * rhog) * t.gc) / ((vis * vis) * ((62.4f / rhol) * fp)));
    t.vel70 = t.g70 / rhog;

    // Tower area (ft^2), with a margin of 1.32, and its diameter.
    t.a70 = 1.32f * (gasf / (3600.0f * t.g70));
    t.d70ft = SQRT((4.0f * t.a70) / t.pi);
    t.d70in = 12.0f * t.d70ft;

    // Pressure drop at flooding, in H2O per ft of packing.
    t.dpfld = 0.115f * POWER(fp, 0.7f);
}

} // namespace packtower
