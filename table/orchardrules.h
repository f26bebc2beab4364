#pragma once

#include <QList>
#include <QString>
#include <optional>

// What the two orchard windows count and check, free of widgets. An orchard
// is held as two small fields: trees minus one and fruits minus one (0 to 8).
namespace orchard {

constexpr int treePlaces = 9;
constexpr int fruitsPerTree = 9;
constexpr int fruitPlaces = treePlaces * fruitsPerTree;

// Fruit place of fruit i on tree j.
constexpr int fruitPlace(int tree, int fruit) { return fruitsPerTree * tree + fruit; }

// Tree places shown for trees minus one a: 0 to a, filled from the bottom
// row. Out-of-range fields are bounded, a negative one shows nothing.
QList<int> shownTrees(int treesMinusOne);
// Fruit places shown: the first b + 1 fruits of every shown tree.
QList<int> shownFruits(int treesMinusOne, int fruitsMinusOne);

enum class FruitKind { RedApple, Mango, GreenApple, Peach };
constexpr int fruitKinds = 4;

// The kind that follows; the opening picture (none of the four) gives red.
FruitKind nextFruitKind(std::optional<FruitKind> current);

// ---- The lesson

// n × m in plain digits, when both captions read as numbers.
std::optional<QString> product(const QString &n, const QString &m);
// What the repeated addition ends with once the product is known.
QString resultTail(const QString &product);
// m written n times joined by " + ", then the tail: "4 + 4 + 4 = 12".
// Nothing when a caption does not read or n is not a whole 1 to 9.
std::optional<QString> repeatedAddition(const QString &n, const QString &m, const QString &tail);

// ---- The exercise

// One tick of a hidden counter: (caption + 1) mod 9, in plain digits.
QString counterTick(const QString &caption);
// A counter's caption as a field, always 0 to 8.
int counterField(const QString &caption);

struct AnswerKey {
    QString trees;      // n
    QString fruits;     // m
    QString product;    // n × m
};
AnswerKey answerKey(int treesMinusOne, int fruitsMinusOne);

// The six boxes, numbered 1 to 6 as Text1 to Text6: the three questions,
// then the equation read from the right, trees × fruits = product.
enum class Answer { Trees, Fruits, Product };
Answer answerOf(int box);
const QString &keyFor(const AnswerKey &key, int box);

// Exact text, character for character: a blank or a leading zero is wrong.
inline bool isRight(const QString &typed, const QString &key) { return typed == key; }
// Leaving a box: a wrong answer is erased and the box takes the focus back;
// an empty box may always be left.
inline bool eraseOnLeaving(const QString &typed, const QString &key)
{
    return !typed.isEmpty() && !isRight(typed, key);
}
// Where a right answer moves the focus; after the product box, nowhere.
std::optional<int> nextBox(int box);

} // namespace orchard
