// Built once per case by the test suite: case 0 must build, every other case
// gives a WRITE a list that does not fit its format text and must not.
#include "rio/real.hpp"
#include "rio/text.hpp"
#include "rio/units.hpp"

#ifndef CASE
#define CASE 0
#endif

namespace {

constexpr rio::Format kRow{"(3X,I2,2(F9.4,E14.6),1X,A6)"};
const rio::Real x = 1.0f;
const std::int32_t i = 1;
const rio::Text<6> t;

} // namespace

void write() {
#if CASE == 0
    rio::WRITE(rio::CONSOLE, kRow, i, x, x, x, x, t); // a group's descriptors, repeated
#elif CASE == 1
    rio::WRITE(rio::CONSOLE, kRow, i, x, x, x, x); // too few values
#elif CASE == 2
    rio::WRITE(rio::CONSOLE, kRow, i, x, x, x, x, t, t); // too many values
#elif CASE == 3
    rio::WRITE(rio::CONSOLE, kRow, i, i, x, x, x, t); // an integer where a real is due
#elif CASE == 4
    rio::WRITE(rio::CONSOLE, kRow, x, x, x, x, x, t); // a real where an integer is due
#elif CASE == 5
    rio::WRITE(rio::CONSOLE, kRow, i, x, x, x, t, t); // a text where a real is due
#endif
}
