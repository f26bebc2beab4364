/*
 * Turns a lesson and two counter values into five problems and their products. Big numbers are
 * drawn from the fast counter and factors from the slow one; for lessons 0 and 1 the big numbers
 * are then reduced until no digit product carries. The results depend on the arguments alone.
 */
#include "horizontal/horizontalrules.h"

namespace horizontalrules {

namespace {

using drill::Draw;
using drill::fixed;
using Draws = std::array<Draw, rows>;

// From the fast counter, by lesson and row.
constexpr Draws bigNumberRows[lessons] = {
    {{{26, 40, 10}, {15, 30, 10}, {3, 20, 10}, {11, 30, 10}, {19, 40, 10}}},
    {{{26, 280, 110}, {15, 340, 150}, {3, 280, 100}, {11, 90, 130}, {19, 350, 120}}},
    {{{26, 90, 10}, {15, 90, 10}, {3, 90, 10}, {11, 90, 10}, {19, 90, 10}}},
    {{{230, 111, 164}, {120, 90, 250}, {310, 200, 116}, {111, 340, 360}, {410, 310, 324}}},
    {{{200, 90, 10}, {235, 500, 143}, {30, 90, 50}, {311, 460, 120}, {80, 90, 10}}},
};

// From the slow counter, by lesson and row.
constexpr Draws factorRows[lessons] = {
    {fixed(2), fixed(3), fixed(4), fixed(3), fixed(2)},
    {fixed(3), fixed(2), fixed(3), fixed(4), fixed(2)},
    {{{0, 8, 2}, {2, 8, 2}, {5, 8, 2}, {0, 7, 3}, {3, 8, 2}}},
    {{{0, 8, 2}, {0, 7, 2}, {2, 8, 2}, {7, 8, 2}, {3, 8, 2}}},
    {{{0, 8, 2}, {0, 7, 2}, {5, 8, 2}, {1, 7, 3}, {2, 8, 2}}},
};

int known(int k) { return k >= 0 && k < lessons ? k : 0; }

} // namespace

Row drawnBigNumbers(int k, long long f) { return drill::drawRow(bigNumberRows[known(k)], f); }

// A draw {0, 8, 2} gives 2 to 9, and fixed() ignores the counter, which lessons 0 and 1 need
// because their loops are matched to set factors.
Row oneDigitFactors(int k, long long s) { return drill::drawRow(factorRows[known(k)], s); }

std::optional<Loops> unitsLoops(int k)
{
    if (k < 0 || k >= drill::noCarryLessons)
        return std::nullopt;
    return drill::noCarryUnits[k];
}

std::optional<Loops> tensLoops(int k)
{
    // Lesson 1 draws three-digit numbers, so its tens must be kept from carrying as well.
    if (k != 1)
        return std::nullopt;
    return drill::noCarryTens;
}

Problems problemSet(int k, long long fast, long long slow)
{
    // Done here too, since the loop lookups return nothing for an unknown lesson and lesson 0's
    // numbers would stay unreduced.
    if (k < 0 || k >= lessons)
        k = 0;
    Problems p{drawnBigNumbers(k, fast), oneDigitFactors(k, slow)};
    // Lesson 1, fast 50, row 0: 76 + 110 = 186, units loop to 182, tens loop to 122; times 3 is
    // 366.
    for (const std::optional<Loops> &loops : {unitsLoops(k), tensLoops(k)})
        if (loops)
            for (int r = 0; r < rows; ++r)
                p.big[size_t(r)] = drill::reduceDigits((*loops)[size_t(r)], p.big[size_t(r)]);
    return p;
}

Row keys(const Problems &p)
{
    Row out{};
    for (int r = 0; r < rows; ++r)
        out[size_t(r)] = p.big[size_t(r)] * p.factor[size_t(r)];
    return out;
}

// Rows 3 and 4 put the one-digit factor first, as in 3 x 13.
long long firstFactor(const Problems &p, int r) { return r < 3 ? p.big[size_t(r)] : p.factor[size_t(r)]; }
long long secondFactor(const Problems &p, int r) { return r < 3 ? p.factor[size_t(r)] : p.big[size_t(r)]; }

} // namespace horizontalrules
