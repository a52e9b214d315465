// Running a calculator as a user would: in a working directory of its own,
// with no arguments, and with standard streams that the caller chooses.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace e2e {

namespace fs = std::filesystem;

// What one of the standard streams of the program is.
enum class Stream {
    Captured, // a file that the harness reads back (standard input: /dev/null)
    Closed,   // not open at all
    Full,     // /dev/full: every write fails with "No space left on device"
};

struct Streams {
    Stream in = Stream::Captured;
    Stream out = Stream::Captured;
    Stream err = Stream::Captured;
};

struct Run {
    bool hung = false;    // killed after the time limit
    int status = 0;       // as waitpid gives it
    std::string console;  // standard output, when captured
    std::string errors;   // standard error, when captured
    long max_rss_kb = 0;  // the program's peak resident memory
    double seconds = 0.0; // wall-clock time of the run
};

// Runs program in work with the given streams and waits for it, at most
// limit_seconds; scratch is a directory for the captured streams.  in_child,
// when given, runs in the new process just before the program starts (to
// limit it, say); it ends that process itself when it fails.
Run run_program(const fs::path& program, const fs::path& work, const fs::path& scratch,
                const Streams& streams, int limit_seconds = 20,
                const std::function<void()>& in_child = {});

// True when the programs are foreign to this machine and run_program starts
// them under an emulator (a cross build).
bool emulated();

// "" unless the run ended with the exit code expected; otherwise what went wrong.
std::string check_exit(const Run& run, int expected);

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

// A fresh directory under /tmp, removed with everything in it at the end of
// its scope.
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
