// dewbubble: dew-point or bubble-point check of a multicomponent mixture at a
// given temperature and pressure, from the composition and K value of each
// component, with advice on which way to move the temperature.
#include "cpoint.hpp"

using namespace rio;
using namespace dewbubble;

int main() {
    begin_run("dewbubble");
    CPOINT point;
    Text<10> MODE;               // DEW or BUBBLE, as the first line spells it
    Array<Real, MAXCOMP> M{"M"}; // feed composition, mole %
    Real TOTM = 0.0f;            // total of the compositions, the normalisation divisor

    static constexpr Format F23{"(6X,'DATA FILE DOES NOT EXIST')"};
    if (OPEN(DATA, DATA_FILE, Status::Old) != 0) {
        WRITE(CONSOLE, F23);
        STOP();
    }
    OPEN(RESULT, RESULT_FILE);

    // A value that cannot be read is reported in the result file only; the
    // console stays empty.
    static constexpr Format F22{"(6X,'ERROR MESSAGE IN THE DATA VALUE')"};
    static constexpr Format FA6{"(A6)"};
    if (READ(DATA, FA6, MODE) != 0 || READ(DATA, point.TEMP) != 0 || READ(DATA, point.PRES) != 0 ||
        READ(DATA, point.NCOMP) != 0) {
        WRITE(RESULT, F22);
        STOP();
    }
    // One read for every pair: each subscript is tested just before its value
    // is taken, so a count above the capacity stops at the first value that
    // has no room.  A slash ends the taking of values but not the list: the
    // items after it are still named, and their subscripts tested.
    ListRead rd(lines(DATA));
    for (std::int32_t I = 1; I <= point.NCOMP && !rd.failed(); ++I) rd(M(I))(point.K(I));
    if (rd.end() != 0) {
        WRITE(RESULT, F22);
        STOP();
    }

    // clang-format off
    // The echo of the input, line by line to the result file, then to the
    // console.  The result-file texts are labelled 100 to 190, the console's
    // ten times the label; where the two are the same, one constant bears both
    // labels.  The first line is written in two pieces.
    static constexpr Format F100_1000{"(/,6X,'DEW AND BUBBLE POINTS CALCULATIONS AT '\\)"};
    static constexpr Format F101_1001{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'PSIA')"};
    static constexpr Format F110_1100{"(/,6X, A6, 1X,'POINT CALCULATION', /1H , 76(1H*))"};
    static constexpr Format F120_1200{"(/,6X,'TEMPERATURE oF:',F10.2)"};
    static constexpr Format F130_1300{"(/,6X,'NUMBER OF COMPONENTS IN THE FEED STREAM:',I2)"};
    // The result file's heading has a blank before "(MOLE %)"; the console's has none.
    static constexpr Format F140{"(/,6X,'NUMBER OF COMPONENTS',6X,'FEED COMPOSITION (MOLE %)'6X,'K-VALUE',/1H ,76(1H-))"};
    static constexpr Format F1400{"(/,6X,'NUMBER OF COMPONENTS',6X,'FEED COMPOSITION(MOLE %)',6X,'K-VALUE',/1H ,76(1H-))"};
    static constexpr Format F150_1500{"(13X, I2, 24X, F8.4, 13X, F8.4)"};
    static constexpr Format F180_1800{"(1H ,76(1H-))"};
    static constexpr Format F190_1900{"(6X,'TOTAL COMPOSITION:', T40, F8.4)"};
    // clang-format on

    const Copies& out = kReport;
    out(F100_1000);
    out(F101_1001, point.TEMP, point.PRES);
    out(F110_1100, MODE);
    out(F120_1200, point.TEMP);
    out(F130_1300, point.NCOMP);
    out(F1400, F140);
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) out(F150_1500, I, M(I), point.K(I));

    // The compositions need not add up to 100: their total normalises them.
    TOTM = 0.0f;
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) TOTM = TOTM + M(I);
    out(F180_1800);
    out(F190_1900, TOTM);

    // Mole fractions; a zero total is not caught and gives INF or NaN fractions.
    for (std::int32_t I = 1; I <= point.NCOMP; ++I) point.N(I) = M(I) / TOTM;

    // Any word other than the two bubble words runs the dew-point check.
    if (MODE == "DEW" || MODE == "dew") {
        DEWPT(point);
    } else if (MODE == "BUBBLE" || MODE == "bubble") {
        BUBPT(point);
    } else {
        DEWPT(point);
    }

    STOP();
}
