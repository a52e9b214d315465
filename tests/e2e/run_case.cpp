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
//   unopenable   names, one per line, made into directories in the working
//                directory, so that no one (root included) can open them as files
//
// In out/console the token <n> stands for any decimal number (the source line
// in the run-time's array-boundary report).
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> m;
    if (!fs::exists(dir)) return m;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file()) m[e.path().filename().string()] = slurp(e.path());
    }
    return m;
}

// Shows where two texts first differ, line by line, with control characters visible.
std::string visible(const std::string& s) {
    std::string out;
    for (const char c : s) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string first_difference(const std::string& expected, const std::string& actual) {
    std::size_t line = 1, start = 0, i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) {
        if (expected[i] == '\n') {
            ++line;
            start = i + 1;
        }
        ++i;
    }
    auto line_at = [start](const std::string& s) {
        const std::size_t end = s.find('\n', start);
        return visible(
            s.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
    };
    std::ostringstream ss;
    ss << "  first difference in line " << line << ", column " << (i - start + 1) << "\n"
       << "  expected: " << (start <= expected.size() ? line_at(expected) : "<end>") << "\n"
       << "  actual:   " << (start <= actual.size() ? line_at(actual) : "<end>") << "\n";
    return ss.str();
}

// Matches with <n> standing for one or more digits.
bool matches(const std::string& pattern, const std::string& text) {
    static const std::string token = "<n>";
    std::size_t p = 0, t = 0;
    while (p < pattern.size()) {
        if (pattern.compare(p, token.size(), token) == 0) {
            const std::size_t digits_start = t;
            while (t < text.size() && text[t] >= '0' && text[t] <= '9') ++t;
            if (t == digits_start) return false;
            p += token.size();
            continue;
        }
        if (t >= text.size() || pattern[p] != text[t]) return false;
        ++p;
        ++t;
    }
    return t == text.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: run_case <program> <case-folder>\n";
        return 2;
    }
    const fs::path program = fs::absolute(argv[1]);
    const fs::path case_dir = fs::absolute(argv[2]);

    char tmpl[] = "/tmp/calc-case-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path root = tmpl;
    const fs::path work = root / "work";
    fs::create_directory(work);

    const auto before = files_in(case_dir / "in");
    for (const auto& [name, content] : before) {
        std::ofstream(work / name, std::ios::binary) << content;
    }
    std::vector<std::string> unopenable;
    if (fs::exists(case_dir / "unopenable")) {
        std::istringstream names(slurp(case_dir / "unopenable"));
        for (std::string name; std::getline(names, name);) {
            if (name.empty()) continue;
            fs::create_directory(work / name);
            unopenable.push_back(name);
        }
    }

    const fs::path out_path = root / "stdout";
    const fs::path err_path = root / "stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(work.c_str()) != 0) _exit(126);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        const std::string name = program.filename().string();
        execl(program.c_str(), name.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    // A run that has not ended after the time limit is a hang.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool hung = false;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    bool ok = true;
    std::ostringstream report;
    if (hung) {
        ok = false;
        report << "the program did not end within 20 seconds\n";
    }
    int expected_exit = 0;
    if (fs::exists(case_dir / "exit")) expected_exit = std::stoi(slurp(case_dir / "exit"));
    if (!WIFEXITED(status)) {
        ok = false;
        report << "the program ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : -1)
               << "\n";
    } else if (WEXITSTATUS(status) != expected_exit) {
        ok = false;
        report << "exit code " << WEXITSTATUS(status) << ", expected " << expected_exit << "\n";
    }

    const std::string console = slurp(out_path);
    const std::string expected_console = slurp(case_dir / "out" / "console");
    if (!fs::exists(case_dir / "out" / "console")) {
        ok = false;
        report << "the case has no out/console\n";
    } else if (!matches(expected_console, console)) {
        ok = false;
        report << "console output differs\n" << first_difference(expected_console, console);
    }
    const std::string errors = slurp(err_path);
    if (!errors.empty()) {
        ok = false;
        report << "standard error is not empty:\n" << errors << "\n";
    }

    // What the working directory must hold: in/, overlaid by out/.
    auto expected_files = before;
    for (auto& [name, content] : files_in(case_dir / "out")) {
        if (name != "console") expected_files[name] = content;
    }
    const auto actual_files = files_in(work);
    for (const auto& [name, content] : expected_files) {
        const auto it = actual_files.find(name);
        if (it == actual_files.end()) {
            ok = false;
            report << "file " << name << " is missing\n";
        } else if (it->second != content) {
            ok = false;
            report << "file " << name << " differs\n" << first_difference(content, it->second);
        }
    }
    for (const auto& e : fs::directory_iterator(work)) {
        const std::string name = e.path().filename().string();
        const bool dir_expected =
            std::find(unopenable.begin(), unopenable.end(), name) != unopenable.end();
        if (e.is_directory() ? !dir_expected : expected_files.count(name) == 0) {
            ok = false;
            report << "unexpected " << (e.is_directory() ? "directory " : "file ") << name << "\n";
        }
    }
    for (const auto& name : unopenable) {
        if (!fs::is_directory(work / name)) {
            ok = false;
            report << name << " is no longer a directory\n";
        }
    }

    fs::remove_all(root);
    if (!ok) {
        std::cout << case_dir.string() << ":\n" << report.str();
        return 1;
    }
    return 0;
}
