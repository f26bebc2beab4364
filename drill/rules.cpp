/*
 * Computes the drills' results from plain numbers and texts, keeping no state between calls.
 * Counters and products go from caption to number and back to caption, while answers are judged
 * either as exact text or, for rows of digit boxes, by place value. Input that cannot be used
 * yields a neutral result, such as 0, -1, an empty text or no value.
 */
#include "drill/rules.h"

#include "app/numtext.h"

#include <cmath>

namespace drill {

long long nextCount(const CounterRule &rule, double x)
{
    // A zero modulus would make fmod return NaN, which has no valid conversion to an integer.
    if (rule.modulus <= 0)
        return 0;
    // In doubles, so a stray huge caption cannot overflow.
    double r = std::fmod(std::nearbyint(x + rule.step), double(rule.modulus));
    // fmod keeps the sign of its first operand: x = -5 with step 1 and modulus 3 gives -1, lifted
    // here to 2.
    if (r < 0)
        r += rule.modulus;
    return static_cast<long long>(r) + (rule.plusOne ? 1 : 0);
}

QString tick(const CounterRule &rule, const QString &caption)
{
    return numtext::text(nextCount(rule, numtext::value(caption)));
}

bool sameAsKey(const QString &answer, const QString &key)
{
    return numtext::trim(answer) == key;
}

QString productText(const QString &a, const QString &b)
{
    return numtext::text(numtext::value(a) * numtext::value(b));
}

QString countText(double count)
{
    return numtext::text(std::round(count * 10.0) / 10.0);
}

bool earnsStar(double right, double graded)
{
    // The first test also prevents a division by zero. 7 of 10 earns nothing, 8 of 10 does.
    return graded > 0 && right / graded > 0.7;
}

int starToShow(const std::vector<bool> &shown, double right, double graded)
{
    if (shown.empty() || !earnsStar(right, graded))
        return -1;
    const int last = int(shown.size()) - 1;
    for (int i = 0; i < last; ++i)
        if (!shown[size_t(i)])
            return i;
    return shown[size_t(last)] ? -1 : last;
}

QString padEntry(PadMode mode, const QString &digit, const QString &text)
{
    return mode == PadMode::ReplaceAndAdvance ? digit : digit + text;
}

long long reduceDigits(const DigitLoop &loop, long long n)
{
    if (loop.step <= 0 || n < 0)
        return n;
    const auto place = [&](long long v) { return loop.place == DigitLoop::Units ? v % 10 : v % 100; };
    const auto entry = [&](long long v) {
        return loop.place == DigitLoop::Units ? place(v) > loop.bound : place(v) >= loop.bound;
    };
    bool go = entry(n);
    while (go && place(n) >= loop.step) {
        n -= loop.step;
        // With units bound 3, step 3 and repeatAtLeast 3, 16 goes to 13 and then 10; the entry
        // test would have stopped at 13.
        go = loop.repeatAtLeast ? place(n) >= *loop.repeatAtLeast : entry(n);
    }
    return n;
}

std::optional<long long> digitRowValue(const std::vector<QString> &unitsFirst)
{
    // Eighteen digits also keep place in range, as it ends at 10^18.
    if (unitsFirst.size() > 18)
        return std::nullopt;   // beyond a long long
    long long value = 0, place = 1;
    for (const QString &digit : unitsFirst) {
        if (digit.size() != 1 || digit.at(0) < u'0' || digit.at(0) > u'9')
            return std::nullopt;
        // Units come first, so "8", "6" gives 8 + 60 = 68. An empty row gives 0.
        value += (digit.at(0).unicode() - u'0') * place;
        place *= 10;
    }
    return value;
}

QString digitBoxText(const QString &typed)
{
    const bool oneDigit = typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
    return oneDigit ? typed : QString();
}

bool rowReadsAsKey(const std::vector<QString> &unitsFirst, const QString &key)
{
    const std::optional<long long> written = digitRowValue(unitsFirst);
    const std::optional<double> expected = numtext::read(key);
    // Compares numbers, not texts, so a leading "0" from a hidden box does no harm.
    return written && expected && double(*written) == *expected;
}

int columnNext(int i, const std::vector<bool> &shown)
{
    const int n = int(shown.size());
    if (i < 0 || i >= n)
        return -1;
    // Returns to box 0 without asking whether it is shown.
    if (i == n - 1)
        return 0;
    // The two boxes before the last look at their neighbour only.
    const int ahead = i < n - 3 ? 3 : 1;
    for (int step = 1; step <= ahead; ++step)
        if (shown[size_t(i + step)])
            return i + step;
    return -1;
}

} // namespace drill
