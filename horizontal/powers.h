#pragma once

#include "drill/rules.h"

#include <array>

// The powers-of-ten drill's numbers: five rows, each a big number from the
// fast counter times a lesson factor (10, 100, 1000 or a multiple of 10 or
// 100) fixed by the lesson, lesson 5's drawn from the slow counter.
namespace powers {

constexpr int rows = 5;
constexpr int lessons = 6;

constexpr drill::CounterRule fastCounter{.step = 1, .modulus = 85};                  // 0 .. 84
constexpr drill::CounterRule slowCounter{.step = 1, .modulus = 5, .plusOne = true};  // 1 .. 5

using Row = std::array<long long, rows>;

// The big numbers of rows 0 to 4, from the fast counter f.
Row bigNumbers(long long f);

// The lesson factors of rows 0 to 4 in lesson k, from the slow counter s.
// An unknown lesson gives lesson 0's.
Row lessonFactors(int k, long long s);

} // namespace powers
