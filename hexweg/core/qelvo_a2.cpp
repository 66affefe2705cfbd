#include "qelvo_a2.h"

#include "kit/text/file_io.h"
#include "random.h"

#include <string_view>
#include <utility>

namespace hexweg {

std::array<TCell*, CellCount> RingOrder(TCell* Centre)
{
    std::array<TCell*, CellCount> cells{};
    TCell* cur = Centre;
    WalkRingOrder([&](int i) { cells[static_cast<std::size_t>(i)] = cur; },
                  [&](uint8_t d) { cur = cur->Neighbour[d]; });
    return cells;
}

namespace {

// Releases every cell reachable from start without relying on the board
// being complete; only for a build interrupted by a failed allocation. Uses
// no heap so it cannot fail itself.
void ReleasePartialBoard(TCell* start)
{
    std::array<TCell*, CellCount> seen{};
    std::size_t count = 0;
    seen[count++] = start;
    for (std::size_t i = 0; i < count; ++i) {
        for (TCell* n : seen[i]->Neighbour) {
            if (n == nullptr) continue;
            bool known = false;
            for (std::size_t j = 0; j < count && !known; ++j) known = seen[j] == n;
            if (!known && count < seen.size()) seen[count++] = n;
        }
    }
    for (std::size_t i = 0; i < count; ++i) delete seen[i];
}

}  // namespace

TSpielbrett::TSpielbrett(TSearchEvent Event) : Centre(NewCell()), OnSearchEvent(std::move(Event))
{
    try {
        BuildRings(Centre, RingCount);
    } catch (...) {
        ReleasePartialBoard(Centre);
        throw;
    }
}

TSpielbrett::~TSpielbrett()
{
    // FreeCell removes the back-links of each freed cell, so walking
    // clockwise and turning right where the way is gone runs once round
    // ring 4, drops into ring 3 where it ends, and so spirals to the centre.
    TCell* cur = Centre;
    while (cur->Neighbour[W] != nullptr) cur = cur->Neighbour[W];
    uint8_t d = NO;
    while (cur != Centre) {
        while (cur->Neighbour[d] == nullptr) d = TurnRight[d];
        TCell* next = cur->Neighbour[d];
        FreeCell(cur);
        cur = next;
    }
    FreeCell(Centre);
}

TCell* TSpielbrett::NewCell()
{
    return new TCell{};
}

void TSpielbrett::Link(TCell* a, TCell* b, uint8_t d)
{
    a->Neighbour[d] = b;
    b->Neighbour[Opposite[d]] = a;
}

void TSpielbrett::FreeCell(TCell* Cell)
{
    for (uint8_t d = NO; d <= NW; ++d) {
        if (TCell* n = Cell->Neighbour[d]) n->Neighbour[Opposite[d]] = nullptr;
    }
    if (OnFreeCell) OnFreeCell(Cell);
    delete Cell;
}

void TSpielbrett::BuildRings(TCell* Start, uint16_t Count)
{
    TCell* cur = Start;
    for (uint16_t k = 1; k <= Count; ++k) {
        // inner walks the previous ring one side behind cur, so each new cell
        // can be linked to the two inner cells it touches.
        TCell* inner = cur;
        cur = NewCell();
        Link(inner, cur, W);
        for (uint8_t d = NO; d <= NW; ++d) {
            for (uint16_t j = 1; j < k; ++j) {
                TCell* t = NewCell();
                Link(cur, t, d);
                Link(inner, t, TurnLeft[d]);
                Link(t, inner->Neighbour[d], TurnRight[d]);
                cur = t;
                inner = inner->Neighbour[d];
            }
            // On the last side the corner already exists: it is the first
            // cell of the ring, where the walk closes.
            if (TCell* first = inner->Neighbour[TurnLeft[d]]) {
                Link(cur, first, d);
                cur = first;
            } else {
                TCell* t = NewCell();
                Link(cur, t, d);
                Link(inner, t, TurnLeft[d]);
                cur = t;
            }
        }
    }
}

void TSpielbrett::Traverse(TNumberBuffer& Buffer, TraverseMode Mode)
{
    std::size_t i = 0;
    for (TCell* cell : RingOrder(Centre)) {
        switch (Mode) {
        case ClearMarks:
            cell->Tried = 0;
            break;
        case BufferToCells:
            cell->Tried = 0;
            cell->Number = Buffer[i];
            break;
        case CellsToBuffer:
            Buffer[i] = cell->Number;
            break;
        }
        ++i;
    }
}

void TSpielbrett::ClearTried()
{
    Traverse(NumberBuffer, ClearMarks);
}

void TSpielbrett::Report(int32_t Value, uint8_t Direction) const
{
    if (OnSearchEvent) OnSearchEvent(Value, Direction);
}

void TSpielbrett::Search()
{
    ClearTried();
    Attempts = 0;
    for (uint8_t d = NO; d <= NW; ++d) {
        if (TryJump(d, Centre)) {
            Report(PathFound, 0);
            return;
        }
    }
    Report(NoPath, 0);
}

bool TSpielbrett::TryJump(uint8_t d, TCell* Cell)
{
    // Marks stay for the whole search, even when it backs up: every cell and
    // direction is tried at most once, which bounds the search and keeps a
    // jump from appearing twice in a route.
    if ((Cell->Tried & DirBit[d]) != 0) return false;
    Cell->Tried |= DirBit[d];
    ++Attempts;

    TCell* landing = Cell;
    for (int step = 0; step < Cell->Number; ++step) {
        landing = landing->Neighbour[d];
        if (landing == nullptr) return false;
    }

    // The route is reported as the recursion unwinds: last jump first.
    if (landing == Centre) {
        Report(StartReached, 0);
        Report(Cell->Number, d);
        return true;
    }
    if (TryJump(TurnLeft[d], landing) || TryJump(d, landing) || TryJump(TurnRight[d], landing)) {
        Report(Cell->Number, d);
        return true;
    }
    return false;
}

bool TSpielbrett::LoadBoard(const std::filesystem::path& Name)
{
    const kit::ReadResult file = kit::read_file(Name, BufferSize);
    if (!file.ok()) return false;
    const bool complete = file.bytes.size() == BufferSize;
    if (complete) {
        for (std::size_t i = 0; i < NumberBuffer.size(); ++i)
            NumberBuffer[i] = static_cast<uint8_t>(file.bytes[i]);
    }
    Traverse(NumberBuffer, BufferToCells);
    return complete;
}

bool TSpielbrett::SaveBoard(const std::filesystem::path& Name)
{
    Traverse(NumberBuffer, CellsToBuffer);
    const std::string_view bytes(reinterpret_cast<const char*>(NumberBuffer.data()), NumberBuffer.size());
    return kit::write_file_replacing(Name, bytes) == 0;
}

void TSpielbrett::RandomFill(TRandom& Random)
{
    for (uint8_t& byte : NumberBuffer) byte = static_cast<uint8_t>(Random.Below(5) + 1);
    Traverse(NumberBuffer, BufferToCells);
}

}  // namespace hexweg
