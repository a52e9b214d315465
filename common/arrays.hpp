// Component arrays: a fixed capacity, indexed from 1, every subscript tested
// before use.  A subscript outside 1..capacity ends the run through the
// array-boundary report, which names the array and the source line.
#pragma once

#include "units.hpp"

#include <cstdint>
#include <source_location>
#include <string_view>

namespace rio {

template <class T, int Capacity>
class Array {
  public:
    static constexpr int capacity = Capacity;

    explicit constexpr Array(const char* name, T initial = T{}) : name_(name) {
        for (T& x : v_) x = initial;
    }

    T& operator()(std::int32_t i, std::source_location at = std::source_location::current()) {
        check(i, at);
        return v_[i - 1];
    }
    const T& operator()(std::int32_t i, std::source_location at = std::source_location::current()) const {
        check(i, at);
        return v_[i - 1];
    }

    std::string_view name() const { return name_; }

  private:
    void check(std::int32_t i, const std::source_location& at) const {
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
