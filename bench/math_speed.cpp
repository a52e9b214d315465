// Time per call of ALOG, EXP and POWER beside the C library's logf, expf and
// powf, on arguments of the calculators' range.  Not a test: a measure.
//
//   cmake --build build/default --target math_speed && build/default/bench/math_speed
//
// Each function runs over 65,536 arguments many times; the best of seven
// rounds, divided by the calls, is the time per call.  The calls do not
// depend on one another, so the processor may overlap them: this is the
// throughput of a loop of calls, not the latency of one.
#include "math/mathlib.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t COUNT = 1 << 16;
constexpr int REPEATS = 40;

// A fixed sequence of numbers in [0, 1) (a 64-bit linear congruential
// generator's top bits).
struct Sequence {
    std::uint64_t state = 0x2545F4914F6CDD1Du;
    double next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state >> 11) * 0x1p-53;
    }
};

template <class F>
double nanoseconds_per_call(const std::vector<float>& x, const std::vector<float>& y, F f) {
    double best = 1e30;
    volatile float sink = 0.0f;
    for (int round = 0; round < 7; ++round) {
        float sum = 0.0f;
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < REPEATS; ++r)
            for (std::size_t i = 0; i < COUNT; ++i) sum += f(x[i], y[i]);
        const std::chrono::duration<double, std::nano> time =
            std::chrono::steady_clock::now() - start;
        sink = sum;
        best = std::min(best, time.count() / (static_cast<double>(COUNT) * REPEATS));
    }
    (void)sink;
    return best;
}

} // namespace

int main() {
    Sequence s;
    std::vector<float> log_x(COUNT), exp_x(COUNT), pow_x(COUNT), pow_y(COUNT), none(COUNT);
    for (std::size_t i = 0; i < COUNT; ++i) {
        log_x[i] = static_cast<float>(std::pow(10.0, -3.0 + 7.0 * s.next()));
        exp_x[i] = static_cast<float>(-20.0 + 40.0 * s.next());
        pow_x[i] = static_cast<float>(std::pow(10.0, -2.0 + 6.0 * s.next()));
        pow_y[i] = static_cast<float>(-5.0 + 10.0 * s.next());
    }
    std::printf("%-8s %12s %12s\n", "", "ours (ns)", "C library (ns)");
    std::printf("%-8s %12.1f %12.1f\n", "log",
                nanoseconds_per_call(
                    log_x, none, [](float x, float) { return static_cast<float>(rio::ALOG(x)); }),
                nanoseconds_per_call(log_x, none, [](float x, float) { return std::log(x); }));
    std::printf("%-8s %12.1f %12.1f\n", "exp",
                nanoseconds_per_call(
                    exp_x, none, [](float x, float) { return static_cast<float>(rio::EXP(x)); }),
                nanoseconds_per_call(exp_x, none, [](float x, float) { return std::exp(x); }));
    std::printf(
        "%-8s %12.1f %12.1f\n", "pow",
        nanoseconds_per_call(pow_x, pow_y,
                             [](float x, float y) { return static_cast<float>(rio::POWER(x, y)); }),
        nanoseconds_per_call(pow_x, pow_y, [](float x, float y) { return std::pow(x, y); }));
}
