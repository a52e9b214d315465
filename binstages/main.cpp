// binstages: the equilibrium stages of a binary distillation column by
// Smoker's equation, the rectifying section and then the stripping section,
// for a saturated-liquid feed.
//
// Data file DATA103.DAT, three free-form reads:
//   ALPHA1 ALPHA2     relative volatility of the rectifying, stripping section
//   XF XD XB          feed, distillate, bottoms mole fraction (light component)
//   R                 reflux ratio
// The report goes line by line to RES103.RES and to the console, each result
// line as soon as its value exists.
#include "binstages.hpp"

#include "rio.hpp"

#include <cmath>
#include <limits>

using namespace rio;
using binstages::Real;
using binstages::SMOKER;

int main() {
    begin_run("binstages");

    constexpr Format F23{"(5X,'DATA FILE DOES NOT EXIST')"};
    constexpr Format F29{"(5X, 'ERROR MESSAGE IN THE DATA VALUE')"};

    // Report lines: the result-file copy first, its console twin beside it.
    constexpr Format F100{
        "(/,15X,49HEQUILIBRIUM NUMBER OF STAGES BY SMOKER'S EQUATION,/1H ,78(1H*))"};
    constexpr Format F130{
        "(/,15X,49HEQUILIBRIUM NUMBER OF STAGES BY SMOKER'S EQUATION,/1H ,78(1H*))"};
    constexpr Format F110{
        "(5X,'THE RELATIVE VOLATILITY OF COMPONENT 1.:', T60, F10.3,/,5X,'THE RELATIVE "
        "VOLATILITY OF COMPONENT 2.:', T60,F10.3)"};
    constexpr Format F140{
        "(5X,'THE RELATIVE VOLATILITY OF COMPONENT 1.:', T60, F10.3,/,5X,'THE RELATIVE "
        "VOLATILITY OF COMPONENT 2.:', T60,F10.3)"};
    constexpr Format F120{
        "(5X,'THE MOLE FRACTION OF THE FEED:', T60, F10.4,/,       5X,'THE MOLE FRACTION OF "
        "THE DISTILLATE:', T60, F10.4,/,       5X,'THE MOLE FRACTION OF THE BOTTOMS:', T60, "
        "F10.4,/,       5X,'THE REFLUX RATIO:', T60, F10.2)"};
    constexpr Format F150{
        "(5X,'THE MOLE FRACTION OF THE FEED:', T60, F10.4,/,       5X,'THE MOLE FRACTION OF "
        "THE DISTILLATE:', T60, F10.4,/,       5X,'THE MOLE FRACTION OF THE BOTTOMS:', T60, "
        "F10.4,/,       5X,'THE REFLUX RATIO:', T60, F10.2)"};
    constexpr Format F135{
        "(5X,'THE NUMBER OF STAGES IN THE RECTIFYING SECTION:',       T60, F8.2)"};
    constexpr Format F145{
        "(5X,'THE NUMBER OF STAGES IN THE RECTIFYING SECTION:',       T60, F8.2)"};
    constexpr Format F160{"(5X,'THE NUMBER OF STAGES IN THE STRIPPING SECTION:',     T60, F8.2)"};
    constexpr Format F165{"(5X,'THE NUMBER OF STAGES IN THE STRIPPING SECTION:',     T60, F8.2)"};
    constexpr Format F170{"(5X,'TOTAL NUMBER OF STAGES:', T60, F8.2)"};
    constexpr Format F175{"(5X,'TOTAL NUMBER OF STAGES:', T60, F8.2)"};
    constexpr Format F180{"(5X,'FEED STAGE LOCATION:', T60, F8.1)"};
    constexpr Format F185{"(5X,'FEED STAGE LOCATION:', T60, F8.1)"};
    constexpr Format F190{"(78(1H-))"};
    constexpr Format F195{"(78(1H-))"};

    // A value left out of the data file (a null value, or one after a slash)
    // keeps its starting value of zero.
    Real ALPHA1 = 0.0f, ALPHA2 = 0.0f;    // relative volatility, rectifying and stripping section
    Real XF = 0.0f, XD = 0.0f, XB = 0.0f; // mole fractions of the light component
    Real R = 0.0f;                        // reflux ratio
    // The pinch composition carries over from the rectifying section into the
    // stripping section.  It starts as NaN, so that a rectifying section
    // without a usable pinch reports NaN counts rather than plausible ones.
    Real K = std::numeric_limits<float>::quiet_NaN();

    if (OPEN(DATA, "DATA103.DAT", Status::Old) != 0) {
        WRITE(CONSOLE, F23);
        STOP();
    }
    OPEN(RESULT, "RES103.RES");

    if (READ(DATA, ALPHA1, ALPHA2) != 0 || READ(DATA, XF, XD, XB) != 0 || READ(DATA, R) != 0) {
        WRITE(CONSOLE, F29);
        STOP();
    }

    WRITE(RESULT, F100);
    WRITE(RESULT, F110, {ALPHA1, ALPHA2});
    WRITE(RESULT, F120, {XF, XD, XB, R});
    WRITE(CONSOLE, F130);
    WRITE(CONSOLE, F140, {ALPHA1, ALPHA2});
    WRITE(CONSOLE, F150, {XF, XD, XB, R});

    // Rectifying section, from the distillate down to the feed: the operating
    // line through (XD, XD) with slope R/(R+1).
    Real SLOPE = R / (1.0f + R);
    Real YINT = XD / (1.0f + R);
    const Real NR = SMOKER(ALPHA1, SLOPE, YINT, XD, XF, K);
    WRITE(RESULT, F135, {NR});
    WRITE(CONSOLE, F145, {NR});

    // Stripping section, from the feed down to the bottoms: the operating line
    // through (XB, XB) that meets the rectifying line at x = XF, the feed
    // entering as saturated liquid.
    SLOPE = ((XF * R + XD) - (1.0f + R) * XB) / ((XF - XB) * (1.0f + R));
    YINT = ((XF - XD) * XB) / ((XF - XB) * (1.0f + R));
    const Real NS = SMOKER(ALPHA2, SLOPE, YINT, XF, XB, K);
    WRITE(RESULT, F160, {NS});
    const Real NT = NS + NR;
    WRITE(RESULT, F170, {NT});
    WRITE(CONSOLE, F165, {NS});
    WRITE(CONSOLE, F175, {NT});

    // The feed stage location is given by the stages below it, those of the
    // stripping section.
    const Real NF = NS;
    WRITE(RESULT, F180, {NF});
    WRITE(CONSOLE, F185, {NF});

    WRITE(RESULT, F190);
    WRITE(CONSOLE, F195);

    CLOSE(DATA, CloseStatus::Keep);
    CLOSE(RESULT);
    STOP();
}
