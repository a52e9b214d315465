// The report of the column design: the console copy, then the result file.
#include "report.hpp"

namespace multifrac {

using namespace rio;

namespace {

// clang-format off
// The console copy's texts are labelled 100 to 280, the result file's 290 to
// 480; where the two copies have the same text, one constant bears both
// labels.  The mole-fraction table (155 to 195) has one set of texts for both.
// The copies differ in the spelling of the distillate header (120, 310) and
// in the empty lines before the feed condition (166, 360).
constexpr Format F100_290{"(25X,'MULTICOMPONENT SYSTEM FRACTIONATION')"};
constexpr Format F110_300{"(80(1H*))"};
constexpr Format F120{"(/,1X,'COMPONENT',7X,'FEED',5X,'REL VOLATILITY',3X,'DISTILLATE ',8X,'BOTTOMS ')"};
constexpr Format F310{"(/,1X,'COMPONENT',7X,'FEED',5X,'REL VOLATILITY',3X,'DISTILATTE ',8X,'BOTTOMS ')"};
constexpr Format F130_320{"(1X,'NUMBER',9X,'MOLES',7X,'ALPHA',10X,'%',8X,'MOLES',8X,'%',6X,'MOLES')"};
constexpr Format F140_330{"(80(1H-))"};
constexpr Format F150_340{"(3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)"};
constexpr Format F160_350{"(80(1H-))"};
constexpr Format F155{"(///,1X,'COMPONENT',7X,'FEED',3X,'MOL FRACT.', 2X,  'DISTILLATE ',1X, 'MOL FRACT.', 2X,'BOTTOMS',4X, 'MOL. FRACT.')"};
constexpr Format F165{"(1X,'NUMBER',9X,'MOLES',7X,'XF',10X,'MOLES',8X,'XD',8X,'MOLES', 6X,'XB')"};
constexpr Format F175{"(80(1H-))"};
constexpr Format F185{"(3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)"};
constexpr Format F195{"(80(1H-))"};
constexpr Format F166{"(//, 3X, 'THE FEED CONDITION, Q:', T60, F9.1)"};
constexpr Format F360{"(/, 3X, 'THE FEED CONDITION, Q:', T60, F9.1)"};
constexpr Format F170_370{"(3X,'THE HEAVY KEY COMPONENT NUMBER IS:',T65,I2)"};
constexpr Format F180_380{"(3X,'PERCENTAGE RECOVERY OF THE LIGHT KEY COMPONENT',/,3X,'IN THE DISTILLATE IS (%):',T60,F9.2)"};
constexpr Format F190_390{"(3X,'PERCENTAGE RECOVERY OF THE HEAVY KEY COMPONENT',/,3X,'IN THE BOTTOMS IS (%):',T60,F9.2)"};
constexpr Format F200_400{"(3X,'TOTAL MOLES IN THE DISTILLATE:', T60, F9.4/,3X,'TOTAL MOLES IN THE BOTTOMS:', T60, F9.4/,3X,'TOTAL MOLES IN THE FEED:', T60, F9.4)"};
constexpr Format F210_410{"(3X,'UNDERWOOD CONSTANT:', T60, F9.4)"};
constexpr Format F220_420{"(3X,'FACTOR FOR THE REFLUX RATIO:', T60, F9.4)"};
constexpr Format F230_430{"(3X,'MINIMUM REFLUX RATIO:',T60,F9.4)"};
constexpr Format F240_440{"(3X,'ACTUAL REFLUX RATIO:',T60,F9.4)"};
constexpr Format F250_450{"(3X,'MINIMUM NUMBER OF STAGES IS:',T60,F9.1)"};
constexpr Format F260_460{"(3X,'NUMBER OF THEORETICAL PLATES IN THE COLUMN:',T60,F9.1)"};
constexpr Format F270_470{"(3X,'THE POSITION OF THE FEED PLATE IS:',T60,F9.1)"};
constexpr Format F280_480{"(1H ,80(1H-))"};
// clang-format on

// The lines of the report, to the copies given.
void lines(const Copies& out, const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
           const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
           const CompArray& PERB, const CompArray& MB, const std::int32_t& HK, const Real& RLK,
           const Real& RHK, const Real& NMIN2, const Real& TOTD, const Real& TOTB, const Real& RMIN,
           const Real& R, const Real& NT, const Real& Q) {
    out(F100_290);
    out(F110_300);
    // Split of every component between distillate and bottoms.
    out(F120, F310);
    out(F130_320);
    out(F140_330);
    for (std::int32_t I = 1; I <= NCOMP; ++I)
        out(F150_340, I, F(I), ALPHA(I), PERD(I), MD(I), PERB(I), MB(I));
    out(F160_350);
    // Mole fractions of feed, distillate and bottoms.
    out(F155);
    out(F165);
    out(F175);
    for (std::int32_t I = 1; I <= NCOMP; ++I)
        out(F185, I, F(I), cfrac.XF(I), MD(I), cfrac.XD(I), MB(I), cfrac.XB(I));
    out(F195);
    // The column as a whole.
    out(F166, F360, Q);
    out(F170_370, HK);
    out(F180_380, RLK);
    out(F190_390, RHK);
    out(F200_400, TOTD, TOTB, cfrac.TOTF);
    out(F210_410, cfrac.THETA);
    out(F220_420, cfrac.FACTOR);
    out(F230_430, RMIN);
    out(F240_440, R);
    out(F250_450, NMIN2);
    out(F260_460, NT);
    out(F270_470, cfrac.NF);
    out(F280_480);
}

} // namespace

void REPORT(const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
            const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
            const CompArray& PERB, const CompArray& MB, const std::int32_t& HK, const Real& RLK,
            const Real& RHK, const Real& NMIN2, const Real& TOTD, const Real& TOTB,
            const Real& RMIN, const Real& R, const Real& NT, const Real& Q) {
    lines(Copies::console(), cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK, NMIN2, TOTD,
          TOTB, RMIN, R, NT, Q);
    // An existing result file is replaced from its first record on.
    OPEN(RESULT, RESULT_FILE);
    OUTFIL(cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK, NMIN2, TOTD, TOTB, RMIN, R, NT,
           Q);
    CLOSE(RESULT);
}

void OUTFIL(const CFRAC& cfrac, const std::int32_t& NCOMP, const CompArray& F,
            const CompArray& ALPHA, const CompArray& PERD, const CompArray& MD,
            const CompArray& PERB, const CompArray& MB, const std::int32_t& HK, const Real& RLK,
            const Real& RHK, const Real& NMIN2, const Real& TOTD, const Real& TOTB,
            const Real& RMIN, const Real& R, const Real& NT, const Real& Q) {
    lines(Copies::file(), cfrac, NCOMP, F, ALPHA, PERD, MD, PERB, MB, HK, RLK, RHK, NMIN2, TOTD,
          TOTB, RMIN, R, NT, Q);
}

} // namespace multifrac
