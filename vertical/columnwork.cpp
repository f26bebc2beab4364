/*
 * Works out a written multiplication: reads the factors, computes one row per digit place, and
 * picks the rows to lay out.
 */
#include "vertical/columnwork.h"

#include "app/numtext.h"

#include <cstdlib>

namespace columnwork {

QString normalised(const QString &text)
{
    const std::optional<int> v = numtext::readWhole(text);
    return v ? numtext::text(*v) : QString();
}

std::optional<int> factor(const QString &text) { return numtext::readWhole(text); }

Rows work(int m, int n)
{
    Rows r;
    // 12 times 345 gives 60, 480 and 3600, together 4140; widening first avoids int overflow.
    r.units = static_cast<long long>(m) * (n % 10);
    r.tens = static_cast<long long>(m) * ((n % 100) / 10) * 10;
    r.hundreds = static_cast<long long>(m) * (n / 100) * 100;
    r.product = r.units + r.tens + r.hundreds;
    return r;
}

Layout layout(int n)
{
    const long long size = std::llabs(static_cast<long long>(n));
    // With one digit, the units row already equals the product.
    return {.tens = size >= 10, .hundreds = size >= 100, .product = size >= 10};
}

} // namespace columnwork
