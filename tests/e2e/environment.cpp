#include "environment.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace e2e::environment {

const Program kPrograms[7] = {
    {"multifrac", PROGRAM_multifrac, DATA_multifrac, RESULT_multifrac, "equil-example",
     "empty-data-file", true},
    {"dewbubble", PROGRAM_dewbubble, DATA_dewbubble, RESULT_dewbubble, "dew-raise",
     "empty-data-file", false},
    {"vleflash", PROGRAM_vleflash, DATA_vleflash, RESULT_vleflash, "multicomponent",
     "empty-data-file", false},
    {"binstages", PROGRAM_binstages, DATA_binstages, RESULT_binstages, "usual",
     "last-line-without-line-feed", false},
    {"valvetray", PROGRAM_valvetray, DATA_valvetray, RESULT_valvetray, "spacing-24",
     "empty-data-file", false},
    {"packtower", PROGRAM_packtower, DATA_packtower, RESULT_packtower, "line-0.5",
     "last-line-without-line-feed", false},
    {"gasdryer", PROGRAM_gasdryer, DATA_gasdryer, RESULT_gasdryer, "ordinary", "no-final-line-feed",
     false},
};

const Program& program(const std::string& name) {
    for (const Program& p : kPrograms)
        if (name == p.name) return p;
    throw std::runtime_error("no calculator " + name);
}

fs::path base_folder(const Row& row) {
    return fs::path(CASES_DIR) / row.calculator / row.base;
}

Workspace::Workspace(const fs::path& base) : work_(root_.path() / "work") {
    fs::create_directory(work_);
    put_files(base / "in", work_);
}

std::map<std::string, std::string> base_files(const fs::path& base) {
    auto files = files_in(base / "in");
    for (auto& [name, content] : files_in(base / "out"))
        if (name != "console") files[name] = content;
    return files;
}

std::string row_console(const Row& row) {
    return (row.base_console ? slurp(base_folder(row) / "out" / "console") : "") + row.console_tail;
}

void put_ordinary_data(const Program& prog, const fs::path& work,
                       std::map<std::string, std::string>& expected_files) {
    const std::string ordinary =
        slurp(fs::path(CASES_DIR) / prog.name / prog.ordinary / "in" / prog.data);
    std::ofstream(work / prog.data, std::ios::binary) << ordinary;
    expected_files[prog.data] = ordinary;
}

void put_million_blanks(const Program& prog, const fs::path& base, const fs::path& work,
                        std::map<std::string, std::string>& expected_files) {
    const std::string line(1000000, ' ');
    std::ofstream(work / prog.data, std::ios::binary) << line << '\n';
    expected_files[prog.data] = line + '\n';
    // No record is written: an old result file keeps its content, and one
    // that the base's run created stays empty.
    const auto old = files_in(base / "in");
    if (const auto it = old.find(prog.result); it != old.end()) {
        expected_files[prog.result] = it->second;
    } else if (expected_files.count(prog.result) != 0) {
        expected_files[prog.result] = "";
    }
}

std::string make_one_file(Env env, const Program& prog, const fs::path& base, const fs::path& work,
                          std::map<std::string, std::string>& expected_files,
                          const SymlinkMaker& symlink) {
    const fs::path data_path = work / prog.data;
    const fs::path result_path = work / prog.result;
    fs::remove(result_path);
    expected_files[prog.result] = slurp(base / "in" / prog.data);
    if (env == Env::ResultHardLink) {
        fs::create_hard_link(data_path, result_path);
        return "";
    }
    if (env == Env::ResultLinksData) return symlink(prog.data, result_path);
    fs::rename(data_path, result_path);
    return symlink(prog.result, data_path);
}

void expect_run(const Row& row, const Run& run, const Streams& streams,
                const std::map<std::string, std::string>& expected_files, const fs::path& work,
                const std::vector<std::string>& made) {
    EXPECT_EQ(check_exit(run, exit_code_here(row.exit)), "");
    if (streams.out == Stream::Captured) {
        const std::string expected_console = text_here(row_console(row));
        EXPECT_TRUE(matches(expected_console, run.console))
            << "console differs\n"
            << first_difference(expected_console, run.console);
    }
    if (streams.err == Stream::Captured) {
        EXPECT_TRUE(matches(text_here(row.errors), run.errors)) << "standard error:\n"
                                                                << run.errors;
    }
    // A data file that never ends costs bounded time and memory.  The time
    // bound is far above any correct run, even on a busy machine (the
    // slowest row, 9 MiB of empty lines under Wine, took 26 s on two
    // loaded cores), and below the limit at which a run is stopped as hung.
    EXPECT_LT(run.seconds, kHangSeconds / 2.0);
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
        if (std::find(made.begin(), made.end(), name) == made.end() &&
            expected_files.count(name) == 0)
            ADD_FAILURE() << "unexpected file " << name;
    }
}

void RowsOf::operator()(const char* base, Env env, int exit, std::string errors, std::string tail,
                        bool base_console) const {
    rows_.push_back(
        {prog_.name, base, env, exit, std::move(errors), std::move(tail), base_console});
}

std::string RowsOf::fatal() const {
    return std::string("*** run-time error in ") + prog_.name + " ***\n";
}

std::string RowsOf::cause() const {
    return std::string(prog_.name) + ": " + prog_.data + ": ";
}

// Links either way and a hard link: refused at the second open, before
// anything is written; a report already on the console stays there.
void RowsOf::one_file() const {
    const std::string same = fatal() + "cannot open " + prog_.result + ": it is the file " +
                             prog_.data + ", which unit 3 has open\n";
    for (const Env env : {Env::ResultLinksData, Env::DataLinksResult, Env::ResultHardLink})
        (*this)(prog_.ordinary, env, 255, "", same, prog_.report_first);
}

const char* env_name(Env env) {
    switch (env) {
    case Env::ConsoleClosed:
        return "console_closed";
    case Env::AllClosed:
        return "all_closed";
    case Env::ConsoleFull:
        return "console_full";
    case Env::ConsoleAbsent:
        return "console_absent";
    case Env::AllAbsent:
        return "all_absent";
    case Env::ConsoleReaderGone:
        return "console_reader_gone";
    case Env::DataEndless:
        return "data_endless";
    case Env::DataPipe:
        return "data_pipe";
    case Env::DataPipeLate:
        return "data_pipe_late";
    case Env::DataBlankLines:
        return "data_blank_lines";
    case Env::DataBlankFile:
        return "data_blank_file";
    case Env::DataLongLine:
        return "data_long_line";
    case Env::DataReadOnly:
        return "data_read_only";
    case Env::DataReadOnlyMount:
        return "data_read_only_mount";
    case Env::DataDirectory:
        return "data_directory";
    case Env::DataHeldByEditor:
        return "data_held_by_editor";
    case Env::DataHeldUnshared:
        return "data_held_unshared";
    case Env::OneDescriptor:
        return "one_descriptor";
    case Env::DataUnreadable:
        return "data_unreadable";
    case Env::DataCloseFails:
        return "data_close_fails";
    case Env::ResultDiscarded:
        return "result_discarded";
    case Env::ResultFull:
        return "result_full";
    case Env::ResultNul:
        return "result_nul";
    case Env::ResultPipe:
        return "result_pipe";
    case Env::ResultPipeLate:
        return "result_pipe_late";
    case Env::ResultHeld:
        return "result_held";
    case Env::DataAndResultNull:
        return "data_and_result_null";
    case Env::ResultLinksData:
        return "result_links_data";
    case Env::DataLinksResult:
        return "data_links_result";
    case Env::ResultHardLink:
        return "result_hard_link";
    case Env::MemoryShort:
        return "memory_short";
    }
    return "?";
}

std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    std::string name =
        info.param.calculator + "_" + info.param.base + "_" + env_name(info.param.env);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void PrintTo(const Row& row, std::ostream* os) {
    *os << row.calculator << '/' << row.base;
}

} // namespace e2e::environment
