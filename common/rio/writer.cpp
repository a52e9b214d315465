/*
 * Turns a parsed format and a span of values into the text of one WRITE. format_write walks the
 * format items in order, and a Record collects the characters of the current record; each slash,
 * and the end, hands the record to the output. A group repeats by jumping back to its GroupBegin
 * item, with at most eight groups open at once. A value of the wrong kind, or values left over,
 * aborts the process with the format text on standard error.
 */
#include "rio/writer.hpp"

#include "rio/editing.hpp"

#include <cstdio>
#include <cstdlib>

namespace rio {

namespace {

// The record being built: its characters and the current column (0-based).
// A move leaves the record as it is; the skipped columns become blanks only
// when something is written to their right.
class Record {
  public:
    void put(std::string_view chars) {
        if (col_ >= text_.size()) {
            // At or past the end, the usual case: blanks for the columns
            // skipped, then the characters.
            text_.append(col_ - text_.size(), ' ');
            text_.append(chars);
            col_ += chars.size();
            return;
        }
        // Writing inside the record overwrites, then extends: with text "ABCDE", col 2 and chars
        // "xyz1", overlap is 3, giving "ABxyz1" and col 6.
        const std::size_t overlap = std::min(chars.size(), text_.size() - col_);
        text_.replace(col_, overlap, chars.substr(0, overlap));
        text_.append(chars.substr(overlap));
        col_ += chars.size();
    }
    void skip(int n) { col_ += static_cast<std::size_t>(n); }
    // Columns are 1-based, so tab(5) puts the next character at index 4.
    void tab(int column) { col_ = static_cast<std::size_t>(column - 1); }
    void end(std::string& out) {
        out += text_;
        out += '\n';
        text_.clear();
        col_ = 0;
    }
    // As end, but with no line feed: the last record of a format text that ends with a backslash
    // stays open.
    void end_open(std::string& out) {
        out += text_;
        text_.clear();
        col_ = 0;
    }

  private:
    std::string text_;
    std::size_t col_ = 0;
};

[[noreturn]] void list_mismatch(const Format& format, const char* what) {
    std::fprintf(stderr, "internal error: %s for format %.*s\n", what,
                 static_cast<int>(format.text().size()), format.text().data());
    std::abort();
}

} // namespace

std::string format_write(const Format& format, std::span<const Value> values) {
    std::string out;
    Record rec;
    std::string field;
    std::size_t next = 0;
    struct Loop {
        int begin;
        int left;
    };
    Loop loops[8];
    int depth = 0;

    for (int i = 0; i < format.size(); ++i) {
        const FormatItem& it = format[i];
        switch (it.kind) {
        case ItemKind::Literal:
            rec.put(format.literal(it));
            break;
        case ItemKind::Skip:
            rec.skip(it.n);
            break;
        case ItemKind::Tab:
            rec.tab(it.n);
            break;
        case ItemKind::Slash:
            rec.end(out);
            break;
        case ItemKind::Backslash:
            break;
        case ItemKind::GroupBegin:
            // left starts at the repeat count n.
            loops[depth++] = {i, it.n};
            break;
        case ItemKind::GroupEnd:
            // With n = 3 the body runs three times: left falls to 2 and 1 with a jump back, then 0
            // pops the group. The jump sets i to the GroupBegin itself, so ++i resumes at the
            // group's first item.
            if (--loops[depth - 1].left > 0) {
                i = loops[depth - 1].begin;
            } else {
                --depth;
            }
            break;
        case ItemKind::Int:
        case ItemKind::Fixed:
        case ItemKind::Exp:
        case ItemKind::Chars: {
            // The list has run out: the remaining items, literals too, are skipped and the record
            // ends as usual.
            if (next >= values.size()) goto done;
            const Value& v = values[next++];
            field.clear();
            if (it.kind == ItemKind::Int) {
                if (v.kind() != Value::Kind::Int) list_mismatch(format, "I needs an integer");
                edit_int(field, v.as_int(), it.n);
            } else if (it.kind == ItemKind::Chars) {
                if (v.kind() != Value::Kind::Chars) list_mismatch(format, "A needs a text");
                edit_chars(field, v.as_chars(), it.n);
            } else {
                if (v.kind() != Value::Kind::Real) list_mismatch(format, "F and E need a real");
                if (it.kind == ItemKind::Fixed) {
                    edit_fixed(field, v.as_real(), it.n, it.d);
                } else {
                    edit_exp(field, v.as_real(), it.n, it.d);
                }
            }
            rec.put(field);
            break;
        }
        }
    }
done:
    if (next < values.size()) list_mismatch(format, "more values than descriptors");
    if (format.ends_open()) {
        rec.end_open(out);
    } else {
        rec.end(out);
    }
    return out;
}

} // namespace rio
