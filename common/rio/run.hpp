// The start and the ends of a run: the stop, the run-time's fatal error and
// the array-boundary report.
//
// Every end closes every unit.  A run whose console could not be written
// ends with the error exit code (the system's: system.hpp) and one line on
// standard error that names the program and the reason, and a fatal error
// text that the console cannot take follows that line there.
#pragma once

#include <cstdint>
#include <string_view>

namespace rio {

// The start of a run: every unit closed, the console empty and writable as far
// as is known, and the program's name for the run-time's own error texts.
// Each main routine calls it first.
void begin_run(std::string_view program);

// The stop with a blank stop code: prints nothing, writes out and closes every
// unit, exit code 0 (the error exit code when the console could not be
// written).
[[noreturn]] void STOP();

// The run-time's fatal error: one console text naming the program, what failed
// and why; every unit closed; the error exit code.  It allocates nothing of its own,
// so it also ends a run that has run out of memory (begin_run makes that the
// fate of every allocation that fails).
[[noreturn]] void fatal_error(std::string_view what);

// One line on standard error, "<program>: <file>: <reason>", the reason being
// the system's text, for a failure whose error branch names a cause that may
// not be the true one (a data file that is there but cannot be opened or read).
void report_cause(std::string_view file, std::string_view reason);

// The array-boundary report: a subscript outside the bounds of an array.
[[noreturn]] void BOUNDREPORT(std::string_view source, int line, std::string_view array,
                              int dimension, int lower, int upper, std::int64_t subscript);

// A harness that runs a program's main routine in its own process (a fuzzer)
// is told the exit code here instead of the process ending; the handler must
// not return (it throws).  Every unit is closed before it is called.
void set_exit_handler(void (*handler)(int code));

} // namespace rio
