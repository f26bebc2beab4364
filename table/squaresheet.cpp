/*
 * Builds the multiplication square once, from back to front: two border pictures, the grey header
 * bands, the outline bands, the labels and last the buttons. Small constexpr functions place bands
 * and labels on one shared grid, while captions and text colours come from the sheets rules by
 * label index. Printing, leaving and changing the layout are left to TableSheet.
 */
#include "table/squaresheet.h"

#include "app/lifecycle.h"
#include "assets/pictures.h"

using namespace ui;

namespace {

// The grid: row r and column c (c = 1 at the right) of the labels.
constexpr int headerLeft = 9600;
constexpr int headerTop = 1080;
// Columns run from right to left: c = 1 stands at 8880 and c = 10 at 2400, which is gridLeft, so
// column c lies in column band 10 - c.
constexpr int cellLeft(int c) { return 8880 - 720 * (c - 1); }
constexpr int cellTop(int r) { return 1680 + 600 * (r - 1); }
constexpr int labelWidth = 735;
constexpr int labelHeight = 495;

// Eleven row bands and eleven column bands, overlapping by one line.
constexpr int gridLeft = 2400;
constexpr int gridTop = 960;
// Band 0 is the header row. Band 10 starts at 6960 and ends at 7575, where the 6615 high column
// bands end too, so a new pitch needs new fixed sizes.
constexpr int rowBandTop(int i) { return gridTop + 600 * i; }
constexpr int columnBandLeft(int j) { return gridLeft + 720 * j; }
constexpr unsigned headerBand = 0xE0E0E0;

} // namespace

SquareSheet::SquareSheet()
    : TableSheet("frmdardprint2", "طباعة الجدول", sheets::Sheet::Square)
{
    // The borders, at the very back; the square opens on layout 5.
    build({
        {.kind = Kind::Picture, .name = "Image1", .left = 1440, .top = 120, .width = 9840, .height = 8295,
         .picture = assets::border5, .stretch = true},
        {.kind = Kind::Picture, .name = "Image2", .left = 1320, .top = 0, .width = 10170, .height = 8505,
         .visible = false, .picture = assets::border4, .stretch = true},
        // The grey header row and column go first, so that the outlines of
        // the other bands still divide them into cells.
        {.kind = Kind::Shape, .name = "Shape1", .index = 0, .left = gridLeft, .top = rowBandTop(0),
         .width = 7935, .height = 615, .back = headerBand, .borderColor = 0x000000},
        {.kind = Kind::Shape, .name = "Shape2", .index = 11, .left = columnBandLeft(10), .top = gridTop,
         .width = 735, .height = 6615, .back = headerBand, .borderColor = 0x000000},
    });
    for (int i = 1; i <= 10; ++i)
        add({.kind = Kind::Shape, .name = "Shape1", .index = i, .left = gridLeft, .top = rowBandTop(i),
             .width = 7935, .height = 615, .borderColor = 0x000000});
    // Index 10 stays free, because the grey column at band position 10 was added above as
    // Shape2(11).
    for (int j = 0; j < 10; ++j)
        add({.kind = Kind::Shape, .name = "Shape2", .index = j, .left = columnBandLeft(j), .top = gridTop,
             .width = 735, .height = 6615, .borderColor = 0x000000});

    const auto addLabel = [this](int index, int left, int top) {
        // Held in a local so that the pointer from constData stays valid while add runs.
        const QByteArray caption = sheets::squareCaption(index).toUtf8();
        add({.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top,
             .width = labelWidth, .height = labelHeight, .caption = caption.constData(),
             .fore = sheets::squareTextColour(index), .font = arial(18, true), .align = Align::Center});
    };
    for (int r = 1; r <= 10; ++r)
        addLabel(sheets::rowHeader(r), headerLeft, cellTop(r));
    for (int c = 1; c <= 10; ++c)
        addLabel(sheets::columnHeader(c), cellLeft(c), headerTop);
    addLabel(sheets::cornerLabel, headerLeft, headerTop);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            addLabel(sheets::cellLabel(r, c), cellLeft(c), cellTop(r));

    // The tab order goes from print through layouts 2, 3, 1, 4 and 5 to exit and back, not down
    // the column.
    addButtons({.print = {5280, 480, 2175, 435}, .back = {10440, 7080, 975, 375}, .exit = {1200, 6960, 975, 375}},
               {"Command1", "Command6", "Command5", "Command4", "Command7", "Command8", "Command3", "Command2"});
}

ZANBALAR_REGISTER_FORM(SquareSheet, "frmdardprint2");
