/*
 * Checks the explorer window's picture pixel by pixel: discs, digits and the red centre, the rings
 * drawn when a result line is selected, and route lines that appear only while Wegzeichnen1 is
 * checked. It also checks that the FeldExplorer1 item shows and hides the explorer. Expected
 * positions come from CellPoints, CentrePoint and Step, and colours are compared exactly with the
 * constants below.
 */
#include "window_fixture.h"

namespace hexweg::ui_testing {
namespace {

using hexwegExplorer = HexwegWindow;

const QColor Red(255, 0, 0);
const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Yellow(255, 255, 0);
const QColor Green(0, 128, 0);

// The point one step from p in direction d.
TPoint Plus(TPoint p, uint8_t d)
{
    return {p.x + Step()[d].x, p.y + Step()[d].y};
}

// A pixel of the ring around a cell: its top, just above the cell's disc.
QColor RingAt(const QImage& Picture, TPoint Cell)
{
    // The disc box starts 16 pixels above the point, so 17 above lies just outside it, on the
    // ring.
    return Picture.pixelColor(Cell.x, Cell.y - 17);
}

TEST_F(hexwegExplorer, BoardPictureShowsDiscsDigitsAndTheRedCentre)
{
    std::string board = Board(1);
    board[37] = 12;  // the first cell of ring 4, four steps W of the centre
    Start(board);
    const QImage picture = Picture();
    const auto points = CellPoints(352, 293);
    ASSERT_EQ(points[0], (TPoint{176, 146}));
    // Four steps W of the centre: 176 − 4·36 = 32.
    ASSERT_EQ(points[37], (TPoint{32, 146}));

    // 12 pixels up is still inside the disc but outside the 16-pixel digit square, so it shows the
    // disc colour.
    const QColor centre = picture.pixelColor(176, 146 - 12);
    EXPECT_TRUE(centre.red() > 150 && centre.green() < 100 && centre.blue() < 100) << centre.name().toStdString();
    for (int i : {1, 37, 60}) {
        const QColor disc = picture.pixelColor(points[i].x, points[i].y - 12);
        EXPECT_TRUE(disc.blue() > 150 && disc.red() < 100) << i << ' ' << disc.name().toStdString();
    }
    EXPECT_EQ(picture.pixelColor(2, 2), Background()) << "white shows the window's background";

    // Light pixels inside a cell's digit square: the digit "1", or nothing
    // for a number without a digit picture.
    const auto lightPixels = [&](TPoint cell) {
        int light = 0;
        for (int y = cell.y - 8; y < cell.y + 8; ++y)
            for (int x = cell.x - 8; x < cell.x + 8; ++x) light += picture.pixelColor(x, y).lightness() > 200;
        return light;
    };
    // Cell 36 holds 1 and shows its digit; cell 37 holds 12 and shows none.
    EXPECT_GT(lightPixels(points[36]), 10);
    EXPECT_EQ(lightPixels(points[37]), 0);
}

TEST_F(hexwegExplorer, SelectingResultLinesRingsTheJumpsCells)
{
    Start(Board(1));
    // The route of the all-1 board: NO, NW, W, SW, SO, O around the centre.
    const TPoint p0 = CentrePoint(352, 293);
    const TPoint p1 = Plus(p0, NO);
    const TPoint p2 = Plus(p1, NW);
    const struct {
        int line;
        std::vector<std::pair<TPoint, QColor>> rings;
    } clicks[] = {
        {1, {{p1, Red}, {p0, Gray}}},
        {2, {{p2, Red}, {p1, Gray}, {p0, Silver}}},
        {0, {{p0, Red}, {p1, Silver}, {p2, Silver}}},
        {7, {{p0, Red}, {p1, Silver}, {p2, Silver}}},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.line);
        ClickLine(click.line);
        EXPECT_EQ(Find<QListWidget>("ListBox1")->currentRow(), click.line);
        const QImage picture = Picture();
        for (const auto& [cell, colour] : click.rings)
            EXPECT_EQ(RingAt(picture, cell), colour) << cell.x << ',' << cell.y;
    }
}

TEST_F(hexwegExplorer, RouteIsDrawnOnlyWithWegZeichnen)
{
    const TPoint centre = CentrePoint(352, 293);
    const TPoint firstLanding = Plus(centre, NO);
    // The midpoint of the first jump's line from the centre one step NO.
    const TPoint middle{(centre.x + firstLanding.x) / 2, (centre.y + firstLanding.y) / 2};
    for (bool draw : {false, true}) {
        SCOPED_TRACE(draw);
        // Loading the all-1 board afterwards draws the route while the item is already set or
        // unset.
        Start(Board(2));
        if (draw) Choose("Wegzeichnen1");
        EXPECT_EQ(Item("Wegzeichnen1")->isChecked(), draw);
        Load(Board(1));
        const QImage picture = Picture();
        EXPECT_EQ(picture.pixelColor(middle.x, middle.y) == Yellow, draw);
        // 4 pixels left of the landing lies on the jump circle, whose box spans 5 pixels around
        // the point.
        EXPECT_EQ(picture.pixelColor(firstLanding.x - 4, firstLanding.y) == Green, draw) << "the jump's circle";
    }
}

TEST_F(hexwegExplorer, MenuItemShowsAndHidesTheExplorer)
{
    Start(Board(1));
    auto* explorer = Find<QWidget>("fexplor");
    QAction* item = Item("FeldExplorer1");
    ASSERT_TRUE(explorer->isVisible());

    const bool expected[] = {false, true, false, true};
    for (bool visible : expected) {
        Choose("FeldExplorer1");
        EXPECT_EQ(explorer->isVisible(), visible);
        EXPECT_EQ(item->isChecked(), visible);
    }

    // Its own close button hides the explorer but leaves the item checked; choosing the item then
    // shows it again and keeps the check.
    EXPECT_TRUE(explorer->close());
    EXPECT_FALSE(explorer->isVisible()) << "its own close button only hides it";
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(form->isVisible());
    Choose("FeldExplorer1");
    EXPECT_TRUE(explorer->isVisible());
    EXPECT_TRUE(item->isChecked());

    Choose("Wegzeichnen1");
    EXPECT_TRUE(Item("Wegzeichnen1")->isChecked());
    Choose("Wegzeichnen1");
    EXPECT_FALSE(Item("Wegzeichnen1")->isChecked());
}

}  // namespace
}  // namespace hexweg::ui_testing
