// Runs one calculator on one end-to-end case and compares, byte for byte, what
// it leaves behind with what the case expects.
//
//     run_case <program> <case-folder>
//
// A case folder holds:
//   in/          files put in a fresh, empty working directory before the run
//                (the data file, an existing result file); may be absent
//   out/console  the expected standard output
//   out/<file>   every file the working directory must hold after the run that
//                differs from in/ or is new; files of in/ not named here must
//                be unchanged, and no other file may appear
//   exit         the expected exit code (0 when absent)
//   errors       the expected standard error (empty when absent)
//   unopenable   names, one per line, made into directories in the working
//                directory, so that no one (root included) can open them as files
//   windows/     console and errors where they differ on Windows in more than
//                their line ends: the system's reason for a failure
//
// The texts are written as Linux gives them.  Elsewhere they are taken in
// that system's form (harness.hpp): on Windows, with CR LF line ends, each
// <reason N> as the system's message text for the error code N, and the
// run-time error's exit code 255 as -1.  In the console the token <n> stands
// for any decimal number (the source line in the run-time's array-boundary
// report).
#include "harness.hpp"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace e2e;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: run_case <program> <case-folder>\n";
        return 2;
    }
    const fs::path program = fs::absolute(argv[1]);
    const fs::path case_dir = fs::absolute(argv[2]);

    const TempDir root;
    const fs::path work = root.path() / "work";
    fs::create_directory(work);

    const auto before = files_in(case_dir / "in");
    put_files(case_dir / "in", work);
    std::vector<std::string> unopenable;
    if (fs::exists(case_dir / "unopenable")) {
        std::istringstream names(slurp(case_dir / "unopenable"));
        for (std::string name; std::getline(names, name);) {
            if (name.empty()) continue;
            fs::create_directory(work / name);
            unopenable.push_back(name);
        }
    }

    const Run run = run_program(program, work, root.path(), Streams{});

    int expected_exit = 0;
    if (fs::exists(case_dir / "exit")) expected_exit = std::stoi(slurp(case_dir / "exit"));
    std::ostringstream report;
    report << check_exit(run, exit_code_here(expected_exit));

    // A text of the case: this system's variant where there is one.
    const auto text = [&](const fs::path& name) {
        const std::string variant = variant_folder();
        if (!variant.empty() && fs::exists(case_dir / variant / name.filename()))
            return text_here(slurp(case_dir / variant / name.filename()));
        return text_here(slurp(case_dir / name));
    };
    const std::string expected_console = text(fs::path("out") / "console");
    if (!fs::exists(case_dir / "out" / "console")) {
        report << "the case has no out/console\n";
    } else if (!matches(expected_console, run.console)) {
        report << "console output differs\n" << first_difference(expected_console, run.console);
    }
    const std::string expected_errors = text("errors");
    if (run.errors != expected_errors)
        report << "standard error differs\n" << first_difference(expected_errors, run.errors);

    // What the working directory must hold: in/, overlaid by out/.
    auto expected_files = before;
    for (auto& [name, content] : files_in(case_dir / "out")) {
        if (name != "console") expected_files[name] = content;
    }
    const auto actual_files = files_in(work);
    for (const auto& [name, content] : expected_files) {
        const auto it = actual_files.find(name);
        if (it == actual_files.end()) {
            report << "file " << name << " is missing\n";
        } else if (it->second != content) {
            report << "file " << name << " differs\n" << first_difference(content, it->second);
        }
    }
    for (const auto& e : fs::directory_iterator(work)) {
        const std::string name = e.path().filename().string();
        const bool dir_expected =
            std::find(unopenable.begin(), unopenable.end(), name) != unopenable.end();
        if (e.is_directory() ? !dir_expected : expected_files.count(name) == 0) {
            report << "unexpected " << (e.is_directory() ? "directory " : "file ") << name << "\n";
        }
    }
    for (const auto& name : unopenable) {
        if (!fs::is_directory(work / name)) report << name << " is no longer a directory\n";
    }

    if (!report.str().empty()) {
        std::cout << case_dir.string() << ":\n" << report.str();
        return 1;
    }
    return 0;
}
