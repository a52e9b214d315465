// multifrac: shortcut design of a multicomponent fractionating column.
//
// Reads the feed moles and K values (or relative volatilities) of up to 20
// components from DATA104.DAT, sorts them by volatility, and designs the
// column by Fenske (minimum stages and the split of every component),
// Underwood (minimum reflux), a fit of the Gilliland correlation
// (theoretical plates) and Kirkbride (feed plate).  The report goes to the
// console and to RES104.RES.
#include "cfrac.hpp"
#include "report.hpp"
#include "sort.hpp"
#include "underwood.hpp"

#include "rio.hpp"

#include <cstdint>
#include <limits>

using namespace rio;
using namespace multifrac;

namespace {

constexpr Format FA{"(A)"};
constexpr Format F22{"(5X, 'DATA FILE DOES NOT EXIST')"};
constexpr Format F23{"(5X, 'ERROR MESSAGE IN THE DATA VALUE')"};

// Every read of the data file that fails or meets its end comes here.
[[noreturn]] void bad_value() {
    WRITE(CONSOLE, F23);
    STOP();
}

bool is_rel(const Text<5>& MODE) {
    return MODE == "REL" || MODE == "rel";
}
bool is_equil(const Text<5>& MODE) {
    return MODE == "EQUIL" || MODE == "equil";
}

// Common logarithm from the natural one.
constexpr float LOG10E = 0.4342945f;

} // namespace

int main() {
    begin_run("multifrac");

    // Data that lives for the whole run: zero until read.
    std::int32_t NCOMP = 0; // number of components
    CompArray F{"F"};       // feed moles of each component
    CompArray K{"K"};       // K value (mode EQUIL) or relative volatility (mode REL)
    Real RLK = 0.0f;        // recovery of the light key in the distillate, fraction, later %
    Real RHK = 0.0f;        // recovery of the heavy key in the bottoms, fraction, later %
    std::int32_t HK = 0;    // heavy-key number, counted after the sort
    Real Q = 0.0f;          // feed condition q
    CFRAC cfrac;

    // Working arrays: not a number until formed, so that a result built on a
    // component that was never read shows as NaN rather than as a number
    // that looks valid.
    constexpr Real NaN = std::numeric_limits<float>::quiet_NaN();
    CompArray ALPHA{"ALPHA", NaN}; // relative volatility
    CompArray D{"D", NaN};         // fraction of the feed to the distillate
    CompArray PERD{"PERD", NaN};   // the same in percent
    CompArray MD{"MD", NaN};       // moles in the distillate
    CompArray B{"B", NaN};         // fraction of the feed to the bottoms
    CompArray PERB{"PERB", NaN};   // the same in percent
    CompArray MB{"MB", NaN};       // moles in the bottoms

    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, F22);
        STOP();
    }

    // The mode word: the first five characters of the first line.
    Text<5> MODE;
    if (READ(DATA, FA, MODE) != 0) bad_value();
    // A word that matches no mode reads no components: the recoveries then
    // come from the second line.
    if (is_rel(MODE) || is_equil(MODE)) {
        if (READ(DATA, NCOMP) != 0) bad_value();
        const std::int32_t count = NCOMP;
        for (std::int32_t I = 1; I <= count; ++I) {
            // Each subscript is tested before its value is read: a count
            // beyond the capacity ends at the 21st component whether or not
            // the file holds one.
            ListRead rd(lines(DATA));
            rd(F(I))(K(I));
            if (rd.end() != 0) bad_value();
        }
    }
    if (READ(DATA, RLK, RHK) != 0) bad_value();
    if (READ(DATA, HK, Q, cfrac.FACTOR) != 0) bad_value();

    // Components in descending order of volatility; the light key is the
    // component just above the heavy key.
    SORT(K, F, NCOMP);
    const std::int32_t LK = light_key(HK);

    // Relative volatilities: against the heavy key's K value, or as read.
    if (is_equil(MODE)) {
        for (std::int32_t I = 1; I <= NCOMP; ++I) ALPHA(I) = K(I) / K(HK);
    } else if (is_rel(MODE)) {
        for (std::int32_t I = 1; I <= NCOMP; ++I) ALPHA(I) = K(I);
    }

    // Fenske minimum stages from the key recoveries.  AHK is the common
    // logarithm of the heavy key's distillate-to-bottoms ratio.
    const Real AHK = LOG10E * ALOG((1.0f - RHK) / RHK);
    const Real SKEY = (RLK / (1.0f - RLK)) * (RHK / (1.0f - RHK));
    const Real NMIN = (LOG10E * ALOG(SKEY)) / (LOG10E * ALOG(ALPHA(LK)));

    // Split of every component at total reflux: its distillate-to-bottoms
    // ratio, the fractions of its feed to each product, and the moles.
    auto distillate_to_bottoms = [&](std::int32_t I) {
        return POWER(10.0f, AHK) * POWER(ALPHA(I), NMIN);
    };
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        const Real DBR = distillate_to_bottoms(I);
        D(I) = DBR / (1.0f + DBR);
        PERD(I) = 100.0f * D(I);
        MD(I) = F(I) * D(I);
    }
    Real TOTD = 0.0f; // total moles in the distillate
    for (std::int32_t I = 1; I <= NCOMP; ++I) TOTD = TOTD + MD(I);
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        const Real DBR = distillate_to_bottoms(I);
        B(I) = 1.0f / (1.0f + DBR);
        PERB(I) = 100.0f * B(I);
        MB(I) = F(I) * B(I);
    }
    Real TOTB = 0.0f; // total moles in the bottoms
    for (std::int32_t I = 1; I <= NCOMP; ++I) TOTB = TOTB + MB(I);
    cfrac.TOTF = TOTD + TOTB;

    // Minimum stages again, from the split moles of the keys.  The distillate
    // quotient is formed first, so that a heavy-key number of 21 is reported
    // against MD.
    const Real SKEYD = MD(LK) / MD(HK);
    const Real SKEY2 = (MB(HK) / MB(LK)) * SKEYD;
    const Real NMIN2 = ALOG(SKEY2) / ALOG(ALPHA(LK));
    RLK = 100.0f * RLK;
    RHK = 100.0f * RHK;

    // Mole fractions; the feed fractions divide by the feed as read.
    Real SUMF = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) SUMF = SUMF + F(I);
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        cfrac.XB(I) = MB(I) / TOTB;
        cfrac.XD(I) = MD(I) / TOTD;
        cfrac.XF(I) = F(I) / SUMF;
    }

    // Underwood constant and minimum reflux ratio.
    Real RMIN = 0.0f;
    UNDERWOOD(NCOMP, Q, cfrac.XF, cfrac.XD, cfrac.THETA, RMIN, ALPHA, HK);

    // Actual reflux and theoretical plates from the fitted correlation
    // Y = 1 - X^(0.44 + 0.105 log X).
    const Real R = cfrac.FACTOR * RMIN;
    const Real XG = (R - RMIN) / (1.0f + R);
    const Real EG = 0.44f + 0.105f * (LOG10E * ALOG(XG));
    const Real YG = 1.0f - POWER(XG, EG);
    const Real NT = (YG + NMIN2) / (1.0f - YG);

    // Feed plate: ratio of the plates above the feed to those below it.
    const Real XRATIO = cfrac.XB(LK) / cfrac.XD(HK);
    const Real RKIRK = (XRATIO * XRATIO) * ((TOTB / TOTD) * (cfrac.XF(HK) / cfrac.XF(LK)));
    const Real NRNS = POWER(10.0f, 0.206f * (LOG10E * ALOG(RKIRK)));
    cfrac.NF = (NRNS * NT) / (1.0f + NRNS);

    REPORT(cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK, NMIN2, TOTD, TOTB, RMIN, R, NT,
           Q);
    CLOSE(DATA, CloseStatus::Keep);
    CLOSE(RESULT);
    STOP();
}
