// The factors of the tower that do not depend on the tray spacing.
#include "tower.hpp"

#include "rio.hpp"

namespace valvetray {

using namespace rio;

void size_factors(Tower& t) {
    t.pi = 3.1415927f;

    // Surface tension to vapor density, the argument of every correlation.
    t.X = t.sigma / t.rhov;

    // Safety factor, 0.91146 X^-0.03821.
    const Real p = POWER(t.X, -0.03821f);
    t.sf = p * 0.91146f;

    // Density radical, sqrt(rhov / (rhol - rhov)).
    const Real dr = t.rhol - t.rhov;
    const Real q = t.rhov / dr;
    t.drad = SQRT(q);

    // Capacity factor: exp of a quartic in ln X, each power one more
    // multiplication by ln X.
    const Real L = ALOG(t.X);
    const Real L2 = L * L;
    const Real L3 = L * L2;
    const Real L4 = L * L3;
    Real w = 0.44605f * L;
    w = w + 0.22982f;
    w = w - 0.03452f * L2;
    w = w + 0.00415f * L3;
    w = w - 0.00017f * L4;
    t.caf = EXP(w);

    // Capacity factor on the density radical, limited to 0.5; a NaN stays.
    t.cafd = t.caf * t.drad;
    if (t.cafd >= 0.5f) t.cafd = 0.5f;
}

} // namespace valvetray
