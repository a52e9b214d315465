// The packed-tower report, once for the console and once for the result file:
// the same 24 lines in the same order, differing only in a few literal
// details.  Each line's two format texts stand side by side below, named by
// their labels: SCR for the console copy, FIL for the result-file copy.
#include "tower.hpp"

#include "rio.hpp"

#include <optional>

namespace packtower {

namespace {

using rio::Format;

// clang-format off
//           console copy                                                                result-file copy
constexpr Format SCR120{"(20X,'PACKED TOWER DESIGN')"};                                    constexpr Format FIL330{"(///,25X,'PACKED TOWER DESIGN')"};
constexpr Format SCR130{"(78(1H*))"};                                                      constexpr Format FIL340{"(78(1H*))"};
constexpr Format SCR140{"(5X,'LIQUID FLOW RATE, lb/hr.:', T60, F12.1)"};                   constexpr Format FIL350{"(5X,'LIQUID FLOW RATE, lb/hr.:', T60, F12.1)"};
constexpr Format SCR150{"(5X,'GAS FLOW RATE, lb/hr.:', T60, F12.1)"};                      constexpr Format FIL360{"(5X,'GAS FLOW RATE, lb/hr.:', T60, F12.1)"};
constexpr Format SCR160{"(5X,'GAS DENSITY, lb/ft^3:', T60, F8.4)"};                        constexpr Format FIL370{"(5X,'GAS DENSITY, lb/ft.^3:', T60, F8.4)"};
constexpr Format SCR170{"(5X,'LIQUID DENSITY, lb/ft^3:', T60, F8.4)"};                     constexpr Format FIL380{"(5X,'LIQUID DENSITY, lb/ft.^3:', T60, F8.4)"};
constexpr Format SCR180{"(5X,'TOWER PACKING FACTOR:', T60, F8.1)"};                        constexpr Format FIL390{"(5X,'TOWER PACKING FACTOR:', T60, F8.1)"};
constexpr Format SCR190{"(5X,'PRESSURE DROP, inch H2O/ft:', T60, F8.3)"};                  constexpr Format FIL400{"(5X,'PRESSURE DROP, INCH-H2O:', T60, F8.3)"};
constexpr Format SCR200{"(5X,'LIQUID VISCOSITY, cP:', T60, F8.3)"};                        constexpr Format FIL410{"(5X,'LIQUID VISCOSITY, cP:', T60, F8.3)"};
constexpr Format SCR210{"(5X,'X CO-ORDINATE IN THE GENERALIZED PLOT:', T60, F8.4)"};       constexpr Format FIL420{"(5X,'X CO-ORDINATE IN THE GENERALIZED PLOT:', T60, F8.4)"};
constexpr Format SCR220{"(5X,'Y CO-ORDINATE IN THE GENERALIZED PLOT:', T60, F8.4)"};       constexpr Format FIL430{"(5X,'Y CO-ORDINATE IN THE GENERALIZED PLOT:', T60, F8.4)"};
constexpr Format SCR230{"(5X,'CALCULATED VAPOR RATE, lb/s.ft^2:', T60, F8.4)"};            constexpr Format FIL440{"(5X,'CALCULATED VAPOR RATE, lb/s.ft^2:', T60, F8.4)"};
constexpr Format SCR240{"(5X,'X CO-ORDINATE AT FLOODING CONDITION:', T60, F8.4)"};         constexpr Format FIL450{"(5X,'X CO-ORDINATE AT FLOODING CONDITION:', T60, F8.4)"};
constexpr Format SCR250{"(5X,'Y CO-ORDINATE AT FLOODING CONDITION:', T60, F8.4)"};         constexpr Format FIL460{"(5X,'Y CO-ORDINATE AT FLOODING CONDITION:', T60, F8.4)"};
constexpr Format SCR260{"(5X,'VAPOR RATE AT 70% FLOODING CONDITION, lb/s.ft^2:',       T60, F8.4)"};
                                                                                         constexpr Format FIL470{"(5X,'VAPOR RATE AT 70% FLOODING CONDITION, lb/s.ft^2:',T60, F8.4)"};
constexpr Format SCR270{"(5X,'VAPOR VELOCITY AT 70% FLOODING CONDITION, ft./s.:',       T60, F8.2)"};
                                                                                         constexpr Format FIL480{"(5X,'VAPOR VELOCITY AT 70% FLOODING CONDITION, ft./sec:',T60, F8.2)"};
constexpr Format SCR280{"(5X,'TOWER AREA, ft^2:' T60, F8.2)"};                             constexpr Format FIL490{"(5X,'TOWER AREA, ft^2:', T60, F8.2)"};
constexpr Format SCR290{"(5X,'TOWER DIAMETER, inches:', T60, F8.2)"};                      constexpr Format FIL500{"(5X,'TOWER DIAMETER, inches:', T60, F8.2)"};
constexpr Format SCR295{"(5X,'TOWER DIAMETER, ft.:', T60, F8.2)"};                         constexpr Format FIL505{"(5X,'TOWER DIAMETER, ft.:', T60, F8.2)"};
constexpr Format SCR300{"(5X,'TOWER AREA AT 70% FLOODING CONDITION, ft^2:',T60,F8.2)"};    constexpr Format FIL510{"(5X,'TOWER AREA AT 70% FLOODING CONDITION, ft^2:',T60,F8.2)"};
constexpr Format SCR310{"(5X,'TOWER DIAMETER AT 70% FLOODING CONDITION, inches:',     T60, F8.2)"};
                                                                                         constexpr Format FIL520{"(5X,'TOWER DIAMETER AT 70% FLOODING CONDITION, inches:',      T60, F8.2)"};
constexpr Format SCR320{"(5X,'TOWER DIAMETER AT 70% FLOODINIG CONDITIION, ft.:',T60, F8.2)"};
                                                                                         constexpr Format FIL530{"(5X,'TOWER DIAMETER AT 70% FLOODINIG CONDITIION, ft.:',T60, F8.2)"};
constexpr Format SCR330{"(5X,'FLOOD PRESSURE DROP,in.H2O/ft.packing:', T60, F8.3)"};      constexpr Format FIL540{"(5X,'FLOOD PRESSURE DROP, in.H2O/ft. packing:', T60, F8.3)"};
constexpr Format SCR340{"(1H ,78(1H-))"};                                                 constexpr Format FIL550{"(1H , 78(1H-))"};
// clang-format on

// One line of the report: its two format texts and its value, if any.
struct ReportLine {
    const Format& console;
    const Format& file;
    std::optional<Real> value;
};

enum class Copy : bool { Console, File };

void write_report(Copy copy, const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp,
                  Real dp, Real vis) {
    // clang-format off
    const ReportLine lines[] = {
        {SCR120, FIL330, std::nullopt},  // title
        {SCR130, FIL340, std::nullopt},  // rule of asterisks
        {SCR140, FIL350, liqf},          // the data
        {SCR150, FIL360, gasf},
        {SCR160, FIL370, rhog},
        {SCR170, FIL380, rhol},
        {SCR180, FIL390, fp},
        {SCR190, FIL400, dp},
        {SCR200, FIL410, vis},
        {SCR210, FIL420, t.xplot},       // design point
        {SCR220, FIL430, t.yplot},
        {SCR230, FIL440, t.gvap},
        {SCR240, FIL450, t.xfld},        // flooding and 70 % of flooding
        {SCR250, FIL460, t.yfld},
        {SCR260, FIL470, t.g70},
        {SCR270, FIL480, t.vel70},
        {SCR280, FIL490, t.atow},        // tower at the design point
        {SCR290, FIL500, t.dtowin},
        {SCR295, FIL505, t.dtowft},
        {SCR300, FIL510, t.a70},         // tower at 70 % of flooding
        {SCR310, FIL520, t.d70in},
        {SCR320, FIL530, t.d70ft},
        {SCR330, FIL540, t.dpfld},
        {SCR340, FIL550, std::nullopt},  // rule of dashes
    };
    // clang-format on
    const int unit = copy == Copy::Console ? rio::CONSOLE : rio::RESULT;
    for (const ReportLine& line : lines) {
        const Format& format = copy == Copy::Console ? line.console : line.file;
        if (line.value) {
            rio::WRITE(unit, format, {*line.value});
        } else {
            rio::WRITE(unit, format);
        }
    }
}

} // namespace

void OUTSCR(const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real dp,
            Real vis) {
    write_report(Copy::Console, t, liqf, gasf, rhog, rhol, fp, dp, vis);
}

void OUTFIL(const Tower& t, Real liqf, Real gasf, Real rhog, Real rhol, Real fp, Real dp,
            Real vis) {
    write_report(Copy::File, t, liqf, gasf, rhog, rhol, fp, dp, vis);
}

} // namespace packtower
