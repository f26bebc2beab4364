// The five page borders of the table sheets. Each is stretched to a whole
// window at run time and has the table drawn over its field, so the
// decorated band stays narrow and the field stays plain white.
//
// Most bands repeat a motif along each side. The motif is drawn once as a
// tile for the top side (x along the side, y inwards from the page edge),
// turned by quarter turns for the other sides and laid end to end, centred
// between the corner squares; the corners are painted last. Laying tiles is
// far cheaper than stroking long interlaced straps four times over.

#include "assets/pictures.h"
#include "assets/draw.h"

#include <QList>

#include <array>

namespace assets {

using namespace draw;

namespace {

struct Side
{
    QTransform frame;
    qreal length;
};

std::array<Side, 4> sidesOf(int width, int height, qreal corner)
{
    return {{
        {QTransform().translate(corner, 0), width - 2 * corner},
        {QTransform().translate(width, corner).rotate(90), height - 2 * corner},
        {QTransform().translate(width - corner, height).rotate(180), width - 2 * corner},
        {QTransform().translate(0, height - corner).rotate(270), height - 2 * corner},
    }};
}

// The corner squares, each turned like the side that leaves it clockwise.
std::array<QTransform, 4> cornersOf(int width, int height)
{
    return {{
        QTransform(),
        QTransform().translate(width, 0).rotate(90),
        QTransform().translate(width, height).rotate(180),
        QTransform().translate(0, height).rotate(270),
    }};
}

// Lays `tile` along the four sides between corner squares of `corner`
// pixels. With `reachCorners` there are enough tiles to run on under the
// corner squares, for straps that must not stop short; otherwise the
// nearest whole number, centred.
void tileSides(QPainter &p, const QImage &tile, int width, int height, int corner, bool reachCorners)
{
    const QImage turned[4] = {tile, tile.transformed(QTransform().rotate(90)), tile.mirrored(true, true),
                              tile.transformed(QTransform().rotate(270))};
    const std::array<Side, 4> sides = sidesOf(width, height, corner);
    const int t = tile.width();
    p.save();
    p.resetTransform();
    for (int s = 0; s < 4; ++s) {
        const qreal length = sides[s].length;
        const int count = qMax(1, reachCorners ? qCeil(length / t) : qRound(length / t));
        const int start = qFloor((length - count * t) / 2.0);
        for (int k = 0; k < count; ++k) {
            const QRectF local(start + k * t, 0, t, tile.height());
            p.drawImage(sides[s].frame.mapRect(local).toRect().topLeft(), turned[s]);
        }
    }
    p.restore();
}

// Where the joins between tiles fall on a side: the centres of the star
// ornaments of border 4.
QList<qreal> tileJoins(qreal length, int t)
{
    const int count = qMax(1, qRound(length / t));
    const int start = qFloor((length - count * t) / 2.0);
    QList<qreal> joins;
    for (int k = 1; k < count; ++k)
        joins << start + k * t;
    return joins;
}

// Paints a corner square, drawn for the top left corner, into all four
// corners, each turned like the side that leaves it clockwise.
void tileCorners(QPainter &p, const QImage &tile, int width, int height)
{
    const QImage turned[4] = {tile, tile.transformed(QTransform().rotate(90)), tile.mirrored(true, true),
                              tile.transformed(QTransform().rotate(270))};
    const std::array<QTransform, 4> corners = cornersOf(width, height);
    p.save();
    p.resetTransform();
    for (int k = 0; k < 4; ++k)
        p.drawImage(corners[k].mapRect(QRectF(0, 0, tile.width(), tile.height())).toRect().topLeft(), turned[k]);
    p.restore();
}

// Straight lines of whole pixels, drawn as rectangles: crisp, and cheap.
void fillBand(QPainter &p, int width, int height, int depth, const QColor &colour)
{
    p.fillRect(0, 0, width, depth, colour);
    p.fillRect(0, height - depth, width, depth, colour);
    p.fillRect(0, depth, depth, height - 2 * depth, colour);
    p.fillRect(width - depth, depth, depth, height - 2 * depth, colour);
}

void frameLine(QPainter &p, int width, int height, int inset, int thickness, const QColor &colour)
{
    const int w = width - 2 * inset;
    const int h = height - 2 * inset;
    p.fillRect(inset, inset, w, thickness, colour);
    p.fillRect(inset, height - inset - thickness, w, thickness, colour);
    p.fillRect(inset, inset, thickness, h, colour);
    p.fillRect(width - inset - thickness, inset, thickness, h, colour);
}

// ---------------------------------------------------------------- border 1

QImage paintBorder1()
{
    const int w = 360;
    const int h = 417;
    const int band = 22;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    smooth(p);

    const QColor ground(0xFB, 0xF6, 0xDC);
    const QColor olive(0x78, 0x8C, 0x1E);
    const QColor yellow(0xF4, 0xCC, 0x1C);
    const QColor ink(0x34, 0x40, 0x0A);
    const qreal strapWidth = 3.3;
    const qreal edge = 0.9;
    fillBand(p, w, h, band, ground);

    // Two straps zig-zag in opposite phase between the band's edges and
    // cross halfway, the olive one over at one crossing, the yellow one
    // over at the next. One tile holds one whole turn of the pattern.
    const int period = 24;
    QImage tile = canvas(period, band, ground);
    {
        QPainter t(&tile);
        smooth(t);
        const qreal high = 5.5;
        const qreal low = band - 5.5;
        QPainterPath first;
        QPainterPath second;
        for (int k = -2; k <= 4; ++k) {
            const QPointF a(k * period / 2.0, k % 2 ? low : high);
            const QPointF b(k * period / 2.0, k % 2 ? high : low);
            if (k == -2) {
                first.moveTo(a);
                second.moveTo(b);
            } else {
                first.lineTo(a);
                second.lineTo(b);
            }
        }
        strap(t, first, strapWidth, olive, ink, edge, Qt::MiterJoin);
        strap(t, second, strapWidth, yellow, ink, edge, Qt::MiterJoin);
        for (const qreal x : {period * -0.75, period * 0.25, period * 1.25}) {
            // Only the straight piece through the crossing is painted again.
            QPainterPath piece(QPointF(x - period / 4.0, high));
            piece.lineTo(x + period / 4.0, low);
            overAt(t, QPointF(x, band / 2.0), 5.2, [&] { strap(t, piece, strapWidth, olive, ink, edge); });
        }
        // A seed in each diamond.
        t.setPen(Qt::NoPen);
        for (int k = 0; k <= 2; ++k) {
            t.setBrush(k % 2 ? olive : yellow.darker(115));
            t.drawEllipse(QPointF(k * period / 2.0, band / 2.0), 1.5, 1.5);
        }
    }
    tileSides(p, tile, w, h, band, true);

    // Corner squares: an olive square strap holding a yellow diamond.
    QImage corner = canvas(band, band, ground);
    {
        QPainter c(&corner);
        smooth(c);
        const QPointF m(band / 2.0, band / 2.0);
        QPainterPath square;
        square.addRect(QRectF(m.x() - 6.5, m.y() - 6.5, 13, 13));
        const QPainterPath diamond = polygonPath(QPolygonF{m + QPointF(0, -6.5), m + QPointF(6.5, 0),
                                                           m + QPointF(0, 6.5), m + QPointF(-6.5, 0)});
        strap(c, square, strapWidth, olive, ink, edge, Qt::MiterJoin);
        strap(c, diamond, strapWidth - 0.8, yellow, ink, edge, Qt::MiterJoin);
        c.setPen(Qt::NoPen);
        c.setBrush(olive);
        c.drawEllipse(m, 1.6, 1.6);
    }
    tileCorners(p, corner, w, h);

    frameLine(p, w, h, 1, 2, ink);
    frameLine(p, w, h, band - 2, 2, ink);
    return image;
}

// ---------------------------------------------------------------- border 2

QImage paintBorder2()
{
    const int w = 360;
    const int h = 478;
    const int band = 24;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    smooth(p);

    const QColor ground(0xFC, 0xF4, 0xDA);
    const QColor crimson(0xB4, 0x10, 0x30);
    const QColor green(0x1C, 0x7A, 0x3A);
    const QColor gold(0xCC, 0x9E, 0x22);
    const QColor ink(0x2A, 0x12, 0x08);
    const qreal strapWidth = 3.6;
    const qreal edge = 0.9;
    fillBand(p, w, h, band, ground);

    // A two-strand plait: the strands swap sides at every crossing and
    // pass over and under in turn; a gold bead sits in every eye. The tile
    // runs from eye to eye to eye, with the crossings at a quarter and
    // three quarters of it.
    const int period = 24;
    const qreal half = period / 2.0;
    const qreal amplitude = 6.6;
    QImage tile = canvas(period, band, ground);
    {
        QPainter t(&tile);
        smooth(t);
        auto strand = [&](qreal x0, qreal x1, qreal sign) {
            const int samples = qMax(2, qCeil((x1 - x0) / half * 10));
            QPainterPath path;
            for (int i = 0; i <= samples; ++i) {
                const qreal x = x0 + (x1 - x0) * i / samples;
                const QPointF at(x, band / 2.0 - sign * amplitude * qSin(M_PI * (x - half / 2) / half));
                if (i == 0)
                    path.moveTo(at);
                else
                    path.lineTo(at);
            }
            return path;
        };
        strap(t, strand(-half, period + half, 1), strapWidth, crimson, ink, edge);
        strap(t, strand(-half, period + half, -1), strapWidth, green, ink, edge);
        const qreal over = half / 2;
        const QPainterPath piece = strand(over - 7, over + 7, 1);
        overAt(t, QPointF(over, band / 2.0), 6.0, [&] { strap(t, piece, strapWidth, crimson, ink, edge); });
        t.setPen(QPen(ink, 0.7));
        t.setBrush(gold);
        for (int m = 0; m <= 2; ++m)
            t.drawEllipse(QPointF(m * half, band / 2.0), 2.1, 2.1);
    }
    tileSides(p, tile, w, h, band, true);

    // Corner squares: two loops knotted at right angles.
    QImage corner = canvas(band, band, ground);
    {
        QPainter c(&corner);
        smooth(c);
        const QPointF m(band / 2.0, band / 2.0);
        QPainterPath wide;
        wide.addEllipse(m, 8.6, 4.4);
        QPainterPath tall;
        tall.addEllipse(m, 4.4, 8.6);
        auto paintWide = [&] { strap(c, wide, 3.0, crimson, ink, edge); };
        paintWide();
        strap(c, tall, 3.0, green, ink, edge);
        const qreal u = 1.0 / qSqrt(1.0 / (8.6 * 8.6) + 1.0 / (4.4 * 4.4));
        overAt(c, m + QPointF(u, u), 4.0, paintWide);
        overAt(c, m + QPointF(-u, -u), 4.0, paintWide);
        c.setPen(QPen(ink, 0.7));
        c.setBrush(gold);
        c.drawEllipse(m, 1.7, 1.7);
        // Gold lines fence the corner square off from the sides.
        c.fillRect(band - 2, 0, 2, band, gold);
        c.fillRect(0, band - 2, band, 2, gold);
    }
    tileCorners(p, corner, w, h);

    frameLine(p, w, h, 0, 3, gold);
    frameLine(p, w, h, band - 3, 3, gold);
    frameLine(p, w, h, band, 1, ink);
    return image;
}

// ---------------------------------------------------------------- border 3

void paintArabesque(QPainter &p, const QColor &teal, const QColor &red)
{
    // Half of the motif, along the top edge; the other half is its mirror
    // image across the corner's diagonal.
    const QPen scrollPen(teal, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen branchPen(teal, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor lightRed = mix(red, Qt::white, 0.35);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1)
            p.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);

        // A scroll along the edge, curling in at its end.
        QPainterPath scroll(QPointF(12, 12));
        scroll.cubicTo(20, 9.5, 32, 9.5, 38.5, 13.5);
        scroll.cubicTo(43.5, 17, 41.5, 24.5, 35.5, 24);
        scroll.cubicTo(31.5, 23.5, 31, 18.5, 34.5, 18.2);
        scroll.cubicTo(36.2, 18.1, 37, 19.5, 36, 20.8);
        p.strokePath(scroll, scrollPen);

        // A thinner branch curling back towards the bud.
        QPainterPath branch(QPointF(21, 11.2));
        branch.cubicTo(25, 14, 25.5, 19.5, 22, 21.5);
        branch.cubicTo(20, 22.5, 18.5, 21, 19.5, 19.5);
        p.strokePath(branch, branchPen);

        // A red leaf between them and a seed beyond the curl.
        QPainterPath leaf(QPointF(26.5, 12.2));
        leaf.cubicTo(29.5, 13.5, 31, 17, 30, 20.5);
        leaf.cubicTo(27.5, 18.5, 26, 15.5, 26.5, 12.2);
        leaf.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawPath(leaf);
        p.drawPolygon(QPolygonF{{44, 9.6}, {45.6, 11.2}, {44, 12.8}, {42.4, 11.2}});
        p.restore();
    }

    // On the diagonal: a red bud outlined in teal, pointing into the page,
    // then a teal and a red seed.
    QPainterPath bud(QPointF(11, 11));
    bud.cubicTo(19, 11.5, 26, 18, 26.5, 26.5);
    bud.cubicTo(18, 26, 11.5, 19, 11, 11);
    bud.closeSubpath();
    p.setPen(QPen(teal, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red);
    p.drawPath(bud);
    p.setPen(QPen(lightRed, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.5, 13.5), QPointF(22, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawEllipse(QPointF(30, 30), 1.9, 1.9);
    p.setBrush(red);
    p.drawEllipse(QPointF(33.6, 33.6), 1.2, 1.2);
}

QImage paintBorder3()
{
    const int w = 360;
    const int h = 457;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    smooth(p);
    const QColor teal(0x10, 0x7C, 0x7A);
    const QColor red(0xA8, 0x44, 0x3C);

    frameLine(p, w, h, 4, 2, teal);
    frameLine(p, w, h, 8, 1, red);
    QImage corner = canvas(48, 48);
    {
        QPainter c(&corner);
        smooth(c);
        paintArabesque(c, teal, red);
    }
    tileCorners(p, corner, w, h);
    return image;
}

// ---------------------------------------------------------------- border 4

QPainterPath eightPointStar(QPointF c, qreal outer, qreal inner)
{
    QPolygonF star;
    for (int k = 0; k < 16; ++k)
        star << polar(c, k % 2 ? inner : outer, -90 + 22.5 * k);
    return polygonPath(star);
}

void paintStarOrnament(QPainter &p, QPointF c, qreal radius, const QColor &red, const QColor &gold,
                       const QColor &ink)
{
    p.setPen(QPen(ink, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(red);
    p.drawPath(eightPointStar(c, radius, radius * 0.62));
    p.setPen(QPen(ink, 0.5));
    p.setBrush(gold);
    p.drawPath(eightPointStar(c, radius * 0.55, radius * 0.34));
}

void paintTulip(QPainter &p, QPointF base, qreal angle, qreal size, const QColor &red)
{
    p.save();
    p.translate(base);
    p.rotate(angle);
    const qreal s = size;
    QPainterPath cup(QPointF(0, 0));
    cup.cubicTo(-s * 0.55, -s * 0.05, -s * 0.62, -s * 0.6, -s * 0.5, -s * 1.0);
    cup.lineTo(-s * 0.2, -s * 0.68);
    cup.lineTo(0, -s * 1.08);
    cup.lineTo(s * 0.2, -s * 0.68);
    cup.lineTo(s * 0.5, -s * 1.0);
    cup.cubicTo(s * 0.62, -s * 0.6, s * 0.55, -s * 0.05, 0, 0);
    cup.closeSubpath();
    p.setPen(QPen(red.darker(220), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red);
    p.drawPath(cup);
    // The middle petal, a shade lighter.
    QPainterPath middle(QPointF(0, -s * 0.05));
    middle.cubicTo(-s * 0.3, -s * 0.3, -s * 0.22, -s * 0.8, 0, -s * 1.08);
    middle.cubicTo(s * 0.22, -s * 0.8, s * 0.3, -s * 0.3, 0, -s * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(red.lighter(125));
    p.drawPath(middle);
    p.restore();
}

QImage paintBorder4()
{
    const int w = 422;
    const int h = 360;
    const int band = 36;
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    smooth(p);

    const QColor ground(0xFB, 0xF8, 0xEE);
    const QColor panel(0x0E, 0x4E, 0x46);
    const QColor red(0xD0, 0x24, 0x20);
    const QColor gold(0xE0, 0xB0, 0x30);
    const QColor leafGreen(0x7C, 0xC2, 0x70);
    const QColor ink(0x08, 0x2C, 0x28);
    fillBand(p, w, h, band, ground);

    // One panel per tile: a spray of three tulips on a stem with two
    // leaves, opening towards the page edge.
    const int unit = 70;
    QImage tile = canvas(unit, band, ground);
    {
        QPainter t(&tile);
        smooth(t);
        const QRectF box(10, 6, unit - 20, band - 12);
        t.setPen(QPen(gold, 1.2));
        t.setBrush(vertical(box.top(), box.bottom(), {{0.0, panel.lighter(130)}, {1.0, panel.darker(115)}}));
        t.drawRoundedRect(box, 5, 5);

        const qreal cx = box.center().x();
        const qreal foot = box.bottom() - 3;
        t.setPen(QPen(leafGreen, 1.3, Qt::SolidLine, Qt::RoundCap));
        t.drawLine(QPointF(cx, foot), QPointF(cx, 16));
        QPainterPath stems(QPointF(cx, foot - 2));
        stems.quadTo(cx - 8, foot - 4, cx - 13, 18);
        stems.moveTo(cx, foot - 2);
        stems.quadTo(cx + 8, foot - 4, cx + 13, 18);
        t.strokePath(stems, QPen(leafGreen, 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int sign : {-1, 1}) {
            QPainterPath leaf(QPointF(cx, foot));
            leaf.quadTo(cx + sign * 12, foot - 1, cx + sign * 20, foot - 6);
            leaf.quadTo(cx + sign * 10, foot - 5.5, cx, foot);
            leaf.closeSubpath();
            t.fillPath(leaf, leafGreen);
        }
        paintTulip(t, QPointF(cx, 17), 0, 9, red);
        paintTulip(t, QPointF(cx - 13, 19), -38, 7, red);
        paintTulip(t, QPointF(cx + 13, 19), 38, 7, red);
    }
    tileSides(p, tile, w, h, band, false);

    // Star ornaments join the panels.
    for (const Side &side : sidesOf(w, h, band)) {
        p.setTransform(side.frame);
        for (const qreal x : tileJoins(side.length, unit))
            paintStarOrnament(p, QPointF(x, band / 2.0), 8, red, gold, ink);
    }

    QImage corner = canvas(band, band, ground);
    {
        QPainter c(&corner);
        smooth(c);
        const QRectF box(4, 4, band - 8, band - 8);
        c.setPen(QPen(gold, 1.2));
        c.setBrush(panel);
        c.drawRoundedRect(box, 4, 4);
        paintStarOrnament(c, box.center(), 12.5, red, gold, ink);
    }
    p.resetTransform();
    tileCorners(p, corner, w, h);

    frameLine(p, w, h, 0, 2, panel);
    frameLine(p, w, h, band - 1, 1, panel);
    frameLine(p, w, h, band - 3, 1, gold);
    return image;
}

// ---------------------------------------------------------------- border 5

void paintFlower(QPainter &p, QPointF c, qreal radius, const QColor &leaf)
{
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * k);
        QPainterPath l(QPointF(radius * 0.6, 0));
        l.quadTo(radius * 1.05, -radius * 0.38, radius * 1.45, 0);
        l.quadTo(radius * 1.05, radius * 0.38, radius * 0.6, 0);
        p.setPen(QPen(leaf.darker(140), 0.6));
        p.setBrush(leaf);
        p.drawPath(l);
        p.restore();
    }
    const QColor petal(0xFF, 0xD8, 0x30);
    const QColor rim(0xC0, 0x84, 0x00);
    for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(c);
        p.rotate(-90 + 60 * k);
        QRadialGradient sheen(QPointF(radius * 0.3, 0), radius * 0.9);
        sheen.setColorAt(0.0, QColor(0xFF, 0xF2, 0x9A));
        sheen.setColorAt(1.0, petal);
        p.setPen(QPen(rim, 0.8));
        p.setBrush(sheen);
        p.drawEllipse(QPointF(radius * 0.55, 0), radius * 0.48, radius * 0.3);
        p.restore();
    }
    QRadialGradient heart(c - QPointF(radius * 0.1, radius * 0.1), radius * 0.35);
    heart.setColorAt(0.0, QColor(0xE8, 0x90, 0x30));
    heart.setColorAt(1.0, QColor(0xA0, 0x4C, 0x10));
    p.setPen(QPen(QColor(0x70, 0x30, 0x08), 0.6));
    p.setBrush(heart);
    p.drawEllipse(c, radius * 0.28, radius * 0.28);
}

// Two thin stems winding round each other along a strip, gold at its ends
// (where the flowers sit) and teal in the middle, with leaves and curls.
// Each half wave of a stem is one curve in its own shade.
QImage vineStrip(int length, int depth, qreal amplitude, const QColor &gold, const QColor &teal,
                 const QColor &leaf)
{
    QImage strip = canvas(length, depth);
    QPainter p(&strip);
    smooth(p);
    const qreal middle = depth / 2.0;
    const int waves = qMax(1, qRound(length / 52.0));
    const qreal half = qreal(length) / (2 * waves);
    auto shadeAt = [&](qreal x) { return mix(gold, teal, 1.0 - qAbs(2.0 * x / length - 1.0)); };

    for (const qreal sign : {1.0, -1.0}) {
        for (int k = 0; k < 2 * waves; ++k) {
            // A half sine wave as one cubic: control points at 0.42 of
            // the way in, 4/3 as high as the crest.
            const qreal x0 = k * half;
            const qreal up = (k % 2 ? -1.0 : 1.0) * sign * amplitude * 4.0 / 3.0;
            QPainterPath stem(QPointF(x0, middle));
            stem.cubicTo(x0 + 0.42 * half, middle - up, x0 + 0.58 * half, middle - up, x0 + half, middle);
            p.strokePath(stem, QPen(shadeAt(x0 + half / 2), 1.5, Qt::SolidLine, Qt::RoundCap));

            // At each crest, a leaf pointing outwards and a curl pointing back.
            const qreal out = up > 0 ? -1.0 : 1.0;
            const QPointF crest(x0 + half / 2, middle + out * amplitude);
            QPainterPath l(crest);
            l.quadTo(crest + QPointF(5.5, out * 1.0), crest + QPointF(5.0, out * 6.5));
            l.quadTo(crest + QPointF(0.5, out * 5.0), crest);
            p.setPen(QPen(leaf.darker(140), 0.5));
            p.setBrush(leaf);
            p.drawPath(l);

            const QPointF c = crest + QPointF(-6.0, out * 3.2);
            QPainterPath curl(crest);
            curl.quadTo(crest + QPointF(-4.0, out * 0.2), c + QPointF(-1.2, 0));
            curl.quadTo(c + QPointF(-1.6, out * 2.0), c + QPointF(0, out * 1.6));
            p.strokePath(curl, QPen(shadeAt(crest.x()), 0.9, Qt::SolidLine, Qt::RoundCap));
        }
    }
    return strip;
}

QImage paintBorder5()
{
    const int w = 540;
    const int h = 433;
    const int sideBand = 46;   // left and right
    const int topBand = 38;    // top and bottom
    QImage image = canvas(w, h, Qt::white);
    QPainter p(&image);
    smooth(p);

    const QColor gold(0xD0, 0x9A, 0x10);
    const QColor teal(0x10, 0x80, 0x80);
    const QColor leaf(0x3C, 0x9C, 0x84);
    const qreal left = sideBand / 2.0;
    const qreal right = w - sideBand / 2.0;
    const qreal top = topBand / 2.0;
    const qreal bottom = h - topBand / 2.0;
    const std::array<QPointF, 4> corners = {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    const std::array<QPointF, 4> middles = {{{w / 2.0, top}, {right, h / 2.0}, {w / 2.0, bottom}, {left, h / 2.0}}};

    // Vines run from every corner flower to the flowers in the middle of
    // its two sides; the four across and the four down are alike.
    const int across = qRound(w / 2.0 - left);
    const int down = qRound(h / 2.0 - top);
    const QImage acrossStrip = vineStrip(across, topBand, 8.0, gold, teal, leaf);
    const QImage downStrip = vineStrip(down, sideBand, 10.0, gold, teal, leaf).transformed(QTransform().rotate(90));
    for (const qreal y : {0.0, qreal(h - topBand)}) {
        p.drawImage(QPointF(qRound(left), y), acrossStrip);
        p.drawImage(QPointF(qRound(w / 2.0), y), acrossStrip);
    }
    for (const qreal x : {0.0, qreal(w - sideBand)}) {
        p.drawImage(QPointF(x, qRound(top)), downStrip);
        p.drawImage(QPointF(x, qRound(h / 2.0)), downStrip);
    }

    // Every flower of a size is the same picture.
    for (const auto &[radius, places] : {std::pair{13.5, corners}, std::pair{10.5, middles}}) {
        const int size = qCeil(radius * 3.2);
        QImage flower = canvas(size, size);
        {
            QPainter f(&flower);
            smooth(f);
            paintFlower(f, QPointF(size / 2.0, size / 2.0), radius, leaf);
        }
        for (const QPointF &c : places)
            p.drawImage(QPointF(qRound(c.x() - size / 2.0), qRound(c.y() - size / 2.0)), flower);
    }

    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(sideBand, topBand, w - 2 * sideBand, h - 2 * topBand), 11, 11);
    return image;
}

} // namespace

QImage border1()
{
    static const QImage image = paintBorder1();
    return image;
}

QImage border2()
{
    static const QImage image = paintBorder2();
    return image;
}

QImage border3()
{
    static const QImage image = paintBorder3();
    return image;
}

QImage border4()
{
    static const QImage image = paintBorder4();
    return image;
}

QImage border5()
{
    static const QImage image = paintBorder5();
    return image;
}

} // namespace assets
