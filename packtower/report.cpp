// The packed-tower report, once for the console and once for the result file:
// the same 24 lines in the same order, differing only in a few literal
// details.  Each constant is named by its label: SCR for the console copy's
// routine, FIL for the result file's, whose labels overlap; where the two
// copies have the same text, one constant bears both labels.  Where they
// differ, the two texts stand side by side.
#include "tower.hpp"

#include "rio.hpp"

namespace packtower {

using namespace rio;

namespace {

// clang-format off
//           console copy                                                                result-file copy
constexpr Format SCR120{"(20X,'PACKED TOWER DESIGN')"};                                  constexpr Format FIL330{"(///,25X,'PACKED TOWER DESIGN')"};
constexpr Format SCR130_FIL340{"(78(1H*))"};
constexpr Format SCR140_FIL350{"(5X,'LIQUID FLOW RATE, lb/hr.:', T60, F12.1)"};
constexpr Format SCR150_FIL360{"(5X,'GAS FLOW RATE, lb/hr.:', T60, F12.1)"};
constexpr Format SCR160{"(5X,'GAS DENSITY, lb/ft^3:', T60, F8.4)"};                      constexpr Format FIL370{"(5X,'GAS DENSITY, lb/ft.^3:', T60, F8.4)"};
constexpr Format SCR170{"(5X,'LIQUID DENSITY, lb/ft^3:', T60, F8.4)"};                   constexpr Format FIL380{"(5X,'LIQUID DENSITY, lb/ft.^3:', T60, F8.4)"};
constexpr Format SCR180_FIL390{"(5X,'TOWER PACKING FACTOR:', T60, F8.1)"};
constexpr Format SCR190{"(5X,'PRESSURE DROP, inch H2O/ft:', T60, F8.3)"};                constexpr Format FIL400{"(5X,'PRESSURE DROP, INCH-H2O:', T60, F8.3)"};
constexpr Format SCR200_FIL410{"(5X,'LIQUID VISCOSITY, cP:', T60, F8.3)"};
constexpr Format SCR210_FIL420{"(5X,'X CO-ORDINATE IN THE GENERALIZED PLOT:', T60, F8.4)"};
constexpr Format SCR220_FIL430{"(5X,'Y CO-ORDINATE IN THE GENERALIZED PLOT:', T60, F8.4)"};
constexpr Format SCR230_FIL440{"(5X,'CALCULATED VAPOR RATE, lb/s.ft^2:', T60, F8.4)"};
constexpr Format SCR240_FIL450{"(5X,'X CO-ORDINATE AT FLOODING CONDITION:', T60, F8.4)"};
constexpr Format SCR250_FIL460{"(5X,'Y CO-ORDINATE AT FLOODING CONDITION:', T60, F8.4)"};
constexpr Format SCR260{"(5X,'VAPOR RATE AT 70% FLOODING CONDITION, lb/s.ft^2:',       T60, F8.4)"};
                                                                                         constexpr Format FIL470{"(5X,'VAPOR RATE AT 70% FLOODING CONDITION, lb/s.ft^2:',T60, F8.4)"};
constexpr Format SCR270{"(5X,'VAPOR VELOCITY AT 70% FLOODING CONDITION, ft./s.:',       T60, F8.2)"};
                                                                                         constexpr Format FIL480{"(5X,'VAPOR VELOCITY AT 70% FLOODING CONDITION, ft./sec:',T60, F8.2)"};
constexpr Format SCR280{"(5X,'TOWER AREA, ft^2:' T60, F8.2)"};                           constexpr Format FIL490{"(5X,'TOWER AREA, ft^2:', T60, F8.2)"};
constexpr Format SCR290_FIL500{"(5X,'TOWER DIAMETER, inches:', T60, F8.2)"};
constexpr Format SCR295_FIL505{"(5X,'TOWER DIAMETER, ft.:', T60, F8.2)"};
constexpr Format SCR300_FIL510{"(5X,'TOWER AREA AT 70% FLOODING CONDITION, ft^2:',T60,F8.2)"};
constexpr Format SCR310{"(5X,'TOWER DIAMETER AT 70% FLOODING CONDITION, inches:',     T60, F8.2)"};
                                                                                         constexpr Format FIL520{"(5X,'TOWER DIAMETER AT 70% FLOODING CONDITION, inches:',      T60, F8.2)"};
constexpr Format SCR320_FIL530{"(5X,'TOWER DIAMETER AT 70% FLOODINIG CONDITIION, ft.:',T60, F8.2)"};
constexpr Format SCR330{"(5X,'FLOOD PRESSURE DROP,in.H2O/ft.packing:', T60, F8.3)"};     constexpr Format FIL540{"(5X,'FLOOD PRESSURE DROP, in.H2O/ft. packing:', T60, F8.3)"};
constexpr Format SCR340{"(1H ,78(1H-))"};                                                constexpr Format FIL550{"(1H , 78(1H-))"};
// clang-format on

// The lines of the report, to the copies given.
void lines(const Copies& out, const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp,
           Real dp, Real vis) {
    out(SCR120, FIL330);
    out(SCR130_FIL340);
    // The data.
    out(SCR140_FIL350, liqf);
    out(SCR150_FIL360, gasf);
    out(SCR160, FIL370, rhog);
    out(SCR170, FIL380, rhol);
    out(SCR180_FIL390, fp);
    out(SCR190, FIL400, dp);
    out(SCR200_FIL410, vis);
    // The design point.
    out(SCR210_FIL420, t.xplot);
    out(SCR220_FIL430, t.yplot);
    out(SCR230_FIL440, t.gvap);
    // Flooding, and 70 % of flooding.
    out(SCR240_FIL450, t.xfld);
    out(SCR250_FIL460, t.yfld);
    out(SCR260, FIL470, t.g70);
    out(SCR270, FIL480, t.vel70);
    // The tower at the design point.
    out(SCR280, FIL490, t.atow);
    out(SCR290_FIL500, t.dtowin);
    out(SCR295_FIL505, t.dtowft);
    // The tower at 70 % of flooding.
    out(SCR300_FIL510, t.a70);
    out(SCR310, FIL520, t.d70in);
    out(SCR320_FIL530, t.d70ft);
    out(SCR330, FIL540, t.dpfld);
    out(SCR340, FIL550);
}

} // namespace

void OUTSCR(const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real dp,
            Real vis) {
    lines(Copies::console(), t, liqf, gasf, rhog, rhol, fp, dp, vis);
}

void OUTFIL(const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real dp,
            Real vis) {
    lines(Copies::file(), t, liqf, gasf, rhog, rhol, fp, dp, vis);
}

} // namespace packtower
