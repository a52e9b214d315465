// What the Windows tests need of Windows beyond run_program: a program's
// process with the console of the test's choice, handles that other programs
// hold on a file, symbolic links, and whether this is Wine.
#pragma once

#include "harness.hpp"

#include <windows.h>

#include <string>
#include <vector>

namespace e2e::win {

// True under Wine, whose ntdll has its own exports beside Windows' ones.
bool under_wine();

// A handle, closed at the end of its scope.
class Handle {
  public:
    Handle() = default;
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : h_(other.release()) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            h_ = other.release();
        }
        return *this;
    }
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != nullptr && h_ != INVALID_HANDLE_VALUE; }
    HANDLE release() {
        const HANDLE h = h_;
        h_ = nullptr;
        return h;
    }
    void reset() {
        if (valid()) CloseHandle(h_);
        h_ = nullptr;
    }

  private:
    HANDLE h_ = nullptr;
};

// Opens a file with the access and sharing given, as another program would
// (an editor, a spreadsheet); not inherited by the programs the tests start.
Handle open_file(const fs::path& file, DWORD access, DWORD share,
                 DWORD disposition = OPEN_EXISTING);

// True when there is a file or a device by that name.  (Wine gives no
// attributes of a device, but opens it.)
bool present(const fs::path& name);

// How a started program gets its console.
enum class Console {
    None,       // none at all (DETACHED_PROCESS): every ordinary run, so that no window opens
    Windowless, // one of its own without a window (CREATE_NO_WINDOW)
    Window,     // one of its own, with a window where there is a display (CREATE_NEW_CONSOLE)
    Shared,     // the console of the test, inherited
};

// The three standard handles a program is started with; all null: those of
// its console.
struct StdHandles {
    HANDLE in = nullptr;
    HANDLE out = nullptr;
    HANDLE err = nullptr;
    bool given = false;
};

// A program started in work with no arguments; killed at the end of the
// scope if it is still running.
class Process {
  public:
    Process(const fs::path& program, const fs::path& work, Console console,
            const StdHandles& handles, bool suspended = false);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    HANDLE handle() const { return process_.get(); }
    DWORD id() const { return id_; }
    void resume();
    // True once the process has ended, waiting at most ms for it.
    bool ended(DWORD ms) const;
    // The exit code, as signed (0xFFFFFFFF is -1).
    int exit_code() const;
    void kill();

  private:
    Handle process_;
    Handle thread_;
    DWORD id_ = 0;
};

// The Unix name of a path in a Wine drive; "" when it has none (a device) or
// this is not Wine.
std::string unix_name(const std::wstring& path);

// Starts a Unix program under Wine, which runs a program that is no Windows
// program as a Unix process and gives no handle to wait for it; false when
// it did not start.
bool start_unix(const std::vector<std::string>& words);

// Makes link a symbolic link to target.  "" when it was made; otherwise why
// it cannot be made here.  Under Wine, whose CreateSymbolicLinkW makes
// nothing, it is a Unix symbolic link, as a link in a Wine drive is; a
// target with a drive is then named by its Unix name.
std::string make_symlink(const fs::path& link, const std::string& target);

} // namespace e2e::win
