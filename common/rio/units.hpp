// Units: the console, the data file and the result file.
//
// The console is the process's standard output.  Every other unit is a file
// in the working directory.  A unit writes its records each with its line
// end (units.cpp says which); a record written by a format text that ends
// with a backslash has none, and the next WRITE to the same unit continues
// its line.
//
// A file never takes the place of a standard handle that the program was
// started without, so that a program started with its standard output
// closed never writes console text into a file.  A console that cannot be
// written (closed, full, failing) does not stop the run: its failure is
// kept, and the files are finished as in any other run; the end of the run
// then tells (run.hpp).
#pragma once

#include "rio/format.hpp"
#include "rio/reader.hpp"
#include "rio/text.hpp"
#include "rio/writer.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace rio {

inline constexpr int CONSOLE = 0; // the console window: standard output
inline constexpr int RESULT = 1;  // the result file
inline constexpr int DATA = 3;    // the data file

enum class Status : std::uint8_t {
    Old,     // the file must exist and be one the run could write; it is
             // then read through a handle that cannot write it
    Unknown, // opened for writing if it exists, created otherwise (what a
             // pipe does: system.hpp)
};

// OPEN with an error branch: 0 when done, 1 on failure.  A file opened
// without status keeps its old content until the first record is written to
// it; that record replaces the whole old content of a regular file (a device
// such as the null device is simply written).  A file that is there but cannot be
// opened adds its reason on standard error (report_cause).  A file that is
// already open on another unit (the same file under another name) is the
// run-time's fatal error, with or without an error branch; a character device
// is no such file.
[[nodiscard]] int OPEN(int unit, std::string_view file, Status status);

// OPEN without an error branch: a failure is fatal.
void OPEN(int unit, std::string_view file);

enum class CloseStatus : std::uint8_t { Keep };

// Writes out what is buffered and keeps the file.  A unit that is not open:
// nothing.  A failure is fatal.
void CLOSE(int unit);
void CLOSE(int unit, CloseStatus status);

// Formatted WRITE without an error branch: a failure is fatal.  The values
// must fit the format text's descriptors, which the build checks.
template <Writable... V>
void WRITE(int unit, FormatFor<std::type_identity_t<V>...> format, const V&... values) {
    const std::array<Value, sizeof...(V)> list{Value(values)...};
    write_values(unit, format.format(), list);
}

// The WRITE itself, once the list is checked.
void write_values(int unit, const Format& format, std::span<const Value> values);

// The lines of the data file connected to a unit, for a READ.
LineSource& lines(int unit);

// Free-form READ of plain items, with an error branch: 0 when done, 1 on a
// bad value or the end of the file.  For subscripted items use ListRead on
// lines(unit), which names each item only just before it is read.
template <class... Items> [[nodiscard]] int READ(int unit, Items&... items) {
    ListRead rd(lines(unit));
    (rd(items), ...);
    return rd.end();
}

// Formatted READ of one text field, "(A)" or "(Aw)", with an error branch.
template <std::size_t N> [[nodiscard]] int READ(int unit, const Format& format, Text<N>& item) {
    return read_text(lines(unit), format, item.c, N);
}

// What the start and the ends of a run (run.cpp) need of the units.
namespace units {

// Writes out and closes every unit, the first failure being fatal (a unit that
// only reads cannot fail at its close); or, on the way out of a run that is
// already failing, closes them whatever happens.
void close_all();
void close_all_quietly();

// Text straight onto the console after what is buffered, as a WRITE leaves
// it, each line feed written as the console's line end; allocates nothing.
void console_text(std::string_view text);
// True when the last console record ended with a backslash.
bool console_line_open();
// Writes out the console; 0, or the system's code of its first failure in
// this run.
int console_flush();

// The console of a new run: empty, nothing failed so far.
void reset_console();

// Text onto standard error, as far as it can be written, each line feed
// written as its line end; allocates nothing.
void error_text(std::string_view text);

} // namespace units

} // namespace rio
