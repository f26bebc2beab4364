/*
 * Pure arithmetic from counter values to row arrays, so equal counts give equal problems; s = 5
 * gives lesson 5 the factors 50, 70, 500, 600, 80.
 */
#include "horizontal/powers.h"

namespace powers {

Row bigNumbers(long long f)
{
    return {f + 26, f + 15, f + 3, f + 11, f + 19};
}

Row lessonFactors(int k, long long s)
{
    switch (k) {
    case 1: return {100, 100, 100, 100, 100};
    case 2: return {1000, 1000, 1000, 1000, 1000};
    case 3: return {10, 100, 10, 100, 10};
    case 4: return {10, 1000, 100, 100, 1000};
    case 5: return {10 * s, 10 * (s + 2), 100 * s, 100 * (s + 1), 10 * (s + 3)};
    default: return {10, 10, 10, 10, 10};
    }
}

} // namespace powers
