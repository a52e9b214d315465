// The calculators in the environments that a shell script or a batch job can
// give them: standard streams closed or full, a data file that never ends or
// that is a named pipe, a result file that is a device.
//
// Each row runs the real program on the data of an end-to-end case (its base)
// whose expected report was derived independently; the environment changes
// only what the row says it changes.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

using namespace e2e;

enum class Env {
    ConsoleClosed,   // standard output closed
    AllClosed,       // standard input, output and error closed
    ConsoleFull,     // standard output on /dev/full
    DataEndless,     // the data file a link to /dev/zero
    DataPipe,        // the data file a named pipe, fed the base's data and closed
    DataPipeLate,    // the same, with a writer that comes after the program started
    ResultDiscarded, // the result file a link to /dev/null
    ResultFull,      // the result file a link to /dev/full
};

struct Row {
    const char* calculator;
    const char* base; // the case folder tests/<calculator>/<base>
    Env env;
    int exit;                      // the exit code expected
    const char* errors;            // standard error expected; <n> stands for digits
    const char* console_tail = ""; // what follows the base's console (ResultFull)
};

struct Program {
    const char* name;
    const char* path;
    const char* data;
    const char* result;
};

const Program kPrograms[] = {
    {"multifrac", PROGRAM_multifrac, DATA_multifrac, RESULT_multifrac},
    {"dewbubble", PROGRAM_dewbubble, DATA_dewbubble, RESULT_dewbubble},
    {"vleflash", PROGRAM_vleflash, DATA_vleflash, RESULT_vleflash},
    {"binstages", PROGRAM_binstages, DATA_binstages, RESULT_binstages},
    {"valvetray", PROGRAM_valvetray, DATA_valvetray, RESULT_valvetray},
    {"packtower", PROGRAM_packtower, DATA_packtower, RESULT_packtower},
    {"gasdryer", PROGRAM_gasdryer, DATA_gasdryer, RESULT_gasdryer},
};

const Program& program(const std::string& name) {
    for (const Program& p : kPrograms)
        if (name == p.name) return p;
    throw std::runtime_error("no calculator " + name);
}

// Feeds a named pipe from a process of its own: it opens the pipe (which
// waits for the reader), writes everything and closes it.  A late writer
// first waits a fifth of a second.
pid_t feed_pipe(const fs::path& fifo, const std::string& content, bool late) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (late) ::usleep(200000);
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd < 0) ::_exit(1);
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
            if (n <= 0) ::_exit(1);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(::close(fd) == 0 ? 0 : 1);
    }
    return pid;
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.calculator << '/' << row.base;
}

class Environment : public ::testing::TestWithParam<Row> {};

TEST_P(Environment, Runs) {
    const Row& row = GetParam();
    const Program& prog = program(row.calculator);
    const fs::path base = fs::path(CASES_DIR) / row.calculator / row.base;
    ASSERT_TRUE(fs::is_directory(base)) << base;

    const TempDir root;
    const fs::path work = root.path() / "work";
    fs::create_directory(work);
    put_files(base / "in", work);

    // The base's files before and after a normal run.
    auto expected_files = files_in(base / "in");
    for (auto& [name, content] : files_in(base / "out"))
        if (name != "console") expected_files[name] = content;
    std::string expected_console = slurp(base / "out" / "console") + row.console_tail;

    Streams streams;
    std::string special; // the file the environment replaced
    pid_t feeder = -1;
    switch (row.env) {
    case Env::ConsoleClosed:
        streams.out = Stream::Closed;
        break;
    case Env::AllClosed:
        streams = {Stream::Closed, Stream::Closed, Stream::Closed};
        break;
    case Env::ConsoleFull:
        streams.out = Stream::Full;
        break;
    case Env::DataEndless:
    case Env::DataPipe:
    case Env::DataPipeLate:
        special = prog.data;
        break;
    case Env::ResultDiscarded:
    case Env::ResultFull:
        special = prog.result;
        break;
    }
    if (!special.empty()) {
        fs::remove(work / special);
        expected_files.erase(special);
    }
    const std::string data = slurp(base / "in" / prog.data);
    switch (row.env) {
    case Env::DataEndless:
        fs::create_symlink("/dev/zero", work / special);
        break;
    case Env::DataPipe:
    case Env::DataPipeLate:
        ASSERT_EQ(::mkfifo((work / special).c_str(), 0644), 0);
        feeder = feed_pipe(work / special, data, row.env == Env::DataPipeLate);
        break;
    case Env::ResultDiscarded:
        fs::create_symlink("/dev/null", work / special);
        break;
    case Env::ResultFull:
        fs::create_symlink("/dev/full", work / special);
        break;
    default:
        break;
    }

    const e2e::Run run = run_program(prog.path, work, root.path(), streams, 10);
    if (feeder > 0) {
        ::kill(feeder, SIGKILL); // a feeder still waiting: the program never opened the pipe
        int status = 0;
        ::waitpid(feeder, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the pipe was not read";
    }

    EXPECT_EQ(check_exit(run, row.exit), "");
    if (streams.out == Stream::Captured) {
        EXPECT_TRUE(matches(expected_console, run.console))
            << "console differs\n"
            << first_difference(expected_console, run.console);
    }
    if (streams.err == Stream::Captured) {
        EXPECT_TRUE(matches(row.errors, run.errors)) << "standard error:\n" << run.errors;
    }
    // A data file that never ends costs bounded time and memory.
    EXPECT_LT(run.seconds, 10.0);
    EXPECT_LT(run.max_rss_kb, 256 * 1024);

    // Every file as after a normal run, the data file unchanged byte for byte;
    // the file the environment replaced is still what it was made.
    const auto actual = files_in(work);
    for (const auto& [name, content] : expected_files) {
        const auto it = actual.find(name);
        if (it == actual.end()) {
            ADD_FAILURE() << "file " << name << " is missing";
        } else if (it->second != content) {
            ADD_FAILURE() << "file " << name << " differs\n"
                          << first_difference(content, it->second);
        }
    }
    for (const auto& e : fs::directory_iterator(work)) {
        const std::string name = e.path().filename().string();
        if (name != special && expected_files.count(name) == 0)
            ADD_FAILURE() << "unexpected file " << name;
    }
    if (row.env == Env::DataPipe || row.env == Env::DataPipeLate) {
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(work / special)));
    } else if (!special.empty()) {
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(work / special)));
    }
}

// clang-format off
const Row kRows[] = {
    // A closed console: the report is lost, the result file is whole, the
    // data file untouched, and the run says so.  Twenty components give a
    // console copy larger than any stdio buffer.
    {"multifrac", "twenty-components", Env::ConsoleClosed, 255,
     "multifrac: cannot write to the console: Bad file descriptor\n"},
    {"vleflash", "multicomponent", Env::ConsoleClosed, 255,
     "vleflash: cannot write to the console: Bad file descriptor\n"},
    {"binstages", "usual", Env::ConsoleClosed, 255,
     "binstages: cannot write to the console: Bad file descriptor\n"},
    // All three standard streams closed: nothing can be said, but no file
    // takes their place and the exit code still tells.
    {"multifrac", "twenty-components", Env::AllClosed, 255, ""},
    {"packtower", "line-0.5", Env::AllClosed, 255, ""},
    // A run that writes nothing to the console loses nothing.
    {"dewbubble", "empty-data-file", Env::ConsoleClosed, 0, ""},
    // A full console.
    {"gasdryer", "ordinary", Env::ConsoleFull, 255,
     "gasdryer: cannot write to the console: No space left on device\n"},
    {"dewbubble", "dew-raise", Env::ConsoleFull, 255,
     "dewbubble: cannot write to the console: No space left on device\n"},
    {"valvetray", "spacing-24", Env::ConsoleFull, 255,
     "valvetray: cannot write to the console: No space left on device\n"},
    // A run-time error that the console cannot take goes to standard error.
    {"multifrac", "count-21", Env::ConsoleFull, 255,
     "multifrac: cannot write to the console: No space left on device\n"
     "*** run-time error in multifrac ***\n"
     "subscript 21 of dimension 1 of array F is outside its bounds 1 to 20\n"
     "in multifrac, main.cpp line <n>\n"},
    // A data file that never ends: its first record is longer than any data
    // line, so the first read fails as at the end of the file.
    {"multifrac", "empty-data-file", Env::DataEndless, 0, ""},
    {"dewbubble", "empty-data-file", Env::DataEndless, 0, ""},
    {"vleflash", "empty-data-file", Env::DataEndless, 0, ""},
    {"binstages", "last-line-without-line-feed", Env::DataEndless, 0, ""},
    {"valvetray", "empty-data-file", Env::DataEndless, 0, ""},
    {"packtower", "last-line-without-line-feed", Env::DataEndless, 0, ""},
    {"gasdryer", "no-final-line-feed", Env::DataEndless, 0, ""},
    // A named pipe, fed and closed by its writer: the normal report.
    {"multifrac", "equil-example", Env::DataPipe, 0, ""},
    {"dewbubble", "twenty-pairs-one-line", Env::DataPipe, 0, ""},
    {"gasdryer", "ordinary", Env::DataPipe, 0, ""},
    // A writer that comes only after the program has opened the pipe is
    // waited for; one that writes nothing gives the end of the data.
    {"packtower", "line-0.5", Env::DataPipeLate, 0, ""},
    {"valvetray", "empty-data-file", Env::DataPipe, 0, ""},
    // A result file thrown away: the normal console report.
    {"valvetray", "spacing-24", Env::ResultDiscarded, 0, ""},
    {"multifrac", "equil-example", Env::ResultDiscarded, 0, ""},
    {"binstages", "usual", Env::ResultDiscarded, 0, ""},
    // A result file on a full device: the run-time error names the reason.
    {"valvetray", "spacing-24", Env::ResultFull, 255, "",
     "*** run-time error in valvetray ***\ncannot write RES105.RES: No space left on device\n"},
    {"gasdryer", "ordinary", Env::ResultFull, 255, "",
     "*** run-time error in gasdryer ***\ncannot write RES114.RES: No space left on device\n"},
    {"dewbubble", "dew-raise", Env::ResultFull, 255, "",
     "*** run-time error in dewbubble ***\ncannot write RES101.res: No space left on device\n"},
};
// clang-format on

const char* env_name(Env env) {
    switch (env) {
    case Env::ConsoleClosed:
        return "console_closed";
    case Env::AllClosed:
        return "all_closed";
    case Env::ConsoleFull:
        return "console_full";
    case Env::DataEndless:
        return "data_endless";
    case Env::DataPipe:
        return "data_pipe";
    case Env::DataPipeLate:
        return "data_pipe_late";
    case Env::ResultDiscarded:
        return "result_discarded";
    case Env::ResultFull:
        return "result_full";
    }
    return "?";
}

std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    std::string name = std::string(info.param.calculator) + "_" + info.param.base + "_" +
                       env_name(info.param.env);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, Environment, ::testing::ValuesIn(kRows), row_name);

} // namespace
