#pragma once

#include <QString>
#include <vector>

// What the two table sheets show and how their layout buttons behave, with
// no window in sight: the ten-table lines, the square's labels and colours,
// and which border picture each of the five layouts uses.
namespace sheets {

// ---- the ten-table sheet

// One table line, a × b = product, padded so that the "=" of a table
// lines up: "1×1 = 1", "2×5 =10", "1×10=10", "10×10=100".
QString tableLine(int a, int b);

// ---- the multiplication square

// Label1(0..9) head the rows, Label1(10..19) the columns, Label1(20) is the
// corner and Label1(21..120) are the cells.
constexpr int squareLabels = 121;
constexpr int cornerLabel = 20;
constexpr int rowHeader(int r) { return r - 1; }
constexpr int columnHeader(int c) { return 9 + c; }
constexpr int cellLabel(int r, int c) { return 20 + 10 * (r - 1) + c; }

constexpr unsigned headerColour = 0x0000C0;
constexpr unsigned squareColour = 0x800000;   // the corner and the squares r × r
constexpr unsigned cellColour = 0x000000;

// Caption and text colour of square label i (0..120).
QString squareCaption(int i);
unsigned squareTextColour(int i);

// ---- layouts

enum class Sheet { Tens, Square };

// Layouts 1 to 3 belong to the ten-table sheet, 4 and 5 to the square.
Sheet sheetOf(int layout);
// The layout a sheet opens on.
int openingLayout(Sheet sheet);
// Which of the sheet's Image controls is the border of a layout: the
// numbering of the pictures does not follow the layouts.
int borderImage(int layout);
// The Image numbers a sheet holds, so that exactly one can be shown.
std::vector<int> borderImages(Sheet sheet);

// What a layout button does on a given sheet. On its own sheet it shows
// its border. On the other sheet it hands over: the ten-table sheet closes
// before it presses the square's button, the square presses first and then
// closes, and the square's layout 1 presses nothing, so a ten-table sheet
// that is already open keeps the layout it has.
enum class Step { ShowBorder, OpenOther, PressOther, CloseSelf };
std::vector<Step> layoutSteps(Sheet on, int layout);

} // namespace sheets
