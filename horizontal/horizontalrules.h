#pragma once

#include "drill/rules.h"

#include <array>
#include <optional>

// The horizontal drill's numbers: five rows, each a big number of two or
// three digits from the fast counter times a one-digit factor from the slow
// counter, by fixed formulas per lesson and row. The two lessons without
// carrying pass each big number through the digit-reduction loop.
namespace horizontalrules {

constexpr int rows = 5;
constexpr int lessons = 5;

constexpr drill::CounterRule fastCounter{.step = 35, .modulus = 560};                 // 0, 35, .., 525
constexpr drill::CounterRule slowCounter{.step = 1, .modulus = 50, .plusOne = true};  // odd, 1 .. 49

using Row = std::array<long long, rows>;
using Loops = std::array<drill::DigitLoop, rows>;

// By row: the big number and the one-digit factor. Rows 0 to 2 show the big
// number first, rows 3 and 4 the factor.
struct Problems {
    Row big{};
    Row factor{};
};

// The big numbers of rows 0 to 4 in lesson k as drawn, before any loop.
// An unknown lesson draws as lesson 0.
Row drawnBigNumbers(int k, long long fast);
// The one-digit factors of rows 0 to 4 in lesson k.
Row oneDigitFactors(int k, long long slow);
// The loops of lesson k, rows 0 to 4; none in the lessons that carry.
std::optional<Loops> unitsLoops(int k);
std::optional<Loops> tensLoops(int k);

// A whole problem set: drawn, then every units loop, then every tens loop.
// An unknown lesson is lesson 0, loops and all.
Problems problemSet(int k, long long fast, long long slow);

// The key of each row: big number times factor.
Row keys(const Problems &p);

// The first and second factor of row r as the child reads them.
long long firstFactor(const Problems &p, int r);
long long secondFactor(const Problems &p, int r);

} // namespace horizontalrules
