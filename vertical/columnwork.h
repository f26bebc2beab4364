#pragma once

#include <QString>
#include <optional>

// The worked column multiplication of questions the child writes, free of
// widgets: what a factor box keeps of its text, the partial-product rows
// and product row of a question, and which of them a solved question shows.
namespace columnwork {

constexpr int questions = 4;
constexpr int multiplicandLength = 5;
constexpr int lessons = 3;
// Lesson k takes multipliers of up to k + 1 characters.
constexpr int multiplierLength(int lesson) { return lesson >= 0 && lesson < lessons ? lesson + 1 : 1; }

// A factor box holds the empty text or a whole number in plain decimal
// text: what reads as a number becomes its nearest whole number, halves to
// the even one; anything else, and a value past 32 bits, becomes empty.
QString normalised(const QString &text);

// A factor as solve reads it; none for an empty box.
std::optional<int> factor(const QString &text);

// The rows of m x n, one partial product per digit of the multiplier with
// its place value included, and their sum. Digits are taken with division
// that truncates toward zero, so a negative multiplier has digits of its
// sign and every row, like the product, carries that sign.
struct Rows {
    long long units = 0;      // m x (n mod 10)
    long long tens = 0;       // m x ((n mod 100) div 10) x 10
    long long hundreds = 0;   // m x (n div 100) x 100
    long long product = 0;    // their sum, m x n
};
Rows work(int m, int n);

// Which rows a solved question shows besides its first partial-product row
// and the rule under its factors: by the multiplier's count of digits, so
// that a negative multiplier is laid out as long as it is written.
struct Layout {
    bool tens = false;
    bool hundreds = false;
    bool product = false;   // with the rule over it; the "=" then stands beside it
};
Layout layout(int n);

} // namespace columnwork
