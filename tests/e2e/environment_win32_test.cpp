// The environment table on Windows: standard handles absent, naming nothing,
// full or a pipe whose reader has gone; a data file held open by an editor,
// read-only, a folder, or past the bounds of a record and of one read; a
// result file held open by another program, a link to a device, or the data
// file under another name; too little memory.  Named pipes by file name and
// the files and limits of Linux have no meaning here.
//
// Expected texts are written as Linux gives them, with the reason of a failure
// as <reason N> for the Windows error code N; the check takes them in this
// system's form (CR LF line ends, the system's message text, -1 for 255).
#include "environment.hpp"
#include "harness_win32.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace e2e;
using namespace e2e::environment;

std::string reason(DWORD code) {
    return "<reason " + std::to_string(code) + ">";
}

// The devices of Wine's Z: drive, which holds the Unix root.
const char* const kDevNull = "Z:\\dev\\null";
const char* const kDevFull = "Z:\\dev\\full";
const char* const kNul = "\\\\.\\NUL";

bool exists(const char* path) {
    return win::present(path);
}

// Limits the committed memory of a suspended process by a job of its own,
// which ends with the test.
bool limit_memory(HANDLE process, win::Handle& job, SIZE_T bytes) {
    job = win::Handle(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
    limit.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_PROCESS_MEMORY | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    limit.ProcessMemoryLimit = bytes;
    return job.valid() &&
           SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limit,
                                   sizeof limit) &&
           AssignProcessToJobObject(job.get(), process);
}

class Environment : public ::testing::TestWithParam<Row> {};

TEST_P(Environment, Runs) {
    const Row& row = GetParam();
    const Program& prog = program(row.calculator);
    const fs::path base = base_folder(row);
    ASSERT_TRUE(fs::is_directory(base)) << base;
    if (row.env == Env::MemoryShort && win::under_wine())
        GTEST_SKIP() << "Wine does not enforce the memory limit of a job";

    const Workspace space(base);
    const fs::path& work = space.work();

    // The base's files after a normal run.
    auto expected_files = base_files(base);

    const fs::path data_path = work / prog.data;
    const fs::path result_path = work / prog.result;
    const std::string data = slurp(base / "in" / prog.data);
    Streams streams;
    std::vector<std::string> made; // the files the environment made, no longer plain files
    // Makes name a link to target, or skips the row.
    const auto link = [&](const std::string& name, const std::string& target) {
        fs::remove(work / name);
        expected_files.erase(name);
        made.push_back(name);
        return win::make_symlink(work / name, target);
    };
    win::Handle held; // another program's handle on a file
    win::Handle job;
    BeforeStart before_start;
    std::string cannot; // why the row's environment cannot be made here
    switch (row.env) {
    case Env::ConsoleClosed:
        streams.out = Stream::Closed;
        break;
    case Env::ConsoleAbsent:
        streams.out = Stream::Absent;
        break;
    case Env::AllAbsent:
        streams = {Stream::Absent, Stream::Absent, Stream::Absent};
        break;
    case Env::ConsoleReaderGone:
        streams.out = Stream::ReaderGone;
        break;
    case Env::ConsoleFull:
        if (!exists(kDevFull)) cannot = "no /dev/full (Wine's Z: drive) here";
        streams.out = Stream::Full;
        break;
    case Env::ResultNul:
        cannot = link(prog.result, kNul);
        break;
    case Env::ResultDiscarded:
        cannot =
            exists(kDevNull) ? link(prog.result, kDevNull) : "no /dev/null (Wine's Z: drive) here";
        break;
    case Env::ResultFull:
        cannot =
            exists(kDevFull) ? link(prog.result, kDevFull) : "no /dev/full (Wine's Z: drive) here";
        break;
    case Env::DataAndResultNull: {
        // The null device of Windows, or Wine's /dev/null where no link to
        // NUL can be made.
        const std::string target = exists(kDevNull) ? kDevNull : kNul;
        cannot = link(prog.data, target);
        if (cannot.empty()) cannot = link(prog.result, target);
        break;
    }
    case Env::ResultLinksData:
    case Env::DataLinksResult:
    case Env::ResultHardLink:
        cannot = make_one_file(row.env, prog, base, work, expected_files,
                               [](const std::string& target, const fs::path& link) {
                                   return win::make_symlink(link, target);
                               });
        break;
    case Env::ResultHeld: {
        // A spreadsheet that holds the old result file open, sharing only
        // its reading: the file is left as it was.
        const std::string old = "an old report\r\n";
        std::ofstream(result_path, std::ios::binary) << old;
        expected_files[prog.result] = old;
        held = win::open_file(result_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
        ASSERT_TRUE(held.valid());
        break;
    }
    case Env::DataHeldByEditor:
        // An editor that holds the data file open to write it, sharing only
        // its reading.
        held = win::open_file(data_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
        ASSERT_TRUE(held.valid());
        break;
    case Env::DataHeldUnshared:
        put_ordinary_data(prog, work, expected_files);
        held = win::open_file(data_path, GENERIC_READ, 0);
        ASSERT_TRUE(held.valid());
        break;
    case Env::DataReadOnly: {
        put_ordinary_data(prog, work, expected_files);
        ASSERT_TRUE(SetFileAttributesW(data_path.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
        const win::Handle writer = win::open_file(
            data_path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        if (writer.valid())
            cannot = "a read-only file can be opened for writing here (Wine run as root: the "
                     "attribute is only the Unix mode)";
        break;
    }
    case Env::DataDirectory:
        fs::create_directory(data_path);
        made.push_back(prog.data);
        break;
    case Env::DataBlankFile: {
        // Past the 8 MiB that one read passes over: the data after them are
        // never reached.
        const std::string content = std::string(9 << 20, '\n') + data;
        std::ofstream(data_path, std::ios::binary) << content;
        expected_files[prog.data] = content;
        break;
    }
    case Env::DataLongLine: {
        // A first line of blanks longer than the longest record, 1 MiB.
        const std::string content = std::string((1 << 20) + 1, ' ') + "\n" + data;
        std::ofstream(data_path, std::ios::binary) << content;
        expected_files[prog.data] = content;
        break;
    }
    case Env::MemoryShort:
        put_million_blanks(prog, base, work, expected_files);
        before_start = [&job](void* process) {
            return limit_memory(static_cast<HANDLE>(process), job, 4000 * 1024);
        };
        break;
    default:
        FAIL() << "the row's environment has no meaning on Windows";
    }
    if (!cannot.empty()) GTEST_SKIP() << cannot;

    const e2e::Run run =
        run_program(prog.path, work, space.root(), streams, kHangSeconds, before_start);
    held.reset();
    if (row.env == Env::DataReadOnly)
        SetFileAttributesW(data_path.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);

    expect_run(row, run, streams, expected_files, work, made);
    switch (row.env) {
    case Env::ResultLinksData:
    case Env::DataLinksResult:
    case Env::ResultHardLink:
        EXPECT_TRUE(fs::equivalent(data_path, result_path));
        break;
    case Env::DataDirectory:
        EXPECT_TRUE(fs::is_directory(data_path));
        break;
    default:
        for (const std::string& name : made)
            EXPECT_FALSE(fs::is_regular_file(work / name)) << name << " was replaced by a file";
        break;
    }
}

// Standard error when the console cannot be written.
std::string console_fails(const std::string& name, DWORD code) {
    return name + ": cannot write to the console: " + reason(code) + "\n";
}

// clang-format off
const Row kRows[] = {
    // No standard output, or a handle that names nothing: the report is
    // lost, the result file is whole, the data file untouched, and the run
    // says so.  Twenty components give a console copy larger than any buffer.
    {"multifrac", "twenty-components", Env::ConsoleAbsent, 255,
     console_fails("multifrac", ERROR_INVALID_HANDLE)},
    {"vleflash", "multicomponent", Env::ConsoleAbsent, 255,
     console_fails("vleflash", ERROR_INVALID_HANDLE)},
    {"multifrac", "twenty-components", Env::ConsoleClosed, 255,
     console_fails("multifrac", ERROR_INVALID_HANDLE)},
    {"binstages", "usual", Env::ConsoleClosed, 255,
     console_fails("binstages", ERROR_INVALID_HANDLE)},
    // No standard handle at all: nothing can be said, but the exit code
    // still tells.
    {"multifrac", "twenty-components", Env::AllAbsent, 255, ""},
    {"packtower", "line-0.5", Env::AllAbsent, 255, ""},
    // A run that writes nothing to the console loses nothing.
    {"dewbubble", "empty-data-file", Env::ConsoleAbsent, 0, ""},
    // A console pipe whose reader has gone is a console that cannot be
    // written: Windows has no signal for it.
    {"multifrac", "twenty-components", Env::ConsoleReaderGone, 255,
     console_fails("multifrac", ERROR_NO_DATA)},
    {"packtower", "line-0.5", Env::ConsoleReaderGone, 255,
     console_fails("packtower", ERROR_NO_DATA)},
    // A full console.
    {"gasdryer", "ordinary", Env::ConsoleFull, 255, console_fails("gasdryer", ERROR_DISK_FULL)},
    {"dewbubble", "dew-raise", Env::ConsoleFull, 255, console_fails("dewbubble", ERROR_DISK_FULL)},
    // A run-time error that the console cannot take goes to standard error.
    {"multifrac", "count-21", Env::ConsoleFull, 255,
     console_fails("multifrac", ERROR_DISK_FULL) +
     "*** run-time error in multifrac ***\n"
     "subscript 21 of dimension 1 of array F is outside its bounds 1 to 20\n"
     "in multifrac, main.cpp line <n>\n"},
    // A result file thrown away: the normal console report.
    {"valvetray", "spacing-24", Env::ResultNul, 0, ""},
    {"multifrac", "equil-example", Env::ResultNul, 0, ""},
    {"valvetray", "spacing-24", Env::ResultDiscarded, 0, ""},
    {"binstages", "usual", Env::ResultDiscarded, 0, ""},
    // A result file on a full device: the run-time error names the reason.
    {"valvetray", "spacing-24", Env::ResultFull, 255, "",
     "*** run-time error in valvetray ***\ncannot write RES105.RES: " + reason(ERROR_DISK_FULL) + "\n"},
    {"gasdryer", "ordinary", Env::ResultFull, 255, "",
     "*** run-time error in gasdryer ***\ncannot write RES114.RES: " + reason(ERROR_DISK_FULL) + "\n"},
    // The null device may be open on two units: it holds no data to lose.
    // The result file is opened before the data are read, which end at once.
    {"gasdryer", "no-final-line-feed", Env::DataAndResultNull, 0, ""},
    // A data file that is a folder: the usual message and the reason (the
    // end-to-end cases have it for the other calculators).
    {"multifrac", "no-data-file", Env::DataDirectory, 0,
     "multifrac: DATA104.DAT: " + reason(ERROR_ACCESS_DENIED) + "\n"},
    {"vleflash", "no-data-file", Env::DataDirectory, 0,
     "vleflash: DATA102.DAT: " + reason(ERROR_ACCESS_DENIED) + "\n"},
    {"binstages", "no-data-file", Env::DataDirectory, 0,
     "binstages: DATA103.DAT: " + reason(ERROR_ACCESS_DENIED) + "\n"},
};
// clang-format on

// The rows that every calculator runs, each on its own data.
std::vector<Row> all_rows() {
    std::vector<Row> rows(std::begin(kRows), std::end(kRows));
    for (const Program& p : kPrograms) {
        const RowsOf add(p, rows);
        // The result file and the data file are one file.
        add.one_file();
        // A result file that another program holds without sharing its
        // writing: the run-time error at its open, the old file kept.
        add(p.ordinary, Env::ResultHeld, 255, "",
            add.fatal() + "cannot open " + p.result + ": " + reason(ERROR_SHARING_VIOLATION) + "\n",
            p.report_first);
        // A data file that an editor holds open: the normal report.  One
        // held without any sharing cannot be read: the usual message, and the
        // reason on standard error.
        add(p.ordinary, Env::DataHeldByEditor, 0);
        add("no-data-file", Env::DataHeldUnshared, 0,
            add.cause() + reason(ERROR_SHARING_VIOLATION) + "\n");
        add("no-data-file", Env::DataReadOnly, 0, add.cause() + reason(ERROR_ACCESS_DENIED) + "\n");
        // Past the bounds of one read and of one record: the read fails as
        // at the end of the data.
        add(p.ended, Env::DataBlankFile, 0);
        add(p.ended, Env::DataLongLine, 0);
        // Memory that runs out is the run-time error; the files are as when
        // the data end at once.
        add(p.ended, Env::MemoryShort, 255, "", add.fatal() + "out of memory\n", false);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, Environment, ::testing::ValuesIn(all_rows()), row_name);

} // namespace
