// Built once per case by the test suite: case 0 must build, every other case
// holds a malformed format text and must not.
#include "rio/format.hpp"

#ifndef CASE
#define CASE 0
#endif

#if CASE == 0
constexpr rio::Format f{"(3X,I2,7X,F9.4/1H ,78(1H*),'X'1X\\)"};
#elif CASE == 1
constexpr rio::Format f{"(3X,,I2)"}; // empty item
#elif CASE == 2
constexpr rio::Format f{"(3X I2)"}; // missing comma
#elif CASE == 3
constexpr rio::Format f{"(3X,F9)"}; // F without decimals
#elif CASE == 4
constexpr rio::Format f{"(3X,'open)"}; // unclosed literal
#elif CASE == 5
constexpr rio::Format f{"(3X,I2"}; // no closing parenthesis
#elif CASE == 6
constexpr rio::Format f{"(\\,3X)"}; // backslash not last
#elif CASE == 7
constexpr rio::Format f{"(3X,Q5)"}; // unknown descriptor
#elif CASE == 8
constexpr rio::Format f{"(3X,I2,)"}; // trailing comma
#elif CASE == 9
constexpr rio::Format f{"(5H abc)"}; // counted literal runs past the end
#endif

int main() {
    return f.size() > 0 ? 0 : 1;
}
