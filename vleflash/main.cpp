// vleflash: splits a multicomponent feed at a given temperature and pressure
// into equilibrium liquid and vapour, from each component's feed flow and K
// value, and reports the flows and mole fractions of feed, liquid and vapour.
#include "vleflash.hpp"

#include "rio.hpp"

#include <cstdint>

using namespace rio;
using namespace vleflash;

int main() {
    begin_run("vleflash");

    static constexpr Format F100{"(5X, 'DATA FILE DOES NOT EXIST')"};
    static constexpr Format F110{"(5X, 'ERROR MESSAGE IN THE DATA VALUE')"};
    static constexpr Format F120{"(//,20X,'MULTICOMPONENT EQUILIBRIUM FLASH CALCULATIONS')"};
    static constexpr Format F300{"(3X,'THE FEED COMPOSITION IS ALL LIQUID')"};
    static constexpr Format F400{"(3X,'THE FEED COMPOSITION IS ALL VAPOR')"};
    static constexpr Format F500{"(3X,'THE FLASH CALCULATION DID NOT CONVERGE')"};

    CFEED feed;
    CSUMS sums;
    Comp N{"N"};   // feed mole fraction of each component
    Comp L{"L"};   // liquid flow, mols/h
    Comp V{"V"};   // vapour flow, mols/h
    Comp X1{"X1"}; // liquid mole fraction
    Comp Y1{"Y1"}; // vapour mole fraction
    Real TOTL = 0.0f, TOTF = 0.0f, TOTV = 0.0f;

    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, F100);
        STOP();
    }
    OPEN(RESULT, RESULT_FILE);

    // Temperature, pressure and the component count, each on a line of its
    // own; then one line per component: feed flow, K value.
    if (READ(DATA, feed.TEMP) != 0 || READ(DATA, feed.PRES) != 0 || READ(DATA, feed.NCOMP) != 0) {
        WRITE(CONSOLE, F110);
        STOP();
    }
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) {
        ListRead rd(lines(DATA));
        rd(feed.M(I))(feed.K(I));
        if (rd.end() != 0) {
            WRITE(CONSOLE, F110);
            STOP();
        }
    }

    WRITE(RESULT, F120);

    // Feed mole fractions.
    Real TOTM = 0.0f;
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) TOTM = TOTM + feed.M(I);
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) N(I) = feed.M(I) / TOTM;

    // Bubble-point test: with sum K*z not above 1 the feed is below its bubble
    // point and no vapour forms.  A not-a-number sum counts as all liquid too.
    Real SUMKZ = 0.0f;
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) SUMKZ = SUMKZ + feed.K(I) * N(I);
    if (!(SUMKZ > 1.0f)) {
        WRITE(CONSOLE, F300);
        STOP();
    }

    // Dew-point test: with sum z/K not above 1 the feed is above its dew point.
    Real SUMZK = 0.0f;
    for (std::int32_t I = 1; I <= feed.NCOMP; ++I) SUMZK = SUMZK + N(I) / feed.K(I);
    if (!(SUMZK > 1.0f)) {
        WRITE(CONSOLE, F400);
        CLOSE(DATA, CloseStatus::Keep);
        CLOSE(RESULT);
        STOP();
    }

    // A ratio that never settles is no answer: the run ends without a report
    // rather than print values that look valid.
    Real RLVNEW = 0.0f;
    if (!FLASH(feed, RLVNEW)) {
        WRITE(CONSOLE, F500);
        STOP();
    }
    SPLIT(feed, N, RLVNEW, L, X1, V, Y1, TOTL, TOTF, TOTV, sums);

    OUTSCR(feed, sums, N, L, X1, V, Y1, TOTL, TOTF, TOTV);
    OUTFIL(feed, sums, N, L, X1, V, Y1, TOTL, TOTF, TOTV);
    STOP();
}
