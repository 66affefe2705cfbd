/*
 * Tests TSpielbrett::Search, which looks for a route of jumps from the centre back to it, each
 * jump as long as the number on its start cell. Uniform boards give known routes or none, and
 * jumps that leave the board fail without output. Every route found on 300 random boards is
 * replayed against the route rules. ResultList receives the board's events through its handler and
 * exposes them as (value, direction) pairs and as text lines; Route builds the expected lines of a
 * found route.
 */
#include "board_helpers.h"
#include "qelvo_a2.h"
#include "random.h"

#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hexweg {
namespace {

using testing::FillAll;
using testing::ResultList;
using Lines = std::vector<std::string>;

// unit holds the length and noun with a trailing space, e.g. "1 Feld ", giving lines like "Sprung:
// 1 Feld nach NO".
Lines Route(const std::string& unit, std::initializer_list<const char*> directions)
{
    Lines lines{"Weg gefunden:"};
    for (const char* d : directions) lines.push_back("Sprung: " + unit + "nach " + d);
    lines.push_back("Ausgangspunkt erreicht !");
    return lines;
}

const Lines NoRoute{"Es konnte kein Weg gefunden werden !"};

struct UniformCase {
    uint8_t number;
    Lines expected;
};

// Names the parameter in failure messages instead of printing its raw bytes.
void PrintTo(const UniformCase& c, std::ostream* os) { *os << "all cells " << int{c.number}; }

class HexwegUniformBoard : public ::testing::TestWithParam<UniformCase> {};

TEST_P(HexwegUniformBoard, ListsTheFirstRouteInTrialOrder)
{
    ResultList result;
    TSpielbrett board(result.Handler());
    FillAll(board, GetParam().number);
    board.Search();
    EXPECT_EQ(result.lines, GetParam().expected);

    // The marks of one search do not leak into the next.
    result.Clear();
    // Runs again on the same board while the first search's marks are still set.
    board.Search();
    EXPECT_EQ(result.lines, GetParam().expected);
}

// On the all-0 board one jump of length 0 lands on the centre at once; boards of 1 and 2 give a
// six-jump route around it.
INSTANTIATE_TEST_SUITE_P(
    Search, HexwegUniformBoard,
    ::testing::Values(UniformCase{0, Route("0 Feld ", {"NO"})},
                      UniformCase{1, Route("1 Feld ", {"NO", "NW", "W", "SW", "SO", "O"})},
                      UniformCase{2, Route("2 Felder ", {"NO", "NW", "W", "SW", "SO", "O"})},
                      UniformCase{3, NoRoute}, UniformCase{4, NoRoute}, UniformCase{5, NoRoute}),
    [](const auto& info) { return "AllCells" + std::to_string(info.param.number); });

// The handler gets StartReached first, then the jumps from last to first, then PathFound.
TEST(HexwegSearch, ReportsStartReachedThenJumpsLastToFirstThenPathFound)
{
    ResultList result;
    TSpielbrett board(result.Handler());
    FillAll(board, 1);
    board.Search();
    const std::vector<std::pair<int32_t, uint8_t>> expected{
        {StartReached, 0}, {1, O}, {1, SO}, {1, SW}, {1, W}, {1, NW}, {1, NO}, {PathFound, 0}};
    EXPECT_EQ(result.events, expected);
}

struct OffBoardCase {
    const char* name;
    std::function<void(TSpielbrett&)> setup;
    Lines expected;
};

void PrintTo(const OffBoardCase& c, std::ostream* os) { *os << c.name; }

class HexwegOffBoard : public ::testing::TestWithParam<OffBoardCase> {};

TEST_P(HexwegOffBoard, JumpsLeavingTheBoardFailSilently)
{
    ResultList result;
    TSpielbrett board(result.Handler());
    GetParam().setup(board);
    board.Search();
    EXPECT_EQ(result.lines, GetParam().expected);
}

// A centre of 5 or 12 sends every first jump past ring 4, so no route exists.
INSTANTIATE_TEST_SUITE_P(
    Search, HexwegOffBoard,
    ::testing::Values(
        OffBoardCase{"CentreFive",
                     [](TSpielbrett& b) {
                         FillAll(b, 1);
                         b.Centre->Number = 5;
                     },
                     NoRoute},
        OffBoardCase{"CentreTwelve",
                     [](TSpielbrett& b) {
                         FillAll(b, 0);
                         b.Centre->Number = 12;
                     },
                     NoRoute},
        // All 2, but the cell two steps NO of the centre carries 3: every jump
        // from it leaves the board, so the route starts O instead.
        OffBoardCase{"FirstDirectionBlocked",
                     [](TSpielbrett& b) {
                         FillAll(b, 2);
                         b.Centre->Neighbour[NO]->Neighbour[NO]->Number = 3;
                     },
                     Route("2 Felder ", {"O", "NO", "NW", "W", "SW", "SO"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Each of the six jumps from the centre counts as one attempt, and none of them is reported as a
// jump event.
TEST(HexwegSearch, JumpsOffTheBoardFromTheCentreCostOneAttemptEach)
{
    ResultList result;
    TSpielbrett board(result.Handler());
    FillAll(board, 1);
    board.Centre->Number = 5;
    board.Search();
    EXPECT_EQ(board.JumpAttempts(), 6u);
    EXPECT_EQ(result.events, (std::vector<std::pair<int32_t, uint8_t>>{{NoPath, 0}}));
}

// Replays a reported route on the board and checks every rule a route obeys.
void ExpectValidRoute(const TSpielbrett& board, const std::vector<std::pair<int32_t, uint8_t>>& events)
{
    ASSERT_GE(events.size(), 3u);
    ASSERT_EQ(events.front(), std::make_pair(StartReached, uint8_t{0}));
    ASSERT_EQ(events.back(), std::make_pair(PathFound, uint8_t{0}));
    // The jumps lie between the first and last events in reverse, so the reverse iterators restore
    // route order.
    std::vector<std::pair<int32_t, uint8_t>> jumps(events.rbegin() + 1, events.rend() - 1);

    TCell* cell = board.Centre;
    std::set<std::pair<const TCell*, uint8_t>> used;
    for (std::size_t j = 0; j < jumps.size(); ++j) {
        const auto [length, d] = jumps[j];
        ASSERT_LT(d, 6);
        // Each jump is as long as the number on its start cell and its direction bit is set in
        // that cell's Tried.
        EXPECT_EQ(length, cell->Number);
        EXPECT_NE(cell->Tried & DirBit[d], 0);
        EXPECT_TRUE(used.insert({cell, d}).second) << "jump used twice";
        if (j > 0) {
            const uint8_t prev = jumps[j - 1].second;
            // Consecutive jumps differ by at most one turn.
            EXPECT_TRUE(d == prev || d == TurnLeft[prev] || d == TurnRight[prev]) << "turn of more than 60 degrees";
        }
        for (int s = 0; s < length; ++s) {
            cell = cell->Neighbour[d];
            ASSERT_NE(cell, nullptr) << "route leaves the board";
        }
        // Only the last jump ends on the centre.
        EXPECT_EQ(cell == board.Centre, j + 1 == jumps.size());
    }
}

TEST(HexwegSearch, RandomBoardsStayWithinOneAttemptPerCellAndDirection)
{
    // A fixed seed gives the same 300 boards on every run.
    TRandom random(12345);
    ResultList result;
    TSpielbrett board(result.Handler());
    int routes = 0;
    for (int round = 0; round < 300; ++round) {
        board.RandomFill(random);
        result.Clear();
        board.Search();

        // 61 cells times 6 directions is 366, so no cell and direction is tried twice.
        EXPECT_LE(board.JumpAttempts(), 366u);
        std::size_t marks = 0;
        for (const TCell* cell : RingOrder(board.Centre)) marks += std::bitset<8>(cell->Tried).count();
        // Each attempt sets one Tried bit, so the bit count must equal the attempts.
        EXPECT_EQ(marks, board.JumpAttempts()) << "a mark was removed while backing up";

        if (result.events.back().first == PathFound) {
            ++routes;
            ExpectValidRoute(board, result.events);
        } else {
            EXPECT_EQ(result.lines, NoRoute);
        }
    }
    // Both outcomes must occur among the 300 boards.
    EXPECT_GT(routes, 0);
    EXPECT_LT(routes, 300);
}

}  // namespace
}  // namespace hexweg
