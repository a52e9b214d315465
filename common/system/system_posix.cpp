// The system beneath the run-time on Linux and other POSIX systems.
#include "system/system.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rio::sys {

namespace {

constexpr int kStdout = 1;
constexpr int kStderr = 2; // standard error, the last of the standard descriptors

int fd_of(Handle handle) {
    return static_cast<int>(handle);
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
        const int err = errno;
        ::close(fd);
        errno = err;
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

Handle opened(int fd, Error& error) {
    if (fd < 0) {
        error = errno;
        return kNoHandle;
    }
    error = 0;
    return fd;
}

} // namespace

// A named pipe is only checked for the permission to read and write it, and
// opened for reading alone: a descriptor of ours that could write would keep
// the pipe from ever ending.  The open does not wait for a writer; the reads
// do, so a writer that comes later is still read, and one that has come and
// gone leaves what it wrote.
Handle open_data(const std::string& name, Error& error) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
        if (::faccessat(AT_FDCWD, name.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
            return opened(-1, error);
        int fd = open_file(name, O_RDONLY | O_NONBLOCK);
        if (fd >= 0 && !same_file(fd, st)) {
            ::close(fd);
            errno = ENOENT;
            fd = -1;
        }
        return opened(fd < 0 ? -1 : blocking(fd), error);
    }
    const int rw = open_file(name, O_RDWR);
    if (rw < 0) return opened(-1, error);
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
    return opened(fd, error);
}

// A named pipe is opened for writing alone, so that the open waits for a
// reader, as a shell's redirection does, and the reader gets every record.
Handle open_result(const std::string& name, Error& error) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
        return opened(open_file(name, O_WRONLY), error);
    return opened(open_file(name, O_RDWR | O_CREAT), error);
}

bool identify(Handle handle, Identity& identity, Error& error) {
    struct stat st {};
    if (::fstat(fd_of(handle), &st) != 0) {
        error = errno;
        return false;
    }
    identity.regular = S_ISREG(st.st_mode);
    identity.device = S_ISCHR(st.st_mode);
    identity.volume = static_cast<std::uint64_t>(st.st_dev);
    identity.index = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

std::ptrdiff_t read(Handle handle, char* buffer, std::size_t size, Error& error) {
    const int fd = fd_of(handle);
    for (;;) {
        // A named pipe whose writer has not come yet reads as ended; poll
        // waits for the writer (and for its data, or its going).
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, -1) < 0 && errno == EINTR) continue;
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        error = errno;
        return -1;
    }
}

bool write(Handle handle, std::string_view text, Error& error) {
    const int fd = fd_of(handle);
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking by whoever started us: wait
            // until it takes more.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, -1);
        } else {
            error = n < 0 ? errno : EIO;
            return false;
        }
    }
    return true;
}

bool truncate(Handle handle, Error& error) {
    const int fd = fd_of(handle);
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
        error = errno;
        return false;
    }
    return true;
}

bool close(Handle handle, Error& error) {
    // After EINTR the descriptor is closed all the same.
    if (::close(fd_of(handle)) == 0 || errno == EINTR) return true;
    error = errno;
    return false;
}

bool not_found(Error error) {
    return error == ENOENT;
}

std::string_view reason(Error error, std::span<char>) {
    return std::strerror(error);
}

Handle standard_output() {
    return kStdout;
}

Handle standard_error() {
    return kStderr;
}

const std::string_view kTextLineEnd = "\n";

int error_exit_code() {
    return 255;
}

void start_console() {}

void end_process(int code) {
    std::exit(code);
}

} // namespace rio::sys
