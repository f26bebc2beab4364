#include "vertical/twodigitrules.h"

#include <vector>

namespace twodigit {

namespace {

using drill::Draw;

// By lesson, then problem.
constexpr Draw multiplicands[lessons][problems] = {
    {{27, 80, 20}, {15, 86, 15}, {3, 81, 17}, {11, 80, 19}},
    {{450, 521, 164}, {95, 461, 132}, {310, 651, 116}, {111, 543, 267}},
    {{369, 7521, 1015}, {243, 7230, 1205}, {118, 6210, 1442}, {211, 5403, 3421}},
};
constexpr Draw multipliers[lessons][problems] = {
    {{1, 51, 10}, {5, 54, 10}, {16, 80, 12}, {24, 79, 10}},
    {{0, 83, 10}, {0, 89, 10}, {71, 80, 18}, {42, 83, 15}},
    {{0, 81, 11}, {0, 89, 10}, {76, 83, 16}, {42, 77, 15}},
};

// First offset of each row's digit boxes within a problem's fourteen.
constexpr int rowStart[answerRows] = {0, 4, 9};

// The numbers the hiding rule looks at: the second row's is the multiplicand
// times the tens digit, without its place value.
long long rowNumber(Row r, const Problem &p)
{
    switch (r) {
    case First: return p.multiplicand * (p.multiplier % 10);
    case Second: return p.multiplicand * (p.multiplier / 10);
    case Product: break;
    }
    return p.multiplicand * p.multiplier;
}

} // namespace

Set draw(int lesson, long long fast, long long slow)
{
    if (lesson < 0 || lesson >= lessons)
        lesson = 0;
    Set set;
    for (int p = 0; p < problems; ++p)
        set[size_t(p)] = {multiplicands[lesson][p].of(fast), multipliers[lesson][p].of(slow)};
    return set;
}

long long corrected(long long multiplier) { return multiplier % 10 == 0 ? multiplier + 1 : multiplier; }

Set problemSet(int lesson, long long fast, long long slow)
{
    Set set = draw(lesson, fast, slow);
    for (Problem &p : set)
        p.multiplier = corrected(p.multiplier);
    return set;
}

Keys keys(const Problem &p)
{
    Keys k;
    k.product = p.multiplicand * p.multiplier;
    k.first = p.multiplicand * (p.multiplier % 10);
    k.second = k.product - k.first;
    return k;
}

Box boxAt(int problem, Row r, int place)
{
    if (place >= topPlace(r))
        return {Box::Leading, 3 * problem + int(r)};
    return {Box::Digit, 14 * problem + rowStart[r] + place};
}

std::optional<Place> placeOf(Box box)
{
    if (box.array == Box::Leading) {
        if (box.index < 0 || box.index >= leadingBoxes)
            return std::nullopt;
        const Row r = Row(box.index % 3);
        return Place{box.index / 3, r, topPlace(r)};
    }
    if (box.index < 0 || box.index >= digitBoxes)
        return std::nullopt;
    const int j = box.index % 14;
    const Row r = j < rowStart[Second] ? First : j < rowStart[Product] ? Second : Product;
    return Place{box.index / 14, r, j - rowStart[r]};
}

int keyLabel(int problem, Row r)
{
    static constexpr int first[problems] = {4, 14, 16, 18};
    static constexpr int second[problems] = {9, 15, 17, 19};
    switch (r) {
    case First: return first[problem];
    case Second: return second[problem];
    case Product: break;
    }
    return 10 + problem;
}

bool hidden(int lesson, Row r, int place, const Problem &p)
{
    const long long n = rowNumber(r, p);
    const int top = topPlace(r);
    // Below these the row's number leaves its place empty: the product row
    // reaches one place higher than the partial products' own numbers.
    const long long scale = r == Product ? 10 : 1;
    switch (lesson) {
    case 1:
        if (place == top)
            return true;
        return place == top - 1 && n < 1000 * scale;
    case 2:
        return place == top && n < 10000 * scale;
    default:
        if (place == top || place == top - 1)
            return true;
        return place == top - 2 && n < 100 * scale;
    }
}

std::optional<Box> nextBox(Box from, bool lessonTwo, const Shown &shown)
{
    const std::optional<Place> at = placeOf(from);
    if (!at)
        return std::nullopt;
    const auto shows = [&](Box b) { return shown && shown(b); };

    if (!lessonTwo) {
        // The leading boxes are hidden in these lessons and never active.
        if (from.array == Box::Leading)
            return std::nullopt;
        std::vector<bool> digits(digitBoxes);
        for (int i = 0; i < digitBoxes; ++i)
            digits[size_t(i)] = shows({Box::Digit, i});
        const int next = drill::columnNext(from.index, digits);
        if (next < 0)
            return std::nullopt;
        return Box{Box::Digit, next};
    }

    const int p = at->problem;
    const Box nextProblem{Box::Digit, 14 * ((p + 1) % problems)};
    // Where each row goes on from its top: the second row's tens box (past
    // the placeholder zero), the product's units box, the next problem.
    const Box after[answerRows] = {boxAt(p, Second, 1), boxAt(p, Product, 0), nextProblem};
    const int top = topPlace(at->row);
    if (at->place == top)
        return after[at->row];
    if (at->place == top - 1) {
        const Box leading = boxAt(p, at->row, top);
        return shows(leading) ? leading : after[at->row];
    }
    return boxAt(p, at->row, at->place + 1);
}

} // namespace twodigit
