// Component arrays: a fixed capacity, indexed from 1, every subscript tested
// before use.  A subscript outside 1..capacity ends the run through the
// array-boundary report, which names the array and the source line.
#pragma once

#include "rio/run.hpp"

#include <cstdint>
#include <string_view>
#include <version>
#ifdef __cpp_lib_source_location
#include <source_location>
#endif

namespace rio {

// Where a subscript is used: the file and line of the caller.
#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else
// Compilers whose library lacks std::source_location still give the caller's
// file and line through these builtins in a default argument.
struct SourceLocation {
    const char* file = "";
    unsigned line_number = 0;
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            unsigned line = __builtin_LINE()) {
        return {file, line};
    }
    constexpr const char* file_name() const { return file; }
    constexpr unsigned line() const { return line_number; }
};
#endif

template <class T, int Capacity> class Array {
  public:
    explicit constexpr Array(const char* name, T initial = T{}) : name_(name) {
        for (T& x : v_) x = initial;
    }

    T& operator()(std::int32_t i, SourceLocation at = SourceLocation::current()) {
        check(i, at);
        return v_[i - 1];
    }
    const T& operator()(std::int32_t i, SourceLocation at = SourceLocation::current()) const {
        check(i, at);
        return v_[i - 1];
    }

  private:
    void check(std::int32_t i, const SourceLocation& at) const {
        if (i < 1 || i > Capacity) {
            std::string_view file = at.file_name();
            const auto slash = file.find_last_of('/');
            if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
            BOUNDREPORT(file, static_cast<int>(at.line()), name_, 1, 1, Capacity, i);
        }
    }

    const char* name_;
    T v_[Capacity];
};

} // namespace rio
