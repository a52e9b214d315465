// The mixture that the main routine reads and normalises and that the two
// checks work on.
#pragma once

#include "rio.hpp"

#include <cstdint>

namespace dewbubble {

constexpr int MAXCOMP = 20; // components a data file may hold

struct CPOINT {
    rio::Array<rio::Real, MAXCOMP> BP{"BP"}; // vapour mole fraction K*X at the bubble point
    rio::Array<rio::Real, MAXCOMP> DP{"DP"}; // liquid mole fraction Y/K at the dew point
    std::int32_t NCOMP = 0;                  // number of components
    rio::Array<rio::Real, MAXCOMP> K{"K"}; // equilibrium K value, vapour over liquid mole fraction
    rio::Array<rio::Real, MAXCOMP> N{"N"}; // mole fraction of the feed, normalised
    rio::Real TEMP = 0.0f;                 // temperature, deg F
    rio::Real PRES = 0.0f;                 // pressure, psia (printed only)
};

// The report is written line by line, each line to the result file and then
// to the console.
inline constexpr rio::Copies kReport = rio::Copies::file_then_console();

// The dew-point check: the feed taken as a vapour; writes its section of the
// report.
void DEWPT(CPOINT& point);

// The bubble-point check: the feed taken as a liquid; writes its section of
// the report.
void BUBPT(CPOINT& point);

} // namespace dewbubble
