#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The arithmetic every drill window shares, free of widgets: how a counter
// ticks, where a lesson's option and marker stand, how an answer meets its
// key, how counts are written, when a star is earned and what a pad digit
// does to a box's text.
namespace drill {

// One tick: (x + step), rounded to a whole number, modulo modulus, plus one
// if asked. A caption that does not read as a number counts as 0.
struct CounterRule {
    int step = 1;
    int modulus = 1;
    bool plusOne = false;
};
long long nextCount(const CounterRule &rule, double x);
QString tick(const CounterRule &rule, const QString &caption);

// A number drawn from a counter: ((counter + add) mod modulus) + base, the
// remainder never negative, so a stray caption still draws in range. A
// fixed number is modulus 1.
struct Draw {
    int add = 0;
    int modulus = 1;
    int base = 0;
    constexpr long long of(long long counter) const
    {
        if (modulus <= 0)
            return base;
        const long long r = (counter + add) % modulus;
        return (r < 0 ? r + modulus : r) + base;
    }
};
constexpr Draw fixed(int n) { return {0, 1, n}; }

// A row of draws from the same counter.
template <std::size_t N>
constexpr std::array<long long, N> drawRow(const std::array<Draw, N> &row, long long counter)
{
    std::array<long long, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = row[i].of(counter);
    return out;
}

// Lesson frame, in twips inside the frame.
constexpr int optionLeft = 480;
constexpr int optionHeight = 435;
constexpr int optionTop(int k) { return 420 + 480 * k; }
// The marker opens a little above the first option and moves level with
// the chosen one.
constexpr int markerOpeningTop = 360;

// The text rule: right when the answer, blanks off both ends, is exactly
// the key's text. "0260", "26 0" and other scripts' digits are wrong.
bool sameAsKey(const QString &answer, const QString &key);

// The key of a product, from its two factors' captions.
QString productText(const QString &a, const QString &b);

// A right or graded count as a caption: whole numbers plainly, a half with
// one decimal place in the user's separator.
QString countText(double count);

// The star rule. Stars are shown one per good grading: the first hidden of
// all but the last in index order, then the last, then none.
constexpr int starCount = 38;
bool earnsStar(double right, double graded);   // strictly above 0.7
// Index of the star to show now, or -1. shown[i]: whether star i shows.
int starToShow(const std::vector<bool> &shown, double right, double graded);

// What a pad digit makes of the active box's text. Prepend puts it in
// front (the child enters the units first); replace puts it alone. The
// pad checks no length: a box's maximum length limits typing only, so a
// seventh digit makes a seven-digit answer, graded as it stands.
enum class PadMode { Prepend, ReplaceAndAdvance };
QString padEntry(PadMode mode, const QString &digit, const QString &text);

// The digit-reduction loop of the lessons without carrying: while the
// number's units digit is above the bound (units form), or its last two
// digits are at least the bound (tens form), the step is subtracted. The
// repeat test after each step is the entry test, unless the loop names
// its own: the same place at least repeatAtLeast. A step is only taken
// where it borrows from no higher place, so the loop always ends and the
// number keeps its count of digits.
struct DigitLoop {
    enum Place { Units, Tens };
    Place place = Units;
    int bound = 0;
    int step = 1;
    std::optional<int> repeatAtLeast;
};
long long reduceDigits(const DigitLoop &loop, long long n);

// The loops of the two lessons without carrying that the horizontal drill
// and the one-digit column drill share for their first five problems:
// lessons 0 and 1 run a units loop, lesson 1 then a tens loop.
constexpr int noCarryLessons = 2;
constexpr int noCarryProblems = 5;
using NoCarryLoops = std::array<DigitLoop, noCarryProblems>;
constexpr NoCarryLoops noCarryUnits[noCarryLessons] = {
    {{{DigitLoop::Units, 4, 2}, {DigitLoop::Units, 3, 2}, {DigitLoop::Units, 2, 2}, {DigitLoop::Units, 3, 3},
      {DigitLoop::Units, 4, 3}}},
    // The third goes on while the units digit is at least 3, so 6 and 9 end at 0.
    {{{DigitLoop::Units, 3, 2}, {DigitLoop::Units, 4, 2}, {DigitLoop::Units, 3, 3, 3}, {DigitLoop::Units, 2, 3},
      {DigitLoop::Units, 4, 3}}},
};
constexpr NoCarryLoops noCarryTens = {
    {{DigitLoop::Tens, 40, 20}, {DigitLoop::Tens, 50, 30}, {DigitLoop::Tens, 40, 30}, {DigitLoop::Tens, 30, 20},
     {DigitLoop::Tens, 40, 20}}};

// A row of digit boxes read as one number by place value, units first.
// Every box must hold one digit; a box the problem does not need is given
// as "0". No value when a box is empty or holds anything else.
std::optional<long long> digitRowValue(const std::vector<QString> &unitsFirst);

// What a digit box keeps of what was typed or pasted into it: one ASCII
// digit, or nothing; "42" or " 7" pasted whole leave nothing.
QString digitBoxText(const QString &typed);

// Whether a row of digit boxes, units first, reads by place value as the
// key's number: every box filled with a digit, a hidden one given as "0".
bool rowReadsAsKey(const std::vector<QString> &unitsFirst, const QString &key);

// The column drills' pad chain over boxes 0 .. n-1 in index order: from box
// i the first shown of the next three; the two boxes before the last go on
// only to their neighbour, when it shows; the last goes back to the first.
// -1: the focus stays where it is.
int columnNext(int i, const std::vector<bool> &shown);

} // namespace drill
