// A whole calculator, run in-process on any bytes as its data file.
//
// Built once per calculator with the calculator's main routine renamed to
// calc_main and with DATA_FILE and RESULT_FILE defined.  After every run:
//   - the run ended through the stop (exit code 0) or the run-time's fatal
//     error (255), never by returning, crashing or hanging (libFuzzer's
//     -timeout bounds the time);
//   - the data file is unchanged;
//   - the working directory holds nothing but the data file and the result
//     file.
// The first input byte decides whether an old result file is there first.
#include "units.hpp"

#include <dirent.h>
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

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "program fuzz: %s\n", what);
        std::abort();
    }
}

std::string slurp(const char* name) {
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/calc-fuzz-XXXXXX";
    check(mkdtemp(tmpl) != nullptr, "cannot make a working directory");
    check(chdir(tmpl) == 0, "cannot enter the working directory");
    // The reports are not looked at; keep the fuzzer's own output readable.
    check(std::freopen("/dev/null", "w", stdout) != nullptr, "cannot silence the console");
    rio::set_exit_handler(on_exit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool old_result = data[0] & 1u;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    clear_directory();
    std::ofstream(DATA_FILE, std::ios::binary) << content;
    if (old_result) std::ofstream(RESULT_FILE, std::ios::binary) << "an older report\r\n";

    int code = -1;
    try {
        calc_main();
        check(false, "the main routine returned instead of stopping");
    } catch (const RunEnded& end) {
        code = end.code;
    }
    check(code == 0 || code == 255, "exit code other than 0 or 255");
    check(slurp(DATA_FILE) == content, "the data file changed");
    check(only_expected_files(), "a file other than the data file and the result file");
    return 0;
}
