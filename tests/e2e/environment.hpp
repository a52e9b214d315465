// The environment table: the calculators in the environments that a shell,
// a batch job or another program can give them.  Each row runs the real
// program on the data of an end-to-end case (its base), whose expected report
// was derived independently; the environment changes only what the row says
// it changes.
//
// An environment is one entry, an Env: its name and its set-up, which makes
// it in a Scene and leaves there how it is undone and checked after the run.
// The environments and the rows are the system's
// (environment_posix_test.cpp, environment_win32_test.cpp); the calculators,
// the rows' form, the run and the checks of every run are shared here.  A new
// environment is one Env in its system's file, and the rows that use it.
#pragma once

#include "harness.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace e2e::environment {

struct Env;

struct Row {
    std::string calculator;
    std::string base; // the case folder tests/<calculator>/<base>
    const Env* env;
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

// One row's run as its environment sets it up: what the row starts from, and
// what the environment's set-up fills in.
struct Scene {
    explicit Scene(const Row& row);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Takes a file of the base out of the working directory and out of the
    // files expected: the environment puts something else by its name.
    void replace(const std::string& name);

    const Program& prog;
    const fs::path base;        // the row's case folder
    const Workspace space;      // the working directory, in a scratch folder
    const fs::path work;        // space.work()
    const fs::path data_path;   // the data file in the working directory
    const fs::path result_path; // the result file there
    const std::string data;     // the base's data

    // The set-up's; each starts as a normal run of the base has it.
    std::map<std::string, std::string> expected_files; // the base's files after the run
    Streams streams;
    fs::path program;              // the program to run: the calculator
    BeforeStart before_start;      // done to the program's process before it starts
    std::vector<std::string> made; // names that the environment put something else by
    std::string skip;              // why the environment cannot be made here: the row is skipped
    // Right after the run: ends what the set-up started and checks what that
    // saw.  "", or why the run shows that the environment could not be made
    // after all: the row is skipped.
    std::function<std::string(const Run&)> settle;
    // After the checks of every run: what the environment made is still so.
    std::function<void()> check;
};

// An environment: the name that ends its rows' test names, and its set-up.
struct Env {
    const char* name;
    void (*set_up)(Scene& scene);
};

// Runs a row in its environment and checks the run; a program still running
// after kHangSeconds is taken as hung and stopped.
void run_row(const Row& row);

// The ways in which the result file and the data file are one file.
enum class OneFile {
    ResultLinksData, // the result file a symbolic link to the data file
    DataLinksResult, // the data file a symbolic link to the result file, which holds the data
    HardLink,        // the result file a hard link to the data file
};

// Makes the result file and the data file one file, a symbolic link made by
// symlink(target, link) or a hard link.  The one file holds the data of the
// base under both names, and must still hold them afterwards.  "" when made;
// otherwise what symlink said of why it cannot be.
using SymlinkMaker = std::function<std::string(const std::string& target, const fs::path& link)>;
std::string make_one_file(OneFile how, Scene& scene, const SymlinkMaker& symlink);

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
    void operator()(const char* base, const Env& env, int exit, std::string errors = "",
                    std::string tail = "", bool base_console = true) const;
    // The first line of the run-time error's text.
    std::string fatal() const;
    // The start of the line on standard error that gives a reason.
    std::string cause() const;
    // The rows in which the result file and the data file are one file, in
    // each of the system's environments for it.
    void one_file(std::initializer_list<const Env*> envs) const;

  private:
    const Program& prog_;
    std::vector<Row>& rows_;
};

std::string row_name(const ::testing::TestParamInfo<Row>& info);
void PrintTo(const Row& row, std::ostream* os);

} // namespace e2e::environment
