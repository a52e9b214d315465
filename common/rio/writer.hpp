// Formatted writing: one WRITE turns a format text and a list of values into
// records.
#pragma once

#include "rio/format.hpp"
#include "rio/real.hpp"
#include "rio/text.hpp"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace rio {

// One value of a WRITE's list: an integer, a 32-bit real or a text.
class Value {
  public:
    enum class Kind : std::uint8_t { Int, Real, Chars };

    constexpr Value(std::int32_t v) : kind_(Kind::Int), i_(v) {}
    constexpr Value(float v) : kind_(Kind::Real), f_(v) {}
    constexpr Value(rio::Real v) : kind_(Kind::Real), f_(v) {}
    constexpr Value(std::string_view v) : kind_(Kind::Chars), s_(v) {}
    constexpr Value(const char* v) : kind_(Kind::Chars), s_(v) {}
    template <std::size_t N> constexpr Value(const Text<N>& t) : kind_(Kind::Chars), s_(t.view()) {}
    // Every real of the calculators is a 32-bit float.
    Value(double) = delete;

    constexpr Kind kind() const { return kind_; }
    constexpr std::int32_t as_int() const { return i_; }
    constexpr float as_real() const { return f_; }
    constexpr std::string_view as_chars() const { return s_; }

  private:
    Kind kind_;
    std::int32_t i_ = 0;
    float f_ = 0.0f;
    std::string_view s_;
};

// The text of one WRITE: each record followed by a line feed, except the last
// record of a format text that ends with a backslash.  The line feed only
// marks the end of a record: the unit written to puts its own line end in its
// place.  Columns count from 1 at the first character this WRITE produces.
// Processing stops at the first data descriptor for which the list has no
// value left.
std::string format_write(const Format& format, std::span<const Value> values);

// Reached only while a WRITE is checked during compilation, where the call
// itself is the error, with the reason in the compiler's diagnostic; it is
// declared and never defined.
void bad_write_list(const char* why);

// The kinds of value a WRITE can give: an integer for I, a 32-bit real for F
// and E, a text for A.
template <class T> struct is_text : std::false_type {};
template <std::size_t N> struct is_text<Text<N>> : std::true_type {};
template <> struct is_text<std::string_view> : std::true_type {};

template <class T>
concept Writable = std::same_as<T, std::int32_t> || std::same_as<T, Real> ||
    std::same_as<T, float> || is_text<T>::value;

// A format text checked, while the program is built, against the values that
// its WRITE gives it: as many values as the text has data descriptors
// (counted with the repeats of their groups), each of the kind its descriptor
// takes.  A WRITE whose list does not fit its text does not build, just as a
// malformed text does not.  The text must have static storage (a constant at
// namespace scope, or a static constexpr one in a function).
template <class... V> class FormatFor {
  public:
    consteval FormatFor(const Format& format) : format_(&format) {
        constexpr ItemKind kinds[] = {kind_of<V>()..., ItemKind::Literal};
        int next = 0;
        check(format, 0, format.size(), kinds, next);
        if (next != static_cast<int>(sizeof...(V))) bad_write_list("more values than descriptors");
    }

    const Format& format() const { return *format_; }

  private:
    template <class T> static consteval ItemKind kind_of() {
        if constexpr (std::same_as<T, std::int32_t>) {
            return ItemKind::Int;
        } else if constexpr (is_text<T>::value) {
            return ItemKind::Chars;
        } else {
            return ItemKind::Fixed; // F or E
        }
    }

    // Matches the data descriptors of items [begin, end) with the values from
    // kinds[next] on, groups repeated.
    static consteval void check(const Format& f, int begin, int end, const ItemKind* kinds,
                                int& next) {
        for (int i = begin; i < end; ++i) {
            const FormatItem& it = f[i];
            switch (it.kind) {
            case ItemKind::GroupBegin:
                for (int r = 0; r < it.n; ++r) check(f, i + 1, it.d, kinds, next);
                i = it.d;
                break;
            case ItemKind::Int:
            case ItemKind::Chars:
            case ItemKind::Fixed:
            case ItemKind::Exp: {
                if (next >= static_cast<int>(sizeof...(V)))
                    bad_write_list("a data descriptor without a value");
                const ItemKind want = it.kind == ItemKind::Exp ? ItemKind::Fixed : it.kind;
                if (kinds[next] != want)
                    bad_write_list("a value of the wrong kind for its descriptor");
                ++next;
                break;
            }
            default:
                break;
            }
        }
    }

    const Format* format_;
};

} // namespace rio
