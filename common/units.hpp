// Units: the console, the data file and the result file, and the ends of a run.
//
// The console is the process's standard output; its records end with "\n".
// Every other unit is a file in the working directory whose records end with
// CR LF.  A record written by a format text that ends with a backslash ends
// with neither, and the next WRITE to the same unit continues its line.
//
// Files are opened on descriptors above the three standard ones, so that a
// program started with its standard output closed never writes console text
// into a file.  A console that cannot be written (closed, full, failing) does
// not stop the run: the files are finished as in any other run, and the run
// then ends with exit code 255 and one line on standard error.
#pragma once

#include "format.hpp"
#include "reader.hpp"
#include "text.hpp"
#include "writer.hpp"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rio {

inline constexpr int CONSOLE = 0; // the console window: standard output
inline constexpr int RESULT = 1;  // the result file
inline constexpr int DATA = 3;    // the data file

// The start of a run: every unit closed, the console empty and writable as far
// as is known, and the program's name for the run-time's own error texts.
// Each main routine calls it first.
void begin_run(std::string_view program);

enum class Status : std::uint8_t {
    Old,     // the file must exist and open for reading and writing; it is
             // then read through a descriptor that cannot write it
    Unknown, // opened if it exists, created otherwise
};

// OPEN with an error branch: 0 when done, 1 on failure.  A file opened
// without status keeps its old content until the first record is written to
// it; that record replaces the whole old content of a regular file (a device
// such as /dev/null is simply written).
[[nodiscard]] int OPEN(int unit, std::string_view file, Status status);

// OPEN without an error branch: a failure is fatal.
void OPEN(int unit, std::string_view file);

enum class CloseStatus : std::uint8_t { Keep };

// Writes out what is buffered and keeps the file.  A unit that is not open:
// nothing.  A failure is fatal.
void CLOSE(int unit);
void CLOSE(int unit, CloseStatus status);

// Formatted WRITE without an error branch: a failure is fatal.
void WRITE(int unit, const Format& format, std::initializer_list<Value> values = {});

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

// The stop with a blank stop code: prints nothing, writes out and closes every
// unit, exit code 0 (255 when the console could not be written).
[[noreturn]] void STOP();

// A harness that runs a program's main routine in its own process (a fuzzer)
// is told the exit code here instead of the process ending; the handler must
// not return (it throws).  Every unit is closed before it is called.
void set_exit_handler(void (*handler)(int code));

// The run-time's fatal error: one console text naming the program, what failed
// and why (on standard error too when the console cannot take it); every unit
// closed; exit code 255.
[[noreturn]] void fatal_error(std::string_view what);

// The array-boundary report: a subscript outside the bounds of an array.
[[noreturn]] void BOUNDREPORT(std::string_view source, int line, std::string_view array,
                              int dimension, int lower, int upper, std::int64_t subscript);

} // namespace rio
