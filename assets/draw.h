#pragma once

// Small drawing helpers shared by the picture files. Not part of the
// assets interface: only the .cpp files of this folder include it.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <QtMath>

#include <functional>
#include <initializer_list>
#include <utility>

namespace assets::draw {

inline QImage canvas(int width, int height, QColor ground = Qt::transparent)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    return image;
}

// Antialiased shapes. Not SmoothPixmapTransform: pictures are only ever
// blitted here at whole pixels, and with that hint Qt 6.4 blends even an
// untransformed tall image row by row through its thread pool.
inline void smooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
}

// Qt 6.4's raster engine fills a large antialiased shape quickly when the
// brush is an opaque colour or a vertical linear gradient (it works row by
// row), but hands any other gradient or a translucent colour to a thread
// pool and waits, about a millisecond a shape. So the larger shapes of these
// pictures are shaded with vertical gradients (which may be translucent),
// and slanting light is suggested with highlight shapes instead.
inline QLinearGradient vertical(qreal top, qreal bottom,
                                std::initializer_list<std::pair<qreal, QColor>> stops)
{
    QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
    for (const auto &[at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

// A translucent colour that fills as fast as a vertical gradient.
inline QLinearGradient tint(const QColor &colour)
{
    return vertical(0, 1, {{0.0, colour}, {1.0, colour}});
}

// A soft round glow: stacked translucent ellipses, densest in the middle.
inline void glow(QPainter &p, QPointF centre, qreal rx, qreal ry, const QColor &colour, int steps = 9)
{
    QColor layer = colour;
    layer.setAlphaF(colour.alphaF() / steps);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tint(layer));
    for (int i = 0; i < steps; ++i) {
        const qreal f = 1.0 - 0.85 * i / steps;
        p.drawEllipse(centre, rx * f, ry * f);
    }
    p.restore();
}

inline QColor mix(const QColor &a, const QColor &b, qreal t)
{
    t = qBound<qreal>(0.0, t, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

inline QPointF polar(QPointF centre, qreal radius, qreal degrees)
{
    const qreal a = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(a), radius * qSin(a));
}

inline QPainterPath disc(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

inline QPainterPath polygonPath(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// The outline of a straight bar of the given width between two points.
inline QPainterPath bar(QPointF from, QPointF to, qreal width,
                        Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPainterPath line(from);
    line.lineTo(to);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(line);
}

// Paints a strap along a centre line: a dark edge, then the strap's colour.
inline void strap(QPainter &p, const QPainterPath &centre, qreal width,
                  const QBrush &fill, const QColor &edge, qreal edgeWidth,
                  Qt::PenJoinStyle join = Qt::RoundJoin)
{
    p.strokePath(centre, QPen(edge, width + 2 * edgeWidth, Qt::SolidLine, Qt::FlatCap, join));
    p.strokePath(centre, QPen(fill, width, Qt::SolidLine, Qt::FlatCap, join));
}

// Paints `over` once more, but only within `radius` of `at`: the way one
// strap of an interlace passes over another where both were painted.
inline void overAt(QPainter &p, QPointF at, qreal radius, const std::function<void()> &over)
{
    p.save();
    p.setClipPath(disc(at, radius), Qt::IntersectClip);
    over();
    p.restore();
}

// A deterministic scatter, so that leaves and streaks fall the same way
// on every run.
class Scatter
{
public:
    explicit Scatter(quint32 seed) : m_state(seed) {}
    qreal next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return qreal(m_state >> 8) / qreal(1u << 24);
    }
    qreal between(qreal low, qreal high) { return low + (high - low) * next(); }

private:
    quint32 m_state;
};

} // namespace assets::draw
