#pragma once
// The program's one pseudo-random generator. It starts from state 0 and is
// never seeded from the clock, so every run produces the same sequence of
// random boards.

#include <cstdint>

namespace hexweg {

class TRandom {
public:
    // Seed 0 is the state at program start; other seeds are for tests.
    explicit TRandom(uint32_t Seed = 0) : State(Seed) {}

    // A number from 0 to n - 1 (0 when n is 0). Advances the state by the
    // linear congruence state * 134775813 + 1 (mod 2^32) and scales the new
    // state into [0, n) by taking the upper half of the 64-bit product.
    uint32_t Below(uint32_t n)
    {
        State = State * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(State) * n) >> 32);
    }

    uint32_t CurrentState() const { return State; }

private:
    uint32_t State;
};

}  // namespace hexweg
