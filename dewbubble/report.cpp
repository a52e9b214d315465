/*
 * Writes each report line to the result file and then to the console, each copy from its own
 * format text. write_section takes one check's section through write_both: the header, one row per
 * component, the total, and just one of the two advices.
 */
#include "report.hpp"

using namespace rio;

void write_both(const Format& file, const Format& console, std::initializer_list<Value> values) {
    write_both({{file, console, values}});
}

// Every line of a batch goes to the result file before any goes to the console, so a line written
// in pieces stays whole in each copy.
void write_both(std::initializer_list<Line> lines) {
    for (const Line& line : lines) WRITE(RESULT, line.file, line.values);
    for (const Line& line : lines) WRITE(CONSOLE, line.console, line.values);
}

void write_section(const Section& file, const Section& console, const CPOINT& point,
                   const Array<Real, MAXCOMP>& X, Real total) {
    // The names bind by position, so they must follow the order of CPOINT's fields.
    const auto& [BP, DP, NCOMP, K, N, TEMP, PRES] = point;

    write_both(file.header, console.header);
    for (std::int32_t I = 1; I <= NCOMP; ++I) {
        write_both(file.row, console.row, {I, N(I), X(I)});
    }
    write_both(file.total, console.total, {total});

    // A total that is not a number falls to the second advice.
    if (total >= 1.0f) {
        write_both(file.advice_at_or_above_one, console.advice_at_or_above_one, {TEMP});
    } else {
        write_both(file.advice_below_one, console.advice_below_one, {TEMP});
    }
}
