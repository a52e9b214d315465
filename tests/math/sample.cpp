// The programs' side of the sample test (check_sample.py): applies ALOG, EXP
// or POWER to each record of a file of arguments and writes the results, so
// that the build machine can compare them with MPFR whatever processor (or
// emulator) ran this.
//
//   crmath_sample ARGUMENTS RESULTS
//
// A record of ARGUMENTS is three 32-bit little-endian words: the function
// (0 ALOG, 1 EXP, 2 POWER) and the bits of x and y; RESULTS gets the bits
// of each result, one word a record.  Both files are binary.
#include "math/mathlib.hpp"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t word(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

float apply(std::uint32_t function, float x, float y) {
    switch (function) {
    case 0:
        return rio::ALOG(x);
    case 1:
        return rio::EXP(x);
    default:
        return rio::POWER(x, y);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crmath_sample ARGUMENTS RESULTS\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> records{std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
    if (!in.is_open() || records.size() % 12 != 0) {
        std::fprintf(stderr, "crmath_sample: cannot read whole records from %s\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> results;
    results.reserve(records.size() / 3);
    for (std::size_t i = 0; i < records.size(); i += 12) {
        const float x = std::bit_cast<float>(word(&records[i + 4]));
        const float y = std::bit_cast<float>(word(&records[i + 8]));
        const auto r = std::bit_cast<std::uint32_t>(apply(word(&records[i]), x, y));
        for (int shift = 0; shift < 32; shift += 8)
            results.push_back(static_cast<unsigned char>(r >> shift));
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(results.data()),
              static_cast<std::streamsize>(results.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "crmath_sample: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
