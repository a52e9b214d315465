#include "report.hpp"

using namespace rio;

namespace {

// clang-format off
// Each line of the report as a pair: the console copy, then the result-file
// copy.  The two copies differ in the spelling of the distillate header (310)
// and in the single empty line before the feed condition (360).
constexpr Format F100{"(25X,'MULTICOMPONENT SYSTEM FRACTIONATION')"};
constexpr Format F290{"(25X,'MULTICOMPONENT SYSTEM FRACTIONATION')"};
constexpr Format F110{"(80(1H*))"};
constexpr Format F300{"(80(1H*))"};
constexpr Format F120{"(/,1X,'COMPONENT',7X,'FEED',5X,'REL VOLATILITY',3X,'DISTILLATE ',8X,'BOTTOMS ')"};
constexpr Format F310{"(/,1X,'COMPONENT',7X,'FEED',5X,'REL VOLATILITY',3X,'DISTILATTE ',8X,'BOTTOMS ')"};
constexpr Format F130{"(1X,'NUMBER',9X,'MOLES',7X,'ALPHA',10X,'%',8X,'MOLES',8X,'%',6X,'MOLES')"};
constexpr Format F320{"(1X,'NUMBER',9X,'MOLES',7X,'ALPHA',10X,'%',8X,'MOLES',8X,'%',6X,'MOLES')"};
constexpr Format F140{"(80(1H-))"};
constexpr Format F330{"(80(1H-))"};
constexpr Format F150{"(3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)"};
constexpr Format F340{"(3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)"};
constexpr Format F160{"(80(1H-))"};
constexpr Format F350{"(80(1H-))"};
// The mole-fraction table has one set of texts for both copies.
constexpr Format F155{"(///,1X,'COMPONENT',7X,'FEED',3X,'MOL FRACT.', 2X,  'DISTILLATE ',1X, 'MOL FRACT.', 2X,'BOTTOMS',4X, 'MOL. FRACT.')"};
constexpr Format F165{"(1X,'NUMBER',9X,'MOLES',7X,'XF',10X,'MOLES',8X,'XD',8X,'MOLES', 6X,'XB')"};
constexpr Format F175{"(80(1H-))"};
constexpr Format F185{"(3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)"};
constexpr Format F195{"(80(1H-))"};
constexpr Format F166{"(//, 3X, 'THE FEED CONDITION, Q:', T60, F9.1)"};
constexpr Format F360{"(/, 3X, 'THE FEED CONDITION, Q:', T60, F9.1)"};
constexpr Format F170{"(3X,'THE HEAVY KEY COMPONENT NUMBER IS:',T65,I2)"};
constexpr Format F370{"(3X,'THE HEAVY KEY COMPONENT NUMBER IS:',T65,I2)"};
constexpr Format F180{"(3X,'PERCENTAGE RECOVERY OF THE LIGHT KEY COMPONENT',/,3X,'IN THE DISTILLATE IS (%):',T60,F9.2)"};
constexpr Format F380{"(3X,'PERCENTAGE RECOVERY OF THE LIGHT KEY COMPONENT',/,3X,'IN THE DISTILLATE IS (%):',T60,F9.2)"};
constexpr Format F190{"(3X,'PERCENTAGE RECOVERY OF THE HEAVY KEY COMPONENT',/,3X,'IN THE BOTTOMS IS (%):',T60,F9.2)"};
constexpr Format F390{"(3X,'PERCENTAGE RECOVERY OF THE HEAVY KEY COMPONENT',/,3X,'IN THE BOTTOMS IS (%):',T60,F9.2)"};
constexpr Format F200{"(3X,'TOTAL MOLES IN THE DISTILLATE:', T60, F9.4/,3X,'TOTAL MOLES IN THE BOTTOMS:', T60, F9.4/,3X,'TOTAL MOLES IN THE FEED:', T60, F9.4)"};
constexpr Format F400{"(3X,'TOTAL MOLES IN THE DISTILLATE:', T60, F9.4/,3X,'TOTAL MOLES IN THE BOTTOMS:', T60, F9.4/,3X,'TOTAL MOLES IN THE FEED:', T60, F9.4)"};
constexpr Format F210{"(3X,'UNDERWOOD CONSTANT:', T60, F9.4)"};
constexpr Format F410{"(3X,'UNDERWOOD CONSTANT:', T60, F9.4)"};
constexpr Format F220{"(3X,'FACTOR FOR THE REFLUX RATIO:', T60, F9.4)"};
constexpr Format F420{"(3X,'FACTOR FOR THE REFLUX RATIO:', T60, F9.4)"};
constexpr Format F230{"(3X,'MINIMUM REFLUX RATIO:',T60,F9.4)"};
constexpr Format F430{"(3X,'MINIMUM REFLUX RATIO:',T60,F9.4)"};
constexpr Format F240{"(3X,'ACTUAL REFLUX RATIO:',T60,F9.4)"};
constexpr Format F440{"(3X,'ACTUAL REFLUX RATIO:',T60,F9.4)"};
constexpr Format F250{"(3X,'MINIMUM NUMBER OF STAGES IS:',T60,F9.1)"};
constexpr Format F450{"(3X,'MINIMUM NUMBER OF STAGES IS:',T60,F9.1)"};
constexpr Format F260{"(3X,'NUMBER OF THEORETICAL PLATES IN THE COLUMN:',T60,F9.1)"};
constexpr Format F460{"(3X,'NUMBER OF THEORETICAL PLATES IN THE COLUMN:',T60,F9.1)"};
constexpr Format F270{"(3X,'THE POSITION OF THE FEED PLATE IS:',T60,F9.1)"};
constexpr Format F470{"(3X,'THE POSITION OF THE FEED PLATE IS:',T60,F9.1)"};
constexpr Format F280{"(1H ,80(1H-))"};
constexpr Format F480{"(1H ,80(1H-))"};
// clang-format on

// The format texts of one copy, in the order of its 25 writes.
struct Copy {
    const Format& title;
    const Format& stars;
    const Format& split_header1;
    const Format& split_header2;
    const Format& split_rule;
    const Format& split_row;
    const Format& split_end;
    const Format& fraction_header1;
    const Format& fraction_header2;
    const Format& fraction_rule;
    const Format& fraction_row;
    const Format& fraction_end;
    const Format& feed_condition;
    const Format& heavy_key;
    const Format& light_key_recovery;
    const Format& heavy_key_recovery;
    const Format& totals;
    const Format& underwood;
    const Format& factor;
    const Format& minimum_reflux;
    const Format& actual_reflux;
    const Format& minimum_stages;
    const Format& plates;
    const Format& feed_plate;
    const Format& closing;
};

constexpr Copy kConsoleCopy{F100, F110, F120, F130, F140, F150, F160, F155, F165,
                            F175, F185, F195, F166, F170, F180, F190, F200, F210,
                            F220, F230, F240, F250, F260, F270, F280};
constexpr Copy kFileCopy{F290, F300, F310, F320, F330, F340, F350, F155, F165,
                         F175, F185, F195, F360, F370, F380, F390, F400, F410,
                         F420, F430, F440, F450, F460, F470, F480};

// One copy of the report to one unit.
void write_copy(int unit, const Copy& fmt, const CFRAC& cfrac, const std::int32_t& NCOMP,
                const CompArray& F, const CompArray& ALPHA, const CompArray& PERD,
                const CompArray& MD, const CompArray& PERB, const CompArray& MB,
                const std::int32_t& HK, const rio::Real& RLK, const rio::Real& RHK,
                const rio::Real& NMIN2, const rio::Real& TOTD, const rio::Real& TOTB,
                const rio::Real& RMIN, const rio::Real& R, const rio::Real& NT,
                const rio::Real& Q) {
    WRITE(unit, fmt.title);
    WRITE(unit, fmt.stars);
    // Split of every component between distillate and bottoms.
    WRITE(unit, fmt.split_header1);
    WRITE(unit, fmt.split_header2);
    WRITE(unit, fmt.split_rule);
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        WRITE(unit, fmt.split_row, {I, F(I), ALPHA(I), PERD(I), MD(I), PERB(I), MB(I)});
    }
    WRITE(unit, fmt.split_end);
    // Mole fractions of feed, distillate and bottoms.
    WRITE(unit, fmt.fraction_header1);
    WRITE(unit, fmt.fraction_header2);
    WRITE(unit, fmt.fraction_rule);
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        WRITE(unit, fmt.fraction_row,
              {I, F(I), cfrac.XF(I), MD(I), cfrac.XD(I), MB(I), cfrac.XB(I)});
    }
    WRITE(unit, fmt.fraction_end);
    // The column as a whole.
    WRITE(unit, fmt.feed_condition, {Q});
    WRITE(unit, fmt.heavy_key, {HK});
    WRITE(unit, fmt.light_key_recovery, {RLK});
    WRITE(unit, fmt.heavy_key_recovery, {RHK});
    WRITE(unit, fmt.totals, {TOTD, TOTB, cfrac.TOTF});
    WRITE(unit, fmt.underwood, {cfrac.THETA});
    WRITE(unit, fmt.factor, {cfrac.FACTOR});
    WRITE(unit, fmt.minimum_reflux, {RMIN});
    WRITE(unit, fmt.actual_reflux, {R});
    WRITE(unit, fmt.minimum_stages, {NMIN2});
    WRITE(unit, fmt.plates, {NT});
    WRITE(unit, fmt.feed_plate, {cfrac.NF});
    WRITE(unit, fmt.closing);
}

} // namespace

void REPORT(const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
            const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
            const CompArray& PERB, const CompArray& MB, const std::int32_t& HK,
            const rio::Real& RLK, const rio::Real& RHK, const rio::Real& NMIN2,
            const rio::Real& TOTD, const rio::Real& TOTB, const rio::Real& RMIN, const rio::Real& R,
            const rio::Real& NT, const rio::Real& Q) {
    write_copy(CONSOLE, kConsoleCopy, cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK,
               NMIN2, TOTD, TOTB, RMIN, R, NT, Q);
    // An existing result file is replaced from its first record on.
    OPEN(RESULT, "RES104.RES");
    OUTFIL(cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK, NMIN2, TOTD, TOTB, RMIN, R, NT,
           Q);
    CLOSE(RESULT);
}

void OUTFIL(const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
            const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
            const CompArray& PERB, const CompArray& MB, const std::int32_t& HK,
            const rio::Real& RLK, const rio::Real& RHK, const rio::Real& NMIN2,
            const rio::Real& TOTD, const rio::Real& TOTB, const rio::Real& RMIN, const rio::Real& R,
            const rio::Real& NT, const rio::Real& Q) {
    write_copy(RESULT, kFileCopy, cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK, NMIN2,
               TOTD, TOTB, RMIN, R, NT, Q);
}
