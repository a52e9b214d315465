// packtower: the diameter of a packed tower from the generalized pressure-drop
// correlation, at the design pressure drop and at 70 % of flooding.
//
// Reads DATA141.DAT, writes the report to the console and to RES141.RES.
#include "tower.hpp"

#include "rio.hpp"

using namespace rio;
using namespace packtower;

namespace {

using LineRoutine = void (*)(Tower&, Real, Real, Real, Real, Real, Real);

// The fitted line for a design pressure drop (in H2O per ft of packing),
// matched exactly; the 0.05 line serves every other value, NaN included.
LineRoutine line_for(Real dp) {
    struct Choice {
        float dp; // the pressure drop of a fitted line, only compared
        LineRoutine routine;
    };
    static constexpr Choice kChoices[] = {
        {0.05f, CURVE1}, {0.1f, CURVE2}, {0.25f, CURVE3},
        {0.5f, CURVE4},  {1.0f, CURVE5}, {1.5f, CURVE6},
    };
    for (const Choice& c : kChoices) {
        if (dp == c.dp) return c.routine;
    }
    return CURVE1;
}

} // namespace

int main() {
    begin_run("packtower");
    static constexpr Format F100{"(5X, 'DATA FILE DOES NOT EXIST')"};
    static constexpr Format F110{"(5X, 'ERROR MESSAGE IN THE DATA VALUE')"};

    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, F100);
        STOP();
    }
    OPEN(RESULT, RESULT_FILE);

    // The problem.  A value left out of the data (a null value, or items after
    // a slash) stays 0.
    Real liqf = 0.0f; // liquid flow rate, lb/hr
    Real gasf = 0.0f; // gas flow rate, lb/hr
    Real rhog = 0.0f; // gas density, lb/ft^3
    Real rhol = 0.0f; // liquid density, lb/ft^3
    Real fp = 0.0f;   // packing factor
    Real dp = 0.0f;   // design pressure drop, in H2O per ft of packing
    Real vis = 0.0f;  // liquid viscosity, cP
    if (READ(DATA, liqf, gasf, rhog) != 0 || READ(DATA, rhol, fp, dp, vis) != 0) {
        WRITE(CONSOLE, F110);
        STOP();
    }

    Tower t;
    t.pi = 3.1415927f;
    t.gc = 32.2f;
    // X of the generalized plot: flow ratio times the square root of the
    // gas density over the density difference.
    t.xplot = SQRT(rhog / (rhol - rhog)) * (liqf / gasf);

    line_for(dp)(t, liqf, gasf, rhog, rhol, fp, vis);

    OUTSCR(t, liqf, gasf, rhog, rhol, fp, dp, vis);
    OUTFIL(t, liqf, gasf, rhog, rhol, fp, dp, vis);
    STOP();
}
