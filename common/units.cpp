#include "units.hpp"

#include "run.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rio {

namespace {

constexpr int kStdout = 1;
constexpr int kStderr = 2; // standard error, the last of the standard descriptors

// Output to a descriptor through a buffer of our own, so that a failure to
// write is seen and kept instead of being lost in a library's buffer.  After
// the first failure the rest of the output is dropped.
class Sink {
  public:
    void attach(int fd) {
        fd_ = fd;
        buf_.clear();
        error_ = 0;
    }

    void put(std::string_view text) {
        if (error_ != 0) return;
        buf_ += text;
        if (buf_.size() >= kBuffer) flush();
    }

    // Writes out what is buffered and then text, past the buffer: nothing is
    // allocated, so the ends of a run that ran out of memory can use it.
    void put_now(std::string_view text) {
        flush();
        write_all(text);
    }

    // Writes out what is buffered; false once any write has failed.
    bool flush() {
        write_all(buf_);
        buf_.clear();
        return error_ == 0;
    }

    // The errno of the first failure, 0 while there has been none.
    int error() const { return error_; }

  private:
    static constexpr std::size_t kBuffer = 64 * 1024;

    void write_all(std::string_view text) {
        std::size_t done = 0;
        while (error_ == 0 && done < text.size()) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                // A descriptor left non-blocking by whoever started us: wait
                // until it takes more.
                pollfd p{fd_, POLLOUT, 0};
                ::poll(&p, 1, -1);
            } else {
                error_ = n < 0 ? errno : EIO;
            }
        }
    }

    int fd_ = -1;
    std::string buf_;
    int error_ = 0;
};

struct Connection {
    bool open = false;
    std::string file;
    int fd = -1;
    bool writes = false;   // the descriptor can write (a failed close may lose records)
    bool regular = false;  // a regular file, whose old content the first record drops
    bool replaced = false; // the first record has been written
    dev_t dev = 0;         // the file itself, whatever name it was opened by
    ino_t ino = 0;
    Sink out;
    LineSource lines;
};

constexpr int kUnits = 10;

struct Units {
    Units() { console.attach(kStdout); }

    Connection units[kUnits];
    Sink console;
    bool console_line_open = false; // the last console record ended with a backslash
};

Units& rt() {
    static Units state;
    return state;
}

Connection* connection(int unit) {
    if (unit < 1 || unit >= kUnits) return nullptr;
    return &rt().units[unit];
}

void console_out(std::string_view text) {
    if (text.empty()) return;
    rt().console.put(text);
    rt().console_line_open = text.back() != '\n';
}

std::string reason(int err) {
    return std::strerror(err);
}

// Opens a file on a descriptor above the standard ones: a closed standard
// output must never be taken over by a file.  -1 with errno on failure.
int open_file(const std::string& name, int flags) {
    int fd = ::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 && fd <= kStderr) {
        const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, kStderr + 1);
        const int err = errno;
        ::close(fd);
        errno = err;
        fd = moved;
    }
    return fd;
}

// Clears O_NONBLOCK, so that the reads wait; closes fd and gives -1 when it
// cannot.
int blocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// True when the descriptor is the file that st describes: the name may have
// been given to another file in between.
bool same_file(int fd, const struct stat& st) {
    struct stat now {};
    return ::fstat(fd, &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// Opens the data file.  It must open for reading and writing, as it always
// has had to, but it is then read through a descriptor of its own that cannot
// write it; the read-write one is closed at once.
//
// A named pipe is only checked for the permission to read and write it, and
// opened for reading alone: a descriptor of ours that could write would keep
// the pipe from ever ending.  The open does not wait for a writer; the reads
// do (LineSource), so a writer that comes later is still read, and one that
// has come and gone leaves what it wrote.
int open_old(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
        if (::faccessat(AT_FDCWD, name.c_str(), R_OK | W_OK, AT_EACCESS) != 0) return -1;
        const int fd = open_file(name, O_RDONLY | O_NONBLOCK);
        if (fd >= 0 && !same_file(fd, st)) {
            ::close(fd);
            errno = ENOENT;
            return -1;
        }
        return fd < 0 ? -1 : blocking(fd);
    }
    const int rw = open_file(name, O_RDWR);
    if (rw < 0) return -1;
    int fd = -1;
    if (::fstat(rw, &st) == 0) fd = open_file(name, O_RDONLY | O_NONBLOCK);
    if (fd >= 0 && !same_file(fd, st)) {
        ::close(fd);
        fd = -1;
        errno = ENOENT;
    }
    if (fd >= 0) fd = blocking(fd);
    const int err = errno;
    ::close(rw);
    errno = err;
    return fd;
}

// Writes out and closes one connection; false (with errno set) on failure.
bool close_connection(Connection& c) {
    if (!c.open) return true;
    c.open = false;
    c.lines = LineSource();
    const bool flushed = c.out.flush();
    const int err = c.out.error();
    c.out.attach(-1);
    // A descriptor that cannot write has nothing to lose at its close, so a
    // failure there (an I/O error reported late) does not matter.
    const bool closed = ::close(c.fd) == 0 || errno == EINTR || !c.writes;
    c.fd = -1;
    if (!flushed) errno = err;
    return flushed && closed;
}

// Opens the result file without changing it: its old content goes only when
// the first record is written (write_values), so an open that is refused
// because the file is already connected to another unit has damaged nothing.
// A named pipe is opened for writing alone: the open waits for a reader, as a
// shell's redirection does, and the reader gets every record.
int open_result(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) return open_file(name, O_WRONLY);
    return open_file(name, O_RDWR | O_CREAT);
}

// The open unit whose file is the one that st describes, or 0.  Two units on
// one file (a result file that is a link to the data file, or the other way
// round) would let the writes of one destroy what the other reads.
// A character device (a terminal, /dev/null) holds no data and may be open on
// any number of units.
int connected_unit(const struct stat& st) {
    if (S_ISCHR(st.st_mode)) return 0;
    for (int unit = 1; unit < kUnits; ++unit) {
        const Connection& c = rt().units[unit];
        if (c.open && c.dev == st.st_dev && c.ino == st.st_ino) return unit;
    }
    return 0;
}

// What open_connection gives for a unit number that no file can have.
constexpr int kNoSuchUnit = -1;

// 0 when done; otherwise the errno of the failed open (or kNoSuchUnit), with
// why saying what failed.  A file that is already connected to another unit
// is the run-time's fatal error, whether or not the OPEN has an error branch.
int open_connection(int unit, std::string_view file, Status status, std::string& why) {
    Connection* c = connection(unit);
    if (c == nullptr) {
        why = "unit " + std::to_string(unit) + " cannot be connected to a file";
        return kNoSuchUnit;
    }
    if (c->open) CLOSE(unit);
    const std::string name(file);
    const int fd = status == Status::Old ? open_old(name) : open_result(name);
    if (fd < 0) {
        const int err = errno;
        why = "cannot open " + name + ": " + reason(err);
        return err;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        why = "cannot open " + name + ": " + reason(err);
        return err;
    }
    if (const int other = connected_unit(st); other != 0) {
        ::close(fd);
        fatal_error("cannot open " + name + ": it is the file " + rt().units[other].file +
                    ", which unit " + std::to_string(other) + " has open");
    }
    c->open = true;
    c->file = name;
    c->fd = fd;
    c->writes = status != Status::Old;
    c->regular = S_ISREG(st.st_mode);
    c->replaced = false;
    c->dev = st.st_dev;
    c->ino = st.st_ino;
    c->out.attach(fd);
    c->lines = status == Status::Old ? LineSource(fd, name, report_cause) : LineSource();
    return 0;
}

} // namespace

int OPEN(int unit, std::string_view file, Status status) {
    std::string why;
    const int err = open_connection(unit, file, status, why);
    // The error branch says no more than that the file does not exist: a
    // file that is there but cannot be opened gets its true reason as well.
    if (err > 0 && err != ENOENT) report_cause(file, err);
    return err == 0 ? 0 : 1;
}

void OPEN(int unit, std::string_view file) {
    std::string why;
    if (open_connection(unit, file, Status::Unknown, why) != 0) fatal_error(why);
}

void CLOSE(int unit) {
    Connection* c = connection(unit);
    if (c == nullptr || !c->open) return;
    const std::string file = c->file;
    if (!close_connection(*c)) fatal_error("cannot write " + file + ": " + reason(errno));
}

void CLOSE(int unit, CloseStatus) {
    CLOSE(unit);
}

void write_values(int unit, const Format& format, std::span<const Value> values) {
    if (unit == CONSOLE) {
        console_out(format_write(format, values, "\n"));
        return;
    }
    Connection* c = connection(unit);
    if (c == nullptr || !c->open)
        fatal_error("WRITE to unit " + std::to_string(unit) + ", which is not open");
    const std::string text = format_write(format, values, "\r\n");
    if (!c->replaced) {
        // The first record written replaces the old content of a regular file.
        c->replaced = true;
        if (c->regular && (::ftruncate(c->fd, 0) != 0 || ::lseek(c->fd, 0, SEEK_SET) != 0))
            fatal_error("cannot write " + c->file + ": " + reason(errno));
    }
    c->out.put(text);
    if (c->out.error() != 0) fatal_error("cannot write " + c->file + ": " + reason(c->out.error()));
}

LineSource& lines(int unit) {
    Connection* c = connection(unit);
    if (c == nullptr || !c->open)
        fatal_error("READ from unit " + std::to_string(unit) + ", which is not open");
    return c->lines;
}

namespace units {

void close_all() {
    for (int unit = 1; unit < kUnits; ++unit) CLOSE(unit);
}

void close_all_quietly() {
    for (Connection& c : rt().units) close_connection(c);
}

void console_text(std::string_view text) {
    if (text.empty()) return;
    rt().console.put_now(text);
    rt().console_line_open = text.back() != '\n';
}

bool console_line_open() {
    return rt().console_line_open;
}

int console_flush() {
    rt().console.flush();
    return rt().console.error();
}

void error_text(std::string_view text) {
    Sink err;
    err.attach(kStderr);
    err.put_now(text);
}

void reset_console() {
    rt().console.attach(kStdout);
    rt().console_line_open = false;
}

} // namespace units

} // namespace rio
