#include "format.hpp"

#include <cstdlib>

namespace rio {

// Only ever reached while a format text is parsed during compilation, where
// the call itself is the error; kept defined for completeness.
void Format::bad_format(const char*) {
    std::abort();
}

} // namespace rio
