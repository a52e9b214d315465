#include "units.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace rio {

namespace {

struct Connection {
    bool open = false;
    std::string file;
    std::FILE* fp = nullptr;
    bool replaced = false; // the old content was dropped at the first record
    LineSource lines;
};

constexpr int kUnits = 10;

struct RunTime {
    std::string program = "program";
    void (*exit_handler)(int) = nullptr;
    Connection units[kUnits];
    bool console_line_open = false; // the last console record ended with a backslash
};

RunTime& rt() {
    static RunTime state;
    return state;
}

Connection* connection(int unit) {
    if (unit < 1 || unit >= kUnits) return nullptr;
    return &rt().units[unit];
}

void console_out(std::string_view text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stdout);
    rt().console_line_open = text.back() != '\n';
}

std::string reason(int err) {
    return std::strerror(err);
}

// Closes one connection; false (with errno set) when writing out failed.
bool close_connection(Connection& c) {
    if (!c.open) return true;
    c.open = false;
    c.lines = LineSource();
    std::FILE* fp = c.fp;
    c.fp = nullptr;
    const bool flushed = std::fflush(fp) == 0;
    const int err = errno;
    const bool closed = std::fclose(fp) == 0;
    if (flushed && !closed) return false;
    errno = err;
    return flushed;
}

void close_all_quietly() {
    for (Connection& c : rt().units) close_connection(c);
    std::fflush(stdout);
}

// Every end of a run comes here, with every unit already closed.
[[noreturn]] void end_run(int code) {
    rt().console_line_open = false;
    if (rt().exit_handler != nullptr) rt().exit_handler(code);
    std::exit(code);
}

[[noreturn]] void end_fatally(std::string_view lines) {
    std::string text;
    if (rt().console_line_open) text += '\n';
    text += "*** run-time error in ";
    text += rt().program;
    text += " ***\n";
    text += lines;
    console_out(text);
    close_all_quietly();
    end_run(255);
}

int open_connection(int unit, std::string_view file, Status status, std::string& why) {
    Connection* c = connection(unit);
    if (c == nullptr) {
        why = "unit " + std::to_string(unit) + " cannot be connected to a file";
        return 1;
    }
    if (c->open) CLOSE(unit);
    const std::string name(file);
    std::FILE* fp = std::fopen(name.c_str(), "r+b");
    if (fp == nullptr && status == Status::Unknown && errno == ENOENT)
        fp = std::fopen(name.c_str(), "w+b");
    if (fp == nullptr) {
        why = "cannot open " + name + ": " + reason(errno);
        return 1;
    }
    std::string content;
    if (status == Status::Old) {
        char buf[8192];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) content.append(buf, n);
        if (std::ferror(fp)) {
            why = "cannot read " + name + ": " + reason(errno);
            std::fclose(fp);
            return 1;
        }
        std::rewind(fp);
    }
    c->open = true;
    c->file = name;
    c->fp = fp;
    c->replaced = false;
    c->lines = LineSource(std::move(content));
    return 0;
}

} // namespace

void set_program_name(std::string_view name) {
    rt().program = std::string(name);
}

void set_exit_handler(void (*handler)(int code)) {
    rt().exit_handler = handler;
}

int OPEN(int unit, std::string_view file, Status status) {
    std::string why;
    return open_connection(unit, file, status, why);
}

void OPEN(int unit, std::string_view file) {
    std::string why;
    if (open_connection(unit, file, Status::Unknown, why) != 0) end_fatally(why + "\n");
}

void CLOSE(int unit) {
    Connection* c = connection(unit);
    if (c == nullptr || !c->open) return;
    const std::string file = c->file;
    if (!close_connection(*c)) end_fatally("cannot write " + file + ": " + reason(errno) + "\n");
}

void CLOSE(int unit, CloseStatus) {
    CLOSE(unit);
}

void WRITE(int unit, const Format& format, std::initializer_list<Value> values) {
    if (unit == CONSOLE) {
        console_out(format_write(format, values, "\n"));
        return;
    }
    Connection* c = connection(unit);
    if (c == nullptr || !c->open)
        end_fatally("WRITE to unit " + std::to_string(unit) + ", which is not open\n");
    const std::string text = format_write(format, values, "\r\n");
    if (!c->replaced) {
        // The first record written replaces the old content of the file.
        if (std::fflush(c->fp) != 0 || ::ftruncate(::fileno(c->fp), 0) != 0) {
            end_fatally("cannot write " + c->file + ": " + reason(errno) + "\n");
        }
        std::rewind(c->fp);
        c->replaced = true;
    }
    if (std::fwrite(text.data(), 1, text.size(), c->fp) != text.size()) {
        end_fatally("cannot write " + c->file + ": " + reason(errno) + "\n");
    }
}

LineSource& lines(int unit) {
    Connection* c = connection(unit);
    if (c == nullptr || !c->open)
        end_fatally("READ from unit " + std::to_string(unit) + ", which is not open\n");
    return c->lines;
}

void STOP() {
    for (int unit = 1; unit < kUnits; ++unit) CLOSE(unit);
    std::fflush(stdout);
    end_run(0);
}

void fatal_error(std::string_view what) {
    end_fatally(std::string(what) + "\n");
}

void BOUNDREPORT(std::string_view source, int line, std::string_view array, int dimension,
                 int lower, int upper, std::int64_t subscript) {
    std::string text = "subscript " + std::to_string(subscript) + " of dimension " +
                       std::to_string(dimension) + " of array " + std::string(array) +
                       " is outside its bounds " + std::to_string(lower) + " to " +
                       std::to_string(upper) + "\n";
    text +=
        "in " + rt().program + ", " + std::string(source) + " line " + std::to_string(line) + "\n";
    end_fatally(text);
}

} // namespace rio
