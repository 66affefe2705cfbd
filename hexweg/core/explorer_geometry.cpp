/*
 * Turns the board's ring order into screen geometry: six direction steps computed once from sine
 * and cosine, cell centres found by walking those steps out from the picture's centre, and boxes
 * for discs, digits and rings. TJumpPoints builds a route's points by prepending each jump's
 * start. MarkJump moves the ringed selection by erasing the old line's rings before marking the
 * new one.
 */
#include "explorer_geometry.h"

#include <cmath>

namespace hexweg {

namespace {

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 (floor -1, odd) gives 0.
int32_t RoundHalfEven(double v)
{
    const double floor = std::floor(v);
    const double frac = v - floor;
    double r = floor;
    if (frac > 0.5 || (frac == 0.5 && std::fmod(floor, 2.0) != 0.0)) r += 1.0;
    return static_cast<int32_t>(r);
}

std::array<TPoint, 6> MakeSteps()
{
    constexpr double Pi6 = 0.5235987755982989;
    constexpr double Pi3 = 1.0471975511965977;
    std::array<TPoint, 6> steps{};
    for (int n = 0; n < 6; ++n) {
        const double a = Pi6 + n * Pi3;
        // y is negated because screen y grows downwards; d 0 gives (18, -31), as 36 sin 30° is
        // exactly 18 and 36 cos 30° is about 31.18, while d 1 gives (36, 0).
        steps[static_cast<std::size_t>(n)] = {RoundHalfEven(36.0 * std::sin(a)), -RoundHalfEven(36.0 * std::cos(a))};
    }
    return steps;
}

}  // namespace

const std::array<TPoint, 6>& Step()
{
    static const std::array<TPoint, 6> steps = MakeSteps();
    return steps;
}

TPoint CentrePoint(int32_t W, int32_t H)
{
    return {W / 2, H / 2};
}

std::array<TPoint, CellCount> CellPoints(int32_t W, int32_t H)
{
    std::array<TPoint, CellCount> points{};
    TPoint cur = CentrePoint(W, H);
    // Each step is added after the visit, so the first W step puts ring 1's start 36 pixels left
    // of the centre.
    WalkRingOrder([&](int i) { points[static_cast<std::size_t>(i)] = cur; },
                  [&](uint8_t d) {
                      cur.x += Step()[d].x;
                      cur.y += Step()[d].y;
                  });
    return points;
}

TPoint DiscTopLeft(TPoint Cell)
{
    return {Cell.x - DiscSize / 2, Cell.y - DiscSize / 2};
}

TPoint DigitTopLeft(TPoint Cell)
{
    return {Cell.x - DigitSize / 2, Cell.y - DigitSize / 2};
}

TPoint JumpStart(TPoint Landing, int32_t n, uint8_t d)
{
    return {Landing.x - n * Step().at(d).x, Landing.y - n * Step().at(d).y};
}

TBox JumpCircleBox(TPoint Cell)
{
    return {Cell.x - 5, Cell.y - 5, Cell.x + 5, Cell.y + 5};
}

TBox RingBox(TPoint Cell)
{
    return {Cell.x - 18, Cell.y - 18, Cell.x + 19, Cell.y + 19};
}

void TJumpPoints::AddJumpPoint(int32_t n, uint8_t d)
{
    // Prepending keeps the newest point at the front, which is where the next jump is measured
    // back from.
    const TPoint p = Pts.empty() ? CentrePt : JumpStart(Pts.front(), n, d);
    Pts.insert(Pts.begin(), p);
}

void TJumpPoints::ClearJumpPoints()
{
    Pts.clear();
    Sel = 0;
}

std::vector<TRing> TJumpPoints::RingsOfLine(int32_t i, bool Mark) const
{
    const auto count = static_cast<int32_t>(Pts.size());
    std::vector<TRing> rings;
    auto ring = [&](int32_t index, TRingPen pen) {
        if (index >= 0 && index < count) rings.push_back({Pts[static_cast<std::size_t>(index)], Mark ? pen : TRingPen::Silver});
    };
    if (i == 0 || i == count) {
        ring(0, TRingPen::Red);
    } else {
        ring(i, TRingPen::Red);
        ring(i - 1, TRingPen::Gray);
    }
    return rings;
}

std::vector<TRing> TJumpPoints::MarkJump(int32_t i)
{
    // The old rings are erased first, so where old and new rings share a cell, the red or gray pen
    // is drawn last and stays visible.
    std::vector<TRing> rings = RingsOfLine(Sel, false);
    Sel = i;
    const std::vector<TRing> marks = RingsOfLine(i, true);
    rings.insert(rings.end(), marks.begin(), marks.end());
    return rings;
}

}  // namespace hexweg
