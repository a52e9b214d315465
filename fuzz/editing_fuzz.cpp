// Any 32-bit value through every descriptor the calculators use, alone and
// inside format texts of the reports.
#include "rio/editing.hpp"
#include "rio/format.hpp"
#include "rio/writer.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An abort is what the fuzzer reports as a failure, along with the input that caused it.
void check(bool ok) {
    if (!ok) std::abort();
}

struct Descriptor {
    char kind;
    int w, d;
};

// Each entry is a field width w and a count of decimals d, and every entry is applied to
// values[0].
constexpr Descriptor kDescriptors[] = {
    {'F', 5, 3},  {'F', 6, 1},  {'F', 8, 0},  {'F', 8, 1},  {'F', 8, 2},  {'F', 8, 3},
    {'F', 8, 4},  {'F', 9, 1},  {'F', 9, 2},  {'F', 9, 3},  {'F', 9, 4},  {'F', 10, 1},
    {'F', 10, 2}, {'F', 10, 3}, {'F', 10, 4}, {'F', 12, 0}, {'F', 12, 1}, {'F', 12, 2},
    {'F', 12, 3}, {'F', 12, 4}, {'E', 14, 6},
};

// A finite value that fits must read back within the rounding of its field.
void check_real_field(const std::string& field, float x, const Descriptor& ds) {
    check(static_cast<int>(field.size()) == ds.w);
    // A value that does not fit must fill its whole field with asterisks and nothing else.
    if (field.find('*') != std::string::npos) {
        check(field.find_first_not_of('*') == std::string::npos);
        return;
    }
    // An infinity or a NaN must be named in the field, with a minus sign exactly when the sign bit
    // is set.
    if (!std::isfinite(x)) {
        check(field.find(std::isnan(x) ? "NaN" : "INF") != std::string::npos);
        check((field.find('-') != std::string::npos) == std::signbit(x));
        return;
    }
    const double shown = std::strtod(field.c_str(), nullptr);
    // Half a unit of the last decimal shown, plus the cut after eight digits.
    const double mag = std::fabs(static_cast<double>(x));
    // For F8.4 the bound is 0.5e-4. For E14.6 with x = 1234.5 it is 0.5 × 10^-5 × 1234.5, which is
    // about 0.0062.
    double tolerance =
        ds.kind == 'F' ? 0.5 * std::pow(10.0, -ds.d) : 0.5 * std::pow(10.0, 1 - ds.d) * mag;
    tolerance += mag * 1e-6 + 1e-300;
    check(std::fabs(shown - static_cast<double>(x)) <= tolerance);
    // A field that shows zero has no minus sign.
    if (shown == 0.0) check(field.find('-') == std::string::npos);
}

constexpr rio::Format kRow{"(3X,I2,7X,F9.4,3X,F9.4,3X,F9.4,2X,F9.4,3X,F9.4,2X,F9.4)"};
constexpr rio::Format kLabelled{
    "(5X,'HEAT ADDED TO REGENERATION GAS:', T60, E14.6,/,5X,'MOMENTUM:', T60, E14.6)"};
constexpr rio::Format kOpen{"(1X,I2,5X,F5.3,2X,F9.3,2X,F8.3,3X,F9.3,2X,F8.3,2X,F9.3\\)"};
constexpr rio::Format kTitle{"(F6.1, 1X, 'DEG. F', 1X, 'AND', 1X, F6.1, 1X, 'PSIA')"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    float values[6];
    for (float& v : values) {
        // The raw bits become the float, so NaNs, infinities, subnormals and negative zero all
        // occur.
        const std::uint32_t bits = in.ConsumeIntegral<std::uint32_t>();
        std::memcpy(&v, &bits, sizeof v);
    }
    const std::int32_t n = in.ConsumeIntegral<std::int32_t>();

    for (const Descriptor& ds : kDescriptors) {
        std::string field;
        if (ds.kind == 'F') {
            rio::edit_fixed(field, values[0], ds.w, ds.d);
        } else {
            rio::edit_exp(field, values[0], ds.w, ds.d);
        }
        check_real_field(field, values[0], ds);
    }
    std::string field;
    // Whatever the integer, an I2 field stays exactly two characters wide.
    rio::edit_int(field, n, 2);
    check(field.size() == 2);

    const std::string row = rio::format_write(
        kRow, {{n, values[0], values[1], values[2], values[3], values[4], values[5]}});
    // The widths and spaces of kRow add up to 79 columns, plus one end-of-record character.
    check(row.size() == 79 + 1);
    const std::string two = rio::format_write(kLabelled, {{values[0], values[1]}});
    // T60 puts each E14.6 field at columns 60 to 73, whatever the length of the label, so each of
    // the two records is 73 characters long.
    check(two.size() == 73 + 1 + 73 + 1);
    const std::string open = rio::format_write(
        kOpen, {{n, values[0], values[1], values[2], values[3], values[4], values[5]}});
    // The widths come to 67 columns. The trailing backslash leaves the record open, so no
    // end-of-record character follows.
    check(open.size() == 67 && open.back() != '\n');
    const std::string title = rio::format_write(kTitle, {{values[0], values[1]}});
    // The fields and texts are 6+1+6+1+3+1+6+1+4, which makes 29 columns.
    check(title.size() == 29 + 1);
    return 0;
}
