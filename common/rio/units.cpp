#include "rio/units.hpp"

#include "rio/run.hpp"
#include "system/system.hpp"

#include <string>

namespace rio {

namespace {

// The line end of each sink, given to it when it is attached and decided
// nowhere else.  A file ends every line with CR LF on every system, so that a
// result file holds the same bytes wherever it was made.  The console and
// standard error are read as text on the system the program runs on, so their
// lines end as that system's text lines do (sys::kTextLineEnd): CR LF on
// Windows, a line feed on POSIX systems.
constexpr std::string_view kFileLineEnd = "\r\n";

// Output to a handle through a buffer of our own, so that a failure to write
// is seen and kept instead of being lost in a library's buffer.  After the
// first failure the rest of the output is dropped.  The text given to a sink
// ends its lines with a line feed, as format_write ends its records; the sink
// writes each line feed as its own line end.
class Sink {
  public:
    void attach(sys::Handle handle, std::string_view line_end) {
        handle_ = handle;
        buf_.clear();
        error_ = 0;
        line_end_ = line_end;
    }

    // Attached to nothing, as the sink of a closed unit is.
    void detach() { *this = Sink(); }

    void put(std::string_view text) {
        if (error_ != 0) return;
        as_lines(text, [this](std::string_view piece) { buf_ += piece; });
        if (buf_.size() >= kBuffer) flush();
    }

    // Writes out what is buffered and then text, past the buffer: nothing is
    // allocated, so the ends of a run that ran out of memory can use it.
    void put_now(std::string_view text) {
        flush();
        as_lines(text, [this](std::string_view piece) { write_all(piece); });
    }

    // Writes out what is buffered; false once any write has failed.
    bool flush() {
        write_all(buf_);
        buf_.clear();
        return error_ == 0;
    }

    // The system's code of the first failure, 0 while there has been none.
    sys::Error error() const { return error_; }

  private:
    static constexpr std::size_t kBuffer = 64 * 1024;

    // Gives emit the pieces of text in order, each line feed as this sink's
    // line end.
    template <class Emit> void as_lines(std::string_view text, Emit emit) const {
        if (line_end_ != "\n") {
            for (std::size_t nl; (nl = text.find('\n')) != std::string_view::npos;
                 text.remove_prefix(nl + 1)) {
                emit(text.substr(0, nl));
                emit(line_end_);
            }
        }
        emit(text);
    }

    void write_all(std::string_view text) {
        if (error_ == 0 && !text.empty()) sys::write(handle_, text, error_);
    }

    sys::Handle handle_ = sys::kNoHandle;
    std::string buf_;
    sys::Error error_ = 0;
    std::string_view line_end_ = "\n";
};

struct Connection {
    bool open = false;
    std::string file;
    sys::Handle handle = sys::kNoHandle;
    bool writes = false;    // the handle can write (a failed close may lose records)
    bool replaced = false;  // the first record has been written
    sys::Identity identity; // the file itself, whatever name it was opened by
    Sink out;
    LineSource lines;
};

constexpr int kUnits = 10;

struct Units {
    Units() { console.attach(sys::standard_output(), sys::kTextLineEnd); }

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

std::string reason(sys::Error err) {
    char buffer[sys::kReasonSize];
    return std::string(sys::reason(err, buffer));
}

// Tells on standard error why file could not be opened or read.
void tell_cause(std::string_view file, sys::Error err) {
    char buffer[sys::kReasonSize];
    report_cause(file, sys::reason(err, buffer));
}

// The lines of the data file open on handle.  A read that fails is told on
// standard error, since to a READ it is only the end of the data.
LineSource data_lines(sys::Handle handle, std::string file) {
    return LineSource([handle, file = std::move(file)](char* buffer, std::size_t size) {
        sys::Error err = 0;
        const std::ptrdiff_t n = sys::read(handle, buffer, size, err);
        if (n < 0) tell_cause(file, err);
        return n;
    });
}

// Writes out and closes one connection; 0, or the system's code of the first
// failure.
sys::Error close_connection(Connection& c) {
    if (!c.open) return 0;
    c.open = false;
    c.lines = LineSource();
    c.out.flush();
    sys::Error err = c.out.error();
    c.out.detach();
    // A handle that cannot write has nothing to lose at its close, so a
    // failure there (an I/O error reported late) does not matter.
    sys::Error close_err = 0;
    if (!sys::close(c.handle, close_err) && err == 0 && c.writes) err = close_err;
    c.handle = sys::kNoHandle;
    return err;
}

// The open unit whose file is the one identified, or 0.  Two units on one file
// (a result file that is a link to the data file, or the other way round)
// would let the writes of one destroy what the other reads.  A character
// device (a terminal, the null device) holds no data and may be open on any
// number of units.
int connected_unit(const sys::Identity& id) {
    if (id.device) return 0;
    for (int unit = 1; unit < kUnits; ++unit) {
        const Connection& c = rt().units[unit];
        if (c.open && c.identity.volume == id.volume && c.identity.index == id.index) return unit;
    }
    return 0;
}

// What open_connection gives for a unit number that no file can have.
constexpr sys::Error kNoSuchUnit = -1;

// 0 when done; otherwise the system's code of the failed open (or
// kNoSuchUnit), with why saying what failed.  A file that is already connected
// to another unit is the run-time's fatal error, whether or not the OPEN has an
// error branch.
//
// The result file is opened without changing it: its old content goes only
// when the first record is written (write_values), so an open that is refused
// because the file is already connected to another unit has damaged nothing.
sys::Error open_connection(int unit, std::string_view file, Status status, std::string& why) {
    Connection* c = connection(unit);
    if (c == nullptr) {
        why = "unit " + std::to_string(unit) + " cannot be connected to a file";
        return kNoSuchUnit;
    }
    if (c->open) CLOSE(unit);
    const std::string name(file);
    sys::Error err = 0;
    const sys::Handle handle =
        status == Status::Old ? sys::open_data(name, err) : sys::open_result(name, err);
    // A handle given up before it is connected: nothing was written to it.
    const auto give_up = [handle] {
        sys::Error ignored = 0;
        sys::close(handle, ignored);
    };
    sys::Identity id;
    if (handle == sys::kNoHandle || !sys::identify(handle, id, err)) {
        if (handle != sys::kNoHandle) give_up();
        why = "cannot open " + name + ": " + reason(err);
        return err;
    }
    if (const int other = connected_unit(id); other != 0) {
        give_up();
        fatal_error("cannot open " + name + ": it is the file " + rt().units[other].file +
                    ", which unit " + std::to_string(other) + " has open");
    }
    c->open = true;
    c->file = name;
    c->handle = handle;
    c->writes = status != Status::Old;
    c->replaced = false;
    c->identity = id;
    c->out.attach(handle, kFileLineEnd);
    c->lines = status == Status::Old ? data_lines(handle, name) : LineSource();
    return 0;
}

} // namespace

int OPEN(int unit, std::string_view file, Status status) {
    std::string why;
    const int err = open_connection(unit, file, status, why);
    // The error branch says no more than that the file does not exist: a
    // file that is there but cannot be opened gets its true reason as well.
    if (err > 0 && !sys::not_found(err)) tell_cause(file, err);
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
    if (const sys::Error err = close_connection(*c); err != 0)
        fatal_error("cannot write " + file + ": " + reason(err));
}

void CLOSE(int unit, CloseStatus) {
    CLOSE(unit);
}

void write_values(int unit, const Format& format, std::span<const Value> values) {
    if (unit == CONSOLE) {
        console_out(format_write(format, values));
        return;
    }
    Connection* c = connection(unit);
    if (c == nullptr || !c->open)
        fatal_error("WRITE to unit " + std::to_string(unit) + ", which is not open");
    const std::string text = format_write(format, values);
    if (!c->replaced) {
        // The first record written replaces the old content of a regular file.
        c->replaced = true;
        sys::Error err = 0;
        if (c->identity.regular && !sys::truncate(c->handle, err))
            fatal_error("cannot write " + c->file + ": " + reason(err));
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
    err.attach(sys::standard_error(), sys::kTextLineEnd);
    err.put_now(text);
}

void reset_console() {
    rt().console.attach(sys::standard_output(), sys::kTextLineEnd);
    rt().console_line_open = false;
}

} // namespace units

} // namespace rio
