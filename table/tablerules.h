#pragma once

#include <QString>
#include <array>

// The table drill's arithmetic: which numbers its ten rows ask and how an
// answer is checked. Counters arrive as the numbers their captions read.
namespace tablerules {

constexpr int rowCount = 10;
constexpr int tableCount = 10;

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

// The expected answer, as the key label holds it.
QString key(double first, double second);

// Right when the typed text, blanks off both ends, is the key's text to the
// character: "012" or "12.0" is not "12".
bool isRight(const QString &typed, const QString &key);

} // namespace tablerules
