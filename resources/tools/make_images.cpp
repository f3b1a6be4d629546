// Draws the program's images into resources/images and lists them in
// resources/velkor.qrc. Run it after changing a drawing and commit the result:
//   cmake --build <builddir> --target velkor_make_images
//   <builddir>/bin/velkor_make_images resources
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kBlue("#195e9d");
const QColor kMidBlue("#367bb9");
const QColor kLightBlue("#b6dbfc");
const QColor kGrey("#636363");
const QColor kLightGrey("#c8c8c8");
const QColor kRed("#c62828");
const QColor kGreen("#2e7d32");

using Draw = std::function<void(QPainter &, const QRectF &)>;

struct Image
{
    QString name;
    // Pixel size of the image that main creates and hands to draw as the rectangle from (0, 0);
    // the 32 x 32 grid helpers scale to whatever size is given here.
    QSize size;
    Draw draw;
};

// Width is in pixels, so callers that think in grid units multiply by unit(r) first; round caps
// and joins let very short strokes render as dots.
QPen pen(const QColor &c, qreal w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A rounded tile with a soft vertical gradient, the base of most icons.
void tile(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom, const QColor &border)
{
    // The gradient runs from the rectangle's top edge to its bottom edge, so the colours fade
    // vertically whatever the tile's size.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(pen(border, 1));
    p.setBrush(g);
    // The 1 px inset keeps the 1 px border inside the image; corner radii are 18 % of each side,
    // so a 32 x 32 icon gets 5.76 px corners.
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.width() * 0.18, r.height() * 0.18);
}

void restingTile(QPainter &p, const QRectF &r) { tile(p, r, Qt::white, kLightBlue, QColor("#779ab9")); }
// The pressed face is the resting one with the gradient reversed, light blue on top instead of at
// the bottom.
void pressedTile(QPainter &p, const QRectF &r) { tile(p, r, kLightBlue, Qt::white, QColor("#779ab9")); }

// Coordinates below are given on a 32 x 32 grid and scaled to the image.
QPointF at(const QRectF &r, qreal x, qreal y)
{
    // x scales by width and y by height independently, so on a 16 x 16 image grid point (8, 8)
    // lands at pixel (4, 4), and a non-square rectangle stretches the drawing.
    return {r.left() + x * r.width() / 32.0, r.top() + y * r.height() / 32.0};
}

// Only the width is used, so stroke widths and radii on non-square rectangles follow the
// horizontal scale.
qreal unit(const QRectF &r) { return r.width() / 32.0; }

// Points are grid coordinates and w is a grid width; the first point starts the path and each
// later one adds a segment, so an empty list draws nothing.
void polyline(QPainter &p, const QRectF &r, std::initializer_list<QPointF> pts, const QColor &c, qreal w)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &q : pts) {
        const QPointF s = at(r, q.x(), q.y());
        if (first)
            path.moveTo(s);
        else
            path.lineTo(s);
        first = false;
    }
    p.setPen(pen(c, w * unit(r)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void polygon(QPainter &p, const QRectF &r, std::initializer_list<QPointF> pts, const QColor &c)
{
    QPolygonF poly;
    for (const QPointF &q : pts)
        poly << at(r, q.x(), q.y());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(poly);
}

// 41 samples run from grid x 6 to 26 and cover 1.5 periods; y is y0 minus the sine because screen
// y grows downward, so the first half-wave rises and the last sample (i = 40, phase 3π) ends back
// at y0.
void sine(QPainter &p, const QRectF &r, qreal y0, qreal amp, const QColor &c, qreal w)
{
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        const qreal x = 6 + 20.0 * i / 40;
        const QPointF s = at(r, x, y0 - amp * qSin(2 * M_PI * i / 40.0 * 1.5));
        if (i == 0)
            path.moveTo(s);
        else
            path.lineTo(s);
    }
    p.setPen(pen(c, w * unit(r)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Starts low at x 6, rises at 10, falls at 16, rises at 22 and ends high at 26, so the wave spans
// the same 6..26 band as sine.
void square(QPainter &p, const QRectF &r, qreal yHigh, qreal yLow, const QColor &c, qreal w)
{
    polyline(p, r, {{6, yLow}, {10, yLow}, {10, yHigh}, {16, yHigh}, {16, yLow}, {22, yLow}, {22, yHigh}, {26, yHigh}},
             c, w);
}

// Oscilloscope view buttons: dim ("wtd") at rest, lit ("wtp") when shown or hovered.
void viewIcon(QPainter &p, const QRectF &r, bool lit, bool analog, bool digital)
{
    // Lit faces get a blue tile and white strokes, dim faces a grey-white tile and grey strokes.
    if (lit)
        tile(p, r, QColor("#2f78bd"), kBlue, kBlue);
    else
        tile(p, r, Qt::white, QColor("#dedede"), QColor(137, 137, 137));
    const QColor c = lit ? QColor(Qt::white) : kGrey;
    // With both traces each one is squeezed into half the height: the sine spans y 7..15 and the
    // square wave 19..25.
    if (analog && digital) {
        sine(p, r, 11, 4, c, 2);
        square(p, r, 19, 25, c, 2);
    } else if (analog) {
        sine(p, r, 16, 7, c, 2.4);
    } else {
        // Any call with analog false draws the square wave, whatever digital is.
        square(p, r, 10, 22, c, 2.4);
    }
}

// Stripes run top to bottom, or left to right when vertical is set; each is widened by 0.5 px so
// fractional edges overlap instead of leaving a seam, e.g. three stripes on 20 px are 6.67 px
// apart but 7.17 px tall. An empty list skips the loop, so no division by zero happens.
void flagStripes(QPainter &p, const QRectF &r, const QList<QColor> &colours, bool vertical)
{
    const int n = colours.size();
    for (int i = 0; i < n; ++i) {
        QRectF s = vertical ? QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n + 0.5, r.height())
                            : QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n + 0.5);
        p.fillRect(s, colours.at(i));
    }
}

// cx is a pixel offset from the left edge for the vertical bar; the horizontal bar is always
// centred vertically. Thickness is in pixels, not grid units.
void flagCross(QPainter &p, const QRectF &r, const QColor &bg, const QColor &cross, qreal cx, qreal thickness)
{
    p.fillRect(r, bg);
    p.fillRect(QRectF(r.left() + cx - thickness / 2, r.top(), thickness, r.height()), cross);
    p.fillRect(QRectF(r.left(), r.center().y() - thickness / 2, r.width(), thickness), cross);
}

void flagBorder(QPainter &p, const QRectF &r)
{
    // Translucent black with a half-pixel inset puts the 1 px outline on pixel centres; it is
    // drawn after the content so it stays on top.
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Ten vertices 36° apart alternate outer (even i) and inner (odd i) radii; with the default
// rotation of -90 the first tip points straight up, and 180 points it left. Centre and radii are
// pixels.
void star(QPainter &p, QPointF c, qreal outer, qreal inner, const QColor &colour, qreal rotation = -90)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(rotation + 36.0 * i);
        const qreal rad = (i % 2) ? inner : outer;
        poly << QPointF(c.x() + rad * qCos(a), c.y() + rad * qSin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(poly);
}

void gear(QPainter &p, const QRectF &r, const QColor &c)
{
    QPainterPath path;
    const QPointF centre = r.center();
    const qreal outer = r.width() * 0.40, inner = r.width() * 0.30;
    // 32 vertices where (i / 2) % 2 groups them in pairs, so vertices 0 and 1 sit on the outer
    // radius, 2 and 3 on the inner and so on, giving 8 flat-topped teeth.
    for (int i = 0; i < 32; ++i) {
        const qreal a = 2 * M_PI * i / 32;
        const qreal rad = ((i / 2) % 2) ? inner : outer;
        const QPointF q(centre.x() + rad * qCos(a), centre.y() + rad * qSin(a));
        if (i == 0)
            path.moveTo(q);
        else
            path.lineTo(q);
    }
    path.closeSubpath();
    // Odd-even filling makes the overlapping centre circle (radius 12 % of the width) a hole
    // rather than filled.
    path.addEllipse(centre, r.width() * 0.12, r.width() * 0.12);
    path.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void led(QPainter &p, const QRectF &r, const QColor &c)
{
    // Shifting the gradient centre 15 % up and left puts the highlight at the top left;
    // lighter(170) at the centre and darker(120) at the rim give the bulb shading.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.6);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c.darker(120));
    p.setPen(pen(c.darker(160), 1));
    p.setBrush(g);
    // The 1.5 px inset leaves room for the 1 px outline on each side.
    p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
}

void arrowHead(QPainter &p, const QRectF &r, bool up, const QColor &c)
{
    if (up)
        polyline(p, r, {{8, 20}, {16, 12}, {24, 20}}, c, 4);
    else
        polyline(p, r, {{8, 12}, {16, 20}, {24, 12}}, c, 4);
}

void document(QPainter &p, const QRectF &r, const QColor &line, const QColor &fill)
{
    polygon(p, r, {{8, 4}, {20, 4}, {26, 10}, {26, 28}, {8, 28}}, line);
    polygon(p, r, {{9.5, 5.5}, {19.5, 5.5}, {24.5, 10.5}, {24.5, 26.5}, {9.5, 26.5}}, fill);
    polyline(p, r, {{19.5, 5}, {19.5, 10.5}, {25, 10.5}}, line, 1.2);
}

void folder(QPainter &p, const QRectF &r, const QColor &c)
{
    polygon(p, r, {{3, 8}, {12, 8}, {15, 11}, {29, 11}, {29, 26}, {3, 26}}, c.darker(115));
    polygon(p, r, {{3, 13}, {29, 13}, {29, 26}, {3, 26}}, c);
}

void driveBox(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(pen(c, 1.6 * unit(r)));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(at(r, 17, 7), at(r, 28, 27)), 2 * unit(r), 2 * unit(r));
    polyline(p, r, {{20, 11}, {25, 11}}, c, 1.6);
    polyline(p, r, {{20, 15}, {25, 15}}, c, 1.6);
}

// The shaft and head are fixed at grid y 17; the head's arms open back toward x0.
void horizontalArrow(QPainter &p, const QRectF &r, qreal x0, qreal x1, const QColor &c)
{
    polyline(p, r, {{x0, 17}, {x1, 17}}, c, 2.6);
    // d is -4 when the arrow points right and 4 otherwise, including x0 equal to x1, where the
    // head then points left.
    const qreal d = x1 > x0 ? -4 : 4;
    polyline(p, r, {{x1 + d, 13}, {x1, 17}, {x1 + d, 21}}, c, 2.6);
}

// Play-style arrows for the navigation buttons: fast = two heads.
void navArrows(QPainter &p, const QRectF &r, bool forward, bool fast, bool pressed)
{
    pressed ? pressedTile(p, r) : restingTile(p, r);
    const QColor c = kBlue;
    // Each head is 9 grid units wide starting at x; fast draws heads at 7 and 16 (covering 7..25)
    // and a single head at 11.5 spans 11.5..20.5, both centred on 16.
    auto head = [&](qreal x) {
        if (forward)
            polygon(p, r, {{x, 9}, {x + 9, 16}, {x, 23}}, c);
        else
            polygon(p, r, {{x + 9, 9}, {x, 16}, {x + 9, 23}}, c);
    };
    if (fast) {
        head(7);
        head(16);
    } else {
        head(11.5);
    }
}

void magnifier(QPainter &p, const QRectF &r, bool plus, bool pressed)
{
    pressed ? pressedTile(p, r) : restingTile(p, r);
    p.setPen(pen(kBlue, 2.4 * unit(r)));
    p.setBrush(Qt::white);
    p.drawEllipse(at(r, 14, 14), 7 * unit(r), 7 * unit(r));
    polyline(p, r, {{19, 19}, {26, 26}}, kBlue, 3.4);
    polyline(p, r, {{10.5, 14}, {17.5, 14}}, kBlue, 2);
    if (plus)
        polyline(p, r, {{14, 10.5}, {14, 17.5}}, kBlue, 2);
}

void motor(QPainter &p, const QRectF &r, int kind, bool pressed)
{
    pressed ? pressedTile(p, r) : restingTile(p, r);
    // Kind 0 is a forward triangle, kind 1 a backward one, and every other value draws the red
    // stop square.
    if (kind == 0)
        polygon(p, r, {{11, 8}, {24, 16}, {11, 24}}, kGreen);
    else if (kind == 1)
        polygon(p, r, {{21, 8}, {8, 16}, {21, 24}}, kGreen);
    else
        polygon(p, r, {{9, 9}, {23, 9}, {23, 23}, {9, 23}}, kRed);
}

void transfer(QPainter &p, const QRectF &r, bool toDrive, bool pressed)
{
    pressed ? pressedTile(p, r) : restingTile(p, r);
    driveBox(p, r, kGrey);
    if (toDrive)
        horizontalArrow(p, r, 4, 15, kBlue);
    else
        horizontalArrow(p, r, 15, 4, kBlue);
}

// Each entry's name is both the PNG file name and its resource alias; main draws the entries in
// this list's order.
QList<Image> images()
{
    QList<Image> list;
    auto add = [&](const QString &name, QSize size, Draw d) { list.append({name, size, std::move(d)}); };
    // Flags are 30 x 20, so grid x and y scale differently on them; the flag helpers work in
    // pixels instead.
    const QSize icon(32, 32), small(16, 16), flag(30, 20);

    // Logos and separators.
    add("Vx_logo_60.png", QSize(60, 60), [](QPainter &p, const QRectF &r) {
        tile(p, r, kMidBlue, kBlue, kBlue);
        polyline(p, r, {{7, 8}, {16, 25}, {25, 8}}, Qt::white, 3.6);
        sine(p, r, 16, 2.2, kLightBlue, 1.2);
    });
    add("VXLogo.png", QSize(140, 40), [](QPainter &p, const QRectF &r) {
        // The mark is a 32 x 32 rectangle at (4, 4), so inside it grid units equal pixels.
        const QRectF mark(r.left() + 4, r.top() + 4, 32, 32);
        tile(p, mark, kMidBlue, kBlue, kBlue);
        polyline(p, mark, {{7, 8}, {16, 25}, {25, 8}}, Qt::white, 3.6);
        QFont f("DejaVu Sans");
        f.setPixelSize(22);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kBlue);
        // The text box starts 42 px in, right of the 32 px mark plus its 4 px margins on both
        // sides.
        p.drawText(QRectF(r.left() + 42, r.top(), r.width() - 42, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   "Velkor");
    });
    // Two 1 px rows: a grey line that fades out at both ends over its outer 15 %, and below it a
    // matching white highlight.
    add("bg_line.png", QSize(460, 2), [](QPainter &p, const QRectF &r) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, QColor(185, 186, 186, 0));
        g.setColorAt(0.15, QColor(185, 186, 186));
        g.setColorAt(0.85, QColor(185, 186, 186));
        g.setColorAt(1, QColor(185, 186, 186, 0));
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), g);
        // Setting the same four stop positions again replaces their colours, turning the grey
        // gradient into a white one for the second row.
        g.setColorAt(0.15, Qt::white);
        g.setColorAt(0.85, Qt::white);
        g.setColorAt(0, QColor(255, 255, 255, 0));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(r.left(), r.top() + 1, r.width(), 1), g);
    });
    add("bg_linev.png", QSize(2, 300), [](QPainter &p, const QRectF &r) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(185, 186, 186, 0));
        g.setColorAt(0.15, QColor(185, 186, 186));
        g.setColorAt(0.85, QColor(185, 186, 186));
        g.setColorAt(1, QColor(185, 186, 186, 0));
        p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), g);
        // The vertical line's highlight column is a flat translucent white rather than a faded
        // gradient.
        p.fillRect(QRectF(r.left() + 1, r.top(), 1, r.height()), QColor(255, 255, 255, 160));
    });
    add("Divider.png", QSize(2, 20), [](QPainter &p, const QRectF &r) {
        // A dark left column and a white right column make the engraved divider look.
        p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), QColor(120, 120, 120));
        p.fillRect(QRectF(r.left() + 1, r.top(), 1, r.height()), QColor(255, 255, 255));
    });

    // Lamps, arrows and small symbols.
    add("led_grey.png", small, [](QPainter &p, const QRectF &r) { led(p, r, QColor(150, 150, 150)); });
    add("led_red.png", small, [](QPainter &p, const QRectF &r) { led(p, r, QColor(220, 30, 30)); });
    add("Panel_UpArrow.png", small, [](QPainter &p, const QRectF &r) { arrowHead(p, r, true, kGrey); });
    add("Panel_DownArrow.png", small, [](QPainter &p, const QRectF &r) { arrowHead(p, r, false, kGrey); });
    // Two down-pointing chevrons; Minimize below uses the same shapes pointing up.
    add("Maximize.png", small, [](QPainter &p, const QRectF &r) {
        polyline(p, r, {{8, 8}, {16, 15}, {24, 8}}, kBlue, 3.5);
        polyline(p, r, {{8, 17}, {16, 24}, {24, 17}}, kBlue, 3.5);
    });
    add("Minimize.png", small, [](QPainter &p, const QRectF &r) {
        polyline(p, r, {{8, 15}, {16, 8}, {24, 15}}, kBlue, 3.5);
        polyline(p, r, {{8, 24}, {16, 17}, {24, 24}}, kBlue, 3.5);
    });
    add("cancel.png", small, [](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        // The two diagonals at width 4 form the white X over the red disc.
        polyline(p, r, {{11, 11}, {21, 21}}, Qt::white, 4);
        polyline(p, r, {{21, 11}, {11, 21}}, Qt::white, 4);
    });
    add("addSymbol.png", small, [](QPainter &p, const QRectF &r) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        polyline(p, r, {{16, 9}, {16, 23}}, Qt::white, 4);
        polyline(p, r, {{9, 16}, {23, 16}}, Qt::white, 4);
    });
    add("file.png", small, [](QPainter &p, const QRectF &r) { document(p, r, kGrey, Qt::white); });
    add("dir.png", small, [](QPainter &p, const QRectF &r) { folder(p, r, QColor("#e8b44a")); });
    // Same folder-with-up-arrow glyph as the load button, but with no tile behind it.
    add("cdtoparent.png", small, [](QPainter &p, const QRectF &r) {
        folder(p, r, QColor("#e8b44a"));
        polyline(p, r, {{16, 24}, {16, 15}}, kBlue, 3);
        polyline(p, r, {{12, 18}, {16, 14}, {20, 18}}, kBlue, 3);
    });

    // Oscilloscope view buttons.
    for (bool lit : {false, true}) {
        // Produces names like "analogwtd.png" for dim faces and "analogwtp.png" for lit ones.
        const QString suffix = lit ? "wtp.png" : "wtd.png";
        // The lambdas capture lit by value, so each entry keeps its own loop value after the loop
        // ends.
        add("analog" + suffix, icon, [lit](QPainter &p, const QRectF &r) { viewIcon(p, r, lit, true, false); });
        add("digital" + suffix, icon, [lit](QPainter &p, const QRectF &r) { viewIcon(p, r, lit, false, true); });
        add("analogdigital" + suffix, icon,
            [lit](QPainter &p, const QRectF &r) { viewIcon(p, r, lit, true, true); });
    }

    // Tool buttons with a resting and a pressed face.
    for (bool pressed : {false, true}) {
        // Each tool button gets two files, e.g. "new_default.png" and "new_pressed.png", drawn by
        // the same lambda with the tile reversed.
        const QString s = pressed ? "_pressed.png" : "_default.png";
        add("new" + s, icon, [pressed](QPainter &p, const QRectF &r) {
            pressed ? pressedTile(p, r) : restingTile(p, r);
            document(p, r, kGrey, Qt::white);
            polyline(p, r, {{13, 17}, {21, 17}}, kGreen, 2.4);
            polyline(p, r, {{17, 13}, {17, 21}}, kGreen, 2.4);
        });
        add("open" + s, icon, [pressed](QPainter &p, const QRectF &r) {
            pressed ? pressedTile(p, r) : restingTile(p, r);
            folder(p, r, QColor("#e8b44a"));
        });
        add("save" + s, icon, [pressed](QPainter &p, const QRectF &r) {
            pressed ? pressedTile(p, r) : restingTile(p, r);
            polygon(p, r, {{6, 6}, {23, 6}, {26, 9}, {26, 26}, {6, 26}}, kBlue);
            // The white shutter is drawn over the blue body and the light blue label area below
            // it, giving the floppy shape.
            polygon(p, r, {{10, 6}, {21, 6}, {21, 13}, {10, 13}}, Qt::white);
            polygon(p, r, {{9, 17}, {23, 17}, {23, 26}, {9, 26}}, kLightBlue);
        });
        add("print" + s, icon, [pressed](QPainter &p, const QRectF &r) {
            pressed ? pressedTile(p, r) : restingTile(p, r);
            polygon(p, r, {{10, 5}, {22, 5}, {22, 12}, {10, 12}}, Qt::white);
            polyline(p, r, {{10, 5}, {22, 5}, {22, 12}}, kGrey, 1.2);
            polygon(p, r, {{5, 12}, {27, 12}, {27, 22}, {5, 22}}, kGrey);
            polygon(p, r, {{10, 18}, {22, 18}, {22, 27}, {10, 27}}, Qt::white);
            polyline(p, r, {{12, 21.5}, {20, 21.5}}, kGrey, 1.2);
            polyline(p, r, {{12, 24.5}, {20, 24.5}}, kGrey, 1.2);
        });
        add("load" + s, icon, [pressed](QPainter &p, const QRectF &r) {
            pressed ? pressedTile(p, r) : restingTile(p, r);
            folder(p, r, QColor("#e8b44a"));
            polyline(p, r, {{16, 24}, {16, 15}}, kBlue, 3);
            polyline(p, r, {{12, 18}, {16, 14}, {20, 18}}, kBlue, 3);
        });
        add("zoomin" + s, icon, [pressed](QPainter &p, const QRectF &r) { magnifier(p, r, true, pressed); });
        add("zoomout" + s, icon, [pressed](QPainter &p, const QRectF &r) { magnifier(p, r, false, pressed); });
        add("compareIcon" + s, icon, [pressed](QPainter &p, const QRectF &r) {
            pressed ? pressedTile(p, r) : restingTile(p, r);
            polygon(p, r, {{5, 7}, {15, 7}, {15, 25}, {5, 25}}, kMidBlue);
            polygon(p, r, {{17, 7}, {27, 7}, {27, 25}, {17, 25}}, kGrey);
            for (qreal y : {11.0, 15.0, 19.0}) {
                polyline(p, r, {{7, y}, {13, y}}, Qt::white, 1.4);
                polyline(p, r, {{19, y}, {25, y}}, Qt::white, 1.4);
            }
        });
        add("LoadToDrive" + s, icon, [pressed](QPainter &p, const QRectF &r) { transfer(p, r, true, pressed); });
        add("LoadFromDrive" + s, icon,
            [pressed](QPainter &p, const QRectF &r) { transfer(p, r, false, pressed); });
        add("motorFwd" + s, icon, [pressed](QPainter &p, const QRectF &r) { motor(p, r, 0, pressed); });
        add("motorBwd" + s, icon, [pressed](QPainter &p, const QRectF &r) { motor(p, r, 1, pressed); });
        add("motorStop" + s, icon, [pressed](QPainter &p, const QRectF &r) { motor(p, r, 2, pressed); });

        // The navigation buttons use a separate suffix, giving names such as
        // "forward_fast_pressed_new.png".
        const QString n = pressed ? "_pressed_new.png" : "_default_new.png";
        add("forward" + n, icon, [pressed](QPainter &p, const QRectF &r) { navArrows(p, r, true, false, pressed); });
        add("forward_fast" + n, icon,
            [pressed](QPainter &p, const QRectF &r) { navArrows(p, r, true, true, pressed); });
        add("reverse" + n, icon, [pressed](QPainter &p, const QRectF &r) { navArrows(p, r, false, false, pressed); });
        add("reverse_fast" + n, icon,
            [pressed](QPainter &p, const QRectF &r) { navArrows(p, r, false, true, pressed); });
    }
    // This button has only a resting face.
    add("arrowbutton_default.png", icon, [](QPainter &p, const QRectF &r) {
        restingTile(p, r);
        arrowHead(p, r, false, kBlue);
    });

    // Page and action symbols.
    add("Import.png", icon, [](QPainter &p, const QRectF &r) {
        document(p, r, kGrey, Qt::white);
        polyline(p, r, {{17, 11}, {17, 23}}, kBlue, 3);
        polyline(p, r, {{12, 18}, {17, 23}, {22, 18}}, kBlue, 3);
    });
    add("Export.png", icon, [](QPainter &p, const QRectF &r) {
        document(p, r, kGrey, Qt::white);
        polyline(p, r, {{17, 23}, {17, 11}}, kBlue, 3);
        polyline(p, r, {{12, 16}, {17, 11}, {22, 16}}, kBlue, 3);
    });
    add("Settings.png", icon, [](QPainter &p, const QRectF &r) { gear(p, r, kGrey); });
    add("ForwardArrow.png", icon, [](QPainter &p, const QRectF &r) { horizontalArrow(p, r, 6, 26, kBlue); });
    add("BackwardArrow.png", icon, [](QPainter &p, const QRectF &r) { horizontalArrow(p, r, 26, 6, kBlue); });
    add("recStart.png", icon, [](QPainter &p, const QRectF &r) {
        restingTile(p, r);
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        // Radius 7 grid units is 7 px on a 32 px icon.
        p.drawEllipse(at(r, 16, 16), 7 * unit(r), 7 * unit(r));
    });
    add("recPause.png", icon, [](QPainter &p, const QRectF &r) {
        restingTile(p, r);
        polygon(p, r, {{10, 9}, {14, 9}, {14, 23}, {10, 23}}, kBlue);
        polygon(p, r, {{18, 9}, {22, 9}, {22, 23}, {18, 23}}, kBlue);
    });
    // Reuses the motor stop face with the resting tile.
    add("recStop.png", icon, [](QPainter &p, const QRectF &r) { motor(p, r, 2, false); });
    add("recResume.png", icon, [](QPainter &p, const QRectF &r) {
        restingTile(p, r);
        polygon(p, r, {{11, 8}, {24, 16}, {11, 24}}, kRed);
    });
    // At 54 px one grid unit is 1.6875 px, so every stroke and radius scales up by that factor.
    add("Scan_54.png", QSize(54, 54), [](QPainter &p, const QRectF &r) {
        p.setPen(pen(kMidBlue, 1.5 * unit(r)));
        p.setBrush(QColor("#eaf4fd"));
        p.drawEllipse(at(r, 16, 16), 13 * unit(r), 13 * unit(r));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at(r, 16, 16), 8.5 * unit(r), 8.5 * unit(r));
        p.drawEllipse(at(r, 16, 16), 4 * unit(r), 4 * unit(r));
        polyline(p, r, {{16, 16}, {25, 8}}, kBlue, 2);
        // The lamp gets the sub-rectangle from grid (20, 17) to (25, 22), roughly 8.4 px square
        // here, and led insets it a further 1.5 px.
        led(p, QRectF(at(r, 20, 17), at(r, 25, 22)), kGreen);
    });
    add("scanconfigure.png", QSize(40, 40), [](QPainter &p, const QRectF &r) {
        p.setPen(pen(kMidBlue, 1.4 * unit(r)));
        p.setBrush(QColor("#eaf4fd"));
        p.drawEllipse(at(r, 13, 13), 10 * unit(r), 10 * unit(r));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at(r, 13, 13), 5 * unit(r), 5 * unit(r));
        // The gear fills grid 15..31, which on the 40 px image is pixels 18.75..38.75, so its
        // outer radius is 0.4 × 20 = 8 px.
        gear(p, QRectF(at(r, 15, 15), at(r, 31, 31)), kGrey);
    });
    add("Connect.png", icon, [](QPainter &p, const QRectF &r) {
        polygon(p, r, {{6, 12}, {14, 12}, {14, 20}, {6, 20}}, kBlue);
        polyline(p, r, {{14, 14}, {18, 14}}, kBlue, 2);
        polyline(p, r, {{14, 18}, {18, 18}}, kBlue, 2);
        polygon(p, r, {{19, 11}, {26, 11}, {26, 21}, {19, 21}}, kGrey);
        polyline(p, r, {{2, 16}, {6, 16}}, kBlue, 2);
        polyline(p, r, {{26, 16}, {30, 16}}, kGrey, 2);
    });
    add("Set-Parameters.png", icon, [](QPainter &p, const QRectF &r) {
        for (qreal x : {9.0, 16.0, 23.0})
            polyline(p, r, {{x, 5}, {x, 27}}, kGrey, 2);
        // Each knob is a 7 x 5 grid box centred on its point, set at a different height on each of
        // the three tracks.
        for (QPointF k : {QPointF(9, 20), QPointF(16, 10), QPointF(23, 16)})
            polygon(p, r, {{k.x() - 3.5, k.y() - 2.5}, {k.x() + 3.5, k.y() - 2.5}, {k.x() + 3.5, k.y() + 2.5},
                           {k.x() - 3.5, k.y() + 2.5}},
                    kBlue);
    });
    add("Oscilloscope.png", icon, [](QPainter &p, const QRectF &r) {
        tile(p, r, QColor("#2b3a48"), QColor("#12202c"), QColor("#12202c"));
        sine(p, r, 16, 7, QColor("#7fe07f"), 2);
    });
    add("Status.png", icon, [](QPainter &p, const QRectF &r) {
        polygon(p, r, {{6, 20}, {11, 20}, {11, 27}, {6, 27}}, kMidBlue);
        polygon(p, r, {{13.5, 13}, {18.5, 13}, {18.5, 27}, {13.5, 27}}, kMidBlue);
        polygon(p, r, {{21, 6}, {26, 6}, {26, 27}, {21, 27}}, kBlue);
    });
    add("Fault-Logger.png", icon, [](QPainter &p, const QRectF &r) {
        polygon(p, r, {{16, 4}, {29, 27}, {3, 27}}, QColor("#e0a000"));
        polyline(p, r, {{16, 12}, {16, 19}}, Qt::white, 3);
        // A 0.2-unit segment with round caps renders as a dot, the point under the exclamation
        // bar.
        polyline(p, r, {{16, 23}, {16, 23.2}}, Qt::white, 3);
    });
    add("Logs.png", icon, [](QPainter &p, const QRectF &r) {
        document(p, r, kGrey, Qt::white);
        for (qreal y : {14.0, 18.0, 22.0})
            polyline(p, r, {{12, y}, {22, y}}, kMidBlue, 1.6);
    });

    // Language flags, simplified.
    add("EnglandFlag.png", flag, [](QPainter &p, const QRectF &r) {
        // Cross bars 4 px thick, with the vertical one centred at half the width; the white field
        // needs the border to stay visible.
        flagCross(p, r, Qt::white, QColor("#ce1124"), r.width() / 2, 4);
        flagBorder(p, r);
    });
    add("Sweden.png", flag, [](QPainter &p, const QRectF &r) {
        // The vertical bar sits at 30 × 0.375 = 11.25 px, left of centre.
        flagCross(p, r, QColor("#006aa7"), QColor("#fecc00"), r.width() * 0.375, 4);
    });
    add("Netherlands.png", flag, [](QPainter &p, const QRectF &r) {
        flagStripes(p, r, {QColor("#ae1c28"), Qt::white, QColor("#21468b")}, false);
        flagBorder(p, r);
    });
    add("German.png", flag, [](QPainter &p, const QRectF &r) {
        flagStripes(p, r, {Qt::black, QColor("#dd0000"), QColor("#ffce00")}, false);
    });
    add("French.png", flag, [](QPainter &p, const QRectF &r) {
        flagStripes(p, r, {QColor("#0055a4"), Qt::white, QColor("#ef4135")}, true);
        flagBorder(p, r);
    });
    add("Spain.png", flag, [](QPainter &p, const QRectF &r) {
        // Four equal 5 px stripes with the middle two yellow give a red-yellow-red pattern whose
        // yellow band is twice as tall.
        flagStripes(p, r, {QColor("#aa151b"), QColor("#f1bf00"), QColor("#f1bf00"), QColor("#aa151b")}, false);
    });
    add("Russian.png", flag, [](QPainter &p, const QRectF &r) {
        flagStripes(p, r, {Qt::white, QColor("#0039a6"), QColor("#d52b1e")}, false);
        flagBorder(p, r);
    });
    add("Italian.png", flag, [](QPainter &p, const QRectF &r) {
        flagStripes(p, r, {QColor("#009246"), Qt::white, QColor("#ce2b37")}, true);
        flagBorder(p, r);
    });
    add("Czech.png", flag, [](QPainter &p, const QRectF &r) {
        flagStripes(p, r, {Qt::white, QColor("#d7141a")}, false);
        QPolygonF tri;
        // The triangle runs from both left corners to the centre point, reaching 15 px in on the
        // 30 px flag.
        tri << r.topLeft() << QPointF(r.left() + r.width() / 2, r.center().y()) << r.bottomLeft();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#11457e"));
        p.drawPolygon(tri);
        flagBorder(p, r);
    });
    add("Turkish.png", flag, [](QPainter &p, const QRectF &r) {
        p.fillRect(r, QColor("#e30a17"));
        const QPointF c(r.left() + r.width() * 0.36, r.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A white disc of radius 5.6 px at (10.8, 10) overlapped by a red disc of radius 4.4
        // shifted 1.6 px right leaves a crescent; the star then sits 8.4 px right of c.
        p.drawEllipse(c, r.height() * 0.28, r.height() * 0.28);
        p.setBrush(QColor("#e30a17"));
        p.drawEllipse(c + QPointF(r.height() * 0.08, 0), r.height() * 0.22, r.height() * 0.22);
        star(p, c + QPointF(r.height() * 0.42, 0), r.height() * 0.13, r.height() * 0.055, Qt::white, 180);
    });
    add("Portugues.png", flag, [](QPainter &p, const QRectF &r) {
        // The green and red fields split at 40 % of the width, 12 px, where the yellow ring is
        // centred.
        p.fillRect(QRectF(r.left(), r.top(), r.width() * 0.4, r.height()), QColor("#006600"));
        p.fillRect(QRectF(r.left() + r.width() * 0.4, r.top(), r.width() * 0.6, r.height()), QColor("#ff0000"));
        p.setPen(QPen(QColor("#ffcc00"), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(r.left() + r.width() * 0.4, r.center().y()), r.height() * 0.22, r.height() * 0.22);
    });
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QGuiApplication is built so the tool runs with no display; this replaces any
    // value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first argument is the resources folder; with none the current folder is used.
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString outDir = root + "/images";
    // mkpath also creates missing parent folders; if it fails the tool exits with 1 before drawing
    // anything.
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    int failures = 0;
    QStringList entries;
    for (const Image &img : images()) {
        // Filling with transparent keeps every pixel the drawing leaves untouched clear in the
        // PNG.
        QImage image(img.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        img.draw(painter, QRectF(QPointF(0, 0), QSizeF(img.size)));
        // The painter must end before the image is saved, or the save may run while the image is
        // still being painted.
        painter.end();
        const QString path = outDir + '/' + img.name;
        // A failed write is counted, but the loop goes on and the entry below is still listed in
        // the qrc.
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        // The alias equals the file name, so code loads each image as ":/" plus its name.
        entries << QStringLiteral("        <file alias=\"%1\">images/%1</file>").arg(img.name);
    }
    // One page refers to the print image without its extension.
    entries << QStringLiteral("        <file alias=\"print_default\">images/print_default.png</file>");
    // Sorting keeps the qrc in a stable order; the whole lines share one prefix, so they sort by
    // alias, and "print_default" sorts before "print_default.png" because '"' is below '.'.
    entries.sort();

    // Truncate replaces the old qrc completely, so the listing always matches the images just
    // drawn.
    QFile qrc(root + "/velkor.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    const QString text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n"
                         + entries.join('\n') + "\n    </qresource>\n</RCC>\n";
    qrc.write(text.toUtf8());
    // An unflushed qrc counts as a failure along with any unwritten image.
    if (!qrc.flush())
        ++failures;
    // The exit code is 1 when any image or the qrc could not be written, and 0 otherwise.
    return failures ? 1 : 0;
}
