/*
 * Turns caption text into numbers and back, sharing one decimal separator between both directions.
 * Both readers scan the trimmed text from left to right and accept it only if the scan reaches its
 * end; one yields a double and takes an exponent, the other stays in integers so that its rounding
 * is exact. Text written with a comma no longer reads once the separator is changed to a point.
 */
#include "app/numtext.h"

#include <cmath>
#include <limits>
#include <QByteArray>

namespace numtext {

namespace {
QChar g_separator = u'.';

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

QString trim(const QString &text)
{
    // Only the plain space counts, so a tab or no-break space stays and makes the readers refuse
    // the text. Text of spaces alone ends with begin == end and gives an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

void setDecimalSeparator(QChar separator) { g_separator = separator; }
QChar decimalSeparator() { return g_separator; }

std::optional<double> read(const QString &raw)
{
    const QString t = trim(raw);
    if (t.isEmpty())
        return std::nullopt;

    // Parse by hand: library parsers follow the locale or accept hex,
    // "inf" and "nan", none of which a child's caption should read as.
    std::string ascii;
    ascii.reserve(t.size());
    qsizetype i = 0;
    if (t.at(i) == u'+' || t.at(i) == u'-')
        ascii += char(t.at(i++).unicode());
    // Shared by both sides of the separator, so ".5" and "5." pass the check below while "." alone
    // does not.
    bool digits = false;
    while (i < t.size() && isAsciiDigit(t.at(i))) {
        ascii += char(t.at(i++).unicode());
        digits = true;
    }
    if (i < t.size() && (t.at(i) == u'.' || t.at(i) == g_separator)) {
        ascii += '.';
        ++i;
        while (i < t.size() && isAsciiDigit(t.at(i))) {
            ascii += char(t.at(i++).unicode());
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    // An exponent needs a digit of its own: "1e3" goes on, "1e" or "1e+" refuses the whole text.
    if (i < t.size() && (t.at(i) == u'e' || t.at(i) == u'E')) {
        std::string exponent = "e";
        ++i;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            exponent += char(t.at(i++).unicode());
        bool expDigits = false;
        while (i < t.size() && isAsciiDigit(t.at(i))) {
            exponent += char(t.at(i++).unicode());
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
        ascii += exponent;
    }
    if (i != t.size())
        return std::nullopt;

    bool ok = false;
    const double v = QByteArray::fromStdString(ascii).toDouble(&ok); // C locale, always
    // Catches what is well formed but too large for a double, such as "1e999".
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool readsAsNumber(const QString &text) { return read(text).has_value(); }

std::optional<int> readWhole(const QString &raw)
{
    const QString t = trim(raw);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        negative = t.at(i++) == u'-';
    // Digit by digit, so a long text cannot overflow: past eleven
    // significant digits it is out of range whatever follows.
    long long magnitude = 0;
    bool digits = false;
    bool tooLong = false;
    while (i < t.size() && isAsciiDigit(t.at(i))) {
        if (!tooLong)
            magnitude = magnitude * 10 + (t.at(i).unicode() - u'0');
        tooLong = tooLong || magnitude > 99999999999LL;
        digits = true;
        ++i;
    }
    QChar first = u'0';   // first decimal
    bool beyondHalf = false;   // a non-zero decimal after the first
    // Only the user's separator is taken here: under a comma, "2.5" reads in read() but not in
    // this method.
    if (i < t.size() && t.at(i) == g_separator) {
        ++i;
        for (qsizetype d = 0; i < t.size() && isAsciiDigit(t.at(i)); ++i, ++d) {
            if (d == 0)
                first = t.at(i);
            else if (t.at(i) != u'0')
                beyondHalf = true;
            digits = true;
        }
    }
    if (!digits || i != t.size() || tooLong)
        return std::nullopt;
    // Rounds without the sign: "2.5" stays 2, "3.5" becomes 4, "2.51" becomes 3, and "-2.5" gives
    // -2.
    const bool half = first == u'5' && !beyondHalf;
    if (first > u'5' || (first == u'5' && beyondHalf) || (half && magnitude % 2 == 1))
        ++magnitude;
    const long long value = negative ? -magnitude : magnitude;
    // Checked after rounding, which can itself leave the range: "2147483647.5" rounds up to
    // 2147483648 and gives none.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

double value(const QString &text) { return read(text).value_or(0.0); }

long long roundHalfEven(double x)
{
    return static_cast<long long>(std::nearbyint(x)); // default mode: to nearest, ties to even
}

QString text(long long x) { return QString::number(x); }

QString text(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    // Below this bound a double holds whole numbers exactly and the cast cannot overflow; negative
    // zero also comes out as "0".
    if (x == std::floor(x) && std::fabs(x) < 9.0e15)
        return QString::number(static_cast<long long>(x));
    // Shortest form that reads back to the same value.
    QString s;
    for (int precision = 1; precision <= 17; ++precision) {
        s = QString::number(x, 'f', precision); // C locale, always '.'
        if (s.toDouble() == x)
            break;
    }
    // At least one decimal was written, so the point stops this loop before the whole part: 1e16
    // keeps its own zeros.
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    // Comes last, because the comparison and the trimming above rely on '.'.
    s.replace(u'.', g_separator);
    return s;
}

} // namespace numtext
