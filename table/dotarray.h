#pragma once

#include <array>

// The dot array of the table drill: 10 x 10 dots, of which two covers in the
// page colour leave an n x m block at the bottom right showing. Places are
// twips in the window.
namespace dotarray {

constexpr int side = 10;
constexpr int dotCount = side * side;
constexpr int dotSize = 315;

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

// Dot i stands in row i / 10 from the top and column i % 10 from the right.
constexpr int rowOf(int i) { return i / side; }
constexpr int columnOf(int i) { return i % side; }
Box dot(int i);
// Rows alternate white and yellow, the bottom row yellow.
unsigned dotColour(int i);

// The row cover hides rows from the top, the column cover columns from the
// left; at opening both leave one dot, the bottom right one.
constexpr Box rowCoverAtOpening{0, 2880, 3145, 3215};
constexpr Box columnCoverAtOpening{120, 3000, 2715, 3375};

// The rows and columns buttons step their count 1 -> 2 -> ... -> 10 -> 1.
int nextCount(double count);
// Cover sizes that leave the bottom n rows, and the right m columns, showing.
int rowCoverHeight(int n);
int columnCoverWidth(int m);

// A dot shows while neither cover reaches its centre.
bool hides(const Box &cover, const Box &dot);
bool shows(int i, const Box &rowCover, const Box &columnCover);

} // namespace dotarray
