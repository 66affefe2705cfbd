#pragma once
// Small helpers shared by the board tests.

#include "qelvo_a2.h"
#include "result_lines.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hexweg::testing {

// Puts Number on every cell through the number buffer, as a load would.
inline void FillAll(TSpielbrett& board, uint8_t number)
{
    board.NumberBuffer.fill(number);
    board.Traverse(board.NumberBuffer, BufferToCells);
}

// Collects the search events as the result list shows them: every new line
// goes to the top.
struct ResultList {
    std::vector<std::pair<int32_t, uint8_t>> events;
    std::vector<std::string> lines;

    TSearchEvent Handler()
    {
        return [this](int32_t value, uint8_t direction) {
            events.emplace_back(value, direction);
            lines.insert(lines.begin(), SearchEventLine(value, direction));
        };
    }
    void Clear()
    {
        events.clear();
        lines.clear();
    }
};

// Axial coordinates of a hex position: O is (+1, 0), SO is (0, +1).
struct Hex {
    int q = 0;
    int r = 0;
    friend bool operator==(const Hex&, const Hex&) = default;
};

constexpr Hex DirVector[6] = {{1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}};

inline Hex Add(Hex a, uint8_t d) { return {a.q + DirVector[d].q, a.r + DirVector[d].r}; }

inline int Distance(Hex a)
{
    const int s = -a.q - a.r;
    return std::max({a.q < 0 ? -a.q : a.q, a.r < 0 ? -a.r : a.r, s < 0 ? -s : s});
}

}  // namespace hexweg::testing
