// A whole calculator, run in-process on any bytes as its data file.
//
// Built once per calculator with the calculator's main routine renamed to
// calc_main and with PROGRAM, DATA_FILE, RESULT_FILE and EXAMPLE_DATA (the
// bundled example) defined.  Every input runs once with the console captured.
// After every run:
//   - the run ended through the stop (exit code 0) or the run-time's fatal
//     error (255), never by returning, crashing or hanging (libFuzzer's
//     -timeout bounds the time);
//   - the data file is unchanged;
//   - the working directory holds nothing but the data file and the result
//     file.
// Two more checks each run on a share of the inputs, picked by a hash of the
// input's bytes, so that an input found by either check fails it again when
// it is run alone:
//   - one input in 32 runs a second time, the example in between, and the two
//     runs must agree byte for byte (console, result file, exit code): a run
//     keeps no state for the next one;
//   - one in 8 of the inputs that ask for it runs again with a console that
//     fails (/dev/full): the result file must come out as in the normal run,
//     the exit code must be 255 when the normal run wrote to the console, and
//     standard error must say that the console was lost, followed by any
//     run-time error text.
//
// The first input byte: bit 0 puts an old result file there first, bit 1
// asks for the run with the failing console.
//
// Speed is what finds faults here, so the files of a run stay in memory: the
// working directory is made in TMPDIR, else on /dev/shm where there is one,
// else in /tmp, and the captured streams are memory files without a name.
// The working directory is removed when the process exits; a crash skips
// that, so fuzz/run.sh points TMPDIR at a directory of its own and removes it.
#include "rio/run.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

int calc_main();

namespace {

struct RunEnded {
    int code;
};

[[noreturn]] void on_exit(int code) {
    throw RunEnded{code};
}

int saved_stderr = -1; // the fuzzer's own standard error, kept aside
int capture_out = -1;  // memory files that take the program's standard streams
int capture_err = -1;
int full_console = -1; // /dev/full, the console that fails
std::string work_dir;  // the working directory, removed at exit
std::string example;   // the bundled example's data, run between two runs

void check(bool ok, const char* what) {
    if (!ok) {
        ::dup2(saved_stderr, 2);
        std::fprintf(stderr, "program fuzz: %s\n", what);
        std::abort();
    }
}

// Everything a descriptor's file holds, from its start.
std::string contents(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
        if (n < 0 && errno == EINTR) continue;
        check(n >= 0, "cannot read a file back");
        if (n == 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Everything the named file holds; "<none>" when there is no such file.
std::string contents(const char* name) {
    const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        check(errno == ENOENT, "cannot open a file of the working directory");
        return "<none>";
    }
    std::string text = contents(fd);
    ::close(fd);
    return text;
}

void put_file(const char* name, std::string_view text) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "cannot write a file in the working directory");
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        check(n > 0, "cannot write a file in the working directory");
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
}

// The names in the working directory.
std::vector<std::string> directory_entries() {
    std::vector<std::string> names;
    DIR* d = opendir(".");
    check(d != nullptr, "cannot list the working directory");
    while (dirent* e = readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(d);
    return names;
}

bool only_expected_files() {
    for (const std::string& name : directory_entries())
        if (name != DATA_FILE && name != RESULT_FILE) return false;
    return true;
}

void remove_work_dir() {
    if (work_dir.empty()) return;
    for (const std::string& name : directory_entries()) ::unlink(name.c_str());
    if (::chdir("/") == 0) ::rmdir(work_dir.c_str());
}

// Points descriptor fd at an emptied memory file.
void capture(int fd, int memory_file) {
    check(::ftruncate(memory_file, 0) == 0 && ::lseek(memory_file, 0, SEEK_SET) == 0 &&
              ::dup2(memory_file, fd) == fd,
          "cannot capture a standard stream");
}

struct Outcome {
    int code = -1;
    std::string console;
    std::string errors;
    std::string result; // "<none>" when there is no result file
};

// One run on the data file content, with or without an old result file and
// with the console captured or failing.  The working directory holds at most
// the data file and the result file, as the run before left it.
Outcome run_once(const std::string& content, bool old_result, bool failing_console) {
    put_file(DATA_FILE, content);
    if (old_result) {
        put_file(RESULT_FILE, "an older report\r\n");
    } else {
        check(::unlink(RESULT_FILE) == 0 || errno == ENOENT, "cannot remove the result file");
    }

    if (failing_console) {
        check(::dup2(full_console, 1) == 1, "cannot put the console on /dev/full");
        capture(2, capture_err);
    } else {
        capture(1, capture_out);
    }

    Outcome out;
    try {
        calc_main();
        check(false, "the main routine returned instead of stopping");
    } catch (const RunEnded& end) {
        out.code = end.code;
    }
    ::dup2(saved_stderr, 2);
    if (failing_console) {
        out.errors = contents(capture_err);
    } else {
        out.console = contents(capture_out);
    }

    check(out.code == 0 || out.code == 255, "exit code other than 0 or 255");
    check(contents(DATA_FILE) == content, "the data file changed");
    check(only_expected_files(), "a file other than the data file and the result file");
    out.result = contents(RESULT_FILE);
    return out;
}

// 32-bit FNV-1a.  Its low bits see only the low bits of each byte, so the
// shares below are taken from its high bits.
std::uint32_t input_hash(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

std::string base_directory() {
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp != '\0') return tmp;
    struct stat st {};
    if (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return "/tmp";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string dir = base_directory() + "/calc-fuzz-XXXXXX";
    check(mkdtemp(dir.data()) != nullptr, "cannot make a working directory");
    work_dir = dir;
    std::atexit(remove_work_dir);
    check(chdir(dir.c_str()) == 0, "cannot enter the working directory");
    capture_out = ::memfd_create("calc-fuzz-stdout", MFD_CLOEXEC);
    capture_err = ::memfd_create("calc-fuzz-stderr", MFD_CLOEXEC);
    check(capture_out >= 0 && capture_err >= 0, "cannot make the memory files for the streams");
    full_console = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    check(full_console >= 0, "cannot open /dev/full");
    saved_stderr = ::dup(2);
    check(saved_stderr >= 0, "cannot keep the standard error");
    example = contents(EXAMPLE_DATA);
    check(example != "<none>" && !example.empty(), "cannot read the bundled example");
    // A sanitizer report goes to the fuzzer's standard error, even while the
    // program's standard error is captured.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(saved_stderr)));
    rio::set_exit_handler(on_exit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool old_result = data[0] & 1u;
    const std::uint32_t hash = input_hash(data, size);
    const bool independence = (hash >> 27) == 0;                             // 1 in 32
    const bool failing_console = (data[0] & 2u) && ((hash >> 24) & 7u) == 0; // 1 in 8
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);

    const Outcome first = run_once(content, old_result, false);

    if (independence) {
        // Values that another data file leaves behind must not reach a run.
        run_once(example, false, false);
        const Outcome second = run_once(content, old_result, false);
        check(second.code == first.code, "a second run gave another exit code");
        check(second.console == first.console, "a second run gave another console text");
        check(second.result == first.result, "a second run gave another result file");
    }

    if (failing_console) {
        const Outcome lost = run_once(content, old_result, true);
        check(lost.result == first.result, "a failing console changed the result file");
        if (first.console.empty()) {
            check(lost.code == first.code && lost.errors.empty(),
                  "a run that writes nothing to the console failed on it");
        } else {
            check(lost.code == 255, "a failing console did not end with exit code 255");
            const std::string line =
                std::string(PROGRAM) + ": cannot write to the console: No space left on device\n";
            check(lost.errors.compare(0, line.size(), line) == 0,
                  "standard error does not say that the console was lost");
            // A run-time error text follows the line, as the console had it.
            const std::string rest = lost.errors.substr(line.size());
            const std::size_t banner = first.console.find("*** run-time error in ");
            check(rest == (banner == std::string::npos ? "" : first.console.substr(banner)),
                  "standard error does not hold the run-time error text");
        }
    }
    return 0;
}
