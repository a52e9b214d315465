// Text fields of a fixed length, blank-padded, and their comparison.
#pragma once

#include <cstddef>
#include <string_view>

namespace rio {

// A text variable of exactly N characters.  It starts as N blanks.
template <std::size_t N> struct Text {
    char c[N];

    constexpr Text() {
        for (char& x : c) x = ' ';
    }
    constexpr std::string_view view() const { return {c, N}; }
    static constexpr std::size_t size() { return N; }
};

// Copies source into destination and pads it with blanks (or cuts it).
void CHARASSIGN(char* destination, std::size_t destination_length, std::string_view source);

// -1, 0 or +1 as a compares below, equal to or above b; the shorter text is
// padded with blanks; bytes compare unsigned.
int CHARCOMPARE(std::string_view a, std::string_view b);

template <std::size_t N> bool operator==(const Text<N>& t, std::string_view word) {
    return CHARCOMPARE(t.view(), word) == 0;
}

} // namespace rio
