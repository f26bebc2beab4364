#include "table/tablerules.h"

#include "app/numtext.h"

namespace tablerules {

namespace {

// Counters are whole and never negative; a caption that is neither still
// gives a row its number in range.
int wrap(double x, int modulus)
{
    const long long r = numtext::roundHalfEven(x) % modulus;
    return int(r < 0 ? r + modulus : r);
}

} // namespace

int secondFactor(double fast, int row)
{
    return wrap(fast + row + 1, 10) + 1;
}

int mixedFirstFactor(double slow, int row, int tablesUpTo)
{
    return wrap(slow + row, tablesUpTo) + 1;
}

} // namespace tablerules
