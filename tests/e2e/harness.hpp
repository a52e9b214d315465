// Running a calculator as a user would: in a working directory of its own,
// with no arguments, and with standard streams that the caller chooses.
//
// The running itself is the system's (harness_posix.cpp, harness_win32.cpp);
// what the cases expect and how it is compared is the same everywhere
// (harness.cpp).  The cases state their texts as Linux gives them; the
// functions under "This system's form" turn them into what this system gives.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

// What one of the standard streams of the program is.
enum class Stream {
    Captured,   // a file that the harness reads back (standard input: the null device)
    Closed,     // not open: a closed descriptor; on Windows a handle value that names nothing
    Full,       // /dev/full: every write fails for want of space
    Absent,     // Windows: no handle at all, as a process started without a console has
    ReaderGone, // Windows: a pipe whose reading end has been closed
};

struct Streams {
    Stream in = Stream::Captured;
    Stream out = Stream::Captured;
    Stream err = Stream::Captured;
};

struct Run {
    bool hung = false;      // killed after the time limit
    bool signalled = false; // ended by a signal
    int code = 0;           // the exit code (Windows' 32-bit code as signed), or the signal
    std::string console;    // standard output, when captured
    std::string errors;     // standard error, when captured
    long max_rss_kb = 0;    // the program's peak resident memory, 0 where unknown
    double seconds = 0.0;   // wall-clock time of the run
};

// Something done to the program's process before the program starts (to
// limit it, say).  POSIX: it runs in the new process just before the program
// starts, and ends that process itself when it fails.  Windows: it is given
// the process, created suspended, and returns false when it fails.
#ifdef _WIN32
using BeforeStart = std::function<bool(void* process)>;
#else
using BeforeStart = std::function<void()>;
#endif

// How long the tests wait for a program before they take it as hung and stop
// it.  It only guards against a real hang, and only a hang comes near it: a
// run takes milliseconds natively and under a second under Wine or qemu; with
// the tests on two cores that other work kept busy, the slowest test of a
// run took 26 s (9 MiB of empty lines under Wine), and the waits for what
// else a program does (its console window, a link) are as short.
constexpr int kHangSeconds = 600;

// Runs program in work with the given streams and waits for it, at most
// limit_seconds; scratch is a directory for the captured streams.  A stream
// that this system cannot give throws std::runtime_error.
Run run_program(const fs::path& program, const fs::path& work, const fs::path& scratch,
                const Streams& streams, int limit_seconds = kHangSeconds,
                const BeforeStart& before_start = {});

// True when the programs are foreign to this machine and run_program starts
// them under an emulator (a cross build for another Linux processor).
bool emulated();

// "" unless the run ended with the exit code expected; otherwise what went wrong.
std::string check_exit(const Run& run, int expected);

// --- This system's form of what the cases state as Linux gives it --------

// The exit code for the one a case states: the run-time error's 255 is -1 on
// Windows.
int exit_code_here(int code);

// How a line of console or standard error text ends: "\n", or CR LF on Windows.
std::string line_end();

// A console or standard error text with this system's line ends (CR LF on
// Windows), and each <reason N> replaced by this system's message text for
// the error code N (without its line end).
std::string text_here(const std::string& text);

// This system's message text for an error code (strerror, FormatMessage),
// without a line end: the system layer's, as the programs give it.
std::string system_reason(int code);

// The folder of a case that holds the texts that differ on this system in
// more than their line ends (a system's reason); "" where the case's own
// files are this system's.
std::string variant_folder();

// --- Files ---------------------------------------------------------------

std::string slurp(const fs::path& p);

// The regular files of a directory (links followed), by name.
std::map<std::string, std::string> files_in(const fs::path& dir);

// Writes each file of a folder into a directory.
void put_files(const fs::path& from, const fs::path& to);

// Where two texts first differ, line by line, with control characters visible.
std::string first_difference(const std::string& expected, const std::string& actual);

// Matches text against a pattern in which <n> stands for one or more digits
// (the source line in the run-time's array-boundary report).
bool matches(const std::string& pattern, const std::string& text);

// A fresh directory for temporary files (/tmp, or Windows' folder for them),
// removed with everything in it at the end of its scope.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

} // namespace e2e
