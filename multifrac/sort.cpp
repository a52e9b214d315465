#include "sort.hpp"

namespace multifrac {

void SORT(CompArray& X, CompArray& Y, const std::int32_t& N) {
    for (std::int32_t I = 1; I < N; ++I) {
        for (std::int32_t J = I + 1; J <= N; ++J) {
            // Only "greater or equal" keeps the pair: a K value that is not a
            // number is exchanged with whatever it meets.
            if (X(I) >= X(J)) continue;
            const rio::Real XT = X(I);
            X(I) = X(J);
            X(J) = XT;
            const rio::Real YT = Y(I);
            Y(I) = Y(J);
            Y(J) = YT;
        }
    }
}

} // namespace multifrac
