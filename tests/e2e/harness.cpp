// What the cases expect and how a run is compared with it: the same on every
// system.
#include "harness.hpp"

#include "system/system.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

// Returns "" when the run passed, otherwise one line for the first problem found. Hung is tested
// first because a run killed at the time limit on POSIX is also signalled, and the time limit is
// the real cause; for a signalled run code holds the signal number.
std::string check_exit(const Run& run, int expected) {
    std::ostringstream report;
    if (run.hung) {
        report << "the program did not end within the time limit\n";
    } else if (run.signalled) {
        report << "the program ended by signal " << run.code << "\n";
    } else if (run.code != expected) {
        report << "exit code " << run.code << ", expected " << expected << "\n";
    }
    return report.str();
}

// Copies text character by character, turning each LF into line_end() and each "<reason N>" into
// system_reason(N). For "a<reason 13>\n" the number is read from index 9 up to the '>', giving
// "a", the reason for 13, then the line end. A token with no later '>' throws invalid_argument,
// and std::stoi throws when no number follows.
std::string text_here(const std::string& text) {
    static const std::string token = "<reason ";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, token.size(), token) == 0) {
            const std::size_t end = text.find('>', i);
            if (end == std::string::npos) throw std::invalid_argument("a <reason without its end");
            const int code = std::stoi(text.substr(i + token.size(), end - i - token.size()));
            out += system_reason(code);
            // The loop's ++i then steps past the '>'.
            i = end;
        } else if (text[i] == '\n') {
            out += line_end();
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text the programs themselves give for the code.
std::string system_reason(int code) {
    char buffer[rio::sys::kReasonSize];
    return std::string(rio::sys::reason(code, buffer));
}

std::string slurp(const fs::path& p) {
    // Binary mode keeps CR LF line ends as they are for the comparison.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::map<std::string, std::string> files_in(const fs::path& dir) {
    std::map<std::string, std::string> m;
    // A missing directory gives an empty map, not an error.
    if (!fs::exists(dir)) return m;
    for (const auto& e : fs::directory_iterator(dir)) {
        // Links to files are read as their targets; subdirectories are skipped.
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

// Only CR and LF are escaped, so a line-end mismatch shows in the report.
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

} // namespace e2e
