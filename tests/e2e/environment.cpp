/*
 * Builds and checks each row of the environment table. A Scene copies the base's in/ into a fresh
 * working directory and expects the files that in/ overlaid by out/ describe. The row's Env set-up
 * then changes that scene. run_row calls, in order, the set-up, the run, settle, expect_run and
 * check. RowsOf appends rows for one calculator from its Program entry.
 */
#include "environment.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace e2e::environment {

// Only multifrac has report_first set, so only its one_file rows expect the base's console ahead
// of the refusal.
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

// A linear search by name; an unknown calculator throws, which fails the row instead of running
// nothing.
const Program& program(const std::string& name) {
    for (const Program& p : kPrograms)
        if (name == p.name) return p;
    throw std::runtime_error("no calculator " + name);
}

fs::path base_folder(const Row& row) {
    return fs::path(CASES_DIR) / row.calculator / row.base;
}

// root_ is declared before work_ in Workspace, so the temporary directory exists before work_ is
// built from its path.
Workspace::Workspace(const fs::path& base) : work_(root_.path() / "work") {
    fs::create_directory(work_);
    put_files(base / "in", work_);
}

std::map<std::string, std::string> base_files(const fs::path& base) {
    // Entries of out/ replace those of in/ with the same name, and console is left out because it
    // is compared with the captured stream, not as a file.
    auto files = files_in(base / "in");
    for (auto& [name, content] : files_in(base / "out"))
        if (name != "console") files[name] = content;
    return files;
}

std::string row_console(const Row& row) {
    // With base_console false the tail is the whole console, as in the memory_short rows, whose
    // console is only the fatal line and "out of memory".
    return (row.base_console ? slurp(base_folder(row) / "out" / "console") : "") + row.console_tail;
}

void put_ordinary_data(const Program& prog, const fs::path& work,
                       std::map<std::string, std::string>& expected_files) {
    const std::string ordinary =
        slurp(fs::path(CASES_DIR) / prog.name / prog.ordinary / "in" / prog.data);
    // Binary mode keeps the bytes exactly, so the check can demand the data file unchanged byte
    // for byte.
    std::ofstream(work / prog.data, std::ios::binary) << ordinary;
    expected_files[prog.data] = ordinary;
}

void put_million_blanks(const Program& prog, const fs::path& base, const fs::path& work,
                        std::map<std::string, std::string>& expected_files) {
    const std::string line(1000000, ' ');
    // 1,000,000 blanks and a line feed, so 1,000,001 bytes are expected back.
    std::ofstream(work / prog.data, std::ios::binary) << line << '\n';
    expected_files[prog.data] = line + '\n';
    // No record is written: an old result file keeps its content, and one
    // that the base's run created stays empty.
    const auto old = files_in(base / "in");
    // A result file already in the base's in/ keeps its old text; one present only in out/ was
    // created by the run and is expected empty; otherwise none is expected.
    if (const auto it = old.find(prog.result); it != old.end()) {
        expected_files[prog.result] = it->second;
    } else if (expected_files.count(prog.result) != 0) {
        expected_files[prog.result] = "";
    }
}

Scene::Scene(const Row& row)
    : prog(environment::program(row.calculator)), base(base_folder(row)), space(base),
      work(space.work()), data_path(work / prog.data), result_path(work / prog.result),
      data(slurp(base / "in" / prog.data)), expected_files(base_files(base)), program(prog.path) {}

// Recording the name in made lets expect_run accept what the environment put there without
// comparing its content.
void Scene::replace(const std::string& name) {
    fs::remove(work / name);
    expected_files.erase(name);
    made.push_back(name);
}

std::string make_one_file(OneFile how, Scene& scene, const SymlinkMaker& symlink) {
    const Program& prog = scene.prog;
    // The result name is cleared first so the link or rename can take it; under every form the one
    // file holds the base's data.
    fs::remove(scene.result_path);
    scene.expected_files[prog.result] = scene.data;
    if (how == OneFile::HardLink) {
        fs::create_hard_link(scene.data_path, scene.result_path);
        return "";
    }
    if (how == OneFile::ResultLinksData) return symlink(prog.data, scene.result_path);
    // The data moves to the result name, and the data name becomes a link whose target is the bare
    // result name, resolved within the working directory.
    fs::rename(scene.data_path, scene.result_path);
    return symlink(prog.result, scene.data_path);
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
    // 256 * 1024 KiB is 256 MiB of peak resident memory.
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
    // The reverse pass: a file neither expected nor named in made is a failure.
    for (const auto& e : fs::directory_iterator(work)) {
        const std::string name = e.path().filename().string();
        if (std::find(made.begin(), made.end(), name) == made.end() &&
            expected_files.count(name) == 0)
            ADD_FAILURE() << "unexpected file " << name;
    }
}

void run_row(const Row& row) {
    ASSERT_TRUE(fs::is_directory(base_folder(row))) << base_folder(row);
    Scene scene(row);
    row.env->set_up(scene);
    // A fatal assertion in a set-up returns only from the set-up, so the row must stop here
    // itself.
    if (::testing::Test::HasFatalFailure()) return;
    if (!scene.skip.empty()) GTEST_SKIP() << scene.skip;

    const Run run = run_program(scene.program, scene.work, scene.space.root(), scene.streams,
                                kHangSeconds, scene.before_start);
    // settle runs before the checks so helper processes are reaped, and a non-empty answer skips
    // the row instead of failing it.
    if (scene.settle) {
        const std::string cannot = scene.settle(run);
        if (!cannot.empty()) GTEST_SKIP() << cannot;
    }
    expect_run(row, run, scene.streams, scene.expected_files, scene.work, scene.made);
    if (scene.check) scene.check();
}

void RowsOf::operator()(const char* base, const Env& env, int exit, std::string errors,
                        std::string tail, bool base_console) const {
    // The Env is kept by address, so it must outlive the table.
    rows_.push_back(
        {prog_.name, base, &env, exit, std::move(errors), std::move(tail), base_console});
}

std::string RowsOf::fatal() const {
    return std::string("*** run-time error in ") + prog_.name + " ***\n";
}

std::string RowsOf::cause() const {
    return std::string(prog_.name) + ": " + prog_.data + ": ";
}

// Links either way and a hard link: refused at the second open, before
// anything is written; a report already on the console stays there.
void RowsOf::one_file(std::initializer_list<const Env*> envs) const {
    // The run stops with exit code 255 at the second open, so the console is the base's report
    // only when that comes before the result file is opened.
    const std::string same = fatal() + "cannot open " + prog_.result + ": it is the file " +
                             prog_.data + ", which unit 3 has open\n";
    for (const Env* env : envs) (*this)(prog_.ordinary, *env, 255, "", same, prog_.report_first);
}

// Test names allow only letters, digits and underscores; for example packtower, line-0.5,
// result_pipe becomes packtower_line_0_5_result_pipe.
std::string row_name(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.calculator + "_" + info.param.base + "_" + info.param.env->name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Only calculator and base are printed, which is enough to find the case folder of a failing row.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.calculator << '/' << row.base;
}

} // namespace e2e::environment
