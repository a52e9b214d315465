// The six fitted pressure-drop lines: one routine, driven by each line's
// coefficients and by the kind of root its fit was made with.
#include "tower.hpp"

#include "rio.hpp"

#include <cstdint>

namespace packtower {

using namespace rio;

namespace {

enum class Root : std::uint8_t {
    Power, // POWER(value, 0.5)
    Sqrt,  // the single-precision square root
};

// ln Y = a0 + a1 u + a2 u^2 + a3 u^3 + a4 u^4, with u = ln X of the plot.
struct Line {
    float a0, a1, a2, a3, a4;
    Root root;
};

constexpr Line kLine005{-6.30253f, -0.60809f, -0.11932f, -0.00685f, 0.00032f, Root::Power};
constexpr Line kLine010{-5.50093f, -0.78508f, -0.13496f, 0.00134f, 0.00174f, Root::Power};
constexpr Line kLine025{-5.00319f, -0.95299f, -0.1393f, 0.01264f, 0.00334f, Root::Sqrt};
constexpr Line kLine050{-4.39918f, -0.99404f, -0.16983f, 0.00873f, 0.00343f, Root::Power};
constexpr Line kLine100{-4.09505f, -1.0012f, -0.15871f, 0.00797f, 0.00318f, Root::Power};
constexpr Line kLine150{-4.02555f, -0.98945f, -0.08291f, -0.03237f, 0.00532f, Root::Power};

// The two roots differ at a negative value: POWER gives a NaN with its sign
// bit clear, the square root one with its sign bit set.
Real root(Root kind, Real value) {
    return kind == Root::Sqrt ? SQRT(value) : POWER(value, 0.5f);
}

void design_point(const Line& line, Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp,
                  Real vis) {
    // Y of the design point read off the line at X = xplot.
    const Real u = ALOG(t.xplot);
    const Real u2 = u * u;
    const Real u3 = u * u2;
    const Real u4 = u * u3;
    Real S = line.a0 + line.a1 * u;
    S = S + line.a2 * u2;
    S = S + line.a3 * u3;
    S = S + line.a4 * u4;
    const Real ycurv = EXP(S);

    // Vapor rate per unit of tower area, lb/(s ft^2), from Y.
    const Real drho = rhol - rhog;
    t.gvap = root(line.root, ((drho * (ycurv * rhog)) * t.gc) / (POWER(vis, 0.1f) * fp));

    // Tower area (ft^2) for the gas flow (lb/hr), and its diameter.
    t.atow = gasf / (3600.0f * t.gvap);
    t.dtowin = 12.0f * root(line.root, (4.0f * t.atow) / t.pi);
    t.dtowft = t.dtowin / 12.0f;

    // Y again, from the vapor rate: the check of the single-precision steps.
    t.yplot = (((t.gvap * t.gvap) * fp) * POWER(vis, 0.1f)) / ((drho * rhog) * t.gc);

    FLOOD(t, liqf, gasf, rhog, rhol, fp, vis);
}

} // namespace

void CURVE1(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    design_point(kLine005, t, liqf, gasf, rhog, rhol, fp, vis);
}

void CURVE2(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    design_point(kLine010, t, liqf, gasf, rhog, rhol, fp, vis);
}

void CURVE3(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    design_point(kLine025, t, liqf, gasf, rhog, rhol, fp, vis);
}

void CURVE4(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    design_point(kLine050, t, liqf, gasf, rhog, rhol, fp, vis);
}

void CURVE5(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    design_point(kLine100, t, liqf, gasf, rhog, rhol, fp, vis);
}

void CURVE6(Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real vis) {
    design_point(kLine150, t, liqf, gasf, rhog, rhol, fp, vis);
}

} // namespace packtower
