// Formatted writing: one WRITE turns a format text and a list of values into
// records.
#pragma once

#include "format.hpp"
#include "real.hpp"
#include "text.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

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

// The text of one WRITE: each record followed by eol, except the last record
// of a format text that ends with a backslash.  Columns count from 1 at the
// first character this WRITE produces.  Processing stops at the first data
// descriptor for which the list has no value left.
std::string format_write(const Format& format, std::span<const Value> values, std::string_view eol);

} // namespace rio
