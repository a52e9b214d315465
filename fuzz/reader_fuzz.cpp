// Any bytes as a data file, read by any sequence of read statements: the
// free-form read of integers and reals and the text-field read.
#include "rio/format.hpp"
#include "rio/reader.hpp"
#include "rio/text.hpp"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr rio::Format FA{"(A)"};
constexpr rio::Format FA6{"(A6)"};

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    struct Statement {
        int kind;       // 0: (A) into 5 characters, 1: (A6) into 10, 2: free-form
        int items;      // free-form: number of items
        unsigned reals; // free-form: bit i set when item i is a real
    };
    Statement plan[8];
    const int statements = in.ConsumeIntegralInRange(1, 8);
    for (int s = 0; s < statements; ++s) {
        plan[s].kind = in.ConsumeIntegralInRange(0, 2);
        plan[s].items = in.ConsumeIntegralInRange(0, 6);
        plan[s].reals = in.ConsumeIntegral<std::uint8_t>();
    }
    rio::LineSource lines(in.ConsumeRemainingBytesAsString());

    for (int s = 0; s < statements; ++s) {
        const bool ended = lines.ended();
        const Statement& st = plan[s];
        int status;
        if (st.kind == 0) {
            rio::Text<5> t;
            status = rio::read_text(lines, FA, t.c, t.size());
        } else if (st.kind == 1) {
            rio::Text<10> t;
            status = rio::read_text(lines, FA6, t.c, t.size());
            // The last four characters of a six-character field in ten stay blank.
            if (status == 0) check(t.view().substr(6) == "    ");
        } else {
            rio::ListRead rd(lines);
            std::int32_t ints[6] = {};
            float reals[6] = {};
            for (int i = 0; i < st.items; ++i) {
                if (st.reals >> i & 1u) {
                    rd(reals[i]);
                } else {
                    rd(ints[i]);
                }
            }
            status = rd.end();
        }
        check(status == 0 || status == 1);
        // Once the file has ended, every later read fails.
        if (ended) check(status == 1);
    }
    return 0;
}
