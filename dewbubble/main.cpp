// dewbubble: dew-point or bubble-point check of a multicomponent mixture at a
// given temperature and pressure, from the composition and K value of each
// component, with advice on which way to move the temperature.
#include "report.hpp"

using namespace rio;

int main() {
    begin_run("dewbubble");
    CPOINT point;
    auto& [BP, DP, NCOMP, K, N, TEMP, PRES] = point;
    Text<10> MODE;               // DEW or BUBBLE, as the first line spells it
    Array<Real, MAXCOMP> M{"M"}; // feed composition, mole %
    Real TOTM = 0.0f;            // total of the compositions, the normalisation divisor

    constexpr Format F23{"(6X,'DATA FILE DOES NOT EXIST')"};
    if (OPEN(DATA, "DATA101.DAT", Status::Old) != 0) {
        WRITE(CONSOLE, F23);
        STOP();
    }
    OPEN(RESULT, "RES101.res");

    // A value that cannot be read is reported in the result file only; the
    // console stays empty.
    constexpr Format F22{"(6X,'ERROR MESSAGE IN THE DATA VALUE')"};
    constexpr Format FA6{"(A6)"};
    if (READ(DATA, FA6, MODE) != 0 || READ(DATA, TEMP) != 0 || READ(DATA, PRES) != 0 ||
        READ(DATA, NCOMP) != 0) {
        WRITE(RESULT, F22);
        STOP();
    }
    // One read for every pair: each subscript is tested just before its value
    // is taken, so a count above the capacity stops at the first value that
    // has no room.  A slash ends the taking of values but not the list: the
    // items after it are still named, and their subscripts tested.
    ListRead rd(lines(DATA));
    for (std::int32_t I = 1; I <= NCOMP && !rd.failed(); ++I) rd(M(I))(K(I));
    if (rd.end() != 0) {
        WRITE(RESULT, F22);
        STOP();
    }

    // The echo of the input: each line to the result file, then to the console.
    // The first line is written in two pieces, both to the result file first.
    constexpr Format F100{"(/,6X,'DEW AND BUBBLE POINTS CALCULATIONS AT '\\)"};
    constexpr Format F1000{"(/,6X,'DEW AND BUBBLE POINTS CALCULATIONS AT '\\)"};
    constexpr Format F101{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'PSIA')"};
    constexpr Format F1001{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'PSIA')"};
    write_both({{F100, F1000}, {F101, F1001, {TEMP, PRES}}});

    constexpr Format F110{"(/,6X, A6, 1X,'POINT CALCULATION', /1H , 76(1H*))"};
    constexpr Format F1100{"(/,6X, A6, 1X,'POINT CALCULATION', /1H , 76(1H*))"};
    write_both(F110, F1100, {MODE});

    constexpr Format F120{"(/,6X,'TEMPERATURE oF:',F10.2)"};
    constexpr Format F1200{"(/,6X,'TEMPERATURE oF:',F10.2)"};
    write_both(F120, F1200, {TEMP});

    constexpr Format F130{"(/,6X,'NUMBER OF COMPONENTS IN THE FEED STREAM:',I2)"};
    constexpr Format F1300{"(/,6X,'NUMBER OF COMPONENTS IN THE FEED STREAM:',I2)"};
    write_both(F130, F1300, {NCOMP});

    // The result file's heading has a blank before "(MOLE %)"; the console's has none.
    constexpr Format F140{
        "(/,6X,'NUMBER OF COMPONENTS',6X,'FEED COMPOSITION (MOLE %)'6X,'K-VALUE',/1H ,76(1H-))"};
    constexpr Format F1400{
        "(/,6X,'NUMBER OF COMPONENTS',6X,'FEED COMPOSITION(MOLE %)',6X,'K-VALUE',/1H ,76(1H-))"};
    write_both(F140, F1400);

    constexpr Format F150{"(13X, I2, 24X, F8.4, 13X, F8.4)"};
    constexpr Format F1500{"(13X, I2, 24X, F8.4, 13X, F8.4)"};
    for (std::int32_t I = 1; I <= NCOMP; ++I) write_both(F150, F1500, {I, M(I), K(I)});

    // The compositions need not add up to 100: their total normalises them.
    TOTM = 0.0f;
    for (std::int32_t I = 1; I <= NCOMP; ++I) TOTM = TOTM + M(I);

    // The closing rule and the total, both to the result file first.
    constexpr Format F180{"(1H ,76(1H-))"};
    constexpr Format F1800{"(1H ,76(1H-))"};
    constexpr Format F190{"(6X,'TOTAL COMPOSITION:', T40, F8.4)"};
    constexpr Format F1900{"(6X,'TOTAL COMPOSITION:', T40, F8.4)"};
    write_both({{F180, F1800}, {F190, F1900, {TOTM}}});

    // Mole fractions; a zero total is not caught and gives INF or NaN fractions.
    for (std::int32_t I = 1; I <= NCOMP; ++I) N(I) = M(I) / TOTM;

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
