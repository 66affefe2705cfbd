#pragma once
// The hex board: 61 linked cells (a centre and four rings around it), the
// ring order in which they are enumerated, the 62-byte number buffer through
// which numbers enter and leave the cells, and the search for a closed jump
// route from the centre back to the centre.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace hexweg {

class TRandom;

// Directions, clockwise from north-east. Rows run horizontally, so O and W
// are straight right and left on screen.
constexpr uint8_t NO = 0;
constexpr uint8_t O = 1;
constexpr uint8_t SO = 2;
constexpr uint8_t SW = 3;
constexpr uint8_t W = 4;
constexpr uint8_t NW = 5;

constexpr std::array<uint8_t, 6> Opposite{3, 4, 5, 0, 1, 2};
constexpr std::array<uint8_t, 6> TurnLeft{5, 0, 1, 2, 3, 4};   // 60 degrees counter-clockwise
constexpr std::array<uint8_t, 6> TurnRight{1, 2, 3, 4, 5, 0};  // 60 degrees clockwise
constexpr std::array<uint8_t, 6> DirBit{1, 2, 4, 8, 16, 32};
constexpr std::array<std::string_view, 6> DirName{"NO", "O", "SO", "SW", "W", "NW"};

constexpr int RingCount = 4;
constexpr int CellCount = 61;   // 1 + 3 * RingCount * (RingCount + 1)
constexpr int BufferSize = 62;  // one byte per cell in ring order, plus byte 61

struct TCell {
    std::array<TCell*, 6> Neighbour{};  // empty where the board ends
    uint8_t Tried = 0;                  // DirBit set of directions already attempted by the search
    uint8_t Number = 0;                 // the length of a jump leaving this cell
};

// Values of a search event besides a jump (a jump reports its length, >= 0).
constexpr int32_t PathFound = -1;
constexpr int32_t StartReached = -2;
constexpr int32_t NoPath = -3;

// Receives the reports of a search: Value is one of the constants above (with
// Direction 0) or the length of one jump of the route in Direction.
using TSearchEvent = std::function<void(int32_t Value, uint8_t Direction)>;

enum TraverseMode : uint8_t { ClearMarks = 0, BufferToCells = 1, CellsToBuffer = 2 };

using TNumberBuffer = std::array<uint8_t, BufferSize>;

// Walks the ring order: visit(i) is called for the i-th position (0 the
// centre, then each ring from its cell r steps W of the centre, clockwise),
// move(d) for every step in direction d between positions. The walk starts on
// the centre. Used for the cells and for their screen positions alike.
template <class Visit, class Move>
constexpr void WalkRingOrder(Visit&& visit, Move&& move)
{
    int index = 0;
    visit(index++);
    for (int ring = 1; ring <= RingCount; ++ring) {
        move(W);
        for (uint8_t side = NO; side <= NW; ++side) {
            for (int k = 0; k < ring; ++k) {
                visit(index++);
                move(side);
            }
        }
    }
}

// The 61 cells of the board around Centre, in ring order.
std::array<TCell*, CellCount> RingOrder(TCell* Centre);

// The board. Owns its cells; exactly one per program.
class TSpielbrett {
public:
    // Builds the centre and four rings around it. All numbers are 0.
    explicit TSpielbrett(TSearchEvent OnSearchEvent);
    // Frees the cells by a clockwise walk spiralling inwards, the centre last.
    ~TSpielbrett();

    TSpielbrett(const TSpielbrett&) = delete;
    TSpielbrett& operator=(const TSpielbrett&) = delete;

    // Applies Mode to every cell in ring order with byte i of Buffer for the
    // i-th cell; byte 61 is never read or written.
    void Traverse(TNumberBuffer& Buffer, TraverseMode Mode);
    void ClearTried();

    // Looks for a closed route from the centre and reports it through
    // OnSearchEvent: StartReached, the jumps from the last to the first,
    // then PathFound; or NoPath alone.
    void Search();

    // Reads the first 62 bytes of the file into NumberBuffer and the cells.
    // A file shorter than that is rejected (false) but the unchanged buffer
    // is still applied, which clears the Tried marks. A missing, unreadable
    // or directory path yields false and changes nothing.
    bool LoadBoard(const std::filesystem::path& Name);
    // Writes the cells' numbers and byte 61 of NumberBuffer as 62 raw bytes,
    // replacing the file whole or not at all.
    bool SaveBoard(const std::filesystem::path& Name);
    // Draws all 62 buffer bytes from 1 to 5 and applies them to the cells.
    void RandomFill(TRandom& Random);

    // Number of jump attempts (cell and direction pairs marked Tried) in the
    // last search; at most 6 * 61.
    uint32_t JumpAttempts() const { return Attempts; }

    // The start and goal of every search.
    TCell* const Centre;
    // Every number transfer between cells and files or the generator passes
    // through here; byte 61 belongs to no cell and travels from the last
    // load or fill into every later save. All 0 at creation.
    TNumberBuffer NumberBuffer{};
    // Called for every cell just before the destructor releases it.
    std::function<void(const TCell*)> OnFreeCell;

private:
    static TCell* NewCell();
    static void Link(TCell* a, TCell* b, uint8_t d);
    void FreeCell(TCell* Cell);
    void BuildRings(TCell* Start, uint16_t Count);
    bool TryJump(uint8_t d, TCell* Cell);
    void Report(int32_t Value, uint8_t Direction) const;

    const TSearchEvent OnSearchEvent;
    uint32_t Attempts = 0;
};

}  // namespace hexweg
