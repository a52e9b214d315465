// The console window of a calculator on Windows.  Started with a console of
// its own that has a window (from Explorer, a shortcut, `start`), it titles
// the window with its file name and, after its report or its run-time error,
// stays as it is until the window is closed; closing it ends the program with
// exit code 0, or -1 after a run-time error.  Before it writes, it widens the
// screen buffer, and the window as far as the screen allows, to take every
// report line whole, but never narrows either.  Started on a console that it
// shares, on one without a window, or with its output redirected, it ends at
// once and leaves the title and the size alone.
//
// A new console gets a window only where there is a display (under Wine, an
// X server such as Xvfb in DISPLAY); without one the rows that need a window
// are skipped.
#include "environment.hpp"
#include "harness_win32.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace e2e;
using namespace e2e::environment;
using namespace std::chrono_literals;

// The test's standard handles, put back when it leaves a console: attaching
// to a console makes the console's handles the standard ones.
class KeepStdHandles {
  public:
    KeepStdHandles()
        : in_(GetStdHandle(STD_INPUT_HANDLE)), out_(GetStdHandle(STD_OUTPUT_HANDLE)),
          err_(GetStdHandle(STD_ERROR_HANDLE)) {}
    ~KeepStdHandles() {
        SetStdHandle(STD_INPUT_HANDLE, in_);
        SetStdHandle(STD_OUTPUT_HANDLE, out_);
        SetStdHandle(STD_ERROR_HANDLE, err_);
    }
    KeepStdHandles(const KeepStdHandles&) = delete;
    KeepStdHandles& operator=(const KeepStdHandles&) = delete;

  private:
    HANDLE in_, out_, err_;
};

// Gives this test a console of its own.  (A program that Wine starts from a
// Unix shell without a terminal has a stand-in console that must be left
// first.)
bool new_console() {
    FreeConsole();
    return AllocConsole() != 0;
}

// True when a new console gets a window here: the test makes one of its own
// and looks.
bool consoles_have_windows() {
    static const bool yes = [] {
        const KeepStdHandles keep;
        if (!new_console()) return false;
        const bool window = GetConsoleWindow() != nullptr;
        FreeConsole();
        return window;
    }();
    return yes;
}

const char* const kNoWindow = "a new console gets no window here (no display: under Wine, set "
                              "DISPLAY to an X server such as Xvfb)";

// Waits for done() to hold, looking every 20 ms; at most limit, which only
// stops a hang.
template <class Done>
bool wait_for(Done done, std::chrono::milliseconds limit = std::chrono::seconds(kHangSeconds)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// What a console shows: its rows above the cursor, trailing blanks cut, and
// its title.
struct Screen {
    std::vector<std::string> rows;
    std::string title;
    bool operator==(const Screen&) const = default;
};

// The screen of the console this test is attached to.
Screen read_screen() {
    Screen screen;
    const win::Handle out(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                      nullptr));
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!out.valid() || !GetConsoleScreenBufferInfo(out.get(), &info)) return screen;
    std::string row(static_cast<std::size_t>(info.dwSize.X), ' ');
    for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
        DWORD got = 0;
        ReadConsoleOutputCharacterA(out.get(), row.data(), static_cast<DWORD>(row.size()),
                                    COORD{0, y}, &got);
        std::string text = row.substr(0, got);
        text.erase(text.find_last_not_of(' ') + 1);
        screen.rows.push_back(text);
    }
    char title[1024] = {};
    const DWORD n = GetConsoleTitleA(title, sizeof title);
    screen.title.assign(title, n);
    return screen;
}

// The rows that a console text takes on a screen of the given width: a
// longer line goes on in the next row.  A line exactly as wide as the screen
// takes one row: the cursor waits at its end until the next character, as in
// Wine's console (an older Windows console moves on at once and shows an
// empty row after it).
std::vector<std::string> screen_rows(const std::string& text, std::size_t width) {
    std::vector<std::string> rows;
    const std::string eol = line_end();
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find(eol, start);
        const std::string line = text.substr(start, end - start);
        for (std::size_t at = 0; at == 0 || at < line.size(); at += width) {
            std::string part = line.substr(at, width);
            part.erase(part.find_last_not_of(' ') + 1);
            rows.push_back(part);
        }
        start = end == std::string::npos ? text.size() : end + eol.size();
    }
    return rows;
}

std::size_t screen_width() {
    const win::Handle out(CreateFileW(L"CONOUT$", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, 0, nullptr));
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out.get(), &info);
    return static_cast<std::size_t>(info.dwSize.X);
}

// The size of a console in characters: its screen buffer and its window.
struct ConsoleSize {
    int buffer_width = 0;
    int buffer_height = 0;
    int window_width = 0;
    int window_height = 0;
    bool operator==(const ConsoleSize&) const = default;
};

std::ostream& operator<<(std::ostream& os, const ConsoleSize& size) {
    return os << "buffer " << size.buffer_width << 'x' << size.buffer_height << ", window "
              << size.window_width << 'x' << size.window_height;
}

// The size of the console this test is attached to, and the width of the
// widest window that the screen takes.
ConsoleSize console_size(int* largest_width = nullptr) {
    const win::Handle out(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                      nullptr));
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(out.get(), &info);
    if (largest_width != nullptr) *largest_width = GetLargestConsoleWindowSize(out.get()).X;
    return {info.dwSize.X, info.dwSize.Y, info.srWindow.Right - info.srWindow.Left + 1,
            info.srWindow.Bottom - info.srWindow.Top + 1};
}

// The size of a new console here: the test makes one of its own and looks.
ConsoleSize new_console_size() {
    static const ConsoleSize size = [] {
        const KeepStdHandles keep;
        ConsoleSize made;
        if (new_console()) made = console_size();
        FreeConsole();
        return made;
    }();
    return size;
}

// The widest line of any calculator's expected console.
int widest_console_line() {
    static const int widest = [] {
        std::size_t most = 0;
        for (const Program& prog : kPrograms)
            for (const auto& entry : fs::directory_iterator(fs::path(CASES_DIR) / prog.name)) {
                const fs::path console = entry.path() / "out" / "console";
                if (!fs::is_regular_file(console)) continue;
                std::istringstream in(slurp(console));
                for (std::string line; std::getline(in, line);) most = std::max(most, line.size());
            }
        return static_cast<int>(most);
    }();
    return widest;
}

// The size that a user gave a program's console window in its properties,
// which the system keeps under the window's first title, the program's full
// path, with each backslash made an underscore; taken away at the end of its
// scope.  Nothing when the size is all 0.
class GivenSize {
  public:
    GivenSize(const fs::path& program, const ConsoleSize& size) {
        if (size == ConsoleSize{}) return;
        wchar_t full[MAX_PATH] = {};
        GetFullPathNameW(fs::path(program).make_preferred().wstring().c_str(), MAX_PATH, full,
                         nullptr);
        key_ = std::wstring(L"Console\\") + full;
        std::replace(key_.begin() + 8, key_.end(), L'\\', L'_');
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            throw std::runtime_error("cannot make the console's registry key");
        const auto set = [key](const wchar_t* name, int width, int height) {
            const DWORD value = static_cast<DWORD>(height) << 16 | static_cast<DWORD>(width);
            RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                           sizeof value);
        };
        set(L"ScreenBufferSize", size.buffer_width, size.buffer_height);
        set(L"WindowSize", size.window_width, size.window_height);
        RegCloseKey(key);
    }
    ~GivenSize() {
        if (!key_.empty()) RegDeleteKeyW(HKEY_CURRENT_USER, key_.c_str());
    }
    GivenSize(const GivenSize&) = delete;
    GivenSize& operator=(const GivenSize&) = delete;

  private:
    std::wstring key_;
};

// "" when the screen shows the expected rows (<n> stands for digits).
std::string compare_rows(const std::vector<std::string>& expected, const Screen& screen) {
    std::string diff;
    for (std::size_t i = 0; i < std::max(expected.size(), screen.rows.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "<nothing>";
        const std::string got = i < screen.rows.size() ? screen.rows[i] : "<nothing>";
        if (!matches(want, got)) {
            diff = "  first difference in row " + std::to_string(i + 1) + "\n  expected: " + want +
                   "\n  shown:    " + got + "\n";
            break;
        }
    }
    return diff;
}

struct WindowRow {
    std::string calculator;
    std::string base;
    bool result_held; // another program holds the result file: the run-time error at its open
    int exit;         // the exit code once the window is closed, as Linux gives it
    // The size that the user gave the window; all 0: a new console's.
    ConsoleSize given = {};
};

void PrintTo(const WindowRow& row, std::ostream* os) {
    *os << row.calculator << '/' << row.base << (row.result_held ? " (result held)" : "");
}

class OwnWindow : public ::testing::TestWithParam<WindowRow> {};

// A console of its own with a window: the report stays on the screen and
// the program keeps running until the window is closed.
TEST_P(OwnWindow, StaysUntilClosed) {
    const WindowRow& row = GetParam();
    if (!consoles_have_windows()) GTEST_SKIP() << kNoWindow;
    const Program& prog = program(row.calculator);
    const fs::path base = fs::path(CASES_DIR) / row.calculator / row.base;
    ASSERT_TRUE(fs::is_directory(base)) << base;

    const Workspace space(base);
    const fs::path& work = space.work();
    auto expected_files = base_files(base);
    std::string console = slurp(base / "out" / "console");
    win::Handle held;
    if (row.result_held) {
        const std::string old = "an old report\r\n";
        std::ofstream(work / prog.result, std::ios::binary) << old;
        expected_files[prog.result] = old;
        held = win::open_file(work / prog.result, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
        ASSERT_TRUE(held.valid());
        console = (prog.report_first ? console : "") + "*** run-time error in " + row.calculator +
                  " ***\ncannot open " + prog.result + ": <reason " +
                  std::to_string(ERROR_SHARING_VIOLATION) + ">\n";
    }
    const std::string title = fs::path(prog.path).filename().string();
    const GivenSize given(prog.path, row.given);
    const ConsoleSize before = row.given == ConsoleSize{} ? new_console_size() : row.given;

    win::Process process(prog.path, work, win::Console::Window, {});
    // The title is the program's sign that it has taken the window as its
    // own; only then may this test attach to the console, which the program
    // must find to be its alone.
    HWND window = nullptr;
    const bool titled = wait_for([&] {
        window = FindWindowA(nullptr, title.c_str());
        return window != nullptr || process.ended(0);
    });
    ASSERT_TRUE(titled && window != nullptr)
        << "no console window took the title " << title
        << (process.ended(0)
                ? "; the program ended with exit code " + std::to_string(process.exit_code())
                : "");

    {
        const KeepStdHandles keep;
        FreeConsole();
        ASSERT_TRUE(AttachConsole(process.id())) << "cannot attach to the program's console";
        // Wider than every report line, the window too as far as the screen
        // allows; nothing narrowed, and the heights as they were.
        int largest = 0;
        const ConsoleSize size = console_size(&largest);
        const int needed = widest_console_line() + 1;
        const int buffer_width = std::max(before.buffer_width, needed);
        EXPECT_EQ(size, (ConsoleSize{buffer_width, before.buffer_height,
                                     std::max(before.window_width, std::min(needed, largest)),
                                     before.window_height}))
            << "given " << before << "; largest window " << largest << " wide";
        const std::vector<std::string> expected = screen_rows(text_here(console), screen_width());
        Screen screen;
        wait_for([&] {
            screen = read_screen();
            return compare_rows(expected, screen).empty();
        });
        EXPECT_EQ(compare_rows(expected, screen), "") << "the console does not show the report";
        EXPECT_EQ(screen.title, title);

        // Still running a while later; nothing more is written, and the
        // title stays.
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(process.ended(0)) << "the program ended before its window was closed";
        EXPECT_EQ(read_screen(), screen) << "the console changed after the report";
        EXPECT_EQ(GetConsoleWindow(), window);
        // Closing the window ends every process on its console: leave it first.
        FreeConsole();
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(process.ended(kHangSeconds * 1000)) << "closing the window did not end the program";
    held.reset();
    const auto actual = files_in(work);
    for (const auto& [name, content] : expected_files) {
        const auto it = actual.find(name);
        EXPECT_TRUE(it != actual.end() && it->second == content) << "file " << name;
    }
    EXPECT_EQ(actual.size(), expected_files.size()) << "files were added";

    const int code = exit_code_here(row.exit);
    if (code != 0 && win::under_wine())
        GTEST_SKIP() << "checked all but the exit code, " << code
                     << ", which Wine cannot give on a close: its console sends no "
                        "CTRL_CLOSE_EVENT and ends every process on a closed console with 0";
    EXPECT_EQ(process.exit_code(), code);
}

// clang-format off
const WindowRow kRows[] = {
    // Reports, the first with the widest lines of all.
    {"multifrac", "equil-example", false, 0},
    {"dewbubble", "dew-raise", false, 0},
    // A window that the user made wider than the reports need, and one that
    // is narrower, with more scroll-back than a new console's.
    {"vleflash", "multicomponent", false, 0, {120, 400, 100, 30}},
    {"binstages", "usual", false, 0, {60, 400, 60, 20}},
    // A run-time error in the run, and at the open of a result file that a
    // spreadsheet holds.
    {"multifrac", "count-21", false, 255},
    {"gasdryer", "ordinary", true, 255},
};
// clang-format on

std::string window_row_name(const ::testing::TestParamInfo<WindowRow>& info) {
    std::string name = info.param.calculator + "_" + info.param.base +
                       (info.param.result_held ? "_result_held" : "");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, OwnWindow, ::testing::ValuesIn(kRows), window_row_name);

// The calculator's run on data of its ordinary base, in a fresh working
// directory: its report and result file as usual.
class OrdinaryRun {
  public:
    explicit OrdinaryRun(const char* calculator)
        : prog_(program(calculator)), base_(fs::path(CASES_DIR) / calculator / prog_.ordinary),
          space_(base_) {}
    const Program& prog() const { return prog_; }
    const fs::path& work() const { return space_.work(); }
    const fs::path& scratch() const { return space_.root(); }
    std::string console() const { return text_here(slurp(base_ / "out" / "console")); }
    // Every file as after a normal run.
    void expect_files() const { EXPECT_EQ(files_in(work()), base_files(base_)); }

  private:
    const Program& prog_;
    const fs::path base_;
    const Workspace space_;
};

// Started on the console of the program that started it (cmd, a batch
// file): it ends at once and leaves the title as it was.
TEST(SharedConsole, EndsAtOnce) {
    if (!consoles_have_windows()) GTEST_SKIP() << kNoWindow;
    const OrdinaryRun run("binstages");
    const KeepStdHandles keep;
    ASSERT_TRUE(new_console());
    const std::string title = "a shell's window";
    SetConsoleTitleA(title.c_str());
    const ConsoleSize size = console_size();
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    const win::Handle out(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0,
                                      nullptr));
    const win::Handle in(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, OPEN_EXISTING, 0,
                                     nullptr));
    {
        win::Process process(run.prog().path, run.work(), win::Console::Shared,
                             {in.get(), out.get(), out.get(), true});
        EXPECT_TRUE(process.ended(kHangSeconds * 1000)) << "the program did not end";
        EXPECT_EQ(process.exit_code(), 0);
    }
    const Screen screen = read_screen();
    EXPECT_EQ(compare_rows(screen_rows(run.console(), screen_width()), screen), "");
    EXPECT_EQ(screen.title, title);
    EXPECT_EQ(console_size(), size);
    FreeConsole();
    run.expect_files();
}

// A console window of its own, but the output redirected to a file: it ends
// at once, the report in the file.
TEST(RedirectedOutput, EndsAtOnce) {
    if (!consoles_have_windows()) GTEST_SKIP() << kNoWindow;
    const OrdinaryRun run("packtower");
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    const fs::path captured = run.scratch() / "stdout";
    const win::Handle out(CreateFileW(captured.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                                      &sa, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    const win::Handle in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                                     OPEN_EXISTING, 0, nullptr));
    {
        win::Process process(run.prog().path, run.work(), win::Console::Window,
                             {in.get(), out.get(), out.get(), true});
        EXPECT_TRUE(process.ended(kHangSeconds * 1000)) << "the program did not end";
        EXPECT_EQ(process.exit_code(), 0);
    }
    EXPECT_EQ(slurp(captured), run.console());
    run.expect_files();
}

// A console of its own without a window has nothing to keep open: the
// program ends at once.  No display is needed.
TEST(WindowlessConsole, EndsAtOnce) {
    const OrdinaryRun run("valvetray");
    win::Process process(run.prog().path, run.work(), win::Console::Windowless, {});
    EXPECT_TRUE(process.ended(kHangSeconds * 1000)) << "the program did not end";
    EXPECT_EQ(process.exit_code(), 0);
    run.expect_files();
}

} // namespace
