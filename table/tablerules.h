#pragma once

#include "drill/rules.h"

#include <array>

// The table drill's arithmetic: which numbers its ten rows ask. Counters
// arrive as the numbers their captions read.
namespace tablerules {

constexpr int rowCount = 10;
constexpr int tableCount = 10;

// The counters that feed the generators: fast 0 to 39 every 421 ms, slow
// 0 to 49 every second.
constexpr int fastInterval = 421, slowInterval = 1000;
constexpr drill::CounterRule fastCounter{.step = 1, .modulus = 40};
constexpr drill::CounterRule slowCounter{.step = 1, .modulus = 50};

// From the top of the window, the screen lines hold these rows.
constexpr std::array<int, rowCount> screenOrder{0, 1, 3, 2, 4, 6, 5, 7, 9, 8};

// New problems: row r's second factor for the fast counter F. The ten rows
// always ask 1 to 10 once each, in cyclic order starting at (F + 1) mod 10 + 1.
int secondFactor(double fast, int row);

// General problems over the tables 1 to tablesUpTo (5 or 10): row r's first
// factor for the slow counter S.
int mixedFirstFactor(double slow, int row, int tablesUpTo);

// A chosen table asks t x 1 to t x 10 in row order.
constexpr int lessonSecondFactor(int row) { return row + 1; }

} // namespace tablerules
