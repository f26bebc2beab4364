#pragma once

#include "drill/rules.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

// The one-digit column drill's numbers, free of widgets: six problems of a
// two- or three-digit multiplicand over a one-digit multiplier, five
// lessons, four digit boxes per product (units first), the boxes a lesson's
// products cannot need, and the order in which the digit pad walks the boxes.
namespace onedigit {

constexpr int problems = 6;
constexpr int lessons = 5;
constexpr int places = 4;                     // units, tens, hundreds, thousands
constexpr int boxes = problems * places;      // Text2(0) .. Text2(23)

constexpr drill::CounterRule fastCounter{.step = 13, .modulus = 562};                 // 0 .. 561
constexpr drill::CounterRule slowCounter{.step = 1, .modulus = 50, .plusOne = true};  // odd 1 .. 49 from 7

// Problem p (0..5) owns the boxes 4p (units) to 4p + 3 (thousands).
constexpr int boxOf(int problem, int place) { return places * problem + place; }
constexpr int problemOf(int box) { return box / places; }
constexpr int placeOf(int box) { return box % places; }

struct Problem {
    long long multiplicand = 0;
    long long multiplier = 0;
    long long product() const { return multiplicand * multiplier; }
    bool operator==(const Problem &) const = default;
};
using Set = std::array<Problem, problems>;

// The set the window opens with, in lesson 0's layout.
Set openingSet();

// Lesson k's multiplicands as drawn from the fast counter f, before any
// digit-reduction loop, and its multipliers from the slow counter s.
// An unknown lesson gives lesson 0's.
std::array<long long, problems> drawnMultiplicands(int lesson, long long f);
std::array<long long, problems> multipliers(int lesson, long long s);

// Lesson k's loops on problem p's multiplicand, in the order they run:
// lessons 0 and 1 a units loop, lesson 1 then a tens loop; none elsewhere.
std::vector<drill::DigitLoop> loopsOf(int lesson, int problem);

// The set new problems writes: drawn, multiplied, reduced.
Set problemSet(int lesson, long long f, long long s);

// Whether a product row shows its hundreds and thousands boxes; units and
// tens always show.
struct Shown {
    bool hundreds = false;
    bool thousands = false;
    bool operator==(const Shown &) const = default;
};
Shown shownBoxes(int lesson, long long product);

// Whether a box of the given place shows, by its problem's product.
bool boxShown(int lesson, int place, long long product);

// The box the pad moves the focus to after writing box i, given which boxes
// show; i itself when the focus stays. Within a problem it climbs the shown
// boxes from the units, then goes to the next problem's units; in problem 6
// it stays on the last shown box, or goes back to box 0 from the thousands.
int nextBox(int i, const std::function<bool(int)> &shown);

} // namespace onedigit
