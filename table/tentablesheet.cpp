#include "table/tentablesheet.h"

#include "app/lifecycle.h"
#include "assets/pictures.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

using namespace ui;

namespace {

// Tables 1 to 5 run along the top band, 6 to 10 along the bottom one,
// each in its column, the first at the right.
constexpr int bandTop[2] = {480, 4320};
constexpr int lineStep = 360;
constexpr int lineHeight = 405;

constexpr int frameLeft[5] = {8760, 6960, 5160, 3360, 1440};
constexpr int frameWidth[5] = {1695, 1695, 1695, 1695, 1815};
constexpr int frameHeight = 3615;

// The ten lines, as a block, stand as far from the frame's top as from its
// bottom: from the band's top the last one would hang past the frame.
constexpr int blockLift = (lineStep * 9 + lineHeight - frameHeight) / 2;
constexpr int lineTop(int band, int b) { return bandTop[band] + lineStep * (b - 1) - blockLift; }

// Air between a table's widest line and its frame on either side: the first
// and last lines stand where the frame's rounded corners close in.
constexpr int cornerAir = 11;   // pixels

// A table's lines, its face, and where they stand: the same at every
// opening, so measured once.
struct TableLines {
    QStringList captions;
    bool condensed = false;   // set semi-condensed, and at this size
    int pixelSize = 0;
    int right = 0;                  // twips
    std::array<int, 10> widths{};   // twips
};

// A table's lines stand right-aligned on one edge, placed so that its
// widest line has the same air on both sides inside the frame; a table
// whose widest line would still reach the frame is set smaller.
TableLines measure(int a)
{
    TableLines t;
    const int column = (a - 1) % 5;
    const int room = px(frameWidth[column]) - 2 - 2 * cornerAir;
    for (int b = 1; b <= 10; ++b)
        t.captions << sheets::tableLine(a, b);
    const QFont named = faceFor(qfont(arial(18)), t.captions.first());
    const QFont font = fitFont(named, [&](const QFontMetrics &fm) {
        return std::all_of(t.captions.begin(), t.captions.end(),
                           [&](const QString &c) { return fm.horizontalAdvance(c) <= room; });
    });
    t.condensed = font != named;
    t.pixelSize = font.pixelSize();
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString &c : t.captions)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    const int widestTw = int(std::ceil(widest)) * twipsPerPixel;
    t.right = frameLeft[column] + (frameWidth[column] + widestTw) / 2;
    // Sized to its text, so that right alignment is the text's own.
    for (int b = 1; b <= 10; ++b)
        t.widths[size_t(b - 1)] = (int(std::ceil(metrics.horizontalAdvance(t.captions[b - 1]))) + 1) * twipsPerPixel;
    return t;
}

// The face fitFont gave, set again the same way.
QFont faceOf(const TableLines &t)
{
    QFont font = faceFor(qfont(arial(18)), t.captions.first());
    if (t.condensed) {
        font.setStretch(QFont::SemiCondensed);
        font.setPixelSize(t.pixelSize);
    }
    return font;
}

const std::array<TableLines, 10> &tableLines()
{
    static const std::array<TableLines, 10> tables = [] {
        std::array<TableLines, 10> out;
        for (int a = 1; a <= 10; ++a)
            out[size_t(a - 1)] = measure(a);
        return out;
    }();
    return tables;
}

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
        const TableLines &t = tableLines()[size_t(a - 1)];
        for (int b = 1; b <= 10; ++b) {
            const QByteArray text = t.captions[b - 1].toUtf8();
            const int width = t.widths[size_t(b - 1)];
            Control *line = add({.kind = Kind::Label, .name = "Label1", .index = 10 * (a - 1) + (b - 1),
                                 .left = t.right - width, .top = lineTop((a - 1) / 5, b),
                                 .width = width, .height = lineHeight, .caption = text.constData(),
                                 .fore = 0x000000, .font = arial(18), .align = Align::Right});
            line->widget()->setFont(faceOf(t));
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
