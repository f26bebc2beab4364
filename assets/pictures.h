#pragma once

#include <QImage>

// Every picture of the program, drawn in code at its own pixel size.
// Transparent pictures have a fully transparent background (ARGB32);
// the table drill's marks and the sheet borders are opaque.
//
// Each picture is drawn on its first call and shared afterwards (QImage is
// implicitly shared), so repeated calls are cheap; any thread may call.
// The icons are drawn at 32 and 16 pixels; another size is drawn on
// request (at most 256), and a size below 1 gives a null image.
namespace assets {

// Drill template
QImage rewardStar();        // 16 x 15
QImage rightMark();         // 113 x 107
QImage wrongMark();         // 121 x 118
QImage arrowMarker(int size);   // 32 or 16
QImage sunMarker(int size);     // 32 or 16

// Main menu / program icon
QImage pencilIcon(int size);    // 32 or 16

// Table drill marks, opaque on #48020D
QImage tableRightMark();    // 121 x 118
QImage tableWrongMark();    // 121 x 118

// Orchard
QImage tree();              // 170 x 229
QImage redApple();          // 100 x 110
QImage mango();             // 68 x 102
QImage greenApple();        // 64 x 67
QImage peach();             // 70 x 70
QImage fence();             // 141 x 50

// Table sheet borders, opaque
QImage border1();           // 360 x 417
QImage border2();           // 360 x 478
QImage border3();           // 360 x 457
QImage border4();           // 422 x 360
QImage border5();           // 540 x 433

} // namespace assets
