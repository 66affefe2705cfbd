/*
 * Draws the explorer's board picture and shows it in a widget where the window colour replaces the
 * picture's white. Tfexplor paints only into TImage::Picture. DrawBoard lays down a disc and a
 * digit per cell, DrawJump adds a yellow line and a green circle as the route arrives last jump
 * first, and MarkJump rings the cells of a result line. Each of these then calls Repaint, which
 * composites Picture into Shown for paintEvent. Pen, Brush and PenX/PenY persist between calls, so
 * DrawBoard sets them up for the route drawing that follows.
 */
#include "Explor.h"

#include "kit/ui/accessible.h"

#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPaintEvent>
#include <QRadialGradient>

namespace {

constexpr QSize ClientSize(352, 293);

const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Yellow(255, 255, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);

// A 32 by 32 shaded disc with transparent corners.
QImage MakeDisc(QColor Light, QColor Base, QColor Dark)
{
    // Premultiplied ARGB with a transparent fill keeps the corners clear when drawImage blends the
    // disc onto the board.
    QImage disc(hexweg::DiscSize, hexweg::DiscSize, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight centre lies up and to the left of the disc's middle, so the disc looks lit
    // from the top left.
    QRadialGradient shade(QPointF(12, 11), 20);
    shade.setColorAt(0.0, Light);
    shade.setColorAt(0.55, Base);
    shade.setColorAt(1.0, Dark);
    p.setPen(QPen(Dark, 1));
    p.setBrush(shade);
    // The half-pixel inset keeps the one-pixel outline inside the image.
    p.drawEllipse(QRectF(0.5, 0.5, hexweg::DiscSize - 1, hexweg::DiscSize - 1));
    return disc;
}

// A white digit on a transparent 16 by 16 square.
QImage MakeDigit(int Digit)
{
    QImage image(hexweg::DigitSize, hexweg::DigitSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // If the named family is missing, the style hint lets Qt fall back to any sans serif font.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(14);
    font.setBold(true);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, hexweg::DigitSize, hexweg::DigitSize), Qt::AlignCenter, QString::number(Digit));
    return image;
}

QColor PenColour(hexweg::TRingPen Pen)
{
    switch (Pen) {
    case hexweg::TRingPen::Red: return Red;
    case hexweg::TRingPen::Gray: return Gray;
    case hexweg::TRingPen::Silver: return Silver;
    }
    // Values outside the three cases fall through to silver.
    return Silver;
}

// An ellipse whose outline, pen included, stays inside the box from its
// left-top corner up to (not including) its right-bottom corner.
void Ellipse(QPainter& Painter, const hexweg::TBox& Box)
{
    // Example: a pen 2 wide and a box from (10,10) to (30,30) give the rectangle at (11,11), 18 by
    // 18. The stroke reaches one unit either side of that rectangle, from 10 to 30, so pixels 10
    // to 29 are covered.
    const qreal half = Painter.pen().widthF() / 2;
    Painter.drawEllipse(QRectF(Box.Left + half, Box.Top + half, Box.Right - Box.Left - 2 * half,
                               Box.Bottom - Box.Top - 2 * half));
}

}  // namespace

TImage::TImage(QWidget* Parent, QSize Size) : QWidget(Parent), Picture(Size, QImage::Format_RGB32)
{
    setFixedSize(Size);
    Picture.fill(Qt::white);
    Repaint();
}

void TImage::Repaint()
{
    // Works on a copy, so Picture keeps its white and a later palette change can recolour it
    // again.
    Shown = Picture.copy();
    const QRgb white = qRgb(255, 255, 255);
    const QRgb back = palette().color(QPalette::Window).rgb();
    for (int y = 0; y < Shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(Shown.scanLine(y));
        // Only exactly white pixels change; antialiased edges blended with white keep their mixed
        // colour.
        for (int x = 0; x < Shown.width(); ++x)
            if (line[x] == white) line[x] = back;
    }
    update();
}

void TImage::paintEvent(QPaintEvent* Event)
{
    QPainter p(this);
    // Copies just the damaged rectangle from the composited image.
    p.drawImage(Event->rect(), Shown, Event->rect());
}

void TImage::changeEvent(QEvent* Event)
{
    // A new window colour must be composited into Shown again.
    if (Event->type() == QEvent::PaletteChange) Repaint();
    QWidget::changeEvent(Event);
}

Tfexplor::Tfexplor(QWidget* Owner)
    : QWidget(Owner, Qt::Tool),
      Pen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
      Brush(Qt::white, Qt::SolidPattern),
      JumpPoints(hexweg::CentrePoint(ClientSize.width(), ClientSize.height()))
{
    setWindowTitle(QStringLiteral("Feld - Explorer"));
    kit::ui::name_widget(this, QStringLiteral("fexplor"), windowTitle());
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(ClientSize);
    move(474, 211);

    Image = new TImage(this, ClientSize);
    kit::ui::name_widget(Image, QStringLiteral("Image"), QStringLiteral("Feld"));

    // Index 1 is the red disc, which DrawBoard uses for the first cell in ring order.
    buts = {MakeDisc(QColor(150, 180, 255), QColor(30, 70, 220), QColor(10, 25, 110)),
            MakeDisc(QColor(255, 170, 170), QColor(225, 30, 30), QColor(120, 10, 10))};
    for (int n = 0; n < 10; ++n) nrs[static_cast<std::size_t>(n)] = MakeDigit(n);
    FormCreate();
}

Tfexplor::~Tfexplor()
{
    FormDestroy();
}

void Tfexplor::FormCreate()
{
    JumpPoints.ClearJumpPoints();
}

void Tfexplor::FormDestroy()
{
    ClearJumpPoints();
}

void Tfexplor::DrawBoard()
{
    // Pairs the i-th point with the i-th cell of RingOrder, so both must list the cells in the
    // same order. The route pen starts at points[0].
    QImage& picture = Image->Picture;
    const auto points = hexweg::CellPoints(picture.width(), picture.height());
    const auto cells = hexweg::RingOrder(Centre);
    PenX = points[0].x;
    PenY = points[0].y;
    Pen.setWidth(2);
    Pen.setColor(Gray);
    Brush.setStyle(Qt::SolidPattern);

    QPainter p(&picture);
    p.fillRect(picture.rect(), Brush);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const hexweg::TPoint disc = hexweg::DiscTopLeft(points[i]);
        p.drawImage(disc.x, disc.y, buts[i == 0 ? 1 : 0]);
        const uint8_t number = cells[i]->Number;
        // Numbers 10 and above get no digit image.
        if (number < nrs.size()) {
            const hexweg::TPoint digit = hexweg::DigitTopLeft(points[i]);
            p.drawImage(digit.x, digit.y, nrs[number]);
        }
    }
    p.end();
    Image->Repaint();
}

void Tfexplor::DrawJump(int32_t n, uint8_t d)
{
    // JumpStart finds the point the jump started from, given the current pen point, n and d. The
    // pen then moves there, so the next, earlier jump continues the chain.
    const hexweg::TPoint start = hexweg::JumpStart({PenX, PenY}, n, d);
    QPainter p(&Image->Picture);
    Pen.setColor(Yellow);
    p.setPen(Pen);
    // A jump of length 0 has no line, only its circle.
    if (start.x != PenX || start.y != PenY) p.drawLine(PenX, PenY, start.x, start.y);
    PenX = start.x;
    PenY = start.y;
    Pen.setColor(Green);
    p.setPen(Pen);
    p.setBrush(Brush);
    // Filled with whatever brush the last operation left: white after DrawBoard, none after
    // MarkJump.
    Ellipse(p, hexweg::JumpCircleBox({PenX, PenY}));
    p.end();
    Image->Repaint();
}

void Tfexplor::AddJumpPoint(int32_t n, uint8_t d)
{
    JumpPoints.AddJumpPoint(n, d);
}

void Tfexplor::MarkJump(int32_t i)
{
    Pen.setColor(Silver);
    // With no fill, the cell under each ring stays visible. The style stays in Brush, so later
    // DrawJump circles are hollow until the next DrawBoard.
    Brush.setStyle(Qt::NoBrush);
    QPainter p(&Image->Picture);
    p.setBrush(Brush);
    for (const hexweg::TRing& ring : JumpPoints.MarkJump(i)) {
        Pen.setColor(PenColour(ring.Pen));
        p.setPen(Pen);
        Ellipse(p, hexweg::RingBox(ring.Cell));
    }
    p.end();
    Image->Repaint();
}

void Tfexplor::ClearJumpPoints()
{
    JumpPoints.ClearJumpPoints();
}
