#pragma once
// Screen geometry of the board explorer: where each cell is drawn, the
// screen step of each direction, and the list of jump points behind the
// selection rings. Pixels, y growing downwards.

#include "qelvo_a2.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hexweg {

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Corners of a box for an ellipse, as the painter takes them.
struct TBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    friend bool operator==(const TBox&, const TBox&) = default;
};

// The screen offset of one cell step per direction: 36 pixels at 30 + 60 * d
// degrees from straight up, rounded to the nearest integer (halves to even).
const std::array<TPoint, 6>& Step();

constexpr int32_t DiscSize = 32;   // cell picture, centred on the cell's point
constexpr int32_t DigitSize = 16;  // number picture, centred on the cell's point

// The centre cell's point for a picture of W by H pixels.
TPoint CentrePoint(int32_t W, int32_t H);
// The points of the 61 cells in ring order.
std::array<TPoint, CellCount> CellPoints(int32_t W, int32_t H);
TPoint DiscTopLeft(TPoint Cell);
TPoint DigitTopLeft(TPoint Cell);
// The point a jump of length n in direction d started from, given where it
// landed. Routes are reported last jump first, so they are drawn backwards.
TPoint JumpStart(TPoint Landing, int32_t n, uint8_t d);
// The small circle marking a route cell, and the ring marking a selected one.
TBox JumpCircleBox(TPoint Cell);
TBox RingBox(TPoint Cell);

enum class TRingPen : uint8_t { Red, Gray, Silver };

struct TRing {
    TPoint Cell;
    TRingPen Pen = TRingPen::Silver;
    friend bool operator==(const TRing&, const TRing&) = default;
};

// The cells of the last search's route, newest first, and the result line
// whose rings are drawn. After a route of k jumps it holds k + 1 points:
// point 0 the centre where the first jump starts, point j the cell where
// jump j lands, point k the centre again. Point indices match the result
// line indices of the jumps.
class TJumpPoints {
public:
    explicit TJumpPoints(TPoint Centre) : CentrePt(Centre) {}

    // The first point is the centre; each later one lies n steps in
    // direction d back from the newest point.
    void AddJumpPoint(int32_t n, uint8_t d);
    // Empties the list and selects line 0.
    void ClearJumpPoints();

    const std::vector<TPoint>& Points() const { return Pts; }
    int32_t Selected() const { return Sel; }

    // The rings for result line i. Line 0 and the line after the last jump
    // (i equal to the number of points) ring the centre; line j rings the
    // landing cell of jump j, then its starting cell. Marking draws red then
    // gray, erasing silver. Rings of points not in the list are left out.
    std::vector<TRing> RingsOfLine(int32_t i, bool Mark) const;
    // Erases the rings of the selected line, selects line i and marks it;
    // returns all rings to draw, in drawing order.
    std::vector<TRing> MarkJump(int32_t i);

private:
    TPoint CentrePt;
    std::vector<TPoint> Pts;
    int32_t Sel = 0;
};

}  // namespace hexweg
