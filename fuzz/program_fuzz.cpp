// A whole calculator, run in-process on any bytes as its data file.
//
// Built once per calculator with the calculator's main routine renamed to
// calc_main and with PROGRAM, DATA_FILE, RESULT_FILE and EXAMPLE_DATA (the
// bundled example) defined.  Each input is run twice with the console
// captured, the example in between, and the two runs must agree byte for byte
// (console, result file, exit code): a run keeps no state for the next one.
// After every run:
//   - the run ended through the stop (exit code 0) or the run-time's fatal
//     error (255), never by returning, crashing or hanging (libFuzzer's
//     -timeout bounds the time);
//   - the data file is unchanged;
//   - the working directory holds nothing but the data file and the result
//     file.
// Some inputs are run a third time with a console that fails (/dev/full):
// the result file must come out as in the normal run, the exit code must be
// 255 when the normal run wrote to the console, and standard error must say
// that the console was lost, followed by any run-time error text.
//
// The first input byte: bit 0 puts an old result file there first, bit 1
// asks for the run with the failing console.
#include "run.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int calc_main();

namespace {

struct RunEnded {
    int code;
};

[[noreturn]] void on_exit(int code) {
    throw RunEnded{code};
}

int saved_stderr = -1;   // the fuzzer's own standard error, kept aside
std::string capture_out; // files that take the program's standard streams
std::string capture_err;
std::string example; // the bundled example's data, run between the two runs

void check(bool ok, const char* what) {
    if (!ok) {
        ::dup2(saved_stderr, 2);
        std::fprintf(stderr, "program fuzz: %s\n", what);
        std::abort();
    }
}

std::string slurp(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void clear_directory() {
    DIR* d = opendir(".");
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") unlink(name.c_str());
    }
    closedir(d);
}

bool only_expected_files() {
    bool ok = true;
    DIR* d = opendir(".");
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != ".." && name != DATA_FILE && name != RESULT_FILE) ok = false;
    }
    closedir(d);
    return ok;
}

// Points descriptor fd at a file, emptied first.
void redirect(int fd, const std::string& file) {
    const int f = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    check(f >= 0 && ::dup2(f, fd) == fd, "cannot redirect a standard stream");
    ::close(f);
}

struct Outcome {
    int code = -1;
    std::string console;
    std::string errors;
    std::string result; // "<none>" when there is no result file
};

// One run on the data file content, with or without an old result file and
// with the console captured or failing.
Outcome run_once(const std::string& content, bool old_result, bool failing_console) {
    clear_directory();
    std::ofstream(DATA_FILE, std::ios::binary) << content;
    if (old_result) std::ofstream(RESULT_FILE, std::ios::binary) << "an older report\r\n";

    if (failing_console) {
        const int full = ::open("/dev/full", O_WRONLY);
        check(full >= 0 && ::dup2(full, 1) == 1, "cannot open /dev/full");
        ::close(full);
        redirect(2, capture_err);
    } else {
        redirect(1, capture_out);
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
        out.errors = slurp(capture_err);
    } else {
        out.console = slurp(capture_out);
    }

    check(out.code == 0 || out.code == 255, "exit code other than 0 or 255");
    check(slurp(DATA_FILE) == content, "the data file changed");
    check(only_expected_files(), "a file other than the data file and the result file");
    out.result = ::access(RESULT_FILE, F_OK) == 0 ? slurp(RESULT_FILE) : "<none>";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/calc-fuzz-XXXXXX";
    check(mkdtemp(tmpl) != nullptr, "cannot make a working directory");
    // The captured streams live beside the working directory, not in it.
    capture_out = std::string(tmpl) + ".stdout";
    capture_err = std::string(tmpl) + ".stderr";
    check(chdir(tmpl) == 0, "cannot enter the working directory");
    saved_stderr = ::dup(2);
    check(saved_stderr >= 0, "cannot keep the standard error");
    example = slurp(EXAMPLE_DATA);
    check(!example.empty(), "cannot read the bundled example");
    // A sanitizer report goes to the fuzzer's standard error, even while the
    // program's standard error is captured.
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(saved_stderr)));
    rio::set_exit_handler(on_exit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool old_result = data[0] & 1u;
    const bool failing_console = data[0] & 2u;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);

    const Outcome first = run_once(content, old_result, false);
    // Values that another data file leaves behind must not reach a run.
    run_once(example, false, false);
    const Outcome second = run_once(content, old_result, false);
    check(second.code == first.code, "a second run gave another exit code");
    check(second.console == first.console, "a second run gave another console text");
    check(second.result == first.result, "a second run gave another result file");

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
