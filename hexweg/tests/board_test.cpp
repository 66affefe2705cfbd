/*
 * Tests the hexagonal board of 61 linked cells. Positions rebuilds each cell's hex position by
 * following Neighbour links from the centre, and the tests use it to check the direction tables,
 * that links are mutual and present exactly inside radius 4, and the ring order RingOrder yields.
 * They also check how Traverse moves numbers between a TNumberBuffer and the cells, how Tried
 * marks are cleared, and the order in which destruction frees the cells. Positions also fails the
 * test when two link paths place one cell at different positions.
 */
#include "board_helpers.h"
#include "qelvo_a2.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace hexweg {
namespace {

using testing::Add;
using testing::Distance;
using testing::Hex;

// Follows one Neighbour link per listed direction without checking for nullptr, so every step must
// stay on the board; four steps in one direction from the centre reach a corner of ring 4.
TCell* Walk(TCell* cell, std::initializer_list<uint8_t> directions)
{
    for (uint8_t d : directions) cell = cell->Neighbour[d];
    return cell;
}

// The hex position of every cell, found by following the links from the
// centre; fails the test if two paths disagree about a cell's position.
std::map<const TCell*, Hex> Positions(TCell* centre)
{
    // The centre sits at the origin, and every other cell's position is its neighbour's position
    // shifted one step in the link's direction.
    std::map<const TCell*, Hex> pos{{centre, Hex{}}};
    // Depth-first worklist: a cell is pushed only when first inserted, so each of the 61 cells is
    // expanded once and the loop ends.
    std::vector<TCell*> todo{centre};
    while (!todo.empty()) {
        TCell* cell = todo.back();
        todo.pop_back();
        for (uint8_t d = NO; d <= NW; ++d) {
            TCell* n = cell->Neighbour[d];
            if (n == nullptr) continue;
            // pos[cell] always exists here, because a cell is pushed only after its entry is
            // inserted.
            const Hex expected = Add(pos[cell], d);
            // emplace keeps an existing entry, so for a cell already placed it returns the old
            // position, which must match the one this path gives.
            auto [it, inserted] = pos.emplace(n, expected);
            EXPECT_EQ(it->second, expected) << "inconsistent links";
            if (inserted) todo.push_back(n);
        }
    }
    return pos;
}

TEST(HexwegDirectionTables, FollowTheirDefinitions)
{
    // Directions are numbered 0 to 5 in DirName order; the opposite lies three on, and a left turn
    // is one back modulo 6, e.g. TurnLeft[0] is 5 (NW). DirBit gives each direction one bit for
    // Tried masks.
    for (uint8_t d = 0; d < 6; ++d) {
        EXPECT_EQ(Opposite[d], (d + 3) % 6);
        EXPECT_EQ(TurnLeft[d], (d + 5) % 6);
        EXPECT_EQ(TurnRight[d], (d + 1) % 6);
        EXPECT_EQ(DirBit[d], 1 << d);
    }
    EXPECT_EQ(DirName, (std::array<std::string_view, 6>{"NO", "O", "SO", "SW", "W", "NW"}));
}

TEST(HexwegBoard, NewBoardHoldsTheFullHexagonWithZeroNumbers)
{
    TSpielbrett board(nullptr);
    const auto pos = Positions(board.Centre);
    // A hexagon of radius 4 holds 1 + 6 + 12 + 18 + 24 = 61 cells.
    ASSERT_EQ(pos.size(), 61u);

    std::set<std::pair<int, int>> seen;
    for (const auto& [cell, hex] : pos) {
        EXPECT_LE(Distance(hex), 4);
        seen.insert({hex.q, hex.r});
        EXPECT_EQ(cell->Number, 0);
        EXPECT_EQ(cell->Tried, 0);
    }
    // The map keys are distinct pointers, so only this set of positions catches two cells placed
    // at one spot.
    EXPECT_EQ(seen.size(), 61u) << "two cells share a position";
    EXPECT_EQ(board.NumberBuffer, TNumberBuffer{});
}

TEST(HexwegBoard, LinksAreSymmetricAndNeighbourCountsFollowTheRing)
{
    TSpielbrett board(nullptr);
    std::set<const TCell*> corners;
    // The cells four steps out in each direction are the six corners of ring 4.
    for (uint8_t d = NO; d <= NW; ++d) corners.insert(Walk(board.Centre, {d, d, d, d}));
    ASSERT_EQ(corners.size(), 6u);

    for (const auto& [cell, hex] : Positions(board.Centre)) {
        int count = 0;
        for (uint8_t d = NO; d <= NW; ++d) {
            const TCell* n = cell->Neighbour[d];
            // A link is missing exactly when the position it would reach lies outside radius 4.
            EXPECT_EQ(n == nullptr, Distance(Add(hex, d)) > 4) << "link present exactly where the board goes on";
            if (n == nullptr) continue;
            ++count;
            EXPECT_EQ(n->Neighbour[Opposite[d]], cell);
        }
        // Inner cells have all six neighbours; on ring 4 a corner has three and any other cell
        // four.
        const int expected = Distance(hex) < 4 ? 6 : corners.count(cell) ? 3 : 4;
        EXPECT_EQ(count, expected) << "cell at " << hex.q << "," << hex.r;
    }
}

TEST(HexwegBoard, StepIdentitiesHoldEverywhere)
{
    // NO then SO is O, O then SW is SO, ...: a step d followed by a step
    // d + 2 equals one step d + 1.
    TSpielbrett board(nullptr);
    // The lower bound shows the identity was checked on many cell pairs rather than skipped for
    // missing links.
    int checked = 0;
    for (TCell* cell : RingOrder(board.Centre)) {
        for (uint8_t d = NO; d <= NW; ++d) {
            TCell* first = cell->Neighbour[d];
            TCell* direct = cell->Neighbour[TurnRight[d]];
            if (first == nullptr || direct == nullptr) continue;
            // Two right turns give direction d + 2.
            TCell* second = first->Neighbour[TurnRight[TurnRight[d]]];
            if (second == nullptr) continue;
            EXPECT_EQ(second, direct);
            ++checked;
        }
    }
    EXPECT_GT(checked, 200);
}

TEST(HexwegRingOrder, NumbersRingsClockwiseFromTheirWestCell)
{
    TSpielbrett board(nullptr);
    const auto order = RingOrder(board.Centre);
    std::map<const TCell*, int> index;
    // Maps each cell to its ring index; a size of 61 shows no cell appears twice in the order.
    for (int i = 0; i < CellCount; ++i) index[order[static_cast<std::size_t>(i)]] = i;
    ASSERT_EQ(index.size(), 61u);
    EXPECT_EQ(order[0], board.Centre);

    std::vector<int> centreNeighbours;
    for (TCell* n : board.Centre->Neighbour) centreNeighbours.push_back(index.at(n));
    // Listed in order NO, O, SO, SW, W, NW: ring 1 starts at W (1), then NW (2), NO (3), and goes
    // on clockwise.
    EXPECT_EQ(centreNeighbours, (std::vector<int>{3, 4, 5, 6, 1, 2}));

    // Ring 2 starts two steps W at 7, goes one step NO to 8 and reaches two steps NW at 9.
    EXPECT_EQ(index.at(Walk(board.Centre, {W, W})), 7);
    EXPECT_EQ(index.at(Walk(board.Centre, {W, W, NO})), 8);
    EXPECT_EQ(index.at(Walk(board.Centre, {NW, NW})), 9);

    const auto pos = Positions(board.Centre);
    for (int r = 1; r <= 4; ++r) {
        // Ring r holds 6r cells after 1 + 3r(r-1) earlier ones; ring 2 covers indices 7 to 18,
        // ring 4 covers 37 to 60.
        const int first = 1 + 3 * r * (r - 1);
        const int last = 3 * r * (r + 1);
        TCell* west = board.Centre;
        for (int k = 0; k < r; ++k) west = west->Neighbour[W];
        EXPECT_EQ(order[static_cast<std::size_t>(first)], west) << "ring " << r;
        for (int i = first; i <= last; ++i)
            EXPECT_EQ(Distance(pos.at(order[static_cast<std::size_t>(i)])), r) << "index " << i;
        // Consecutive cells of a ring are neighbours: the walk is continuous.
        for (int i = first; i < last; ++i) {
            const auto& links = order[static_cast<std::size_t>(i)]->Neighbour;
            EXPECT_NE(std::find(links.begin(), links.end(), order[static_cast<std::size_t>(i + 1)]), links.end());
        }
    }
}

TEST(HexwegTraverse, RoundTripKeepsNumbersAndNeverTouchesByte61)
{
    TSpielbrett board(nullptr);
    TNumberBuffer in{};
    // Distinct values 200, 199, ... make a cell filled from the wrong index show up as a wrong
    // number.
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(200 - i);
    board.Traverse(in, BufferToCells);
    const auto order = RingOrder(board.Centre);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->Number, in[i]);

    TNumberBuffer out{};
    // Index 61 belongs to no cell, so CellsToBuffer must leave this preset value in place.
    out[61] = 99;
    board.Traverse(out, CellsToBuffer);
    for (std::size_t i = 0; i < 61; ++i) EXPECT_EQ(out[i], in[i]);
    EXPECT_EQ(out[61], 99);
}

TEST(HexwegTraverse, OnlyTransfersAndClearMarksTouchTried)
{
    TSpielbrett board(nullptr);
    // Sets every mark to a value neither transfer would write, so any change to it shows.
    auto setMarks = [&] {
        for (TCell* cell : RingOrder(board.Centre)) cell->Tried = 0x2A;
    };
    auto marks = [&] {
        std::set<int> values;
        for (TCell* cell : RingOrder(board.Centre)) values.insert(cell->Tried);
        return values;
    };
    TNumberBuffer buffer{};
    buffer.fill(3);

    setMarks();
    // The cells still hold their initial zeros, so buffer[0] turns from 3 to 0 while the marks
    // stay.
    board.Traverse(buffer, CellsToBuffer);
    EXPECT_EQ(marks(), std::set<int>{0x2A});
    EXPECT_EQ(buffer[0], 0);

    // Loading numbers into the cells also resets every Tried mark to zero.
    board.Traverse(buffer, BufferToCells);
    EXPECT_EQ(marks(), std::set<int>{0});

    buffer.fill(3);
    board.Traverse(buffer, BufferToCells);
    setMarks();
    // ClearTried resets the marks alone; the numbers loaded just before remain.
    board.ClearTried();
    EXPECT_EQ(marks(), std::set<int>{0});
    EXPECT_EQ(board.Centre->Number, 3) << "clearing marks leaves the numbers alone";
}

TEST(HexwegBoard, DestroySpiralsInwardAndFreesTheCentreLast)
{
    std::vector<const TCell*> freed;
    std::vector<const TCell*> expected;
    {
        TSpielbrett board(nullptr);
        const auto order = RingOrder(board.Centre);
        // Expected free order: rings 4 down to 1, each in ring order, then the centre.
        for (int r = 4; r >= 1; --r) {
            for (int i = 1 + 3 * r * (r - 1); i <= 3 * r * (r + 1); ++i)
                expected.push_back(order[static_cast<std::size_t>(i)]);
        }
        expected.push_back(board.Centre);
        // The hook is set last, so it records only the cells freed when the board goes out of
        // scope at the closing brace.
        board.OnFreeCell = [&](const TCell* cell) { freed.push_back(cell); };
    }
    EXPECT_EQ(freed.size(), 61u);
    EXPECT_EQ(freed, expected);
}

}  // namespace
}  // namespace hexweg
