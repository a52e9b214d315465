// Reading the data file: its lines, the free-form read of integers and reals,
// and the read of one text field.
#pragma once

#include "rio/format.hpp"
#include "rio/real.hpp"
#include "rio/text.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace rio {

// The lines of a data file, taken from it only as a read needs them.
//
// A line is the characters up to a line feed, with every carriage return
// dropped; a last line without a line feed is not a line at all: reading it
// meets the end of the file.  A TAB stays a TAB here: to the free-form read it
// is a blank, and the text-field read expands it to the next multiple of 8
// columns, so a line of TABs takes no more memory than its bytes.
//
// A source whose first bytes are EF BB BF, the byte order mark that Windows
// editors put before UTF-8 text, is read as if they were not there: its first
// line starts after them, and they count in no record or read.  Only those
// three bytes at the very start are passed over; anywhere else, or cut short,
// they are data like any other bytes.
//
// A record longer than kMaxRecord bytes ends the lines like the end of the
// file, so that a data file that never ends (a device, an endless pipe) costs
// bounded memory and time.  Once the lines have ended they stay ended.  A read
// of the file that fails ends them too; the feed that read it tells why where
// that is wanted, since to a read statement it is only the end of the data.
class LineSource {
  public:
    // Far above any real data line: lines of 100,000 characters still read.
    static constexpr std::size_t kMaxRecord = std::size_t{1} << 20;

    // The bytes of an open file: takes up to size bytes into buffer and gives
    // how many, 0 at the end of the file, or -1 when the file cannot be read.
    using Feed = std::function<std::ptrdiff_t(char* buffer, std::size_t size)>;

    // No lines at all.
    LineSource() = default;
    // The lines of an open file, as feed reads it.
    explicit LineSource(Feed feed) : feed_(std::move(feed)) {}
    // The lines of a text held in memory.
    explicit LineSource(std::string content) : text_(std::move(content)), len_(text_.size()) {}

    LineSource(LineSource&&) = default;
    LineSource& operator=(LineSource&&) = default;

    // The next line, or false at the end of the file.
    bool next(std::string& line);

    // True once next() has returned false.
    bool ended() const { return ended_; }

    // The bytes taken by next() so far, line feeds and carriage returns
    // included.
    std::uint64_t taken() const { return taken_; }

  private:
    bool fill();
    void pass_mark();
    // The bytes of [pos_, len_): read from the file, or the text.
    const char* bytes() const { return chunk_ != nullptr ? chunk_.get() : text_.data(); }

    Feed feed_;                     // none: nothing more to read than the bytes hold
    std::string text_;              // the text held in memory
    std::unique_ptr<char[]> chunk_; // the last bytes read from the file
    std::size_t pos_ = 0;           // bytes not yet taken: [pos_, len_)
    std::size_t len_ = 0;
    std::uint64_t taken_ = 0; // bytes taken by next(): [0, taken_)
    bool started_ = false;    // the mark has been looked for
    bool ended_ = false;
};

// One free-form read statement.  Items are taken one at a time, in order, so
// that whatever the caller does to name an item (a subscript test) happens
// just before that item's value is consumed:
//
//     ListRead rd(lines);
//     rd(F(I))(K(I));
//     if (rd.end() != 0) ...
//
// The statement starts on the line after the one where the previous read
// stopped.  Values are separated by blanks, by at most one comma, and by line
// ends; a comma after a comma, or first in the read, is a null value that
// leaves its item unchanged; a slash ends the read with the remaining items
// unchanged; r*v stands for r copies of v and r* for r null values.  A read
// fails at the end of the file or on a value its item cannot take; the items
// already filled keep their new values, and nothing is read after a failure.
//
// One read passes over at most kMaxRead bytes of lines (empty ones, say) in
// search of its values; then it fails as at the end of the file, so that an
// endless supply of empty lines costs bounded time.
class ListRead {
  public:
    // Eight times the longest line.
    static constexpr std::uint64_t kMaxRead = std::uint64_t{8} << 20;

    explicit ListRead(LineSource& source) : source_(source), start_(source.taken()) {}
    ListRead(const ListRead&) = delete;
    ListRead& operator=(const ListRead&) = delete;

    ListRead& operator()(std::int32_t& item);
    ListRead& operator()(float& item);
    ListRead& operator()(Real& item) { return (*this)(item.storage()); }

    // False once the read has failed or a slash has ended it.
    bool active() const { return state_ == State::Reading; }

    // True once the read has failed.  A list that a slash has ended still
    // names its remaining items (their subscripts are still tested), but
    // takes no value for them.
    bool failed() const { return state_ == State::Failed; }

    // Completes the statement: 0 when done, 1 on failure.  A read that took no
    // value still takes its one line, and fails when there is none.
    int end();

  private:
    enum class State : std::uint8_t { Reading, Ended, Failed };
    enum class Sep : std::uint8_t { Start, AfterValue, AfterComma };
    enum class Token : std::uint8_t { Value, Null, Slash, Eof, Bad };

    Token next_token(std::string_view& text);
    template <class T> ListRead& take(T& item, bool (*parse)(std::string_view, T&));
    bool take_line();

    LineSource& source_;
    std::uint64_t start_; // source_.taken() when the read began
    std::string line_;
    std::size_t pos_ = 0;
    bool started_ = false;
    State state_ = State::Reading;
    Sep sep_ = Sep::Start;
    std::int64_t repeat_left_ = 0;
    std::string repeat_value_; // empty: the repeated item is a null value
};

// The value syntax of the free-form read, for one value's characters.
// Each returns false when the text is not a value of that kind.
bool parse_integer(std::string_view text, std::int32_t& out);
bool parse_real(std::string_view text, float& out);

// The text-field read with "(A)" or "(A6)": takes one line; the field is the
// first w characters of the line (all of a shorter line), w being the item's
// length for A; a field wider than the item keeps its rightmost characters, a
// narrower one stands at the left of the item, padded with blanks.  0 when
// done, 1 at the end of the file.
int read_text(LineSource& source, const Format& format, char* item, std::size_t length);

} // namespace rio
