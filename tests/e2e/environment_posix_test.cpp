// The environment table on Linux and other POSIX systems: standard streams
// closed or full, a data file that never ends or that is a named pipe, a
// result file that is a device, a pipe or the data file under another name,
// too little memory or too few descriptors, a data file that is there but
// cannot be opened or read, and a close that fails.
#include "environment.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace e2e;
using namespace e2e::environment;

// Feeds a named pipe from a process of its own: it opens the pipe (which
// waits for the reader), writes everything and closes it, or writes it again
// and again until the reader goes.  A late writer first waits a fifth of a
// second.
pid_t feed_pipe(const fs::path& fifo, const std::string& content, bool late, bool forever = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (late) ::usleep(200000);
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd < 0) ::_exit(1);
        do {
            std::size_t done = 0;
            while (done < content.size()) {
                const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
                if (n <= 0) ::_exit(1);
                done += static_cast<std::size_t>(n);
            }
        } while (forever);
        ::_exit(::close(fd) == 0 ? 0 : 1);
    }
    return pid;
}

// Reads a named pipe to its end from a process of its own and keeps what it
// read in the file keep.  A late reader first waits a fifth of a second.
pid_t drain_pipe(const fs::path& fifo, const fs::path& keep, bool late) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (late) ::usleep(200000);
        const int in = ::open(fifo.c_str(), O_RDONLY);
        const int out = ::open(keep.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0) ::_exit(1);
        char buf[4096];
        for (ssize_t n; (n = ::read(in, buf, sizeof buf)) != 0;)
            if (n < 0 || ::write(out, buf, static_cast<std::size_t>(n)) != n) ::_exit(1);
        ::_exit(0);
    }
    return pid;
}

// Waits for a helper process, then kills it if it hangs; its status.
int reap(pid_t pid) {
    int status = 0;
    for (int i = 0; i < kHangSeconds * 100; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

// The exit code of a program process whose environment could not be made
// (in_child failed): the row is skipped.
constexpr int kCannot = 125;

// Fails the close of the data file's read-only descriptor with EIO, from
// outside the program (a static program cannot be given a library in
// between).  A seccomp filter in the program's process hands every close to
// a supervisor thread here, which looks up what the descriptor is in /proc
// and answers EIO for that one descriptor without closing it; every other
// close goes through.
class CloseFailer {
    // One byte with room for one descriptor beside it (SCM_RIGHTS): how the
    // program's process hands its listener to the supervisor.
    struct DescriptorMessage {
        DescriptorMessage() {
            msg.msg_iov = &iov;
            msg.msg_iovlen = 1;
            msg.msg_control = control;
            msg.msg_controllen = sizeof control;
        }
        DescriptorMessage(const DescriptorMessage&) = delete;
        DescriptorMessage& operator=(const DescriptorMessage&) = delete;

        char byte = 0;
        iovec iov{&byte, 1};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        msghdr msg{};
    };

  public:
    explicit CloseFailer(fs::path data) : data_(std::move(data)) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sock_) != 0)
            throw std::runtime_error("socketpair failed");
        thread_ = std::thread([this] { supervise(); });
    }
    CloseFailer(const CloseFailer&) = delete;
    CloseFailer& operator=(const CloseFailer&) = delete;
    ~CloseFailer() {
        finish();
        ::close(sock_[0]);
    }

    // In the program's process, before it starts: installs the filter and
    // hands its listener to the supervisor.  Allocates nothing.
    bool install() const {
        sock_filter code[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_close, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        sock_fprog prog{static_cast<unsigned short>(std::size(code)), code};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
        const long listener = ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                        SECCOMP_FILTER_FLAG_NEW_LISTENER, &prog);
        if (listener < 0) return false;
        const int fd = static_cast<int>(listener);
        DescriptorMessage m;
        cmsghdr* c = CMSG_FIRSTHDR(&m.msg);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
        return ::sendmsg(sock_[1], &m.msg, 0) == 1;
    }

    // After the program has ended: waits for the supervisor; the number of
    // closes it failed.
    int finish() {
        if (sock_[1] >= 0) {
            ::close(sock_[1]); // a program that never sent its listener ends the wait
            sock_[1] = -1;
        }
        if (thread_.joinable()) thread_.join();
        return failed_;
    }

  private:
    void supervise() {
        const int listener = receive_listener();
        if (listener < 0) return;
        for (;;) {
            pollfd p{listener, POLLIN, 0};
            if (::poll(&p, 1, -1) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if ((p.revents & POLLIN) == 0) break; // the program has gone
            seccomp_notif req{};
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &req) != 0) continue;
            seccomp_notif_resp resp{};
            resp.id = req.id;
            if (is_data_read_only(req.pid, static_cast<int>(req.data.args[0]))) {
                resp.error = -EIO;
                ++failed_;
            } else {
                resp.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            }
            ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &resp);
        }
        ::close(listener);
    }

    int receive_listener() const {
        DescriptorMessage m;
        if (::recvmsg(sock_[0], &m.msg, 0) != 1) return -1;
        const cmsghdr* c = CMSG_FIRSTHDR(&m.msg);
        if (c == nullptr || c->cmsg_type != SCM_RIGHTS) return -1;
        int fd = -1;
        std::memcpy(&fd, CMSG_DATA(c), sizeof fd);
        return fd;
    }

    // True when the program's descriptor fd is the data file, opened for
    // reading only.
    bool is_data_read_only(pid_t pid, int fd) const {
        const std::string proc = "/proc/" + std::to_string(pid);
        std::error_code ec;
        if (fs::read_symlink(proc + "/fd/" + std::to_string(fd), ec) != data_ || ec) return false;
        std::istringstream info(slurp(proc + "/fdinfo/" + std::to_string(fd)));
        for (std::string key, value; info >> key >> value;)
            if (key == "flags:") return (std::stol(value, nullptr, 8) & O_ACCMODE) == O_RDONLY;
        return false;
    }

    fs::path data_;
    int sock_[2] = {-1, -1};
    int failed_ = 0;
    std::thread thread_;
};

// The user nobody, when root runs the tests: root may open any file.
bool become_nobody(uid_t uid, gid_t gid) {
    return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0;
}

// A private mount namespace in which dir is mounted again, read-only; the
// working directory then moves onto that mount.
bool mount_read_only(const char* dir) {
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(dir, dir, nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, dir, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0 &&
           ::chdir(dir) == 0;
}

// The standard streams and one descriptor more.
bool one_descriptor_left() {
    ::close_range(3, ~0U, 0);
    const rlimit lim{4, 4};
    return ::setrlimit(RLIMIT_NOFILE, &lim) == 0;
}

bool address_space_kib(rlim_t kib) {
    const rlimit lim{kib * 1024, kib * 1024};
    return ::setrlimit(RLIMIT_AS, &lim) == 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

// The calculator's own data file or result file replaced by a symbolic link
// to target, which stays one.
void link_in_place(Scene& s, const std::string& name, const char* target) {
    s.replace(name);
    fs::create_symlink(target, s.work / name);
    s.check = [&s, name] { EXPECT_TRUE(fs::is_symlink(fs::symlink_status(s.work / name))); };
}

// The data file replaced by a named pipe that a writer of its own feeds
// (feed_pipe), and that stays a pipe.  A writer that has to end must have
// written everything.
void pipe_data(Scene& s, const std::string& content, bool late, bool forever) {
    s.replace(s.prog.data);
    ASSERT_EQ(::mkfifo(s.data_path.c_str(), 0644), 0);
    const pid_t feeder = feed_pipe(s.data_path, content, late, forever);
    s.settle = [feeder, forever](const Run&) {
        if (feeder > 0) {
            if (forever) {
                ::kill(feeder, SIGKILL); // it writes until its reader goes
                ::waitpid(feeder, nullptr, 0);
            } else {
                // Done once the program has opened the pipe, though on a busy
                // machine perhaps not yet ended; one still waiting at the hang
                // limit: the program never opened the pipe.
                const int status = reap(feeder);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                    << "the pipe was not read";
            }
        }
        return std::string();
    };
    s.check = [&s] { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(s.data_path))); };
}

// The result file replaced by a named pipe, whose reader (drain_pipe) must
// get the base's whole result file; it stays a pipe.
void pipe_result(Scene& s, bool late) {
    s.replace(s.prog.result);
    ASSERT_EQ(::mkfifo(s.result_path.c_str(), 0644), 0);
    const fs::path piped = s.space.root() / "piped"; // what the reader of the pipe got
    const pid_t reader = drain_pipe(s.result_path, piped, late);
    s.settle = [&s, reader, piped](const Run&) {
        if (reader > 0) {
            const int status = reap(reader);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the pipe was not written";
            const std::string want = slurp(s.base / "out" / s.prog.result);
            EXPECT_EQ(slurp(piped), want) << "the reader of the pipe got\n"
                                          << first_difference(want, slurp(piped));
        }
        return std::string();
    };
    s.check = [&s] { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(s.result_path))); };
}

// Makes part of the environment in the program's process, just before the
// program starts: when make fails, the process ends with kCannot and the row
// is skipped for the reason why.
void in_child(Scene& s, std::function<bool()> make, std::string why) {
    s.before_start = [make = std::move(make)] {
        if (!make()) ::_exit(kCannot);
    };
    s.settle = [why = std::move(why)](const Run& run) {
        return !run.hung && !run.signalled && run.code == kCannot ? why : std::string();
    };
}

std::string make_symlink(const std::string& target, const fs::path& link) {
    fs::create_symlink(target, link);
    return "";
}

// The environments, each with its set-up and the checks of what it made.

// Standard streams
// Standard output closed.
const Env kConsoleClosed{"console_closed", [](Scene& s) { s.streams.out = Stream::Closed; }};
// Standard input, output and error closed.
const Env kAllClosed{
    "all_closed",
    [](Scene& s) {
        s.streams = {Stream::Closed, Stream::Closed, Stream::Closed};
    },
};
// Standard output on /dev/full.
const Env kConsoleFull{"console_full", [](Scene& s) { s.streams.out = Stream::Full; }};

// The data file
// A link to /dev/zero.
const Env kDataEndless{
    "data_endless",
    [](Scene& s) { link_in_place(s, s.prog.data, "/dev/zero"); },
};
// A named pipe, fed the base's data and closed.
const Env kDataPipe{"data_pipe", [](Scene& s) { pipe_data(s, s.data, false, false); }};
// The same, with a writer that comes after the program started.
const Env kDataPipeLate{"data_pipe_late", [](Scene& s) { pipe_data(s, s.data, true, false); }};
// A named pipe fed empty lines without end.
const Env kDataBlankLines{
    "data_blank_lines",
    [](Scene& s) { pipe_data(s, std::string(64 * 1024, '\n'), false, true); },
};
// Read-only; when root runs the tests, to the user nobody, who runs the
// program.  The base has no data file; the ordinary data is put there.
const Env kDataReadOnly{
    "data_read_only",
    [](Scene& s) {
        put_ordinary_data(s.prog, s.work, s.expected_files);
        fs::permissions(s.data_path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        if (::geteuid() != 0) return;
        const passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) {
            s.skip = "no user nobody to run as";
            return;
        }
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        // The build may lie where nobody cannot reach it: a copy of the
        // program beside the working directory.
        s.program = s.space.root() / s.prog.name;
        fs::copy_file(s.prog.path, s.program);
        fs::permissions(s.space.root(), fs::perms::others_exec, fs::perm_options::add);
        const auto as_nobody = [uid, gid, path = s.program.string()] {
            return become_nobody(uid, gid) && ::access(path.c_str(), X_OK) == 0;
        };
        in_child(s, as_nobody, "the user nobody cannot run the programs here");
    },
};
// On a read-only mount.  The ordinary data is put there.
const Env kDataReadOnlyMount{
    "data_read_only_mount",
    [](Scene& s) {
        put_ordinary_data(s.prog, s.work, s.expected_files);
        const auto mount = [dir = s.work.string()] { return mount_read_only(dir.c_str()); };
        in_child(s, mount, "no private read-only mount can be made here");
    },
};
// One descriptor left beside the standard streams.  The ordinary data is put
// there.
const Env kOneDescriptor{
    "one_descriptor",
    [](Scene& s) {
        put_ordinary_data(s.prog, s.work, s.expected_files);
        in_child(s, one_descriptor_left, "the descriptors cannot be limited");
    },
};
// A link to /proc/self/mem: its read fails with EIO.
const Env kDataUnreadable{
    "data_unreadable",
    [](Scene& s) { link_in_place(s, s.prog.data, "/proc/self/mem"); },
};
// The close of the data file's read-only descriptor fails with EIO, once.
// The native run has it: an emulated process cannot install the filter.
const Env kDataCloseFails{
    "data_close_fails",
    [](Scene& s) {
        if (emulated()) {
            s.skip = "an emulated process cannot install the seccomp filter";
            return;
        }
        const auto failer = std::make_shared<CloseFailer>(fs::canonical(s.data_path));
        const auto install = [failer] { return failer->install(); };
        in_child(s, install, "no seccomp user notification here");
        s.settle = [failer, cannot = s.settle](const Run& run) {
            failer->finish();
            return cannot(run);
        };
        s.check = [failer] {
            EXPECT_EQ(failer->finish(), 1) << "the close of the data file was not failed once";
        };
    },
};

// The result file
// A link to /dev/null.
const Env kResultDiscarded{
    "result_discarded",
    [](Scene& s) { link_in_place(s, s.prog.result, "/dev/null"); },
};
// A link to /dev/full.
const Env kResultFull{
    "result_full",
    [](Scene& s) { link_in_place(s, s.prog.result, "/dev/full"); },
};
// A named pipe whose reader is there first.
const Env kResultPipe{"result_pipe", [](Scene& s) { pipe_result(s, false); }};
// The same, with a reader that comes after the program started.
const Env kResultPipeLate{"result_pipe_late", [](Scene& s) { pipe_result(s, true); }};

// The two files one file
// The result file a symbolic link to the data file.
const Env kResultLinksData{
    "result_links_data",
    [](Scene& s) {
        make_one_file(OneFile::ResultLinksData, s, make_symlink);
        s.check = [&s] { EXPECT_TRUE(fs::is_symlink(fs::symlink_status(s.result_path))); };
    },
};
// The data file a symbolic link to the result file, which holds the data.
const Env kDataLinksResult{
    "data_links_result",
    [](Scene& s) {
        make_one_file(OneFile::DataLinksResult, s, make_symlink);
        s.check = [&s] { EXPECT_TRUE(fs::is_symlink(fs::symlink_status(s.data_path))); };
    },
};
// The result file a hard link to the data file.
const Env kResultHardLink{
    "result_hard_link",
    [](Scene& s) {
        make_one_file(OneFile::HardLink, s, make_symlink);
        s.check = [&s] { EXPECT_TRUE(fs::equivalent(s.data_path, s.result_path)); };
    },
};

// Memory
// A data line of 1 MB in too little memory.  The native run has it: under an
// emulator the address-space limit would fall on the emulator itself.
const Env kMemoryShort{
    "memory_short",
    [](Scene& s) {
        if (kAddressSanitizer) {
            s.skip = "AddressSanitizer needs far more address space than the limit";
            return;
        }
        if (emulated()) {
            s.skip = "under an emulator the address-space limit falls on the emulator itself";
            return;
        }
        put_million_blanks(s.prog, s.base, s.work, s.expected_files);
        const auto limit = [] { return address_space_kib(4000); };
        in_child(s, limit, "the address space cannot be limited");
    },
};

class Environment : public ::testing::TestWithParam<Row> {};

TEST_P(Environment, Runs) {
    run_row(GetParam());
}

// clang-format off
const Row kRows[] = {
    // A closed console: the report is lost, the result file is whole, the
    // data file untouched, and the run says so.  Twenty components give a
    // console copy larger than any stdio buffer.
    {"multifrac", "twenty-components", &kConsoleClosed, 255,
     "multifrac: cannot write to the console: Bad file descriptor\n"},
    {"vleflash", "multicomponent", &kConsoleClosed, 255,
     "vleflash: cannot write to the console: Bad file descriptor\n"},
    {"binstages", "usual", &kConsoleClosed, 255,
     "binstages: cannot write to the console: Bad file descriptor\n"},
    // All three standard streams closed: nothing can be said, but no file
    // takes their place and the exit code still tells.
    {"multifrac", "twenty-components", &kAllClosed, 255, ""},
    {"packtower", "line-0.5", &kAllClosed, 255, ""},
    // A run that writes nothing to the console loses nothing.
    {"dewbubble", "empty-data-file", &kConsoleClosed, 0, ""},
    // A full console.
    {"gasdryer", "ordinary", &kConsoleFull, 255,
     "gasdryer: cannot write to the console: No space left on device\n"},
    {"dewbubble", "dew-raise", &kConsoleFull, 255,
     "dewbubble: cannot write to the console: No space left on device\n"},
    {"valvetray", "spacing-24", &kConsoleFull, 255,
     "valvetray: cannot write to the console: No space left on device\n"},
    // A run-time error that the console cannot take goes to standard error.
    {"multifrac", "count-21", &kConsoleFull, 255,
     "multifrac: cannot write to the console: No space left on device\n"
     "*** run-time error in multifrac ***\n"
     "subscript 21 of dimension 1 of array F is outside its bounds 1 to 20\n"
     "in multifrac, main.cpp line <n>\n"},
    // A data file that never ends: its first record is longer than any data
    // line, so the first read fails as at the end of the file.
    {"multifrac", "empty-data-file", &kDataEndless, 0, ""},
    {"dewbubble", "empty-data-file", &kDataEndless, 0, ""},
    {"vleflash", "empty-data-file", &kDataEndless, 0, ""},
    {"binstages", "last-line-without-line-feed", &kDataEndless, 0, ""},
    {"valvetray", "empty-data-file", &kDataEndless, 0, ""},
    {"packtower", "last-line-without-line-feed", &kDataEndless, 0, ""},
    {"gasdryer", "no-final-line-feed", &kDataEndless, 0, ""},
    // A named pipe, fed and closed by its writer: the normal report.
    {"multifrac", "equil-example", &kDataPipe, 0, ""},
    {"dewbubble", "twenty-pairs-one-line", &kDataPipe, 0, ""},
    {"gasdryer", "ordinary", &kDataPipe, 0, ""},
    // A writer that comes only after the program has opened the pipe is
    // waited for; one that writes nothing gives the end of the data.
    {"packtower", "line-0.5", &kDataPipeLate, 0, ""},
    {"valvetray", "empty-data-file", &kDataPipe, 0, ""},
    // A result file thrown away: the normal console report.
    {"valvetray", "spacing-24", &kResultDiscarded, 0, ""},
    {"multifrac", "equil-example", &kResultDiscarded, 0, ""},
    {"binstages", "usual", &kResultDiscarded, 0, ""},
    // A result file on a full device: the run-time error names the reason.
    {"valvetray", "spacing-24", &kResultFull, 255, "",
     "*** run-time error in valvetray ***\ncannot write RES105.RES: No space left on device\n"},
    {"gasdryer", "ordinary", &kResultFull, 255, "",
     "*** run-time error in gasdryer ***\ncannot write RES114.RES: No space left on device\n"},
    {"dewbubble", "dew-raise", &kResultFull, 255, "",
     "*** run-time error in dewbubble ***\ncannot write RES101.res: No space left on device\n"},
};
// clang-format on

// The rows that every calculator runs, each on its own data.
std::vector<Row> all_rows() {
    std::vector<Row> rows(std::begin(kRows), std::end(kRows));
    for (const Program& p : kPrograms) {
        const RowsOf add(p, rows);
        // The result file and the data file are one file.
        add.one_file({&kResultLinksData, &kDataLinksResult, &kResultHardLink});
        // A result file that is a named pipe: its reader gets the whole report,
        // whether it came first or the program did.
        add(p.ordinary, kResultPipe, 0);
        add(p.ordinary, kResultPipeLate, 0);
        // Empty lines without end: the first read passes over its share and
        // fails as at the end of the data.
        add(p.ended, kDataBlankLines, 0);
        // Memory that runs out is the run-time error; the files are as when
        // the data end at once.
        add(p.ended, kMemoryShort, 255, "", add.fatal() + "out of memory\n", false);
        // A data file that is there but cannot be opened: the usual message,
        // and the true reason on standard error.
        add("no-data-file", kDataReadOnly, 0, add.cause() + "Permission denied\n");
        add("no-data-file", kDataReadOnlyMount, 0, add.cause() + "Read-only file system\n");
        add("no-data-file", kOneDescriptor, 0, add.cause() + "Too many open files\n");
        // A data file whose read fails: the usual message, and the reason.
        add(p.ended, kDataUnreadable, 0, add.cause() + "Input/output error\n");
        // A failed close of a descriptor that only read loses nothing.
        add(p.ordinary, kDataCloseFails, 0);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, Environment, ::testing::ValuesIn(all_rows()), row_name);

} // namespace
