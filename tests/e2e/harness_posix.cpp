// Running a program on Linux and other POSIX systems: fork, the streams put
// on descriptors 0 to 2, exec (under the emulator in a cross build), and
// wait4 for the exit status and the peak memory.
#include "harness.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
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
    case Stream::Absent:
    case Stream::ReaderGone:
        return false; // refused before the fork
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
                const Streams& streams, int limit_seconds, const BeforeStart& in_child) {
    for (const Stream s : {streams.in, streams.out, streams.err})
        if (s == Stream::Absent || s == Stream::ReaderGone)
            throw std::runtime_error("a standard stream that only Windows gives");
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
    int status = 0;
    rusage usage{};
    const auto deadline = start + std::chrono::seconds(limit_seconds);
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            run.hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.max_rss_kb = usage.ru_maxrss;
    run.signalled = WIFSIGNALED(status);
    run.code = run.signalled ? WTERMSIG(status) : WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (streams.out == Stream::Captured) run.console = slurp(out_path);
    if (streams.err == Stream::Captured) run.errors = slurp(err_path);
    return run;
}

bool emulated() {
    return std::string_view(E2E_EMULATOR).size() > 0;
}

int exit_code_here(int code) {
    return code;
}

std::string line_end() {
    return "\n";
}

std::string variant_folder() {
    return "";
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
