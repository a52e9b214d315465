#include "harness.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

// In a cross build the programs are foreign: each is started with the
// emulator in front of it, its command words separated by blanks.
#ifndef E2E_EMULATOR
#define E2E_EMULATOR ""
#endif

namespace e2e {

namespace {

// The command that runs program: the emulator's words, then the program.
std::vector<std::string> command_for(const fs::path& program) {
    std::vector<std::string> words;
    std::string_view rest = E2E_EMULATOR;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (end > 0) words.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    words.push_back(program.string());
    return words;
}

// Puts what the stream should be on descriptor fd, in the child.
bool set_stream(int fd, Stream s, const fs::path& capture) {
    int opened = -1;
    switch (s) {
    case Stream::Closed:
        ::close(fd);
        return true;
    case Stream::Full:
        opened = ::open("/dev/full", O_WRONLY);
        break;
    case Stream::Captured:
        opened = fd == 0 ? ::open("/dev/null", O_RDONLY)
                         : ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        break;
    }
    if (opened < 0) return false;
    if (opened != fd) {
        if (::dup2(opened, fd) < 0) return false;
        ::close(opened);
    }
    return true;
}

} // namespace

Run run_program(const fs::path& program, const fs::path& work, const fs::path& scratch,
                const Streams& streams, int limit_seconds, const std::function<void()>& in_child) {
    const fs::path out_path = scratch / "stdout";
    const fs::path err_path = scratch / "stderr";
    std::vector<std::string> words = command_for(program);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(work.c_str()) != 0) ::_exit(126);
        // Standard error last, so that a failure before it can still be seen.
        if (!set_stream(0, streams.in, {}) || !set_stream(1, streams.out, out_path) ||
            !set_stream(2, streams.err, err_path))
            ::_exit(126);
        if (in_child) in_child();
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }

    Run run;
    rusage usage{};
    const auto deadline = start + std::chrono::seconds(limit_seconds);
    while (::wait4(pid, &run.status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &run.status, 0, &usage);
            run.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.max_rss_kb = usage.ru_maxrss;
    if (streams.out == Stream::Captured) run.console = slurp(out_path);
    if (streams.err == Stream::Captured) run.errors = slurp(err_path);
    return run;
}

bool emulated() {
    return std::string_view(E2E_EMULATOR).size() > 0;
}

std::string check_exit(const Run& run, int expected) {
    std::ostringstream report;
    if (run.hung) {
        report << "the program did not end within the time limit\n";
    } else if (!WIFEXITED(run.status)) {
        report << "the program ended by signal "
               << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : -1) << "\n";
    } else if (WEXITSTATUS(run.status) != expected) {
        report << "exit code " << WEXITSTATUS(run.status) << ", expected " << expected << "\n";
    }
    return report.str();
}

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

void put_files(const fs::path& from, const fs::path& to) {
    for (const auto& [name, content] : files_in(from)) {
        std::ofstream(to / name, std::ios::binary) << content;
    }
}

namespace {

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

} // namespace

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

TempDir::TempDir() {
    char tmpl[] = "/tmp/calc-case-XXXXXX";
    if (::mkdtemp(tmpl) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

} // namespace e2e
