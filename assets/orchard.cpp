// The orchard: a tree, four fruits and a garden fence. The fruits are
// shown very small (about 20 x 27 pixels) over the tree's crown, so they
// rely on clear outlines and strong colour more than on detail.

#include "assets/pictures.h"
#include "assets/draw.h"

#include <array>
#include <functional>
#include <iterator>

namespace assets {

using namespace draw;

namespace {

// Paints a tree, four fruits and a fence in code, each into its own transparent image. A public
// function paints its picture on the first call, keeps it in a static and hands out copies of it.
// Coordinates are canvas pixels with y growing downwards, so the numbers in a paint function
// belong to the canvas size it asks for. Painting runs from back to front, and later steps rely on
// covering the rough ends of earlier ones. The fruits share helpers for body, stalk and leaf.
// Scattered details use fixed seeds, so adding or moving a draw changes everything drawn from that
// scatter afterwards.
struct Lobe
{
    qreal x;
    qreal y;
    qreal r;
};

// Back to front: upper lobes first, so that lower ones overlap them.
constexpr Lobe crownLobes[] = {
    {85, 34, 30},  {56, 46, 29},  {114, 46, 29}, {85, 68, 40},  {31, 78, 27},
    {139, 78, 27}, {52, 98, 33},  {118, 98, 33}, {27, 114, 21}, {143, 114, 21},
    {85, 116, 37}, {58, 130, 24}, {112, 130, 24}, {85, 139, 19},
};

// Runs one cubic out to the tip and another back, bulging to opposite sides. The curve stays
// inside its control points: width 8.5 gives a bulge of about 6 pixels a side, since 3/8 of 1 +
// 0.9 is 0.71. Base and tip must differ, because their distance is a divisor.
QPainterPath leafShape(QPointF base, QPointF tip, qreal width)
{
    const QPointF along = tip - base;
    const QPointF across(-along.y(), along.x());
    const qreal length = qSqrt(along.x() * along.x() + along.y() * along.y());
    // A sideways step of exactly `width` pixels, whatever the leaf's length. From (0, 0) to (3, 4)
    // at width 10, `across` is (-4, 3), the length 5 and n (-8, 6).
    const QPointF n = across / length * width;
    QPainterPath leaf(base);
    leaf.cubicTo(base + along * 0.25 + n, base + along * 0.7 + n * 0.9, tip);
    leaf.cubicTo(base + along * 0.7 - n * 0.9, base + along * 0.25 - n, base);
    leaf.closeSubpath();
    return leaf;
}

// Leaves its own pen and brush set on the painter, so a caller that goes on drawing must set both
// again.
void paintLeaf(QPainter &p, QPointF base, QPointF tip, qreal width)
{
    const QPainterPath leaf = leafShape(base, tip, width);
    // Minimum and maximum keep the light green uppermost even when the tip lies above the base.
    // Base y 18, tip y 4 and width 8.5 give a gradient from -4.5 to 26.5.
    const QLinearGradient green = vertical(qMin(base.y(), tip.y()) - width, qMax(base.y(), tip.y()) + width,
                                           {{0.0, QColor(0x62, 0xBC, 0x3E)}, {1.0, QColor(0x2E, 0x86, 0x22)}});
    p.setPen(QPen(QColor(0x1C, 0x50, 0x12), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPath(leaf);
    QPainterPath rib(base);
    // The rib ends nine tenths of the way along, short of the point where the leaf is too narrow
    // for it.
    rib.quadTo((base + tip) / 2 + QPointF(0, 0.5), tip * 0.9 + base * 0.1);
    p.strokePath(rib, QPen(QColor(0x1C, 0x60, 0x14), 0.9, Qt::SolidLine, Qt::RoundCap));
}

// Strokes one curve twice; the dark stroke is 1.4 wider, which leaves an edge of 0.7 on each side.
// The pens are passed along with the path, so the painter's own pen and brush stay as they were.
void paintStalk(QPainter &p, QPointF from, QPointF bend, QPointF to, qreal width, const QColor &colour)
{
    QPainterPath stalk(from);
    stalk.quadTo(bend, to);
    p.strokePath(stalk, QPen(colour.darker(160), width + 1.4, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(stalk, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
}

QImage paintTree()
{
    QImage image = canvas(170, 229);
    QPainter p(&image);
    smooth(p);

    // Grass at the foot, behind the trunk's flare.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x6E, 0x1E));
    p.drawEllipse(QPointF(85, 221), 36, 6);

    // Trunk, red-brown, lit from the left.
    QPainterPath trunk(QPointF(75, 118));
    // The flat top at y 118 never shows: the crown is painted later, and its lobe at (85, 116)
    // with radius 37 covers it.
    trunk.lineTo(95, 118);
    trunk.cubicTo(93, 160, 95, 192, 104, 207);
    trunk.quadTo(108, 213, 116, 217);
    trunk.lineTo(54, 217);
    trunk.quadTo(62, 213, 66, 207);
    trunk.cubicTo(75, 192, 77, 160, 75, 118);
    trunk.closeSubpath();
    p.fillPath(trunk, QColor(0x8E, 0x3A, 0x1E));
    p.save();
    // The shade reaches out to x 120, well past the trunk, and only this clip keeps it off the
    // transparent ground.
    p.setClipPath(trunk);
    QPainterPath shade(QPointF(88, 118));
    shade.cubicTo(86, 160, 88, 194, 98, 212);
    shade.lineTo(120, 220);
    shade.lineTo(120, 118);
    shade.closeSubpath();
    p.fillPath(shade, QColor(0x62, 0x24, 0x10));
    QPainterPath lit(QPointF(78.5, 118));
    lit.cubicTo(80, 160, 78, 190, 70, 209);
    p.strokePath(lit, QPen(QColor(0xB4, 0x5E, 0x38), 3.2, Qt::SolidLine, Qt::RoundCap));
    const QPen grain(QColor(0x50, 0x18, 0x08), 1.0, Qt::SolidLine, Qt::RoundCap);
    for (const auto &[x0, y0, x1, y1] : {std::array<qreal, 4>{82, 160, 81, 178},
                                         std::array<qreal, 4>{89, 172, 90, 195},
                                         std::array<qreal, 4>{80, 190, 76, 205}}) {
        QPainterPath line(QPointF(x0, y0));
        // The control point sits 1.5 pixels right of the middle, so the grain bends slightly
        // instead of running ruler-straight.
        line.quadTo((x0 + x1) / 2 + 1.5, (y0 + y1) / 2, x1, y1);
        p.strokePath(line, grain);
    }
    // The clip has to end before the outline is stroked, or the half of the line outside the trunk
    // would be cut away.
    p.restore();
    p.strokePath(trunk, QPen(QColor(0x42, 0x14, 0x08), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Blades of grass in front of the trunk's foot.
    Scatter grassScatter(7);
    for (int i = 0; i < 26; ++i) {
        // The 26 blades stand 2.8 apart, from about x 50 to 120. Distance from the trunk's axis at
        // x 85 makes them lean outwards and shrink: at x 120 that is 7.7 pixels of lean and 4.2
        // less height, before the random part.
        const qreal x = 50 + i * 2.8 + grassScatter.between(-1.0, 1.0);
        const qreal lean = (x - 85) * 0.22 + grassScatter.between(-4.0, 4.0);
        const qreal height = 14 + grassScatter.between(0, 12) - qAbs(x - 85) * 0.12;
        const QPointF base(x, 225);
        const QPointF tip(x + lean, 225 - height);
        QPainterPath blade(base + QPointF(-1.8, 0));
        // The two sides bend through different control points, so the blade narrows from 3.6
        // pixels at the base to a point.
        blade.quadTo(QPointF(x + lean * 0.2 - 1, 225 - height * 0.6), tip);
        blade.quadTo(QPointF(x + lean * 0.2 + 1.2, 225 - height * 0.5), base + QPointF(1.8, 0));
        blade.closeSubpath();
        const QColor colour = mix(QColor(0x2F, 0x7A, 0x1A), QColor(0x8C, 0xD0, 0x40), grassScatter.next());
        p.setPen(QPen(colour.darker(150), 0.6));
        p.setBrush(colour);
        p.drawPath(blade);
    }

    // The crown: overlapping rounded lobes, lighter at the top, each with
    // a soft highlight towards the light. A dark ring round every lobe,
    // painted first, outlines the whole crown.
    const QColor outline(0x16, 0x46, 0x12);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    // This needs a loop of its own. Painted together with the lobes, the ring of a later lobe
    // would cut across the earlier ones.
    for (const Lobe &lobe : crownLobes)
        p.drawEllipse(QPointF(lobe.x, lobe.y), lobe.r + 1.6, lobe.r + 1.6);
    for (const Lobe &lobe : crownLobes) {
        const QPointF c(lobe.x, lobe.y);
        // A rim, then the lobe over it: two fills are cheaper than an outline.
        p.setBrush(QColor(0x22, 0x5E, 0x1A));
        // Unlike the ring, this rim does fall on lobes already painted, and so keeps neighbouring
        // lobes apart.
        p.drawEllipse(c, lobe.r + 1.1, lobe.r + 1.1);
        p.setBrush(vertical(lobe.y - lobe.r, lobe.y + lobe.r, {{0.0, QColor(0x7E, 0xCA, 0x50)},
                                                              {0.5, QColor(0x48, 0xA0, 0x34)},
                                                              {1.0, QColor(0x2A, 0x74, 0x22)}}));
        p.drawEllipse(c, lobe.r, lobe.r);
        // No clip is needed: the glow's centre is 0.48 of the radius from the lobe's centre and
        // reaches at most 0.5 further, so it ends inside the lobe.
        glow(p, c - QPointF(lobe.r * 0.32, lobe.r * 0.36), lobe.r * 0.5, lobe.r * 0.45,
             QColor(0xC8, 0xF4, 0x8C, 150), 4);
    }

    // Leaves scattered over the lobes; lighter where the light falls.
    Scatter leafScatter(2024);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 170; ++i) {
        // The scatter yields values from 0 up to but not including 1, so 0.5 picks index 7 of the
        // 14 lobes. Small lobes are picked as often as large ones.
        const Lobe &lobe = crownLobes[int(leafScatter.next() * std::size(crownLobes)) % std::size(crownLobes)];
        const qreal angle = leafScatter.between(0, 360);
        // The square root spreads the leaves evenly over the lobe's area; a plain random radius
        // would crowd them at the centre. A draw of 0.25 gives 0.45 of the radius.
        const qreal reach = lobe.r * qSqrt(leafScatter.next()) * 0.9;
        const QPointF at = polar(QPointF(lobe.x, lobe.y), reach, angle);
        const qreal lit = 0.5 - 0.5 * qCos(qDegreesToRadians(angle + 45)) * reach / lobe.r;
        p.setBrush(mix(QColor(0x22, 0x66, 0x1A), QColor(0x9A, 0xD8, 0x62),
                       qBound<qreal>(0.0, lit + leafScatter.between(-0.3, 0.3), 1.0)));
        // The length starts at 4, never 0, because leafShape divides by it.
        const QPointF tip = polar(at, leafScatter.between(4.0, 6.5), leafScatter.between(0, 360));
        p.drawPath(leafShape(at, tip, 1.6));
    }
    return image;
}

QPainterPath appleShape(qreal left, qreal top, qreal right, qreal bottom)
{
    // A unit apple mapped onto the given box: two shoulders, a dip for the
    // stalk at the top and a shallow one at the bottom.
    QPainterPath a(QPointF(0.50, 0.10));
    a.cubicTo(0.62, -0.02, 1.00, 0.00, 1.00, 0.36);
    a.cubicTo(1.00, 0.72, 0.78, 1.00, 0.63, 0.99);
    a.cubicTo(0.56, 0.985, 0.54, 0.955, 0.50, 0.96);
    a.cubicTo(0.46, 0.955, 0.44, 0.985, 0.37, 0.99);
    a.cubicTo(0.22, 1.00, 0.00, 0.72, 0.00, 0.36);
    a.cubicTo(0.00, 0.00, 0.38, -0.02, 0.50, 0.10);
    a.closeSubpath();
    QTransform t;
    // Qt applies the transform set last to the points first, so they are scaled and then moved.
    // For the box 4, 24, 96, 108 the dip at (0.5, 0.1) lands on (50, 32.4), just above where the
    // red apple's stalk starts.
    t.translate(left, top);
    t.scale(right - left, bottom - top);
    return t.map(a);
}

// The common body of a fruit: a vertical shading, a darker side away from
// the light, a gleam towards it, and an outline. `extra` paints inside the
// body (streaks, a blush, a crease) before the gleam.
void paintFruitBody(QPainter &p, const QPainterPath &body, const QColor &top, const QColor &middle,
                    const QColor &bottom, const QColor &rim, const std::function<void()> &extra = {})
{
    // Shading, dark side and gleam are all placed as fractions of this box, so they fit a fruit of
    // any size; the outline's width is fixed.
    const QRectF box = body.boundingRect();
    p.fillPath(body, vertical(box.top(), box.bottom(), {{0.0, top}, {0.5, middle}, {1.0, bottom}}));
    p.save();
    // The dark glow is centred on the right edge of the box, so about half of it lies outside the
    // fruit. The clip also trims whatever `extra` paints.
    p.setClipPath(body);
    QColor dark = bottom.darker(170);
    dark.setAlpha(150);
    glow(p, QPointF(box.right(), box.center().y() + box.height() * 0.15), box.width() * 0.42,
         box.height() * 0.6, dark);
    // Calling an empty std::function throws, and empty is the default here.
    if (extra)
        extra();
    glow(p, QPointF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.3), box.width() * 0.17,
         box.height() * 0.15, QColor(255, 255, 255, 230));
    // Drops the clip, so that the outline keeps its outer half, and undoes any painter state
    // `extra` changed.
    p.restore();
    p.strokePath(body, QPen(rim, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QImage paintRedApple()
{
    QImage image = canvas(100, 110);
    QPainter p(&image);
    smooth(p);
    const QPainterPath apple = appleShape(4, 24, 96, 108);
    paintFruitBody(p, apple, QColor(0xF0, 0x3C, 0x2A), QColor(0xD4, 0x16, 0x18), QColor(0x96, 0x08, 0x10),
                   QColor(0x5A, 0x04, 0x08), [&] {
        // The blush goes down before the streaks, which then lie on top of it.
        glow(p, QPointF(26, 78), 26, 28, QColor(255, 206, 50, 190));
        // Yellow streaks running from the stalk to the foot, strongest in
        // the middle of the fruit.
        Scatter streaks(31);
        // Broad and few, so that they still read when the apple is shown
        // a fifth of its size.
        for (int i = -4; i <= 4; ++i) {
            // The streaks fan out from the stalk, swell at the waist and draw in at the foot.
            // Without the random part, i = 4 gives a spread of 42: start x 58.4, control points at
            // 102.5, end 68.9.
            const qreal spread = i * 10.5 + streaks.between(-2.0, 2.0);
            QPainterPath streak(QPointF(50 + spread * 0.2, 32 + streaks.between(0, 8)));
            streak.cubicTo(50 + spread * 1.25, 52, 50 + spread * 1.25, 82, 50 + spread * 0.45,
                           102 - streaks.between(0, 10));
            const int alpha = 60 + int(streaks.between(0, 60));
            // The green part is at most 184 + 59 = 243, within the 255 that QColor accepts.
            const QColor yellow(0xFF, 0xB8 + int(streaks.between(0, 60)), 0x30);
            QColor clear = yellow;
            clear.setAlpha(0);
            QColor strong = yellow;
            strong.setAlpha(alpha);
            // Full strength lasts from y 60.4 to 83.2; towards both ends only the opacity falls,
            // as the stops share one colour.
            const QLinearGradient fade = vertical(30, 106, {{0.0, clear}, {0.4, strong}, {0.7, strong}, {1.0, clear}});
            p.strokePath(streak, QPen(QBrush(fade), streaks.between(4.5, 8.0), Qt::SolidLine, Qt::RoundCap));
        }
    });

    paintStalk(p, QPointF(50, 34), QPointF(49, 20), QPointF(55, 10), 3.2, QColor(0x7A, 0x4A, 0x1E));
    paintLeaf(p, QPointF(54, 18), QPointF(88, 4), 8.5);
    paintLeaf(p, QPointF(50, 22), QPointF(20, 12), 7);
    return image;
}

QImage paintMango()
{
    QImage image = canvas(68, 102);
    QPainter p(&image);
    smooth(p);
    QPainterPath mango(QPointF(36, 10));
    mango.cubicTo(56, 8, 65, 36, 62, 62);
    mango.cubicTo(59, 88, 46, 100, 32, 100);
    mango.cubicTo(14, 100, 4, 84, 6, 60);
    mango.cubicTo(8, 34, 17, 12, 36, 10);
    mango.closeSubpath();
    paintFruitBody(p, mango, QColor(0xE4, 0x2E, 0x52), QColor(0xF2, 0x9C, 0x3A), QColor(0xA4, 0xC8, 0x30),
                   QColor(0x6A, 0x30, 0x18), [&] {
        // The rosy cheek reaches further down on the left.
        glow(p, QPointF(14, 34), 16, 26, QColor(0xE8, 0x38, 0x58, 170));
    });
    // Painted after the body and starting 2 pixels inside it, so the stalk covers the outline
    // where the two meet.
    paintStalk(p, QPointF(36, 12), QPointF(35, 6), QPointF(40, 1.8), 3.4, QColor(0x4E, 0x8E, 0x22));
    return image;
}

QImage paintGreenApple()
{
    QImage image = canvas(64, 67);
    QPainter p(&image);
    smooth(p);
    // The same unit apple in a box of 58 by 51, which makes it squatter than the red one.
    const QPainterPath apple = appleShape(3, 15, 61, 66);
    paintFruitBody(p, apple, QColor(0xB4, 0xE4, 0x5A), QColor(0x7C, 0xC0, 0x30), QColor(0x3E, 0x80, 0x16),
                   QColor(0x24, 0x50, 0x0C), [&] {
        glow(p, QPointF(20, 48), 14, 12, QColor(0xE8, 0xF0, 0x70, 140));
    });
    paintStalk(p, QPointF(32, 21), QPointF(31, 11), QPointF(35, 4), 2.6, QColor(0x74, 0x48, 0x1E));
    paintLeaf(p, QPointF(34, 12), QPointF(58, 3), 6);
    return image;
}

QImage paintPeach()
{
    QImage image = canvas(70, 70);
    QPainter p(&image);
    smooth(p);
    QPainterPath peach(QPointF(35, 17));
    peach.cubicTo(52, 8, 68, 24, 67, 42);
    peach.cubicTo(66, 60, 52, 68.5, 35, 68);
    peach.cubicTo(18, 68.5, 3, 60, 3, 42);
    peach.cubicTo(2, 24, 18, 8, 35, 17);
    peach.closeSubpath();
    paintFruitBody(p, peach, QColor(0xFF, 0xC2, 0x58), QColor(0xFF, 0x98, 0x30), QColor(0xD8, 0x5C, 0x12),
                   QColor(0x80, 0x30, 0x08), [&] {
        glow(p, QPointF(52, 44), 20, 22, QColor(0xE8, 0x30, 0x20, 170));
        // The crease lies over the blush but under the gleam, which paintFruitBody adds after this
        // callback returns.
        QPainterPath crease(QPointF(35, 18));
        crease.cubicTo(28, 30, 27, 50, 33, 66);
        p.strokePath(crease, QPen(QColor(0xB0, 0x48, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap));
    });
    paintStalk(p, QPointF(35, 18), QPointF(35, 12), QPointF(38, 8), 2.6, QColor(0x74, 0x48, 0x1E));
    paintLeaf(p, QPointF(37, 11), QPointF(62, 2), 6.5);
    return image;
}

QImage paintFence()
{
    QImage image = canvas(141, 50);
    QPainter p(&image);
    smooth(p);
    const QColor pale(0xF4, 0xEE, 0xDA);
    const QColor edge(0x8C, 0x80, 0x5E);
    // The x of each post's centre. Bay i lies between posts i and i + 1, so four posts make three
    // bays, and bay 1 is the gate.
    const qreal posts[] = {5.5, 47, 94, 135.5};
    const qreal railTop = 10;
    const qreal dip = 23;
    const qreal railBottom = 42;

    // Top of each bay: straight on both sides, dipping over the gate.
    auto bayTop = [&](int bay) {
        QPainterPath top(QPointF(posts[bay], bay == 1 ? railTop - 1 : railTop));
        // A quadratic curve goes only halfway to its control point, hence the doubled dip. With
        // ends at y 9 and the control at 36, the lowest point is at 22.5.
        if (bay == 1)
            top.quadTo(QPointF((posts[1] + posts[2]) / 2, 2 * dip - railTop), QPointF(posts[2], railTop - 1));
        else
            top.lineTo(posts[bay + 1], railTop);
        return top;
    };

    // Lattice slats in each bay, clipped to it; rails and posts go on top.
    for (int bay = 0; bay < 3; ++bay) {
        // Starting from the same top line that the rail follows later keeps the lattice from
        // showing above the rail.
        QPainterPath area = bayTop(bay);
        area.lineTo(posts[bay + 1], railBottom);
        area.lineTo(posts[bay], railBottom);
        area.closeSubpath();
        p.save();
        p.setClipPath(area);
        // All dark edges come before all pale slats, so crossings merge into one flat lattice.
        // Finishing slat by slat would draw dark lines across those already there.
        for (int pass = 0; pass < 2; ++pass) {
            const QPen pen = pass == 0 ? QPen(edge, 3.6) : QPen(pale, 2.0);
            p.setPen(pen);
            // Starts left of the canvas because each slat travels 50 pixels sideways. Positions do
            // not depend on the bay, so the pattern runs on unbroken behind the posts.
            for (qreal x = -40; x < 180; x += 9) {
                p.drawLine(QPointF(x, 0), QPointF(x + 50, 50));
                p.drawLine(QPointF(x + 50, 0), QPointF(x, 50));
            }
        }
        p.restore();
    }

    const QPen railEdge(edge, 4.8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    const QPen railFill(pale, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    for (int bay = 0; bay < 3; ++bay) {
        const QPainterPath top = bayTop(bay);
        QPainterPath bottomRail(QPointF(posts[bay], railBottom));
        bottomRail.lineTo(posts[bay + 1], railBottom);
        // A const view of the path, so that both pointers in the list below have the same type;
        // the loop could not deduce one otherwise.
        const QPainterPath &bottom = bottomRail;
        for (const QPainterPath *rail : {&top, &bottom}) {
            // The flat rail ends meet at the post centres, where the posts painted afterwards hide
            // them.
            p.strokePath(*rail, railEdge);
            p.strokePath(*rail, railFill);
        }
    }

    // Posts with pointed caps; the two gate posts stand a little taller.
    for (int i = 0; i < 4; ++i) {
        const bool gate = i == 1 || i == 2;
        const qreal half = gate ? 3.6 : 3.2;
        // A smaller y is higher up: gate posts peak at y 1, the outer ones at 3.5.
        const qreal top = gate ? 2.5 : 5;
        QPainterPath post(QPointF(posts[i] - half, 49));
        post.lineTo(posts[i] - half, top + 3);
        post.lineTo(posts[i], top - 1.5);
        post.lineTo(posts[i] + half, top + 3);
        post.lineTo(posts[i] + half, 49);
        post.closeSubpath();
        // The mitre join keeps the cap pointed; a round join would blunt it.
        p.setPen(QPen(edge, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.setBrush(QColor(0xFA, 0xF6, 0xE8));
        p.drawPath(post);
        p.setPen(QPen(QColor(0xD6, 0xCC, 0xAC), 1.6, Qt::SolidLine, Qt::FlatCap));
        // A shaded strip down the right side, set in far enough to stay clear of the outline.
        p.drawLine(QPointF(posts[i] + half - 1.6, top + 3.5), QPointF(posts[i] + half - 1.6, 48.4));
    }
    return image;
}

} // namespace

QImage tree()
{
    // Initialisation of a local static runs once, even with several threads calling. QImage shares
    // its pixels until one copy is changed, so returning it is cheap and a caller's edits leave
    // this one intact.
    static const QImage image = paintTree();
    return image;
}

QImage redApple()
{
    static const QImage image = paintRedApple();
    return image;
}

QImage mango()
{
    static const QImage image = paintMango();
    return image;
}

QImage greenApple()
{
    static const QImage image = paintGreenApple();
    return image;
}

QImage peach()
{
    static const QImage image = paintPeach();
    return image;
}

QImage fence()
{
    static const QImage image = paintFence();
    return image;
}

} // namespace assets
