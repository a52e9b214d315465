// The operating system beneath the units and the reader: the few operations
// they need of it, each with the rules of the run-time, and nothing else.
//
// One implementation per system, chosen by the build: system_posix.cpp and
// system_win32.cpp.  Above this interface the code is the same everywhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rio::sys {

// An open file.
//   POSIX: a file descriptor.
//   Windows: a HANDLE.
using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

// The system's code for why an operation failed; 0 is no failure.
//   POSIX: errno.
//   Windows: GetLastError().
using Error = int;

// A file opened here never takes the place of the process's standard output
// or standard error, even when the process was started without them.

// Opens the data file for reading alone.  It must be a file that could be
// opened for reading and writing, as the run-time has always required, but
// the handle the run gets cannot write it.  kNoHandle with error on failure.
Handle open_data(const std::string& name, Error& error);

// Opens the result file for writing, creating it when it is not there, and
// without changing what it holds (truncate() does that at the first record).
//   POSIX: a named pipe is opened for writing only, and the open waits for its reader.
//   Windows: no open waits: a pipe opens at once or fails.
Handle open_result(const std::string& name, Error& error);

// What an open file is, whatever name it was opened by.
struct Identity {
    bool regular = false; // a file on a disk, whose old content the first record drops
    bool device = false;  // a character device (a terminal, the null device) or, on
                          // Windows, a pipe: it holds no data a second name could reach
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
};
bool identify(Handle handle, Identity& identity, Error& error);

// Up to size bytes; 0 at the end of the file; -1 with error.  A pipe with
// nothing in it is waited for until its writer writes or goes.
//   POSIX: a named pipe whose writer has not come yet is waited for as well.
//   Windows: a pipe has its writer from the start.
std::ptrdiff_t read(Handle handle, char* buffer, std::size_t size, Error& error);

// Writes the whole text, waiting for a slow reader; false with error when it
// cannot.  Allocates nothing.
bool write(Handle handle, std::string_view text, Error& error);

// Empties a regular file and writes on from its start.
bool truncate(Handle handle, Error& error);

// Closes the handle; false with error when the close reports a failure, which
// may be the late report of a write that did not reach the file.
bool close(Handle handle, Error& error);

// True when error says that there is no file by that name.
bool not_found(Error error);

// The system's own text for error; allocates nothing.  buffer is room for a
// text that has to be made.
//   POSIX: the C library's text (strerror); buffer is not used.
//   Windows: the system's message, made in buffer.
std::string_view reason(Error error, std::span<char> buffer);
inline constexpr std::size_t kReasonSize = 256;

// The console and standard error as this process got them.
Handle standard_output();
Handle standard_error();

// How a line of text ends on this system: the line end of the console and of
// standard error.
//   POSIX: a line feed.
//   Windows: CR LF.
extern const std::string_view kTextLineEnd;

// The exit code of a run that ends with the run-time's error.
//   POSIX: 255.
//   Windows: -1.
int error_exit_code();

// The start of a run: when the program has a console window of its own (it
// was started by itself, not from a shell that it shares the console with),
// the window takes the program's file name as its title, and closing it ends
// the program with the exit code of its run so far.  Before anything is
// written, its console is made wide enough for the widest report line.
void start_console();

// Ends the process with code.  A program with a console window of its own
// keeps it open, with everything written to it and nothing more, until the
// user closes it; closing it ends the process with code.
[[noreturn]] void end_process(int code);

} // namespace rio::sys
