// The system beneath the run-time on Windows.
#include "system/system.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <limits>

#include <windows.h>

namespace rio::sys {

namespace {

HANDLE handle_of(Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

Handle opened(HANDLE handle, Error& error) {
    if (handle == INVALID_HANDLE_VALUE) {
        error = static_cast<Error>(GetLastError());
        return kNoHandle;
    }
    error = 0;
    return reinterpret_cast<Handle>(handle);
}

// No handle at all: a standard stream the program was started without.
bool missing(Handle handle) {
    return handle == kNoHandle || handle == 0;
}

// True when the two handles are one file, or when that cannot be told (a
// device has no file index).
bool same_file(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION x{}, y{};
    if (!GetFileInformationByHandle(a, &x) || !GetFileInformationByHandle(b, &y)) return true;
    return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

// The data file is read through a handle that shares reading, writing and
// deleting, so that an editor holding it open does not stop the run.  That it
// could be opened for reading and writing is tested by a handle opened for
// both and closed at once; a file that another program holds without sharing
// its writing passes that test, since it is there and is ours to write once
// that program lets it go.
Handle open_data(const std::string& name, Error& error) {
    const HANDLE probe = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE && GetLastError() != ERROR_SHARING_VIOLATION)
        return opened(probe, error);
    HANDLE handle = CreateFileA(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD err = GetLastError();
    if (handle != INVALID_HANDLE_VALUE && probe != INVALID_HANDLE_VALUE &&
        !same_file(probe, handle)) {
        // The name was given to another file in between.
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
        err = ERROR_FILE_NOT_FOUND;
    }
    if (probe != INVALID_HANDLE_VALUE) CloseHandle(probe);
    SetLastError(err);
    return opened(handle, error);
}

// Opened for writing alone, sharing only reading: a viewer may look at the
// report while it is written, but a program that holds the file without
// sharing its writing (a spreadsheet, say) makes the open fail.  Write access
// alone also lets the console device CON be a result file.
Handle open_result(const std::string& name, Error& error) {
    return opened(CreateFileA(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr),
                  error);
}

// A file on a disk has a volume serial number and a file index, the same for
// every name (a hard link, a symbolic link) by which it was opened.  A
// character device or a pipe has neither, and no name in the working folder
// reaches the same one twice.
bool identify(Handle handle, Identity& identity, Error& error) {
    const HANDLE h = handle_of(handle);
    const DWORD type = GetFileType(h);
    if (type == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) {
        error = static_cast<Error>(GetLastError());
        return false;
    }
    identity = Identity{};
    if (type != FILE_TYPE_DISK) {
        identity.device = true;
        return true;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        error = static_cast<Error>(GetLastError());
        return false;
    }
    identity.regular = true;
    identity.volume = info.dwVolumeSerialNumber;
    identity.index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return true;
}

std::ptrdiff_t read(Handle handle, char* buffer, std::size_t size, Error& error) {
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size, DWORD{1} << 30));
    DWORD got = 0;
    if (ReadFile(handle_of(handle), buffer, ask, &got, nullptr)) return got;
    const DWORD err = GetLastError();
    // A pipe whose writer has gone has ended.
    if (err == ERROR_BROKEN_PIPE || err == ERROR_HANDLE_EOF) return 0;
    error = static_cast<Error>(err);
    return -1;
}

// Handles are opened for synchronous access, so a write to a slow reader
// (a pipe) simply waits.
bool write(Handle handle, std::string_view text, Error& error) {
    if (missing(handle)) {
        error = ERROR_INVALID_HANDLE;
        return false;
    }
    while (!text.empty()) {
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(text.size(), DWORD{1} << 30));
        DWORD done = 0;
        if (!WriteFile(handle_of(handle), text.data(), ask, &done, nullptr)) {
            error = static_cast<Error>(GetLastError());
            return false;
        }
        if (done == 0) {
            error = ERROR_WRITE_FAULT;
            return false;
        }
        text.remove_prefix(done);
    }
    return true;
}

bool truncate(Handle handle, Error& error) {
    const HANDLE h = handle_of(handle);
    if (!SetFilePointerEx(h, LARGE_INTEGER{}, nullptr, FILE_BEGIN) || !SetEndOfFile(h)) {
        error = static_cast<Error>(GetLastError());
        return false;
    }
    return true;
}

bool close(Handle handle, Error& error) {
    if (CloseHandle(handle_of(handle))) return true;
    error = static_cast<Error>(GetLastError());
    return false;
}

bool not_found(Error error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// The system's message text, without the line end it comes with.
std::string_view reason(Error error, std::span<char> buffer) {
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             static_cast<DWORD>(error), 0, buffer.data(),
                             static_cast<DWORD>(buffer.size()), nullptr);
    while (n > 0 && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r' || buffer[n - 1] == ' ')) --n;
    if (n > 0) return {buffer.data(), n};
    // A code without a message: its number.
    constexpr std::string_view kPrefix = "system error ";
    if (buffer.size() < kPrefix.size() + 12) return kPrefix;
    std::copy(kPrefix.begin(), kPrefix.end(), buffer.begin());
    const auto end = std::to_chars(buffer.data() + kPrefix.size(), buffer.data() + buffer.size(),
                                   static_cast<unsigned long>(error))
                         .ptr;
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

Handle standard_output() {
    return reinterpret_cast<Handle>(GetStdHandle(STD_OUTPUT_HANDLE));
}

Handle standard_error() {
    return reinterpret_cast<Handle>(GetStdHandle(STD_ERROR_HANDLE));
}

const std::string_view kTextLineEnd = "\r\n";

int error_exit_code() {
    return -1;
}

namespace {

// The console window of a program that has one of its own.  Closing it is
// told to the program on a thread that the system starts, at any moment of
// the run; hence the atomics.
struct ConsoleWindow {
    std::atomic<bool> own{false};
    std::atomic<int> code{0}; // the exit code of the run so far
};

ConsoleWindow& console_window() {
    static ConsoleWindow window;
    return window;
}

// In a window of its own the program is ended only by closing the window:
// Ctrl+C and Ctrl+Break do nothing, so that a key pressed by mistake does not
// take the report away.  Closing the window, logging off and shutting down end
// it with the exit code of its run.
BOOL WINAPI on_console_event(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    ExitProcess(static_cast<UINT>(console_window().code.load()));
}

// The file name of the program, without its folder.
void set_title_to_program_name() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    const wchar_t* name = path;
    for (const wchar_t* p = path; *p != L'\0'; ++p)
        if (*p == L'\\' || *p == L'/') name = p + 1;
    SetConsoleTitleW(name);
}

// The width of the console that the programs' reports need: their widest
// line, 82 characters, and a column to spare, since a classic Windows console
// moves the cursor on to the next row as soon as a row is full, so that a line
// exactly as wide as the screen buffer is followed by an empty row.
constexpr SHORT kConsoleColumns = 83;

// Makes the screen buffer kConsoleColumns wide, keeping its height (the
// scroll-back), then the window as wide, as far as the screen allows: the
// buffer first, since a window cannot be wider than its buffer.  Only ever
// wider: a buffer or a window that the user made wider stays as it is.  A
// call that fails leaves the console as it is and the run goes on; a longer
// line then goes on in the next row, as in any console.
void widen_console(HANDLE out) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(out, &info)) return;
    if (info.dwSize.X < kConsoleColumns) {
        if (!SetConsoleScreenBufferSize(out, COORD{kConsoleColumns, info.dwSize.Y})) return;
        info.dwSize.X = kConsoleColumns;
    }
    // 0 when the largest window cannot be told.
    const SHORT largest = GetLargestConsoleWindowSize(out).X;
    const SHORT width = std::min(kConsoleColumns, largest);
    SMALL_RECT window = info.srWindow;
    if (window.Right - window.Left + 1 >= width) return;
    window.Left =
        static_cast<SHORT>(std::min(window.Left, static_cast<SHORT>(info.dwSize.X - width)));
    window.Right = static_cast<SHORT>(window.Left + width - 1);
    SetConsoleWindowInfo(out, TRUE, &window);
}

} // namespace

// The console is the program's own when no other process is attached to it
// (a shell that started the program shares its console with it), it has a
// window (one made without a window, or with none at all, shows nothing to
// keep open) and standard output goes to it (not redirected).
void start_console() {
    ConsoleWindow& window = console_window();
    if (window.own) return;
    DWORD process = 0;
    DWORD mode = 0;
    if (GetConsoleWindow() == nullptr || GetConsoleProcessList(&process, 1) != 1 ||
        !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode))
        return;
    window.code = 0;
    window.own = true;
    SetConsoleCtrlHandler(on_console_event, TRUE);
    widen_console(GetStdHandle(STD_OUTPUT_HANDLE));
    set_title_to_program_name();
}

void end_process(int code) {
    ConsoleWindow& window = console_window();
    if (window.own) {
        window.code = code;
        for (;;) Sleep(INFINITE);
    }
    std::exit(code);
}

} // namespace rio::sys
