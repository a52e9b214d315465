// A report in its two copies: the console's and the result file's.
//
// Every line of a report is one call that names the line's format text for
// each copy and the values both copies print, side by side:
//
//     out(F120, F310);                         // the console text, the file text
//     out(F150_340, I, F(I), ALPHA(I));        // one text serves both copies
//
// A routine that writes the lines of a report takes the Copies to write to,
// and the order of the copies is its caller's:
//
//     lines(Copies::console());                // the console copy, then
//     lines(Copies::file());                   // the result-file copy
//
//     lines(Copies::file_then_console());      // line by line, the file first
//
// so the same lines serve a report written copy after copy, in either order,
// and one written line by line with other work (and other console messages)
// between its lines.  The build checks each line's values against both of its
// texts.
#pragma once

#include "rio/units.hpp"
#include "rio/writer.hpp"

#include <cstdint>
#include <type_traits>

namespace rio {

class Copies {
  public:
    static constexpr Copies console() { return Copies(kConsole); }
    static constexpr Copies file() { return Copies(kFile); }
    static constexpr Copies file_then_console() { return Copies(kFile | kConsole); }

    // A line whose console text and result-file text differ.
    template <Writable... V>
    void operator()(FormatFor<std::type_identity_t<V>...> console,
                    FormatFor<std::type_identity_t<V>...> file, const V&... values) const {
        if ((to_ & kFile) != 0) WRITE(RESULT, file, values...);
        if ((to_ & kConsole) != 0) WRITE(CONSOLE, console, values...);
    }

    // A line whose two texts are the same.
    template <Writable... V>
    void operator()(FormatFor<std::type_identity_t<V>...> both, const V&... values) const {
        (*this)(both, both, values...);
    }

  private:
    static constexpr std::uint8_t kConsole = 1;
    static constexpr std::uint8_t kFile = 2;

    constexpr explicit Copies(std::uint8_t to) : to_(to) {}

    std::uint8_t to_;
};

} // namespace rio
