#include "rio/run.hpp"

#include "rio/units.hpp"
#include "system/system.hpp"

#include <new>
#include <string>

namespace rio {

namespace {

struct Run {
    std::string program = "program";
    void (*exit_handler)(int) = nullptr;
};

Run& run() {
    static Run state;
    return state;
}

// The line on standard error that says the console output was lost, in
// pieces, so that no memory is needed to write it.
void tell_console_failure(sys::Error err) {
    char buffer[sys::kReasonSize];
    for (const std::string_view piece :
         {std::string_view(run().program), std::string_view(": cannot write to the console: "),
          sys::reason(err, buffer), std::string_view("\n")})
        units::error_text(piece);
}

// The new-handler of a run: an allocation that fails ends the run.
[[noreturn]] void out_of_memory() {
    fatal_error("out of memory");
}

// Every end of a run comes here, with every unit already closed.  The run's
// new-handler ends with it: a harness that goes on after the run (a fuzzer)
// gets its allocation failures back.
[[noreturn]] void end_run(int code) {
    std::set_new_handler(nullptr);
    if (run().exit_handler != nullptr) run().exit_handler(code);
    sys::end_process(code);
}

} // namespace

void begin_run(std::string_view program) {
    units::close_all_quietly();
    units::reset_console();
    run().program = std::string(program);
    std::set_new_handler(out_of_memory);
    sys::start_console();
}

void set_exit_handler(void (*handler)(int code)) {
    run().exit_handler = handler;
}

void STOP() {
    units::close_all();
    if (const int err = units::console_flush(); err != 0) {
        tell_console_failure(err);
        end_run(sys::error_exit_code());
    }
    end_run(0);
}

void fatal_error(std::string_view what) {
    const std::string_view text[] = {"*** run-time error in ", run().program, " ***\n", what, "\n"};
    if (units::console_line_open()) units::console_text("\n");
    for (const std::string_view piece : text) units::console_text(piece);
    const int err = units::console_flush();
    units::close_all_quietly();
    if (err != 0) {
        tell_console_failure(err);
        for (const std::string_view piece : text) units::error_text(piece);
    }
    end_run(sys::error_exit_code());
}

void report_cause(std::string_view file, std::string_view reason) {
    units::error_text(run().program + ": " + std::string(file) + ": " + std::string(reason) + "\n");
}

void BOUNDREPORT(std::string_view source, int line, std::string_view array, int dimension,
                 int lower, int upper, std::int64_t subscript) {
    fatal_error("subscript " + std::to_string(subscript) + " of dimension " +
                std::to_string(dimension) + " of array " + std::string(array) +
                " is outside its bounds " + std::to_string(lower) + " to " + std::to_string(upper) +
                "\nin " + run().program + ", " + std::string(source) + " line " +
                std::to_string(line));
}

} // namespace rio
