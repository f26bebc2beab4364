#pragma once

#include <QString>
#include <optional>

// Numbers held as text: every factor, key and count lives in a caption.
// Digits are always ASCII, whatever the user's locale; only a half point
// uses the user's decimal separator, and reading accepts it as well as '.'.
namespace numtext {

// Blanks (spaces) off both ends; other characters stay.
QString trim(const QString &text);

// The decimal separator of the user's number settings.
void setDecimalSeparator(QChar separator);
QChar decimalSeparator();

// Reads "  12", "-3", "2.5" (or "2,5" under a comma locale), "1e3".
// Digits of other scripts, inner blanks, letters and empty text do not read.
std::optional<double> read(const QString &text);
bool readsAsNumber(const QString &text);

// Reads plain decimal text as the nearest whole number, halves to the even
// one: blanks around, an optional sign, ASCII digits with at most one
// decimal separator (the user's), at least one digit. Exact for any length
// of text. None when it does not read so or does not fit 32 bits.
std::optional<int> readWhole(const QString &text);

// The value of a caption, 0 when it does not read as a number.
double value(const QString &text);

// Nearest whole number, halves to the even one.
long long roundHalfEven(double x);

// Plain decimal text: "260", "-3", "2.5"; no separators, no leading blank,
// no trailing zeros. Values that are not whole are written with as few
// decimals as they need (a half as one decimal place).
QString text(double x);
QString text(long long x);
inline QString text(int x) { return text(static_cast<long long>(x)); }

} // namespace numtext
