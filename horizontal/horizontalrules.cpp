#include "horizontal/horizontalrules.h"

namespace horizontalrules {

namespace {

// The counters never go negative, but a stray caption might.
long long mod(long long a, long long m)
{
    const long long r = a % m;
    return r < 0 ? r + m : r;
}

constexpr drill::DigitLoop units(int bound, int step) { return {drill::DigitLoop::Units, bound, step}; }
constexpr drill::DigitLoop tens(int bound, int step) { return {drill::DigitLoop::Tens, bound, step}; }

} // namespace

Row drawnBigNumbers(int k, long long f)
{
    switch (k) {
    case 1: return {mod(f + 26, 280) + 110, mod(f + 15, 340) + 150, mod(f + 3, 280) + 100, mod(f + 11, 90) + 130,
                    mod(f + 19, 350) + 120};
    case 2: return {mod(f + 26, 90) + 10, mod(f + 15, 90) + 10, mod(f + 3, 90) + 10, mod(f + 11, 90) + 10,
                    mod(f + 19, 90) + 10};
    case 3: return {mod(f + 230, 111) + 164, mod(f + 120, 90) + 250, mod(f + 310, 200) + 116,
                    mod(f + 111, 340) + 360, mod(f + 410, 310) + 324};
    case 4: return {mod(f + 200, 90) + 10, mod(f + 235, 500) + 143, mod(f + 30, 90) + 50, mod(f + 311, 460) + 120,
                    mod(f + 80, 90) + 10};
    default: return {mod(f + 26, 40) + 10, mod(f + 15, 30) + 10, mod(f + 3, 20) + 10, mod(f + 11, 30) + 10,
                     mod(f + 19, 40) + 10};
    }
}

Row oneDigitFactors(int k, long long s)
{
    switch (k) {
    case 1: return {3, 2, 3, 4, 2};
    case 2: return {mod(s, 8) + 2, mod(s + 2, 8) + 2, mod(s + 5, 8) + 2, mod(s, 7) + 3, mod(s + 3, 8) + 2};
    case 3: return {mod(s, 8) + 2, mod(s, 7) + 2, mod(s + 2, 8) + 2, mod(s + 7, 8) + 2, mod(s + 3, 8) + 2};
    case 4: return {mod(s, 8) + 2, mod(s, 7) + 2, mod(s + 5, 8) + 2, mod(s + 1, 7) + 3, mod(s + 2, 8) + 2};
    default: return {2, 3, 4, 3, 2};
    }
}

std::optional<Loops> unitsLoops(int k)
{
    switch (k) {
    case 0: return Loops{units(4, 2), units(3, 2), units(2, 2), units(3, 3), units(4, 3)};
    // Row 2 goes on while the units digit is at least 3, so 6 and 9 end at 0.
    case 1: return Loops{units(3, 2), units(4, 2), drill::DigitLoop{drill::DigitLoop::Units, 3, 3, 3},
                         units(2, 3), units(4, 3)};
    default: return std::nullopt;
    }
}

std::optional<Loops> tensLoops(int k)
{
    if (k != 1)
        return std::nullopt;
    return Loops{tens(40, 20), tens(50, 30), tens(40, 30), tens(30, 20), tens(40, 20)};
}

Problems problemSet(int k, long long fast, long long slow)
{
    if (k < 0 || k >= lessons)
        k = 0;
    Problems p{drawnBigNumbers(k, fast), oneDigitFactors(k, slow)};
    for (const std::optional<Loops> &loops : {unitsLoops(k), tensLoops(k)})
        if (loops)
            for (int r = 0; r < rows; ++r)
                p.big[size_t(r)] = drill::reduceDigits((*loops)[size_t(r)], p.big[size_t(r)]);
    return p;
}

Row keys(const Problems &p)
{
    Row out{};
    for (int r = 0; r < rows; ++r)
        out[size_t(r)] = p.big[size_t(r)] * p.factor[size_t(r)];
    return out;
}

long long firstFactor(const Problems &p, int r) { return r < 3 ? p.big[size_t(r)] : p.factor[size_t(r)]; }
long long secondFactor(const Problems &p, int r) { return r < 3 ? p.factor[size_t(r)] : p.big[size_t(r)]; }

} // namespace horizontalrules
