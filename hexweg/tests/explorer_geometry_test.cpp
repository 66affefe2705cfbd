/*
 * Tests the pixel geometry of the board picture: the six step vectors between neighbouring cell
 * centres, each cell's point in ring order for a picture size, and the disc, digit, ring and
 * jump-circle boxes derived from a point. It also tests TJumpPoints, which collects the landing
 * points of a found route from search events and answers a selected result line with the rings to
 * draw. PointsOfSearch runs a real TSpielbrett search and feeds its events into TJumpPoints.
 */
#include "board_helpers.h"
#include "explorer_geometry.h"
#include "qelvo_a2.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace hexweg {
namespace {

TEST(HexwegExplorerGeometry, StepsAreRoundedThirtySixPixelVectors)
{
    // A step is 36 pixels: sideways steps are 36 wide, diagonal ones 36·cos 60° = 18 across and
    // 36·sin 60° ≈ 31.18, rounded to 31, up or down.
    const std::array<TPoint, 6> expected{{{18, -31}, {36, 0}, {18, 31}, {-18, 31}, {-36, 0}, {-18, -31}}};
    EXPECT_EQ(Step(), expected);
}

TEST(HexwegExplorerGeometry, DiscsOfTheInitialPicture)
{
    const auto points = CellPoints(352, 293);
    // The centre is half the picture size rounded down: 352 / 2 = 176, 293 / 2 = 146.
    EXPECT_EQ(CentrePoint(352, 293), (TPoint{176, 146}));
    // The disc box starts 16 pixels up and left of the point, the digit box 8.
    EXPECT_EQ(DiscTopLeft(points[0]), (TPoint{160, 130}));
    EXPECT_EQ(DigitTopLeft(points[0]), (TPoint{168, 138}));
    // Four steps W give x = 176 − 4·36 = 32, and the disc box starts at 32 − 16 = 16.
    EXPECT_EQ(DiscTopLeft(points[37]), (TPoint{16, 130})) << "first cell of ring 4";
    // Four steps NO give 176 + 4·18 = 248 and 146 − 4·31 = 22, and the box starts 16 less on each.
    EXPECT_EQ(DiscTopLeft(points[45]), (TPoint{232, 6})) << "ring 4 corner four steps NO";

    int minX = 1000, maxX = 0, minY = 1000, maxY = 0;
    std::set<std::pair<int, int>> distinct;
    for (const TPoint p : points) {
        distinct.insert({p.x, p.y});
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(distinct.size(), 61u);
    // The extreme points lie four steps out: 4·36 = 144 horizontally and 4·31 = 124 vertically.
    EXPECT_EQ(std::vector<int>({minX, maxX, minY, maxY}), std::vector<int>({176 - 144, 176 + 144, 146 - 124, 146 + 124}));
}

TEST(HexwegExplorerGeometry, CellPointsFollowTheBoardsLinks)
{
    // Each cell's point is its neighbour's point plus the step between them,
    // so the drawing and the board agree on the ring order.
    TSpielbrett board(nullptr);
    const auto cells = RingOrder(board.Centre);
    const auto points = CellPoints(200, 180);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (uint8_t d = NO; d <= NW; ++d) {
            const TCell* n = cells[i]->Neighbour[d];
            if (n == nullptr) continue;
            // j is the ring index of the neighbour, which indexes points just as i does.
            const auto j = static_cast<std::size_t>(std::find(cells.begin(), cells.end(), n) - cells.begin());
            EXPECT_EQ(points[j], (TPoint{points[i].x + Step()[d].x, points[i].y + Step()[d].y}));
        }
    }
}

TEST(HexwegExplorerGeometry, Boxes)
{
    // JumpStart goes back two SO steps from the landing point: 176 − 2·18 = 140, 146 − 2·31 = 84.
    EXPECT_EQ(JumpStart({176, 146}, 2, SO), (TPoint{140, 84}));
    // The jump circle box spans 5 pixels around the point; the ring box reaches 18 up-left and 19
    // down-right.
    EXPECT_EQ(JumpCircleBox({10, 20}), (TBox{5, 15, 15, 25}));
    EXPECT_EQ(RingBox({100, 50}), (TBox{82, 32, 119, 69}));
}

// Feeds the search events into the jump points as the explorer gets them.
TJumpPoints PointsOfSearch(uint8_t number)
{
    TJumpPoints points(CentrePoint(352, 293));
    TSpielbrett board([&](int32_t value, uint8_t d) {
        // StartReached and NoPath are fed as a zero-length jump; PathFound and other negative
        // values add nothing.
        if (value == StartReached || value == NoPath) points.AddJumpPoint(0, 0);
        else if (value >= 0) points.AddJumpPoint(value, d);
    });
    testing::FillAll(board, number);
    board.Search();
    return points;
}

TEST(HexwegJumpPoints, RouteOfAllOnesRunsFromCentreToCentre)
{
    // Each point is one step from the one before, e.g. point 1 is (176 + 18, 146 − 31) = (194,
    // 115).
    const TJumpPoints points = PointsOfSearch(1);
    // Route NO, NW, W, SW, SO, O: point j is where jump j lands.
    const std::vector<TPoint> expected{{176, 146}, {194, 115}, {176, 84}, {140, 84},
                                       {122, 115}, {140, 146}, {176, 146}};
    EXPECT_EQ(points.Points(), expected);
    EXPECT_EQ(PointsOfSearch(3).Points(), (std::vector<TPoint>{{176, 146}})) << "no route: the centre alone";
}

TEST(HexwegJumpPoints, MarkingErasesThePreviousLineThenRingsTheNewOne)
{
    using enum TRingPen;
    TJumpPoints points = PointsOfSearch(1);
    const TPoint centre{176, 146};
    struct Case {
        int32_t line;
        std::vector<TRing> rings;
    };
    const std::vector<Case> clicks{
        {0, {{centre, Silver}, {centre, Red}}},                                  // "Weg gefunden:"
        {1, {{centre, Silver}, {{194, 115}, Red}, {centre, Gray}}},              // first jump
        {3, {{{194, 115}, Silver}, {centre, Silver}, {{140, 84}, Red}, {{176, 84}, Gray}}},
        {7, {{{140, 84}, Silver}, {{176, 84}, Silver}, {centre, Red}}},          // "Ausgangspunkt erreicht !"
        {6, {{centre, Silver}, {centre, Red}, {{140, 146}, Gray}}},              // last jump
    };
    for (const Case& c : clicks) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(points.MarkJump(c.line), c.rings);
        EXPECT_EQ(points.Selected(), c.line);
    }

    points.ClearJumpPoints();
    EXPECT_TRUE(points.Points().empty());
    EXPECT_EQ(points.Selected(), 0);
    EXPECT_TRUE(points.MarkJump(0).empty()) << "no points, nothing to ring";
}

}  // namespace
}  // namespace hexweg
