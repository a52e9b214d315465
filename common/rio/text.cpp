/*
 * Fills a fixed-length field from a text, padding with blanks or cutting it, and compares two
 * texts as if the shorter were padded with blanks.
 */
#include "rio/text.hpp"

namespace rio {

void CHARASSIGN(char* destination, std::size_t destination_length, std::string_view source) {
    for (std::size_t i = 0; i < destination_length; ++i)
        destination[i] = i < source.size() ? source[i] : ' ';
}

int CHARCOMPARE(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Past its end a text reads as blanks, so "AB" and "AB  " compare equal.
        const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
        const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace rio
