/*
 * Does the counting and text work behind the orchard windows, without touching a control. Fields
 * of trees and fruits minus one become lists of places to show, captions become products and sums,
 * and box numbers lead to the matching part of the key. The functions keep no state, so callers
 * hold fields, captions and key themselves.
 */
#include "table/orchardrules.h"

#include "app/numtext.h"

#include <algorithm>
#include <cmath>

namespace orchard {

namespace {

// Caps a field at the last place: 12 with a count of 9 gives 8. A negative field passes through,
// and the callers' loops then do not run.
int lastIndex(int field, int count) { return std::min(field, count - 1); }

} // namespace

QList<int> shownTrees(int treesMinusOne)
{
    QList<int> out;
    for (int j = 0; j <= lastIndex(treesMinusOne, treePlaces); ++j)
        out.append(j);
    return out;
}

// Fields 2 and 3 give places 0 to 3, 9 to 12 and 18 to 21, twelve fruits in all.
QList<int> shownFruits(int treesMinusOne, int fruitsMinusOne)
{
    QList<int> out;
    for (int j = 0; j <= lastIndex(treesMinusOne, treePlaces); ++j)
        for (int i = 0; i <= lastIndex(fruitsMinusOne, fruitsPerTree); ++i)
            out.append(fruitPlace(j, i));
    return out;
}

FruitKind nextFruitKind(std::optional<FruitKind> current)
{
    if (!current)
        return FruitKind::RedApple;
    // The remainder wraps the last kind, Peach, back to RedApple: (3 + 1) % 4 is 0.
    return static_cast<FruitKind>((static_cast<int>(*current) + 1) % fruitKinds);
}

std::optional<QString> product(const QString &n, const QString &m)
{
    const auto a = numtext::read(n);
    const auto b = numtext::read(m);
    if (!a || !b)
        return std::nullopt;
    return numtext::text(*a * *b);
}

QString resultTail(const QString &product) { return QStringLiteral(" = ") + product; }

std::optional<QString> repeatedAddition(const QString &n, const QString &m, const QString &tail)
{
    const auto terms = numtext::read(n);
    const auto each = numtext::read(m);
    if (!terms || !each)
        return std::nullopt;
    // Also keeps the conversion to int below exact.
    if (*terms != std::floor(*terms) || *terms < 1 || *terms > 9)
        return std::nullopt;
    const QString term = numtext::text(numtext::roundHalfEven(*each));
    QStringList copies;
    for (int k = 0; k < int(*terms); ++k)
        copies.append(term);
    return copies.join(QStringLiteral(" + ")) + tail;
}

QString counterTick(const QString &caption)
{
    return numtext::text(static_cast<long long>((counterField(caption) + 1) % 9));
}

int counterField(const QString &caption)
{
    // The counters only ever hold 0 to 8; anything else is folded back so a
    // caption can never reach past the ninth tree.
    const double v = numtext::value(caption);
    // Written as a negation so that NaN is caught too; the bound keeps the cast to long long in
    // range.
    if (!(std::fabs(v) < 1e9))
        return 0;
    const long long whole = static_cast<long long>(std::floor(v));
    // C++ remainders keep the sign of the dividend, hence the added 9: -1 gives 8, and 12 gives 3.
    return static_cast<int>(((whole % 9) + 9) % 9);
}

AnswerKey answerKey(int treesMinusOne, int fruitsMinusOne)
{
    AnswerKey key;
    key.trees = numtext::text(treesMinusOne + 1);
    key.fruits = numtext::text(fruitsMinusOne + 1);
    key.product = product(key.trees, key.fruits).value_or(QString());
    return key;
}

Answer answerOf(int box)
{
    switch (box) {
    case 1: case 4: return Answer::Trees;
    case 2: case 5: return Answer::Fruits;
    default: return Answer::Product;
    }
}

// Returns a reference into key, so key must outlive its use.
const QString &keyFor(const AnswerKey &key, int box)
{
    switch (answerOf(box)) {
    case Answer::Trees: return key.trees;
    case Answer::Fruits: return key.fruits;
    case Answer::Product: break;
    }
    return key.product;
}

std::optional<int> nextBox(int box)
{
    if (box >= 1 && box < 6)
        return box + 1;
    return std::nullopt;
}

} // namespace orchard
