/*
 * Produces the numbers of the six problems and decides which answer boxes a product needs.
 * problemSet draws multiplicands from one counter value and multipliers from another through
 * per-lesson tables, then runs the loops listed by loopsOf on the multiplicands. The product of
 * the finished problem goes to boxShown, and nextBox fits the pad's walk to the boxes in view.
 */
#include "vertical/onedigitrules.h"

#include "app/numtext.h"

namespace onedigit {

namespace {

using drill::Draw;
using drill::DigitLoop;
using drill::fixed;
using Row = std::array<Draw, problems>;

// From the fast counter, problems 1 to 6.
constexpr Row multiplicandRows[lessons] = {
    {{{26, 39, 10}, {15, 30, 10}, {3, 19, 10}, {11, 19, 10}, {19, 40, 10}, {8, 19, 10}}},
    {{{26, 280, 110}, {15, 340, 150}, {3, 280, 100}, {11, 90, 130}, {19, 350, 120}, {6, 130, 105}}},
    {{{26, 86, 10}, {15, 81, 10}, {3, 83, 10}, {11, 79, 10}, {19, 90, 10}, {6, 85, 10}}},
    {{{230, 111, 164}, {120, 90, 250}, {310, 200, 116}, {111, 340, 360}, {410, 310, 324}, {154, 300, 124}}},
    {{{201, 93, 30}, {235, 645, 143}, {30, 199, 50}, {311, 462, 120}, {80, 263, 10}, {215, 154, 70}}},
};

// From the slow counter, problems 1 to 6.
constexpr Row multiplierRows[lessons] = {
    {fixed(2), fixed(3), fixed(4), fixed(3), fixed(2), fixed(4)},
    {fixed(3), fixed(2), fixed(3), fixed(4), fixed(2), fixed(4)},
    {{{0, 8, 2}, {2, 8, 2}, {5, 8, 2}, {0, 7, 3}, {3, 8, 2}, {1, 8, 2}}},
    {{{0, 8, 2}, {0, 7, 2}, {2, 8, 2}, {7, 8, 2}, {3, 8, 2}, {4, 8, 2}}},
    {{{0, 8, 2}, {0, 7, 2}, {5, 8, 2}, {1, 7, 3}, {2, 8, 2}, {4, 8, 2}}},
};

// Problems 1 to 5 run the loops the horizontal drill runs on its rows;
// problem 6's are this window's own, the same in both lessons.
constexpr int ownProblem = drill::noCarryProblems;
// The shared loop tables must cover exactly the first five problems: loopsOf indexes them with 0
// to 4 and takes the window's own loops for 5.
static_assert(ownProblem == problems - 1);
constexpr DigitLoop ownUnits{DigitLoop::Units, 2, 2};
constexpr DigitLoop ownTens{DigitLoop::Tens, 30, 20};

// An unknown lesson such as -1 or 5 becomes 0, which keeps table lookups in range and leaves
// lesson 4 as the sole default case in shownBoxes.
int known(int lesson) { return lesson >= 0 && lesson < lessons ? lesson : 0; }

} // namespace

Set openingSet()
{
    // The multipliers are lesson 0's fixed ones. No digit product passes 9, and the largest
    // product, 22 x 4 = 88, fits the two boxes that lesson shows.
    return {{{34, 2}, {21, 3}, {12, 4}, {13, 3}, {23, 2}, {22, 4}}};
}

std::array<long long, problems> drawnMultiplicands(int lesson, long long f)
{
    return drill::drawRow(multiplicandRows[known(lesson)], f);
}

std::array<long long, problems> multipliers(int lesson, long long s)
{
    return drill::drawRow(multiplierRows[known(lesson)], s);
}

std::vector<DigitLoop> loopsOf(int lesson, int problem)
{
    if (problem < 0 || problem >= problems)
        return {};
    const int k = known(lesson);
    if (k >= drill::noCarryLessons)
        return {};
    const bool own = problem == ownProblem;
    std::vector<DigitLoop> loops{own ? ownUnits : drill::noCarryUnits[k][size_t(problem)]};
    if (k == 1)
        loops.push_back(own ? ownTens : drill::noCarryTens[size_t(problem)]);
    return loops;
}

Set problemSet(int lesson, long long f, long long s)
{
    const auto drawn = drawnMultiplicands(lesson, f);
    const auto factor = multipliers(lesson, s);
    Set out{};
    for (int p = 0; p < problems; ++p)
        out[size_t(p)] = {drawn[size_t(p)], factor[size_t(p)]};
    // Every units loop runs before any tens loop; each works on its own
    // problem, so problem by problem gives the same numbers.
    for (int p = 0; p < problems; ++p)
        for (const DigitLoop &loop : loopsOf(lesson, p))
            out[size_t(p)].multiplicand = drill::reduceDigits(loop, out[size_t(p)].multiplicand);
    return out;
}

Shown shownBoxes(int lesson, long long product)
{
    // The limits are the smallest three-digit and four-digit products: in lesson 4, 99 shows two
    // boxes, 100 three and 1000 four. Lessons 1 and 3 show the hundreds box whatever the product.
    switch (known(lesson)) {
    case 0: return {false, false};
    case 1: return {true, false};
    case 2: return {product >= 100, false};
    case 3: return {true, product >= 1000};
    default: return {product >= 100, product >= 1000};
    }
}

bool boxShown(int lesson, int place, long long product)
{
    const Shown s = shownBoxes(lesson, product);
    switch (place) {
    case 2: return s.hundreds;
    case 3: return s.thousands;
    default: return true;
    }
}

int nextBox(int i, const std::function<bool(int)> &shown)
{
    std::vector<bool> shows(boxes);
    // An empty shown function makes every box count as hidden; calling it would throw.
    for (int b = 0; b < boxes; ++b)
        shows[size_t(b)] = shown && shown(b);
    const int next = drill::columnNext(i, shows);
    return next < 0 ? i : next;
}

} // namespace onedigit
