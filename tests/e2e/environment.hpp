// The environment table: the calculators in the environments that a shell,
// a batch job or another program can give them.  Each row runs the real
// program on the data of an end-to-end case (its base), whose expected report
// was derived independently; the environment changes only what the row says
// it changes.
//
// The rows and the making of each environment are the system's
// (environment_posix_test.cpp, environment_win32_test.cpp); the calculators,
// the rows' form and the checks of a run are shared here.
#pragma once

#include "harness.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace e2e::environment {

enum class Env {
    // Standard streams
    ConsoleClosed,     // standard output closed (Windows: a handle value that names nothing)
    AllClosed,         // standard input, output and error closed
    ConsoleFull,       // standard output on /dev/full
    ConsoleAbsent,     // Windows: no standard output handle at all
    AllAbsent,         // Windows: no standard handle at all
    ConsoleReaderGone, // Windows: standard output a pipe whose reader has gone
    // The data file
    DataEndless,       // a link to /dev/zero
    DataPipe,          // a named pipe, fed the base's data and closed
    DataPipeLate,      // the same, with a writer that comes after the program started
    DataBlankLines,    // a named pipe fed empty lines without end
    DataBlankFile,     // Windows: a file of more than 8 MiB of empty lines, then the data
    DataLongLine,      // Windows: a first line of more than 1 MiB of blanks, then the data
    DataReadOnly,      // read-only (to nobody when root runs the tests; Windows: the attribute)
    DataReadOnlyMount, // on a read-only mount
    DataDirectory,     // Windows: a folder
    DataHeldByEditor,  // Windows: held open by another program that shares only its reading
    DataHeldUnshared,  // Windows: held open by another program that shares nothing
    OneDescriptor,     // one descriptor left beside the standard streams
    DataUnreadable,    // a link to /proc/self/mem: its read fails with EIO
    DataCloseFails,    // the close of the data file's read-only descriptor fails with EIO
    // The result file
    ResultDiscarded,   // a link to /dev/null
    ResultFull,        // a link to /dev/full
    ResultNul,         // Windows: a link to the device NUL
    ResultPipe,        // a named pipe whose reader is there first
    ResultPipeLate,    // the same, with a reader that comes after the program started
    ResultHeld,        // Windows: held open by another program that shares only its reading
    DataAndResultNull, // Windows: the data file and the result file both links to the null device
    // The two files one file
    ResultLinksData, // the result file a symbolic link to the data file
    DataLinksResult, // the data file a symbolic link to the result file, which holds the data
    ResultHardLink,  // the result file a hard link to the data file
    // Memory
    MemoryShort, // a data line of 1 MB in too little memory
};

struct Row {
    std::string calculator;
    std::string base; // the case folder tests/<calculator>/<base>
    Env env;
    int exit;                      // the exit code expected, as Linux gives it
    std::string errors;            // standard error expected; <n> stands for digits
    std::string console_tail = ""; // what follows the base's console
    bool base_console = true;      // false: console_tail is the whole console
};

struct Program {
    const char* name;
    const char* path;
    const char* data;
    const char* result;
    const char* ordinary; // a base with a whole report
    const char* ended;    // a base whose data end before the first read is done
    bool report_first;    // the console report comes before the result file is opened
};

extern const Program kPrograms[7];

const Program& program(const std::string& name);

// The folder of the row's base.
fs::path base_folder(const Row& row);

// A fresh working directory that holds the files of a base's in/, in a
// temporary directory that also takes the captured streams.
class Workspace {
  public:
    explicit Workspace(const fs::path& base);
    const fs::path& root() const { return root_.path(); }
    const fs::path& work() const { return work_; }

  private:
    TempDir root_;
    fs::path work_;
};

// The files a normal run of a base leaves: its in/, overlaid by its out/.
std::map<std::string, std::string> base_files(const fs::path& base);

// The console the row expects: the base's, or none, then the row's tail.
std::string row_console(const Row& row);

// Puts the data of the calculator's ordinary base as the data file (for a
// base that has none) and expects it unchanged.
void put_ordinary_data(const Program& prog, const fs::path& work,
                       std::map<std::string, std::string>& expected_files);

// Puts one data line of a million blanks, which takes about 1 MB more to
// read than the program's start, and expects the files that a run that ends
// before it writes a record leaves.
void put_million_blanks(const Program& prog, const fs::path& base, const fs::path& work,
                        std::map<std::string, std::string>& expected_files);

// Makes the result file and the data file one file, as env says: a symbolic
// link either way, made by symlink(target, link), or a hard link.  The one
// file holds the data of the base under both names, and must still hold them
// afterwards.  "" when made; otherwise what symlink said of why it cannot be.
using SymlinkMaker = std::function<std::string(const std::string& target, const fs::path& link)>;
std::string make_one_file(Env env, const Program& prog, const fs::path& base, const fs::path& work,
                          std::map<std::string, std::string>& expected_files,
                          const SymlinkMaker& symlink);

// Checks a row's run: the exit code, the console and standard error where
// they were captured, bounded time and memory, and every file of the working
// directory as expected, the data file unchanged byte for byte; no other
// file but those the environment made in place of the usual ones.
void expect_run(const Row& row, const Run& run, const Streams& streams,
                const std::map<std::string, std::string>& expected_files, const fs::path& work,
                const std::vector<std::string>& made);

// Adds rows of one calculator to a table, each on the calculator's own data.
class RowsOf {
  public:
    RowsOf(const Program& prog, std::vector<Row>& rows) : prog_(prog), rows_(rows) {}
    void operator()(const char* base, Env env, int exit, std::string errors = "",
                    std::string tail = "", bool base_console = true) const;
    // The first line of the run-time error's text.
    std::string fatal() const;
    // The start of the line on standard error that gives a reason.
    std::string cause() const;
    // The rows in which the result file and the data file are one file.
    void one_file() const;

  private:
    const Program& prog_;
    std::vector<Row>& rows_;
};

const char* env_name(Env env);
std::string row_name(const ::testing::TestParamInfo<Row>& info);
void PrintTo(const Row& row, std::ostream* os);

} // namespace e2e::environment
