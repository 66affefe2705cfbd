#pragma once
// The board explorer "Feld - Explorer": a small tool window that shows the
// board as a picture (a disc with its number per cell, the centre red),
// draws the route of a search and rings the cells of a selected jump.
//
// The picture persists between operations: every drawing operation paints
// on it and paintEvent only shows it. Drawing works the same while the
// window is hidden.

#include "explorer_geometry.h"
#include "qelvo_a2.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QWidget>

#include <array>
#include <cstdint>

// The picture control "Image". It is transparent: the picture's white shows
// the window's background colour. The picture itself keeps its white; the
// shown copy is composited whenever the picture changes.
class TImage : public QWidget {
public:
    TImage(QWidget* Parent, QSize Size);

    // White at creation; the explorer draws on it.
    QImage Picture;
    // Shows what was drawn on Picture.
    void Repaint();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    QImage Shown;
};

class Tfexplor : public QWidget {
public:
    // A tool window owned by Owner, hidden until shown.
    explicit Tfexplor(QWidget* Owner);
    ~Tfexplor() override;

    // The board's centre cell; set by the main window before the first
    // DrawBoard. Not owned.
    hexweg::TCell* Centre = nullptr;
    // Where the next route line starts.
    int32_t PenX = 0;
    int32_t PenY = 0;

    // Paints the board anew: white, then every cell's disc and digit (none
    // for numbers above 9). Removes route lines and rings.
    void DrawBoard();
    // Draws the jump of length n in direction d backwards from the pen
    // point: routes arrive last jump first.
    void DrawJump(int32_t n, uint8_t d);
    void AddJumpPoint(int32_t n, uint8_t d);
    // Rings the cells of result line i and redraws the rings of the line
    // selected before in silver.
    void MarkJump(int32_t i);
    void ClearJumpPoints();
    int32_t Selected() const { return JumpPoints.Selected(); }

    TImage* Image = nullptr;

private:
    void FormCreate();
    void FormDestroy();

    // The picture's drawing tools keep their state between operations, as
    // the route circles depend on the brush the last operation left.
    QPen Pen;
    QBrush Brush;
    std::array<QImage, 2> buts;   // 0 an ordinary cell, 1 the centre
    std::array<QImage, 10> nrs;   // the digits 0 to 9
    hexweg::TJumpPoints JumpPoints;
};
