#include "table/tablerules.h"

#include "app/numtext.h"

namespace tablerules {

namespace {

// Counters are whole and never negative; a caption that is neither is
// rounded with the row added, and still gives a row its number in range.
long long whole(double x) { return numtext::roundHalfEven(x); }

} // namespace

int secondFactor(double fast, int row)
{
    return int(drill::Draw{0, 10, 1}.of(whole(fast + row + 1)));
}

int mixedFirstFactor(double slow, int row, int tablesUpTo)
{
    return int(drill::Draw{0, tablesUpTo, 1}.of(whole(slow + row)));
}

} // namespace tablerules
