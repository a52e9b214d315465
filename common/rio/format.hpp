// Format texts: the notation in which every report line and message is written.
//
// A format text is parsed once, during compilation, into a flat list of items;
// a text that does not parse is a build error, not a wrong report:
//
//     constexpr rio::Format F150{"(3X,I2,7X,F9.4)"};
//
// Items: 'quoted' and nH counted literals, nX, Tn, slash, a final backslash,
// Iw, Fw.d, Ew.d, A and Aw, and repeat groups r( ... ).  Blanks and TABs
// between items are ignored.  A comma may be left out only where the boundary
// is plain: before or after a quoted literal, after a slash, and before a slash
// or a backslash.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace rio {

enum class ItemKind : std::uint8_t {
    Literal,    // text at [pos, pos + len) of the format text
    Skip,       // nX: n = columns to move right
    Tab,        // Tn: n = column to move to
    Slash,      // end of record
    Backslash,  // last item: the last record stays open
    Int,        // Iw: n = w
    Fixed,      // Fw.d: n = w, d = d
    Exp,        // Ew.d: n = w, d = d
    Chars,      // A (n = 0) or Aw (n = w)
    GroupBegin, // r( : n = r, d = index of the matching GroupEnd
    GroupEnd,   // )  : d = index of the matching GroupBegin
};

struct FormatItem {
    ItemKind kind{};
    std::int32_t n = 0;
    std::int32_t d = 0;
    std::uint32_t pos = 0;
    std::uint32_t len = 0;
};

class Format {
  public:
    static constexpr int kMaxItems = 64;

    template <std::size_t N> consteval Format(const char (&literal)[N]) : text_(literal, N - 1) {
        parse();
    }

    constexpr std::string_view text() const { return text_; }
    constexpr int size() const { return count_; }
    constexpr const FormatItem& operator[](int i) const {
        return items_[static_cast<std::size_t>(i)];
    }
    constexpr std::string_view literal(const FormatItem& it) const {
        return text_.substr(it.pos, it.len);
    }
    constexpr bool ends_open() const {
        return count_ > 0 && items_[count_ - 1].kind == ItemKind::Backslash;
    }

    // The only descriptor of a text such as "(A)" or "(A6)", as the text-field
    // read needs it.
    constexpr const FormatItem* single_chars() const {
        return count_ == 1 && items_[0].kind == ItemKind::Chars ? &items_[0] : nullptr;
    }

  private:
    // Reached only during constant evaluation, where the call to a function
    // that is not constexpr stops the build with the message in the
    // compiler's diagnostic; it is declared and never defined.
    static void bad_format(const char* why);

    constexpr void fail(const char* why) const {
        if (std::is_constant_evaluated()) bad_format(why);
    }

    static constexpr bool blank(char c) { return c == ' ' || c == '\t'; }
    static constexpr bool digit(char c) { return c >= '0' && c <= '9'; }

    constexpr void skip_blanks() {
        while (at_ < text_.size() && blank(text_[at_])) ++at_;
    }

    constexpr char peek() {
        skip_blanks();
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    constexpr int number() {
        if (at_ >= text_.size() || !digit(text_[at_]))
            fail("a number is missing in the format text");
        int v = 0;
        while (at_ < text_.size() && digit(text_[at_])) {
            v = v * 10 + (text_[at_] - '0');
            if (v > 10000) fail("a number in the format text is too large");
            ++at_;
        }
        return v;
    }

    constexpr int add(FormatItem it) {
        if (count_ >= kMaxItems) fail("the format text has too many items");
        items_[count_] = it;
        return count_++;
    }

    constexpr void parse() {
        if (peek() != '(') fail("a format text begins with '('");
        ++at_;
        parse_list(0);
        if (peek() != '\0') fail("characters after the closing parenthesis of the format text");
        for (int i = 0; i + 1 < count_; ++i)
            if (items_[i].kind == ItemKind::Backslash) fail("a backslash must be the last item");
    }

    // Parses items up to and including the closing parenthesis of the list.
    constexpr void parse_list(int depth) {
        bool need_sep = false;     // an item was parsed and no separator followed yet
        bool sep_optional = false; // the previous item lets the comma be left out
        for (;;) {
            const char c = peek();
            if (c == '\0') fail("the format text ends before its closing parenthesis");
            if (c == ')') {
                if (!need_sep && count_ > 0 && items_[count_ - 1].kind != ItemKind::GroupBegin &&
                    !sep_optional)
                    fail("a comma before a closing parenthesis");
                ++at_;
                return;
            }
            if (c == ',') {
                if (!need_sep) fail("an empty item in the format text");
                ++at_;
                need_sep = false;
                sep_optional = false;
                continue;
            }
            const bool next_is_quote = c == '\'';
            const bool next_is_slash = c == '/' || c == '\\';
            if (need_sep && !sep_optional && !next_is_quote && !next_is_slash)
                fail("a comma is missing between two items of the format text");
            const ItemKind parsed = parse_item(depth);
            need_sep = true;
            sep_optional = parsed == ItemKind::Literal && last_was_quoted_;
            if (parsed == ItemKind::Slash) sep_optional = true;
            if (next_is_quote) sep_optional = true;
        }
    }

    constexpr ItemKind parse_item(int depth) {
        const char c = text_[at_];
        last_was_quoted_ = false;
        if (c == '\'') {
            const std::size_t start = ++at_;
            while (at_ < text_.size() && text_[at_] != '\'') ++at_;
            if (at_ >= text_.size()) fail("a quoted literal is not closed");
            ++at_;
            if (at_ < text_.size() && text_[at_] == '\'')
                fail("an apostrophe inside a quoted literal");
            add({ItemKind::Literal, 0, 0, static_cast<std::uint32_t>(start),
                 static_cast<std::uint32_t>(at_ - 1 - start)});
            last_was_quoted_ = true;
            return ItemKind::Literal;
        }
        if (c == '/') {
            ++at_;
            add({ItemKind::Slash});
            return ItemKind::Slash;
        }
        if (c == '\\') {
            ++at_;
            if (depth != 0) fail("a backslash inside a group");
            add({ItemKind::Backslash});
            return ItemKind::Backslash;
        }
        if (c == '(') {
            ++at_;
            return parse_group(1, depth);
        }
        if (digit(c)) {
            const int n = number();
            if (n < 1) fail("a count of zero in the format text");
            const char k = at_ < text_.size() ? text_[at_] : '\0';
            if (k == 'H') {
                ++at_;
                if (at_ + static_cast<std::size_t>(n) > text_.size())
                    fail("a counted literal runs past the end");
                add({ItemKind::Literal, 0, 0, static_cast<std::uint32_t>(at_),
                     static_cast<std::uint32_t>(n)});
                at_ += static_cast<std::size_t>(n);
                return ItemKind::Literal;
            }
            if (k == 'X') {
                ++at_;
                add({ItemKind::Skip, n});
                return ItemKind::Skip;
            }
            if (k == '(') {
                ++at_;
                return parse_group(n, depth);
            }
            fail("a count must be followed by H, X or a group");
        }
        ++at_;
        switch (c) {
        case 'T': {
            const int n = number();
            if (n < 1) fail("T needs a column of at least 1");
            add({ItemKind::Tab, n});
            return ItemKind::Tab;
        }
        case 'I': {
            const int w = number();
            if (w < 1) fail("I needs a width of at least 1");
            add({ItemKind::Int, w});
            return ItemKind::Int;
        }
        case 'F':
        case 'E': {
            const int w = number();
            if (at_ >= text_.size() || text_[at_] != '.')
                fail("F and E need a width and decimals, w.d");
            ++at_;
            const int d = number();
            if (w < 1) fail("F and E need a width of at least 1");
            const ItemKind k = c == 'F' ? ItemKind::Fixed : ItemKind::Exp;
            add({k, w, d});
            return k;
        }
        case 'A': {
            int w = 0;
            if (at_ < text_.size() && digit(text_[at_])) {
                w = number();
                if (w < 1) fail("A needs a width of at least 1");
            }
            add({ItemKind::Chars, w});
            return ItemKind::Chars;
        }
        default:
            fail("an unknown item in the format text");
            return ItemKind::Literal;
        }
    }

    constexpr ItemKind parse_group(int repeat, int depth) {
        if (depth >= 4) fail("groups nested too deeply");
        const int begin = add({ItemKind::GroupBegin, repeat});
        parse_list(depth + 1);
        if (count_ == begin + 1) fail("an empty group in the format text");
        const int end = add({ItemKind::GroupEnd, 0, begin});
        items_[begin].d = end;
        return ItemKind::GroupEnd;
    }

    std::string_view text_;
    std::array<FormatItem, kMaxItems> items_{};
    int count_ = 0;
    std::size_t at_ = 0;
    bool last_was_quoted_ = false;
};

} // namespace rio
