// The writing of the report: every line goes to the result file and then to
// the console, each copy from its own format text.
#pragma once

#include "cpoint.hpp"

#include <initializer_list>

// One line of the report in its two copies: the result-file text, the console
// text and the values both print.
struct Line {
    const rio::Format& file;
    const rio::Format& console;
    std::initializer_list<rio::Value> values = {};
};

// One line to the result file, then to the console.
void write_both(const rio::Format& file, const rio::Format& console,
                std::initializer_list<rio::Value> values = {});

// Lines that go to the result file together, then to the console together: a
// line written in pieces, or lines the report keeps together so.
void write_both(std::initializer_list<Line> lines);

// The format texts of one copy of a check's section, in write order; of the
// two advices only one is written.
struct Section {
    const rio::Format& header;
    const rio::Format& row;
    const rio::Format& total;
    const rio::Format& advice_at_or_above_one; // the total is 1 or more
    const rio::Format& advice_below_one;       // any other total, one that is not a number too
};

// The section of a check, line by line to the result file and the console:
// the header, for every component its mole fraction N and the fraction X of
// the other phase, the total of X, and the advice on the temperature.
void write_section(const Section& file, const Section& console, const CPOINT& point,
                   const rio::Array<rio::Real, MAXCOMP>& X, rio::Real total);
