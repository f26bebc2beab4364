#pragma once

#include "drill/rules.h"

#include <array>
#include <functional>
#include <optional>

// The two-digit column drill's numbers, free of widgets: four problems of a
// two-digit multiplier under a multiplicand of two, three or four digits
// (one lesson each), each answered in three rows of one-digit boxes: the
// first partial product (multiplicand x the multiplier's units digit), the
// second (x its tens digit, one place further left, so its units box holds
// a placeholder zero) and the product.
namespace twodigit {

constexpr int problems = 4;
constexpr int lessons = 3;
constexpr int digitBoxes = 56;     // Text2, fourteen a problem
constexpr int leadingBoxes = 12;   // Text1, one a row at its highest place

constexpr drill::CounterRule fastCounter{.step = 17, .modulus = 9000, .plusOne = true};   // 18, 36, ... 9000
constexpr drill::CounterRule slowCounter{.step = 3, .modulus = 490, .plusOne = true};     // odd, 1 .. 489
// Lesson 2's multiplicands come from a wider range: its counter runs faster.
constexpr int fastInterval(int lesson) { return lesson == 2 ? 100 : 300; }

struct Problem {
    long long multiplicand = 0;
    long long multiplier = 0;
    bool operator==(const Problem &) const = default;
};
using Set = std::array<Problem, problems>;

// The set the window opens with, in lesson 0.
constexpr Set openingSet{{{34, 22}, {21, 13}, {12, 14}, {24, 13}}};

// Lesson k's factors from the fast counter (multiplicands) and the slow one
// (multipliers), the multipliers as drawn. An unknown lesson draws lesson 0's.
Set draw(int lesson, long long fast, long long slow);
// A multiplier ending in 0 takes the next number, so that neither partial
// product is 0.
long long corrected(long long multiplier);
// Drawn and corrected: the set new problems shows.
Set problemSet(int lesson, long long fast, long long slow);

enum Row { First, Second, Product };
constexpr int answerRows = 3;

// The rows' expected numbers; the second is the product less the first,
// its place value included.
struct Keys {
    long long first = 0, second = 0, product = 0;
    long long operator[](Row r) const { return r == First ? first : r == Second ? second : product; }
};
Keys keys(const Problem &p);

// Partial-product rows weigh a point, the product row half of one.
constexpr double weight(Row r) { return r == Product ? 0.5 : 1.0; }

// A row's boxes by place, units (0) upwards: digit boxes, then the leading
// box at the row's top place (ten-thousands in the first row,
// hundred-thousands in the other two).
constexpr int topPlace(Row r) { return r == First ? 4 : 5; }

// A box of the window: a digit box Text2(index) or a leading digit box Text1(index).
struct Box {
    enum Array : char { Digit, Leading };
    Array array = Digit;
    int index = 0;
    bool operator==(const Box &) const = default;
};
Box boxAt(int problem, Row r, int place);
// The placeholder zero: the second row's units box.
constexpr int placeholderZero(int problem) { return 14 * problem + 4; }

struct Place {
    int problem = 0;
    Row row = First;
    int place = 0;
};
// Where a box stands; none for an index outside the arrays.
std::optional<Place> placeOf(Box box);

// Label1 elements: multiplicand p, multiplier 5 + p, and each row's key.
constexpr int multiplicandLabel(int problem) { return problem; }
constexpr int multiplierLabel(int problem) { return 5 + problem; }
int keyLabel(int problem, Row r);

// Whether new problems hides the box at `place` of row r in lesson k: a
// place that the row's number, with these factors, cannot fill.
bool hidden(int lesson, Row r, int place, const Problem &p);

// The pad's focus chain: the box that takes the focus after a digit went
// into `from`; none keeps the focus where it is. Lessons 0 and 1 walk the
// shown digit boxes in index order, the placeholder zero among them;
// lesson 2 skips the placeholder zero and passes through a leading box only
// when it shows, and never ends.
using Shown = std::function<bool(Box)>;
std::optional<Box> nextBox(Box from, bool lessonTwo, const Shown &shown);

} // namespace twodigit
