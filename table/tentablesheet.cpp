#include "table/tentablesheet.h"

#include "app/lifecycle.h"
#include "assets/pictures.h"

#include <QFontMetricsF>
#include <cmath>

using namespace ui;

namespace {

// Tables 1 to 5 run along the top band, 6 to 10 along the bottom one,
// each in its column, the first at the right.
constexpr int bandTop[2] = {480, 4320};
constexpr int lineStep = 360;
constexpr int lineHeight = 405;

// The lines of a table stand right-aligned on its column's right edge.
constexpr int columnRight[10] = {10215, 8475, 6675, 4875, 3075, 10215, 8475, 6675, 4875, 3180};

// A line's width as the page was drawn; longer lines reach further left.
int lineWidth(int a, int b)
{
    if (a == 10)
        return b == 10 ? 1785 : 1500;
    if (b == 10)
        return 1395;
    return a * b < 10 ? 1215 : 1305;
}

constexpr int frameLeft[5] = {8760, 6960, 5160, 3360, 1440};
constexpr int frameWidth[5] = {1695, 1695, 1695, 1695, 1815};
constexpr int frameHeight = 3615;

} // namespace

TenTableSheet::TenTableSheet()
    : TableSheet("frmdarbprint", "طباعة جدول الضرب", sheets::Sheet::Tens)
{
    // The borders, at the very back; the sheet opens on layout 1.
    build({
        {.kind = Kind::Picture, .name = "Image2", .left = 600, .top = 0, .width = 10785, .height = 8490,
         .picture = assets::border1, .stretch = true},
        {.kind = Kind::Picture, .name = "Image3", .left = 480, .top = 0, .width = 10920, .height = 8490,
         .visible = false, .picture = assets::border2, .stretch = true},
        {.kind = Kind::Picture, .name = "Image1", .left = 120, .top = 0, .width = 11520, .height = 8505,
         .visible = false, .picture = assets::border3, .stretch = true},
    });

    for (int a = 1; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            const QByteArray caption = sheets::tableLine(a, b).toUtf8();
            const int right = columnRight[a - 1];
            const int top = bandTop[(a - 1) / 5] + lineStep * (b - 1);
            const int width = lineWidth(a, b);
            Control *line = add({.kind = Kind::Label, .name = "Label1", .index = 10 * (a - 1) + (b - 1),
                                 .left = right - width, .top = top, .width = width, .height = lineHeight,
                                 .caption = caption.constData(), .fore = 0x000000, .font = arial(18),
                                 .align = Align::Right});
            // Sized to its text: where the face sets the line wider, it grows
            // to the left, never clipped, never wrapped.
            const QFontMetricsF metrics(faceFor(line->widget()->font(), QString::fromUtf8(caption)));
            const int needed = int(std::ceil(metrics.horizontalAdvance(QString::fromUtf8(caption)) + 1))
                               * twipsPerPixel;
            if (needed > width)
                line->setPlace(right - needed, top, needed, lineHeight);
        }
    }

    // The frames lie in front of the lines; without a fill they hide nothing.
    for (int t = 0; t < 10; ++t)
        add({.kind = Kind::Shape, .name = "Shape1", .index = t, .left = frameLeft[t % 5],
             .top = bandTop[t / 5], .width = frameWidth[t % 5], .height = frameHeight,
             .shape = ShapeKind::Rounded, .borderColor = 0x0000FF, .borderWidth = 1});

    addButtons({.print = {4920, 0, 2175, 495}, .back = {10440, 7080, 975, 375}, .exit = {480, 7080, 975, 375}},
               {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8"});
}

ZANBALAR_REGISTER_FORM(TenTableSheet, "frmdarbprint");
