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
using namespace binstages;

int main() {
    begin_run("binstages");

    static constexpr Format F23{"(5X,'DATA FILE DOES NOT EXIST')"};
    static constexpr Format F29{"(5X, 'ERROR MESSAGE IN THE DATA VALUE')"};

    // clang-format off
    // The report: labels 100 to 190 for the result-file texts, 130 to 195 for
    // the console's, which are the same to the letter; one constant bears
    // the labels of both.
    static constexpr Format F100_130{"(/,15X,49HEQUILIBRIUM NUMBER OF STAGES BY SMOKER'S EQUATION,/1H ,78(1H*))"};
    static constexpr Format F110_140{"(5X,'THE RELATIVE VOLATILITY OF COMPONENT 1.:', T60, F10.3,/,5X,'THE RELATIVE VOLATILITY OF COMPONENT 2.:', T60,F10.3)"};
    static constexpr Format F120_150{"(5X,'THE MOLE FRACTION OF THE FEED:', T60, F10.4,/,       5X,'THE MOLE FRACTION OF THE DISTILLATE:', T60, F10.4,/,       5X,'THE MOLE FRACTION OF THE BOTTOMS:', T60, F10.4,/,       5X,'THE REFLUX RATIO:', T60, F10.2)"};
    static constexpr Format F135_145{"(5X,'THE NUMBER OF STAGES IN THE RECTIFYING SECTION:',       T60, F8.2)"};
    static constexpr Format F160_165{"(5X,'THE NUMBER OF STAGES IN THE STRIPPING SECTION:',     T60, F8.2)"};
    static constexpr Format F170_175{"(5X,'TOTAL NUMBER OF STAGES:', T60, F8.2)"};
    static constexpr Format F180_185{"(5X,'FEED STAGE LOCATION:', T60, F8.1)"};
    static constexpr Format F190_195{"(78(1H-))"};
    // clang-format on

    // Line by line, the result-file line first, each result as soon as its
    // value exists; the messages of ROOTS stand on the console between.
    constexpr Copies out = Copies::file_then_console();

    // A value left out of the data file (a null value, or one after a slash)
    // keeps its starting value of zero.
    Real ALPHA1 = 0.0f, ALPHA2 = 0.0f;    // relative volatility, rectifying and stripping section
    Real XF = 0.0f, XD = 0.0f, XB = 0.0f; // mole fractions of the light component
    Real R = 0.0f;                        // reflux ratio
    // The pinch composition carries over from the rectifying section into the
    // stripping section.  It starts as NaN, so that a rectifying section
    // without a usable pinch reports NaN counts rather than plausible ones.
    Real K = std::numeric_limits<float>::quiet_NaN();

    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, F23);
        STOP();
    }
    OPEN(RESULT, RESULT_FILE);

    if (READ(DATA, ALPHA1, ALPHA2) != 0 || READ(DATA, XF, XD, XB) != 0 || READ(DATA, R) != 0) {
        WRITE(CONSOLE, F29);
        STOP();
    }

    out(F100_130);
    out(F110_140, ALPHA1, ALPHA2);
    out(F120_150, XF, XD, XB, R);

    // Rectifying section, from the distillate down to the feed: the operating
    // line through (XD, XD) with slope R/(R+1).
    Real SLOPE = R / (1.0f + R);
    Real YINT = XD / (1.0f + R);
    const Real NR = SMOKER(ALPHA1, SLOPE, YINT, XD, XF, K);
    out(F135_145, NR);

    // Stripping section, from the feed down to the bottoms: the operating line
    // through (XB, XB) that meets the rectifying line at x = XF, the feed
    // entering as saturated liquid.
    SLOPE = ((XF * R + XD) - (1.0f + R) * XB) / ((XF - XB) * (1.0f + R));
    YINT = ((XF - XD) * XB) / ((XF - XB) * (1.0f + R));
    const Real NS = SMOKER(ALPHA2, SLOPE, YINT, XF, XB, K);
    const Real NT = NS + NR;
    out(F160_165, NS);
    out(F170_175, NT);

    // The feed stage location is given by the stages below it, those of the
    // stripping section.
    const Real NF = NS;
    out(F180_185, NF);
    out(F190_195);

    CLOSE(DATA, CloseStatus::Keep);
    CLOSE(RESULT);
    STOP();
}
