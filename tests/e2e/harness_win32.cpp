// Running a program on Windows: CreateProcess with the standard handles
// given, in a process without a console (so that no window ever opens), and
// a wait for its exit code with the peak memory sampled while it runs.
#include "harness_win32.hpp"

#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace e2e {

namespace win {

namespace {

// bInheritHandle is set, so handles made with these attributes pass to a program started with
// inheritance on.
SECURITY_ATTRIBUTES inherited() {
    return SECURITY_ATTRIBUTES{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

// Others may read, write or delete the file while the harness holds it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

// Asks Wine for the Unix path of a Windows path; where the export is absent, as on Windows itself,
// the result is "". Wine's buffer is freed from the process heap after the copy.
std::string unix_name(const std::wstring& path) {
    using ToUnix = char*(__cdecl*)(const wchar_t*);
    const FARPROC proc =
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
    if (proc == nullptr) return "";
    const auto to_unix = reinterpret_cast<ToUnix>(reinterpret_cast<void (*)()>(proc));
    char* name = to_unix(path.c_str());
    if (name == nullptr) return "";
    std::string result = name;
    HeapFree(GetProcessHeap(), 0, name);
    return result;
}

// Each word is put in double quotes and widened char by char. The command runs detached, and its
// handles are closed at once without waiting, so callers poll for its effect.
bool start_unix(const std::vector<std::string>& words) {
    std::wstring command;
    for (const std::string& w : words) {
        if (!command.empty()) command += L' ';
        command += L'"' + std::wstring(w.begin(), w.end()) + L'"';
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &si, &pi))
        return false;
    const Handle process(pi.hProcess);
    const Handle thread(pi.hThread);
    return true;
}

// Only Wine's ntdll exports wine_get_version.
bool under_wine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// The handle may be invalid; callers test valid().
Handle open_file(const fs::path& file, DWORD access, DWORD share, DWORD disposition) {
    return Handle(CreateFileW(file.wstring().c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

// A name counts as present when its attributes can be read or it can be opened with no access
// rights.
bool present(const fs::path& name) {
    return GetFileAttributesW(name.wstring().c_str()) != INVALID_FILE_ATTRIBUTES ||
           open_file(name, 0, kShareAll).valid();
}

Process::Process(const fs::path& program, const fs::path& work, Console console,
                 const StdHandles& handles, bool suspended) {
    const std::wstring path = fs::path(program).make_preferred().wstring();
    // The quoted path is the whole command line, so the program gets no arguments.
    std::wstring command = L'"' + path + L'"';
    STARTUPINFOW si{};
    si.cb = sizeof si;
    if (handles.given) {
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = handles.in;
        si.hStdOutput = handles.out;
        si.hStdError = handles.err;
    }
    // Suspended only on request, so the caller can act on the process before resume().
    DWORD flags = suspended ? CREATE_SUSPENDED : 0;
    switch (console) {
    case Console::None:
        flags |= DETACHED_PROCESS;
        break;
    case Console::Windowless:
        flags |= CREATE_NO_WINDOW;
        break;
    case Console::Window:
        flags |= CREATE_NEW_CONSOLE;
        break;
    case Console::Shared:
        break;
    }
    const std::wstring dir = fs::path(work).make_preferred().wstring();
    PROCESS_INFORMATION pi{};
    // Handles are inherited only when they are given.
    if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr,
                        handles.given ? TRUE : FALSE, flags, nullptr, dir.c_str(), &si, &pi))
        throw std::runtime_error("cannot start " + program.string() + ": " +
                                 system_reason(static_cast<int>(GetLastError())));
    process_ = Handle(pi.hProcess);
    thread_ = Handle(pi.hThread);
    id_ = pi.dwProcessId;
}

// Destroying a Process ends a program still running.
Process::~Process() {
    kill();
}

void Process::resume() {
    ResumeThread(thread_.get());
}

// True once the process has ended, waiting up to ms milliseconds; 0 only polls.
bool Process::ended(DWORD ms) const {
    return WaitForSingleObject(process_.get(), ms) == WAIT_OBJECT_0;
}

int Process::exit_code() const {
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    // The 32-bit code is read as signed, so 0xFFFFFFFF becomes -1.
    return static_cast<int>(code);
}

// Ends a running process with code 1 and waits up to 5 s for it.
void Process::kill() {
    if (process_.valid() && !ended(0)) {
        TerminateProcess(process_.get(), 1);
        ended(5000);
    }
}

// Returns "" once the link exists, otherwise why none was made; under Wine it falls back to
// /bin/ln with Unix names.
std::string make_symlink(const fs::path& link, const std::string& target) {
    const std::wstring name = link.wstring();
    const std::wstring to(target.begin(), target.end());
    const bool made = CreateSymbolicLinkW(name.c_str(), to.c_str(),
                                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0;
    // Taken at once, before present() can change the last error.
    const DWORD err = GetLastError();
    // Wine's CreateSymbolicLinkW says it made the link and makes none.
    if (made && present(link)) return "";
    if (!under_wine())
        return "no symbolic link can be made here: " + system_reason(static_cast<int>(err));
    const std::string unix_link = unix_name(fs::absolute(link).wstring());
    // A name in the link's folder stays as it is; a full name becomes the Unix one.
    const bool relative = target.find_first_of(":\\/") == std::string::npos;
    const std::string unix_target = relative ? target : unix_name(to);
    if (unix_link.empty() || unix_target.empty())
        return "Wine makes no symbolic link, and " + target + " has no Unix name to link to";
    if (!start_unix({"/bin/ln", "-s", unix_target, unix_link}))
        return "Wine makes no symbolic link, and /bin/ln could not be started";
    // kHangSeconds × 100 tries of 10 ms each: up to kHangSeconds seconds for ln to make the link.
    for (int i = 0; i < kHangSeconds * 100; ++i) {
        if (present(link)) return "";
        Sleep(10);
    }
    return "Wine makes no symbolic link, and /bin/ln did not make one";
}

} // namespace win

using win::Handle;

namespace {

// The standard handles of a run, each made as its stream says and inherited
// by the program; closed when the run is over.
class StreamHandles {
  public:
    // Built in declaration order, in, out, err; if a later one throws, the earlier ones are
    // closed.
    StreamHandles(const Streams& streams, const fs::path& scratch)
        : in_(make(streams.in, {}, true)), out_(make(streams.out, scratch / "stdout", false)),
          err_(make(streams.err, scratch / "stderr", false)) {}

    win::StdHandles get() const { return {in_.handle, out_.handle, err_.handle, true}; }

  private:
    // handle may be a bare value (Closed) or null (Absent); owned holds only what the harness
    // opened and closes.
    struct One {
        HANDLE handle = nullptr; // what the program gets
        Handle owned;            // the harness's own handle, when there is one
    };

    static One make(Stream s, const fs::path& capture, bool input) {
        SECURITY_ATTRIBUTES sa = win::inherited();
        One one;
        switch (s) {
        case Stream::Captured:
            // Input reads the null device; an output file in scratch is made anew, emptying any
            // old one.
            one.owned =
                input ? Handle(CreateFileW(L"NUL", GENERIC_READ, win::kShareAll, &sa, OPEN_EXISTING,
                                           0, nullptr))
                      : Handle(CreateFileW(capture.wstring().c_str(), GENERIC_WRITE, win::kShareAll,
                                           &sa, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
            break;
        case Stream::Closed:
            // A handle value far above any that the program opens itself:
            // it names nothing, as a handle closed before the start would.
            one.handle = reinterpret_cast<HANDLE>(std::uintptr_t{0x7ff0});
            // Nothing is owned, so nothing is closed for this stream.
            return one;
        case Stream::Absent:
            return one;
        case Stream::Full:
            one.owned = Handle(CreateFileW(L"\\\\?\\Z:\\dev\\full", GENERIC_WRITE, win::kShareAll,
                                           &sa, OPEN_EXISTING, 0, nullptr));
            if (!one.owned.valid()) throw std::runtime_error("no /dev/full (Wine's Z: drive) here");
            break;
        case Stream::ReaderGone: {
            HANDLE read = nullptr;
            HANDLE write = nullptr;
            if (!CreatePipe(&read, &write, &sa, 0)) throw std::runtime_error("no pipe");
            // With the read end gone, each write the program makes to the pipe fails.
            CloseHandle(read);
            one.owned = Handle(write);
            break;
        }
        }
        // An open that failed throws here.
        if (!one.owned.valid()) throw std::runtime_error("cannot make a standard stream");
        one.handle = one.owned.get();
        return one;
    }

    One in_;
    One out_;
    One err_;
};

long peak_memory_kb(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return 0;
    // PeakWorkingSetSize is in bytes; 0 when the query fails.
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

} // namespace

Run run_program(const fs::path& program, const fs::path& work, const fs::path& scratch,
                const Streams& streams, int limit_seconds, const BeforeStart& before_start) {
    Run run;
    {
        // In this scope the handles and the Process are destroyed before the captured files are
        // read, so the harness's write handles are closed and any program still running is ended.
        const StreamHandles handles(streams, scratch);
        const auto start = std::chrono::steady_clock::now();
        win::Process process(program, work, win::Console::None, handles.get(),
                             static_cast<bool>(before_start));
        if (before_start) {
            // On failure the throw destroys the suspended Process, which kills it.
            if (!before_start(process.handle()))
                throw std::runtime_error("cannot prepare the program's process");
            process.resume();
        }
        // Sampled while the program runs too: Wine keeps no figures of a
        // process that has ended.
        const auto deadline = start + std::chrono::seconds(limit_seconds);
        // The 2 ms wait is the poll interval, with a memory sample each time round.
        while (!process.ended(2)) {
            run.max_rss_kb = std::max(run.max_rss_kb, peak_memory_kb(process.handle()));
            if (std::chrono::steady_clock::now() > deadline) {
                // The exit code read below is then TerminateProcess's 1.
                process.kill();
                run.hung = true;
                break;
            }
        }
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A last sample after the end; max keeps the highest figure seen.
        run.max_rss_kb = std::max(run.max_rss_kb, peak_memory_kb(process.handle()));
        run.code = process.exit_code();
    }
    if (streams.out == Stream::Captured) run.console = slurp(scratch / "stdout");
    if (streams.err == Stream::Captured) run.errors = slurp(scratch / "stderr");
    return run;
}

bool emulated() {
    return false;
}

int exit_code_here(int code) {
    // Only 255 changes; every other code stays as the case states it.
    return code == 255 ? -1 : code;
}

std::string line_end() {
    return "\r\n";
}

std::string variant_folder() {
    return "windows";
}

TempDir::TempDir() {
    wchar_t base[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH, base) == 0)
        throw std::runtime_error("no folder for temporary files");
    // Atomic and shared by every TempDir in the process, so each gets its own number; with the
    // process id it keeps names apart, and a taken name is skipped, for up to 100 tries.
    static std::atomic<unsigned> count{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path dir =
            fs::path(base) /
            ("calc-case-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(count++));
        if (CreateDirectoryW(dir.wstring().c_str(), nullptr)) {
            path_ = dir;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary directory");
}

namespace {

// Removes a folder and everything in it, each entry tried once.
void remove_tree(const std::wstring& dir) {
    // Clears attributes such as read-only before each delete, recurses into folders and ignores
    // failures; the folder itself goes last.
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring path = dir + L"\\" + name;
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                remove_tree(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(dir.c_str());
}

} // namespace

// Under Wine the folder may hold Unix symbolic links (make_symlink), which
// Wine cannot remove: it removes a link's target instead, and cannot open a
// link whose target has gone.  Unix removes them.
TempDir::~TempDir() {
    const std::wstring dir = path_.wstring();
    // Non-empty only under Wine. rm runs detached, so the folder is awaited for up to 500 × 10 ms
    // = 5 s and then left as it is.
    const std::string unix_dir = win::unix_name(dir);
    if (!unix_dir.empty() && win::start_unix({"/bin/rm", "-rf", unix_dir})) {
        for (int i = 0; i < 500 && GetFileAttributesW(dir.c_str()) != INVALID_FILE_ATTRIBUTES; ++i)
            Sleep(10);
        return;
    }
    // Reached on Windows itself, or when rm cannot be started.
    remove_tree(dir);
}

} // namespace e2e
