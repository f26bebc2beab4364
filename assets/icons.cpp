// The small square pictures: the two lesson markers and the pencil icon.
// Each is drawn on a 32-unit grid and scaled to the size asked for, so the
// 16-pixel versions keep the same shapes.

#include "assets/pictures.h"
#include "assets/draw.h"

namespace assets {

using namespace draw;

namespace {

constexpr int largestIcon = 256;

QImage paintArrow(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    smooth(p);
    const qreal s = size / 32.0;

    // Drawn in pixels rather than through a scaled painter, so that the
    // checkers stay crisp whole pixels at both sizes.
    const QPolygonF shape{{2, 16},     {15, 3.5},    {15, 10.5}, {28.5, 10.5},
                          {28.5, 21.5}, {15, 21.5}, {15, 28.5}};
    const QPainterPath arrow = QTransform::fromScale(s, s).map(polygonPath(shape));

    p.fillPath(arrow.translated(2 * s, 2 * s), QColor(0x00, 0x00, 0x60));

    const int cell = qMax(1, qRound(4 * s));
    QImage checker = canvas(2 * cell, 2 * cell, Qt::white);
    {
        QPainter c(&checker);
        const QColor grey(0xB4, 0xB4, 0xB4);
        c.fillRect(cell, 0, cell, cell, grey);
        c.fillRect(0, cell, cell, cell, grey);
    }
    p.fillPath(arrow, QBrush(checker));
    p.strokePath(arrow, QPen(QColor(0x00, 0x20, 0xE0), qMax<qreal>(1.0, 1.6 * s),
                             Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    return image;
}

QImage paintSun(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    smooth(p);
    p.scale(size / 32.0, size / 32.0);
    const QPointF c(16, 16);
    const QColor olive(0x80, 0x80, 0x00);

    // The ring: black, white with olive shading at the lower right, black.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 15.6, 15.6);
    p.setBrush(QColor(0x9C, 0x9A, 0x28));
    p.drawEllipse(c, 14.0, 14.0);
    p.setBrush(Qt::white);
    p.drawEllipse(c - QPointF(0.7, 0.7), 13.2, 13.2);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 11.4, 11.4);
    p.setBrush(QColor(0xFF, 0xFC, 0xE8));
    p.drawEllipse(c, 10.1, 10.1);

    // Eight rays, each half lit and half in olive shade.
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * 45.0 - 90.0;
        const QPointF tip = polar(c, 10.0, a);
        const QPointF left = polar(c, 5.4, a - 22);
        const QPointF right = polar(c, 5.4, a + 22);
        const QPointF root = polar(c, 5.0, a);
        p.setPen(QPen(olive, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xFF, 0xD4, 0x00));
        p.drawPolygon(QPolygonF{root, left, tip});
        p.setBrush(QColor(0xB4, 0xA6, 0x00));
        p.drawPolygon(QPolygonF{root, tip, right});
    }

    QRadialGradient face(c - QPointF(1.8, 1.8), 7.5);
    face.setColorAt(0.0, QColor(0xFF, 0xFA, 0xB0));
    face.setColorAt(0.55, QColor(0xFF, 0xD8, 0x10));
    face.setColorAt(1.0, QColor(0xC8, 0xA4, 0x00));
    p.setBrush(face);
    p.setPen(QPen(olive, 0.9));
    p.drawEllipse(c, 5.6, 5.6);
    return image;
}

QImage paintPencil(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    smooth(p);
    p.scale(size / 32.0, size / 32.0);
    // Lay the pencil along x, its point at -x; turning by -45 degrees puts
    // the point at the bottom left and the end at the top right.
    p.translate(16, 16);
    p.rotate(-45);

    const qreal half = 4.6;
    const qreal woodStart = -12.0;
    const qreal paintStart = -6.0;
    const qreal ferruleStart = 9.5;
    const qreal eraserStart = 12.6;
    const qreal end = 16.2;
    const QColor ink(0x3A, 0x10, 0x10);
    const QPen outline(ink, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The whole silhouette in the outline colour first: the parts' seams
    // then show as fine dark lines instead of letting the background in.
    QPainterPath silhouette(QPointF(-16.8, 0));
    silhouette.lineTo(paintStart, -half);
    silhouette.lineTo(end - 1.6, -half);
    silhouette.quadTo(end, -half, end, -half + 1.6);
    silhouette.lineTo(end, half - 1.6);
    silhouette.quadTo(end, half, end - 1.6, half);
    silhouette.lineTo(paintStart, half);
    silhouette.closeSubpath();
    p.setPen(outline);
    p.setBrush(ink);
    p.drawPath(silhouette);

    // Sharpened wood.
    QLinearGradient wood(QPointF(0, -half), QPointF(0, half));
    wood.setColorAt(0.0, QColor(0xFC, 0xE2, 0xB0));
    wood.setColorAt(1.0, QColor(0xD2, 0x9A, 0x5A));
    const QPolygonF cone{{woodStart, -1.5}, {paintStart, -half}, {paintStart, half}, {woodStart, 1.5}};
    p.setPen(outline);
    p.setBrush(wood);
    p.drawPolygon(cone);

    // Graphite point.
    p.setBrush(QColor(0x38, 0x38, 0x40));
    p.drawPolygon(QPolygonF{{-16.8, 0}, {woodStart, -1.6}, {woodStart, 1.6}});

    // The red body in three facets, with the paint's scalloped edge.
    const QColor facets[3] = {QColor(0xFF, 0x60, 0x50), QColor(0xE0, 0x18, 0x18), QColor(0xA0, 0x08, 0x0C)};
    const qreal third = 2 * half / 3;
    for (int f = 0; f < 3; ++f) {
        const qreal top = -half + f * third;
        QPainterPath facet(QPointF(ferruleStart, top));
        facet.lineTo(paintStart + 1.2, top);
        facet.quadTo(paintStart - 0.6, top + third / 2, paintStart + 1.2, top + third);
        facet.lineTo(ferruleStart, top + third);
        facet.closeSubpath();
        p.fillPath(facet, facets[f]);
    }
    QPainterPath body(QPointF(ferruleStart, -half));
    body.lineTo(paintStart + 1.2, -half);
    for (int f = 0; f < 3; ++f) {
        const qreal top = -half + f * third;
        body.quadTo(paintStart - 0.6, top + third / 2, paintStart + 1.2, top + third);
    }
    body.lineTo(ferruleStart, half);
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);

    // Metal ferrule and eraser.
    QLinearGradient metal(QPointF(0, -half), QPointF(0, half));
    metal.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF4));
    metal.setColorAt(0.5, QColor(0xB8, 0xB8, 0xC0));
    metal.setColorAt(1.0, QColor(0x70, 0x70, 0x78));
    p.setBrush(metal);
    p.drawRect(QRectF(ferruleStart, -half, eraserStart - ferruleStart, 2 * half));
    p.drawLine(QPointF((ferruleStart + eraserStart) / 2, -half), QPointF((ferruleStart + eraserStart) / 2, half));

    QLinearGradient rubber(QPointF(0, -half), QPointF(0, half));
    rubber.setColorAt(0.0, QColor(0xFF, 0xB8, 0xC8));
    rubber.setColorAt(1.0, QColor(0xD8, 0x68, 0x88));
    QPainterPath eraser(QPointF(eraserStart, -half));
    eraser.lineTo(end - 1.6, -half);
    eraser.quadTo(end, -half, end, -half + 1.6);
    eraser.lineTo(end, half - 1.6);
    eraser.quadTo(end, half, end - 1.6, half);
    eraser.lineTo(eraserStart, half);
    eraser.closeSubpath();
    p.setBrush(rubber);
    p.drawPath(eraser);
    return image;
}

QImage sized(int size, QImage (*paint)(int), const QImage &large, const QImage &small)
{
    if (size == 32)
        return large;
    if (size == 16)
        return small;
    if (size <= 0)
        return QImage();
    return paint(qMin(size, largestIcon));
}

} // namespace

QImage arrowMarker(int size)
{
    static const QImage large = paintArrow(32);
    static const QImage small = paintArrow(16);
    return sized(size, paintArrow, large, small);
}

QImage sunMarker(int size)
{
    static const QImage large = paintSun(32);
    static const QImage small = paintSun(16);
    return sized(size, paintSun, large, small);
}

QImage pencilIcon(int size)
{
    static const QImage large = paintPencil(32);
    static const QImage small = paintPencil(16);
    return sized(size, paintPencil, large, small);
}

} // namespace assets
