// The drill marks: the reward star, the right and wrong marks, and the
// table drill's own opaque tick and cross.

#include "assets/pictures.h"
#include "assets/draw.h"

#include <QList>

#include <algorithm>

namespace assets {

using namespace draw;

namespace {

const QColor tableGround(0x48, 0x02, 0x0D);

QImage paintRewardStar()
{
    QImage image = canvas(16, 15);
    QPainter p(&image);
    smooth(p);

    const QPointF c(8.0, 8.1);
    const qreal outerRadius = 7.9;
    const qreal innerRadius = 3.2;
    QPointF outer[5];
    QPointF inner[5];
    for (int k = 0; k < 5; ++k) {
        outer[k] = polar(c, outerRadius, -90 + 72 * k);
        inner[k] = polar(c, innerRadius, -90 + 72 * k + 36);
    }

    QPolygonF star;
    for (int k = 0; k < 5; ++k)
        star << outer[k] << inner[k];
    // An opaque ground first, so that the seams between the facets'
    // antialiased edges do not let the background through.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xA0, 0x20));
    p.drawPolygon(star);

    // Ten facets, each lit by how much it faces the light at the top left;
    // the two facets of one point differ, which makes the bevel.
    const QColor shade(0xA8, 0x6A, 0x00);
    const QColor lit(0xFF, 0xF4, 0x9A);
    const qreal light = -125;
    auto facet = [&](QPointF a, QPointF b, qreal facing) {
        const qreal t = 0.5 + 0.5 * qCos(qDegreesToRadians(facing - light));
        const QColor colour = mix(shade, lit, t);
        p.setPen(QPen(colour, 0.3));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF{c, a, b});
    };
    for (int k = 0; k < 5; ++k) {
        const qreal ridge = -90 + 72 * k;
        facet(outer[k], inner[k], ridge + 90);
        facet(inner[(k + 4) % 5], outer[k], ridge - 90);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8A, 0x50, 0x00), 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(star);
    return image;
}

QPainterPath tickShape()
{
    QPainterPath s;
    s.moveTo(5, 60);
    s.lineTo(21, 45);
    s.lineTo(42, 66);
    s.quadTo(64, 30, 94, 4);
    s.lineTo(106, 15);
    s.quadTo(74, 50, 49, 97);
    s.closeSubpath();
    return s;
}

QImage paintRightMark()
{
    QImage image = canvas(113, 107);
    QPainter p(&image);
    smooth(p);
    const QPainterPath tick = tickShape();
    const QPen rounding(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Yellow shadow, down and to the right.
    const QPainterPath shadow = tick.translated(5, 5);
    QPen pen = rounding;
    pen.setColor(QColor(0xD9, 0xA8, 0x00));
    pen.setWidthF(5);
    p.strokePath(shadow, pen);
    p.fillPath(shadow, QColor(0xFF, 0xDC, 0x1E));
    pen.setColor(QColor(0xFF, 0xDC, 0x1E));
    pen.setWidthF(2);
    p.strokePath(shadow, pen);

    // The red tick, lighter at the top.
    const QLinearGradient red = vertical(4, 100, {{0.0, QColor(0xFF, 0x4A, 0x38)},
                                                  {0.5, QColor(0xE2, 0x12, 0x12)},
                                                  {1.0, QColor(0xA8, 0x00, 0x08)}});
    pen.setColor(QColor(0x70, 0x00, 0x00));
    pen.setWidthF(4);
    p.strokePath(tick, pen);
    p.fillPath(tick, red);
    pen.setBrush(red);
    pen.setWidthF(1.5);
    p.strokePath(tick, pen);

    // A highlight along the upper edges.
    QPainterPath gleam(QPointF(12, 58));
    gleam.lineTo(21, 50);
    gleam.lineTo(42, 70);
    gleam.quadTo(64, 36, 94, 10);
    p.strokePath(gleam, QPen(QColor(0xFF, 0x9C, 0x88), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}

// The convex hull of a set of points (Andrew's monotone chain).
QPolygonF convexHull(QPolygonF points)
{
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QPolygonF hull;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF q = pass == 0 ? points[i] : points[points.size() - 1 - i];
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.last(), q) <= 0)
                hull.removeLast();
            hull << q;
        }
        hull.removeLast();
    }
    return hull;
}

// The solid that a convex face sweeps out when pushed back by `depth`
// down and to the right.
QPainterPath sweep(const QPainterPath &convexFace, qreal depth)
{
    const QPolygonF face = convexFace.toFillPolygon();
    QPolygonF points = face;
    for (const QPointF &q : face)
        points << q + QPointF(depth, depth);
    return polygonPath(convexHull(points));
}

// A bar of an X seen at a slant: a dark extrusion, lighter near the face,
// a rim and the face itself. The face is made of convex parts.
void paintSlantBar(QPainter &p, const QList<QPainterPath> &parts, qreal depth, const QColor &deep,
                   const QColor &rim, const QBrush &front, qreal rimWidth)
{
    for (const QPainterPath &part : parts)
        p.fillPath(sweep(part, depth), deep);
    for (const QPainterPath &part : parts)
        p.fillPath(sweep(part, depth * 0.45), deep.lighter(135));
    QPainterPath face;
    for (const QPainterPath &part : parts)
        face.addPath(part);
    face.setFillRule(Qt::WindingFill);
    p.strokePath(face, QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(face, front);
}

QImage paintWrongMark()
{
    QImage image = canvas(121, 118);
    QPainter p(&image);
    smooth(p);
    const QPainterPath rising = bar(QPointF(101, 15), QPointF(15, 97), 24);
    const QPainterPath falling = bar(QPointF(15, 15), QPointF(101, 97), 24);

    const QLinearGradient red = vertical(6, 106, {{0.0, QColor(0xFF, 0x52, 0x32)},
                                                  {0.45, QColor(0xE8, 0x1C, 0x14)},
                                                  {1.0, QColor(0xB0, 0x08, 0x0C)}});
    const QColor maroon(0x5C, 0x06, 0x14);
    const QColor ochre(0xD2, 0x96, 0x2A);

    paintSlantBar(p, {rising}, 9, maroon, ochre, red, 4);
    paintSlantBar(p, {falling}, 9, maroon, ochre, red, 4);

    // Highlights along the upper edges of the faces; the rising bar's
    // shows only where the falling bar does not cover it.
    const QPen gleam(QColor(0xFF, 0xA8, 0x80), 2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(gleam);
    p.drawLine(QPointF(22, 11), QPointF(104, 93));
    p.drawLine(QPointF(91, 11), QPointF(72, 30));
    p.drawLine(QPointF(38, 62), QPointF(11, 89));
    return image;
}

QImage paintTableCross()
{
    QImage image = canvas(121, 118, tableGround);
    QPainter p(&image);
    smooth(p);
    const QPainterPath rising = bar(QPointF(91, 25), QPointF(27, 89), 22, Qt::RoundCap);
    const QPainterPath falling = bar(QPointF(27, 25), QPointF(91, 89), 22, Qt::RoundCap);

    const QLinearGradient pale = vertical(14, 100, {{0.0, QColor(0xFF, 0xFD, 0xD8)},
                                                    {0.6, QColor(0xF8, 0xF0, 0x9C)},
                                                    {1.0, QColor(0xD6, 0xCC, 0x6A)}});
    const QColor olive(0x5A, 0x58, 0x00);
    const QColor rim(0x9A, 0x96, 0x20);

    paintSlantBar(p, {rising}, 6, olive, rim, pale, 2);
    paintSlantBar(p, {falling}, 6, olive, rim, pale, 2);
    return image;
}

QImage paintTableTick()
{
    QImage image = canvas(121, 118, tableGround);
    QPainter p(&image);
    smooth(p);
    // Two round-ended strokes meeting at the foot of the tick.
    const QPointF start(24, 60);
    const QPointF foot(49, 86);
    const QPointF end(98, 27);
    const QList<QPainterPath> tick = {bar(start, foot, 21, Qt::RoundCap), bar(foot, end, 21, Qt::RoundCap)};
    const QLinearGradient yellow = vertical(16, 97, {{0.0, QColor(0xFF, 0xF4, 0x80)},
                                                     {0.5, QColor(0xFF, 0xDC, 0x20)},
                                                     {1.0, QColor(0xC8, 0xA8, 0x08)}});
    paintSlantBar(p, tick, 6, QColor(0x5A, 0x58, 0x00), QColor(0x9A, 0x90, 0x10), yellow, 2);
    return image;
}

} // namespace

QImage rewardStar()
{
    static const QImage image = paintRewardStar();
    return image;
}

QImage rightMark()
{
    static const QImage image = paintRightMark();
    return image;
}

QImage wrongMark()
{
    static const QImage image = paintWrongMark();
    return image;
}

QImage tableRightMark()
{
    static const QImage image = paintTableTick();
    return image;
}

QImage tableWrongMark()
{
    static const QImage image = paintTableCross();
    return image;
}

} // namespace assets
