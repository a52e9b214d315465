#include "rio/reader.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace rio {

namespace {

// A TAB is blanks up to the next multiple of 8 columns; between values any
// number of blanks is one separator, so a TAB is simply a blank here.
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes asked of the file at a time.
constexpr std::size_t kChunk = 64 * 1024;

} // namespace

// Reads more bytes after those not yet taken, [pos_, len_).
bool LineSource::fill() {
    if (!feed_) return false;
    // Not filled with zeros first: the read fills what is used.
    if (chunk_ == nullptr) chunk_ = std::make_unique_for_overwrite<char[]>(kChunk);
    if (pos_ == len_) pos_ = len_ = 0;
    const std::ptrdiff_t n = feed_(chunk_.get() + len_, kChunk - len_);
    if (n > 0) {
        len_ += static_cast<std::size_t>(n);
        return true;
    }
    // The end of the file, or a file that cannot be read: no more lines
    // either way.
    feed_ = nullptr;
    return false;
}

// Passes over the byte order mark at the start.  A pipe may deliver the mark
// a byte at a time, so bytes are read until they are the mark, or are not its
// start, or end.
void LineSource::pass_mark() {
    started_ = true;
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    for (;;) {
        const std::string_view head(bytes() + pos_, std::min(len_ - pos_, mark.size()));
        if (head == mark) {
            pos_ += mark.size();
            return;
        }
        if (!mark.starts_with(head) || !fill()) return;
    }
}

bool LineSource::next(std::string& line) {
    line.clear();
    if (ended_) return false;
    if (!started_) pass_mark();
    std::size_t record = 0; // bytes of this record so far, carriage returns included
    for (;;) {
        if (pos_ == len_ && !fill()) break;
        const char* start = bytes() + pos_;
        const std::size_t avail = len_ - pos_;
        const void* nl = std::memchr(start, '\n', avail);
        const std::size_t n =
            nl == nullptr ? avail : static_cast<std::size_t>(static_cast<const char*>(nl) - start);
        if (n > kMaxRecord - record) break;
        record += n;
        for (std::size_t i = 0; i < n; ++i)
            if (start[i] != '\r') line += start[i];
        pos_ += n;
        taken_ += n;
        if (nl != nullptr) {
            ++pos_;
            ++taken_;
            return true;
        }
    }
    ended_ = true;
    line.clear();
    return false;
}

bool ListRead::take_line() {
    if (source_.taken() - start_ >= kMaxRead) return false;
    if (!source_.next(line_)) return false;
    pos_ = 0;
    started_ = true;
    return true;
}

ListRead::Token ListRead::next_token(std::string_view& text) {
    if (repeat_left_ > 0) {
        --repeat_left_;
        if (repeat_value_.empty()) return Token::Null;
        text = repeat_value_;
        return Token::Value;
    }
    if (!started_ && !take_line()) return Token::Eof;
    for (;;) {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ == line_.size()) {
            // A line end separates values; blank lines are passed over.
            if (!take_line()) return Token::Eof;
            continue;
        }
        const char c = line_[pos_];
        if (c == ',') {
            ++pos_;
            if (sep_ == Sep::AfterValue) {
                sep_ = Sep::AfterComma;
                continue;
            }
            sep_ = Sep::AfterComma;
            return Token::Null;
        }
        if (c == '/') {
            ++pos_;
            return Token::Slash;
        }
        const std::size_t start = pos_;
        while (pos_ < line_.size() && !is_blank(line_[pos_]) && line_[pos_] != ',' &&
               line_[pos_] != '/')
            ++pos_;
        sep_ = Sep::AfterValue;
        const std::string_view token = std::string_view(line_).substr(start, pos_ - start);
        const std::size_t star = token.find('*');
        if (star == std::string_view::npos) {
            text = token;
            return Token::Value;
        }
        // r*v: r copies of v; r*: r null values.  r is a whole number >= 1.
        const std::string_view count = token.substr(0, star);
        if (count.empty()) return Token::Bad;
        std::int64_t r = 0;
        for (const char d : count) {
            if (!is_digit(d)) return Token::Bad;
            if (r < std::numeric_limits<std::int32_t>::max()) r = r * 10 + (d - '0');
        }
        if (r < 1) return Token::Bad;
        repeat_value_.assign(token.substr(star + 1));
        repeat_left_ = r - 1;
        if (repeat_value_.empty()) return Token::Null;
        text = repeat_value_;
        return Token::Value;
    }
}

template <class T> ListRead& ListRead::take(T& item, bool (*parse)(std::string_view, T&)) {
    if (state_ != State::Reading) return *this;
    std::string_view text;
    switch (next_token(text)) {
    case Token::Value: {
        T v{};
        if (parse(text, v)) {
            item = v;
        } else {
            state_ = State::Failed;
        }
        break;
    }
    case Token::Null:
        break;
    case Token::Slash:
        state_ = State::Ended;
        break;
    case Token::Eof:
    case Token::Bad:
        state_ = State::Failed;
        break;
    }
    return *this;
}

ListRead& ListRead::operator()(std::int32_t& item) {
    return take(item, parse_integer);
}

ListRead& ListRead::operator()(float& item) {
    return take(item, parse_real);
}

int ListRead::end() {
    if (state_ == State::Reading && !started_ && !take_line()) state_ = State::Failed;
    return state_ == State::Failed ? 1 : 0;
}

bool parse_integer(std::string_view text, std::int32_t& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i])) return false;
        v = v * 10 + (text[i] - '0');
        if (v > std::int64_t{1} << 32) v = std::int64_t{1} << 32; // past every 32-bit value
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool parse_real(std::string_view text, float& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Whatever follows an I or an N is not looked at.
    if (i < text.size()) {
        const char c = text[i];
        if (c == 'I' || c == 'i') {
            const float inf = std::numeric_limits<float>::infinity();
            out = negative ? -inf : inf;
            return true;
        }
        if (c == 'N' || c == 'n') {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            out = negative ? -nan : nan;
            return true;
        }
    }
    for (const char c : text) {
        const bool allowed = is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'E' ||
                             c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q';
        if (!allowed) return false;
    }
    // Mantissa: digits with at most one decimal point, at least one digit.
    std::string number;
    if (negative) number += '-';
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (is_digit(c)) {
            ++digits;
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            if (digits == 0) number += '0';
            number += c;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    // Exponent: E, e, D or d with an optional sign, or a sign alone.
    if (i < text.size()) {
        const char c = text[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++i;
        } else if (c != '+' && c != '-') {
            return false; // a second point, a Q exponent
        }
        number += 'e';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
        int exp_digits = 0;
        for (; i < text.size() && is_digit(text[i]); ++i, ++exp_digits) number += text[i];
        if (exp_digits == 0 || i != text.size()) return false;
    }
    // The decimal value rounds to the nearest double, and that to the nearest float.
    double d = 0.0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), d);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: to infinity or to zero, with the sign.
        d = std::strtod(number.c_str(), nullptr);
    } else if (res.ec != std::errc() || res.ptr != number.data() + number.size()) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

int read_text(LineSource& source, const Format& format, char* item, std::size_t length) {
    const FormatItem* a = format.single_chars();
    if (a == nullptr) {
        std::fprintf(stderr, "internal error: a text-field read needs the format (A) or (Aw)\n");
        std::abort();
    }
    std::string line;
    if (!source.next(line)) return 1;
    // The first w columns of the line, its TABs expanded.
    const std::size_t w = a->n == 0 ? length : static_cast<std::size_t>(a->n);
    std::string columns;
    for (const char c : line) {
        if (columns.size() == w) break;
        if (c == '\t') {
            do {
                columns += ' ';
            } while (columns.size() % 8 != 0 && columns.size() < w);
        } else {
            columns += c;
        }
    }
    std::string_view field = columns;
    if (field.size() > length) field = field.substr(field.size() - length);
    CHARASSIGN(item, length, field);
    return 0;
}

} // namespace rio
