#include "table/dotarray.h"

#include <cmath>

namespace dotarray {

namespace {

// The rows are not evenly spaced.
constexpr std::array<int, side> rowTops{3250, 3580, 3910, 4240, 4560, 4860, 5160, 5440, 5760, 6060};

// Each cover edge lies just inside the last row or column that shows, so the
// dot's outline there is not doubled by a line of page colour. Caption 9
// ends at the top of row 1.
constexpr std::array<int, side> heights{3215, 2910, 2595, 2290, 1995, 1680, 1345, 1020, 3580 - 2880, 10};
constexpr std::array<int, side> widths{2725, 2410, 2110, 1810, 1510, 1210, 910, 610, 310, 10};

int slot(int count) { return count < 1 ? 0 : count > side ? side - 1 : count - 1; }

} // namespace

Box dot(int i)
{
    return {2820 - 300 * columnOf(i), rowTops[size_t(rowOf(i))], dotSize, dotSize};
}

unsigned dotColour(int i) { return rowOf(i) % 2 == 0 ? 0xFFFFFFu : 0xFFFF00u; }

int nextCount(double count)
{
    // A caption that is not 1 to 10 steps back into range.
    const long long c = std::isfinite(count) ? std::llround(std::fmod(count, 10.0)) : 0;
    return int((c % 10 + 10) % 10) + 1;
}

int rowCoverHeight(int n) { return heights[size_t(slot(n))]; }
int columnCoverWidth(int m) { return widths[size_t(slot(m))]; }

bool hides(const Box &cover, const Box &d)
{
    const int cx = d.left + d.width / 2;
    const int cy = d.top + d.height / 2;
    return cx >= cover.left && cx < cover.right() && cy >= cover.top && cy < cover.bottom();
}

bool shows(int i, const Box &rowCover, const Box &columnCover)
{
    const Box d = dot(i);
    return !hides(rowCover, d) && !hides(columnCover, d);
}

} // namespace dotarray
