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
#include <memory>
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

// Makes name a link to target, which stays no plain file; "" or why it
// cannot be made here.
std::string make_link(Scene& s, const std::string& name, const std::string& target) {
    s.replace(name);
    s.check = [&s] {
        for (const std::string& made : s.made)
            EXPECT_FALSE(fs::is_regular_file(s.work / made)) << made << " was replaced by a file";
    };
    return win::make_symlink(s.work / name, target);
}

// Another program's handle on a file, with the access and sharing given,
// held until the run is over.
void hold(Scene& s, const fs::path& file, DWORD access, DWORD share) {
    const auto held = std::make_shared<win::Handle>(win::open_file(file, access, share));
    ASSERT_TRUE(held->valid());
    s.settle = [held](const Run&) {
        held->reset();
        return std::string();
    };
}

// Puts the base's data after a first part that keeps the program from
// reaching them, and expects the file unchanged.
void put_before_data(Scene& s, const std::string& first) {
    const std::string content = first + s.data;
    std::ofstream(s.data_path, std::ios::binary) << content;
    s.expected_files[s.prog.data] = content;
}

// The result file and the data file one file; they stay one.
void one_file(Scene& s, OneFile how) {
    s.skip = make_one_file(how, s, [](const std::string& target, const fs::path& link) {
        return win::make_symlink(link, target);
    });
    s.check = [&s] { EXPECT_TRUE(fs::equivalent(s.data_path, s.result_path)); };
}

// The environments, each with its set-up and the checks of what it made.

// Standard streams
// Standard output a handle value that names nothing.
const Env kConsoleClosed{"console_closed", [](Scene& s) { s.streams.out = Stream::Closed; }};
// No standard output handle at all.
const Env kConsoleAbsent{"console_absent", [](Scene& s) { s.streams.out = Stream::Absent; }};
// No standard handle at all.
const Env kAllAbsent{
    "all_absent",
    [](Scene& s) {
        s.streams = {Stream::Absent, Stream::Absent, Stream::Absent};
    },
};
// Standard output a pipe whose reader has gone.
const Env kConsoleReaderGone{
    "console_reader_gone",
    [](Scene& s) { s.streams.out = Stream::ReaderGone; },
};
// Standard output on Wine's /dev/full.
const Env kConsoleFull{
    "console_full",
    [](Scene& s) {
        if (!exists(kDevFull)) s.skip = "no /dev/full (Wine's Z: drive) here";
        s.streams.out = Stream::Full;
    },
};

// The data file
// A first part of more than 8 MiB of empty lines, past what one read passes
// over: the data after them are never reached.
const Env kDataBlankFile{
    "data_blank_file",
    [](Scene& s) { put_before_data(s, std::string(9 << 20, '\n')); },
};
// A first line of blanks longer than the longest record, 1 MiB.
const Env kDataLongLine{
    "data_long_line",
    [](Scene& s) { put_before_data(s, std::string((1 << 20) + 1, ' ') + "\n"); },
};
// Read-only by its attribute.  The base has no data file; the ordinary data
// is put there.
const Env kDataReadOnly{
    "data_read_only",
    [](Scene& s) {
        put_ordinary_data(s.prog, s.work, s.expected_files);
        ASSERT_TRUE(SetFileAttributesW(s.data_path.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
        const win::Handle writer = win::open_file(
            s.data_path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        if (writer.valid())
            s.skip = "a read-only file can be opened for writing here (Wine run as root: the "
                     "attribute is only the Unix mode)";
        s.settle = [&s](const Run&) {
            SetFileAttributesW(s.data_path.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
            return std::string();
        };
    },
};
// A folder, which stays one.
const Env kDataDirectory{
    "data_directory",
    [](Scene& s) {
        fs::create_directory(s.data_path);
        s.made.push_back(s.prog.data);
        s.check = [&s] { EXPECT_TRUE(fs::is_directory(s.data_path)); };
    },
};
// Held open by an editor that writes it, sharing only its reading.
const Env kDataHeldByEditor{
    "data_held_by_editor",
    [](Scene& s) { hold(s, s.data_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ); },
};
// Held open by another program that shares nothing.  The base has no data
// file; the ordinary data is put there.
const Env kDataHeldUnshared{
    "data_held_unshared",
    [](Scene& s) {
        put_ordinary_data(s.prog, s.work, s.expected_files);
        hold(s, s.data_path, GENERIC_READ, 0);
    },
};

// The result file
// A link to the device NUL.
const Env kResultNul{"result_nul", [](Scene& s) { s.skip = make_link(s, s.prog.result, kNul); }};
// A link to Wine's /dev/null.
const Env kResultDiscarded{
    "result_discarded",
    [](Scene& s) {
        s.skip = exists(kDevNull) ? make_link(s, s.prog.result, kDevNull)
                                  : "no /dev/null (Wine's Z: drive) here";
    },
};
// A link to Wine's /dev/full.
const Env kResultFull{
    "result_full",
    [](Scene& s) {
        s.skip = exists(kDevFull) ? make_link(s, s.prog.result, kDevFull)
                                  : "no /dev/full (Wine's Z: drive) here";
    },
};
// An old result file that a spreadsheet holds open, sharing only its
// reading: the file is left as it was.
const Env kResultHeld{
    "result_held",
    [](Scene& s) {
        const std::string old = "an old report\r\n";
        std::ofstream(s.result_path, std::ios::binary) << old;
        s.expected_files[s.prog.result] = old;
        hold(s, s.result_path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    },
};
// The data file and the result file both links to the null device: that of
// Windows, or Wine's /dev/null where no link to NUL can be made.
const Env kDataAndResultNull{
    "data_and_result_null",
    [](Scene& s) {
        const std::string target = exists(kDevNull) ? kDevNull : kNul;
        s.skip = make_link(s, s.prog.data, target);
        if (s.skip.empty()) s.skip = make_link(s, s.prog.result, target);
    },
};

// The two files one file
// The result file a symbolic link to the data file.
const Env kResultLinksData{
    "result_links_data",
    [](Scene& s) { one_file(s, OneFile::ResultLinksData); },
};
// The data file a symbolic link to the result file, which holds the data.
const Env kDataLinksResult{
    "data_links_result",
    [](Scene& s) { one_file(s, OneFile::DataLinksResult); },
};
// The result file a hard link to the data file.
const Env kResultHardLink{
    "result_hard_link",
    [](Scene& s) { one_file(s, OneFile::HardLink); },
};

// Memory
// A data line of 1 MB in too little memory: a job limits the program's
// committed memory.
const Env kMemoryShort{
    "memory_short",
    [](Scene& s) {
        if (win::under_wine()) {
            s.skip = "Wine does not enforce the memory limit of a job";
            return;
        }
        put_million_blanks(s.prog, s.base, s.work, s.expected_files);
        const auto job = std::make_shared<win::Handle>();
        s.before_start = [job](void* process) {
            return limit_memory(static_cast<HANDLE>(process), *job, 4000 * 1024);
        };
    },
};

class Environment : public ::testing::TestWithParam<Row> {};

TEST_P(Environment, Runs) {
    run_row(GetParam());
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
    {"multifrac", "twenty-components", &kConsoleAbsent, 255,
     console_fails("multifrac", ERROR_INVALID_HANDLE)},
    {"vleflash", "multicomponent", &kConsoleAbsent, 255,
     console_fails("vleflash", ERROR_INVALID_HANDLE)},
    {"multifrac", "twenty-components", &kConsoleClosed, 255,
     console_fails("multifrac", ERROR_INVALID_HANDLE)},
    {"binstages", "usual", &kConsoleClosed, 255,
     console_fails("binstages", ERROR_INVALID_HANDLE)},
    // No standard handle at all: nothing can be said, but the exit code
    // still tells.
    {"multifrac", "twenty-components", &kAllAbsent, 255, ""},
    {"packtower", "line-0.5", &kAllAbsent, 255, ""},
    // A run that writes nothing to the console loses nothing.
    {"dewbubble", "empty-data-file", &kConsoleAbsent, 0, ""},
    // A console pipe whose reader has gone is a console that cannot be
    // written: Windows has no signal for it.
    {"multifrac", "twenty-components", &kConsoleReaderGone, 255,
     console_fails("multifrac", ERROR_NO_DATA)},
    {"packtower", "line-0.5", &kConsoleReaderGone, 255,
     console_fails("packtower", ERROR_NO_DATA)},
    // A full console.
    {"gasdryer", "ordinary", &kConsoleFull, 255, console_fails("gasdryer", ERROR_DISK_FULL)},
    {"dewbubble", "dew-raise", &kConsoleFull, 255, console_fails("dewbubble", ERROR_DISK_FULL)},
    // A run-time error that the console cannot take goes to standard error.
    {"multifrac", "count-21", &kConsoleFull, 255,
     console_fails("multifrac", ERROR_DISK_FULL) +
     "*** run-time error in multifrac ***\n"
     "subscript 21 of dimension 1 of array F is outside its bounds 1 to 20\n"
     "in multifrac, main.cpp line <n>\n"},
    // A result file thrown away: the normal console report.
    {"valvetray", "spacing-24", &kResultNul, 0, ""},
    {"multifrac", "equil-example", &kResultNul, 0, ""},
    {"valvetray", "spacing-24", &kResultDiscarded, 0, ""},
    {"binstages", "usual", &kResultDiscarded, 0, ""},
    // A result file on a full device: the run-time error names the reason.
    {"valvetray", "spacing-24", &kResultFull, 255, "",
     "*** run-time error in valvetray ***\ncannot write RES105.RES: " + reason(ERROR_DISK_FULL) + "\n"},
    {"gasdryer", "ordinary", &kResultFull, 255, "",
     "*** run-time error in gasdryer ***\ncannot write RES114.RES: " + reason(ERROR_DISK_FULL) + "\n"},
    // The null device may be open on two units: it holds no data to lose.
    // The result file is opened before the data are read, which end at once.
    {"gasdryer", "no-final-line-feed", &kDataAndResultNull, 0, ""},
    // A data file that is a folder: the usual message and the reason (the
    // end-to-end cases have it for the other calculators).
    {"multifrac", "no-data-file", &kDataDirectory, 0,
     "multifrac: DATA104.DAT: " + reason(ERROR_ACCESS_DENIED) + "\n"},
    {"vleflash", "no-data-file", &kDataDirectory, 0,
     "vleflash: DATA102.DAT: " + reason(ERROR_ACCESS_DENIED) + "\n"},
    {"binstages", "no-data-file", &kDataDirectory, 0,
     "binstages: DATA103.DAT: " + reason(ERROR_ACCESS_DENIED) + "\n"},
};
// clang-format on

// The rows that every calculator runs, each on its own data.
std::vector<Row> all_rows() {
    std::vector<Row> rows(std::begin(kRows), std::end(kRows));
    for (const Program& p : kPrograms) {
        const RowsOf add(p, rows);
        // The result file and the data file are one file.
        add.one_file({&kResultLinksData, &kDataLinksResult, &kResultHardLink});
        // A result file that another program holds without sharing its
        // writing: the run-time error at its open, the old file kept.
        add(p.ordinary, kResultHeld, 255, "",
            add.fatal() + "cannot open " + p.result + ": " + reason(ERROR_SHARING_VIOLATION) + "\n",
            p.report_first);
        // A data file that an editor holds open: the normal report.  One
        // held without any sharing cannot be read: the usual message, and the
        // reason on standard error.
        add(p.ordinary, kDataHeldByEditor, 0);
        add("no-data-file", kDataHeldUnshared, 0,
            add.cause() + reason(ERROR_SHARING_VIOLATION) + "\n");
        add("no-data-file", kDataReadOnly, 0, add.cause() + reason(ERROR_ACCESS_DENIED) + "\n");
        // Past the bounds of one read and of one record: the read fails as
        // at the end of the data.
        add(p.ended, kDataBlankFile, 0);
        add(p.ended, kDataLongLine, 0);
        // Memory that runs out is the run-time error; the files are as when
        // the data end at once.
        add(p.ended, kMemoryShort, 255, "", add.fatal() + "out of memory\n", false);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, Environment, ::testing::ValuesIn(all_rows()), row_name);

} // namespace
