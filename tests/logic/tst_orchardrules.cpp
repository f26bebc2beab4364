/*
 * Checks the rules of a picture of up to nine trees with up to nine fruits each, and of the six
 * answer boxes that go with it. Two counter fields from 0 to 8 stand for one to nine trees and
 * fruits; they decide which places are shown and what the right answers are. The other tests cover
 * the addition text built from typed numbers, the order of the fruit pictures, and what happens to
 * an answer when its box is left.
 */
#include "table/orchardrules.h"

#include <QTest>

using namespace orchard;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QList<int> range(int from, int to)
{
    QList<int> out;
    // Both ends are included; if to is below from, the list is empty.
    for (int k = from; k <= to; ++k)
        out.append(k);
    return out;
}

} // namespace

class tst_orchardrules : public QObject
{
    Q_OBJECT

private slots:
    void shownPlaces_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("trees");
        QTest::addColumn<QList<int>>("fruits");
        // Fields are one less than the amounts, so 2 and 3 mean three trees with four fruits.
        // Every tree owns nine fruit places whether they are used or not: tree 1 starts at 9, tree
        // 2 at 18, and place 21 is 2 * 9 + 3.
        QTest::newRow("3 x 4") << 2 << 3 << range(0, 2) << (range(0, 3) + range(9, 12) + range(18, 21));
        QTest::newRow("1 x 1") << 0 << 0 << QList<int>{0} << QList<int>{0};
        QTest::newRow("9 x 9") << 8 << 8 << range(0, 8) << range(0, 80);
        QTest::newRow("9 x 1") << 8 << 0 << range(0, 8) << QList<int>{0, 9, 18, 27, 36, 45, 54, 63, 72};
        QTest::newRow("7 trees: two rows and the top left")
            << 6 << 0 << range(0, 6) << QList<int>{0, 9, 18, 27, 36, 45, 54};
        // Fields outside 0 to 8 never reach a place that is not there.
        QTest::newRow("too many") << 20 << 20 << range(0, 8) << range(0, 80);
        // A field below 0 shows nothing, whereas one above 8 counts as 8. Without trees no fruit
        // is shown either, but trees without fruits stay visible.
        QTest::newRow("negative trees") << -1 << 3 << QList<int>{} << QList<int>{};
        QTest::newRow("negative fruits") << 1 << -1 << range(0, 1) << QList<int>{};
    }
    void shownPlaces()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, trees);
        QFETCH(QList<int>, fruits);
        QCOMPARE(shownTrees(a), trees);
        QCOMPARE(shownFruits(a, b), fruits);
    }

    void fruitKindCycle()
    {
        QList<FruitKind> seen;
        // An empty optional stands for a picture outside the cycle. The first step leads to
        // RedApple, and six steps over four kinds prove that Peach leads back to RedApple and not
        // to the opening picture.
        std::optional<FruitKind> k;   // the opening picture
        for (int n = 0; n < 6; ++n) {
            k = nextFruitKind(k);
            seen << *k;
        }
        QCOMPARE(seen, (QList<FruitKind>{FruitKind::RedApple, FruitKind::Mango, FruitKind::GreenApple,
                                         FruitKind::Peach, FruitKind::RedApple, FruitKind::Mango}));
    }

    void repeatedAddition_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("m");
        QTest::addColumn<std::optional<QString>>("text");
        // The cell type must match the column exactly, so the optional is spelled out; a bare
        // string would be stored as a QString.
        QTest::newRow("3 x 4") << "3" << "4" << std::optional<QString>("4 + 4 + 4 = 12");
        QTest::newRow("1 x 7") << "1" << "7" << std::optional<QString>("7 = 7");
        QTest::newRow("1 x 1") << "1" << "1" << std::optional<QString>("1 = 1");
        QTest::newRow("9 x 9") << "9" << "9"
                               << std::optional<QString>("9 + 9 + 9 + 9 + 9 + 9 + 9 + 9 + 9 = 81");
        QTest::newRow("no n") << "" << "4" << std::optional<QString>();
        QTest::newRow("no m") << "3" << "" << std::optional<QString>();
        // The first number is how often the second is written, so it must be whole and no more
        // than nine. Otherwise there is no text at all, not a shortened one.
        QTest::newRow("n beyond the orchard") << "10" << "4" << std::optional<QString>();
        QTest::newRow("n not whole") << "2.5" << "4" << std::optional<QString>();
    }
    void repeatedAddition()
    {
        QFETCH(QString, n);
        QFETCH(QString, m);
        QFETCH(std::optional<QString>, text);
        const QString tail = resultTail(product(n, m).value_or(QString()));
        // The qualifier is needed, because inside this class the plain name finds the slot and not
        // the function under test.
        QCOMPARE(orchard::repeatedAddition(n, m, tail), text);
    }

    void counters_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("field");
        QTest::newRow("tree counter at opening") << "2" << "3" << 2;
        QTest::newRow("wraps") << "8" << "0" << 8;
        QTest::newRow("zero") << "0" << "1" << 0;
        // Never out of 0 to 8, whatever the caption holds.
        QTest::newRow("empty") << "" << "1" << 0;
        // The field is the caption brought into 0 to 8 by nines, and the next caption is one
        // further on: 12 gives 3, then 4. For -1 a plain % 9 would leave -1 in C++; the expected
        // field is 8, and the next caption wraps to 0.
        QTest::newRow("too big") << "12" << "4" << 3;
        QTest::newRow("negative") << "-1" << "0" << 8;
        QTest::newRow("huge") << "1e300" << "1" << 0;
    }
    void counters()
    {
        QFETCH(QString, caption);
        QFETCH(QString, next);
        QFETCH(int, field);
        QCOMPARE(counterTick(caption), next);
        QCOMPARE(counterField(caption), field);
    }

    void answerKeys_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("key");
        QTest::newRow("opening") << 2 << 3 << QStringList{"3", "4", "12"};
        QTest::newRow("nine of one") << 8 << 0 << QStringList{"9", "1", "9"};
        QTest::newRow("nine of nine") << 8 << 8 << QStringList{"9", "9", "81"};
    }
    void answerKeys()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, key);
        const AnswerKey k = answerKey(a, b);
        // Boxes 1 to 3 are the questions, 4 to 6 the equation trees × fruits = product.
        QStringList byBox;
        for (int box = 1; box <= 6; ++box)
            byBox << keyFor(k, box);
        // The three answers are asked for twice, so boxes 1 and 4, 2 and 5, and 3 and 6 share a
        // key.
        QCOMPARE(byBox, key + key);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("erase");
        QTest::newRow("right") << "12" << true << false;
        QTest::newRow("first digit only") << "1" << false << true;
        // The only typed text that is neither right nor erased; every other wrong entry is cleared
        // when its box is left.
        QTest::newRow("empty may be left") << "" << false << false;
        // Answers are compared as text and not by value: this entry and 012 below both amount to
        // 12, yet both are wrong.
        QTest::newRow("leading blank") << " 12" << false << true;
        QTest::newRow("trailing blank") << "12 " << false << true;
        QTest::newRow("leading zero") << "012" << false << true;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << false << true;
        QTest::newRow("letters") << "ab" << false << true;
    }
    void checks()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(bool, erase);
        QCOMPARE(isRight(typed, QStringLiteral("12")), right);
        QCOMPARE(eraseOnLeaving(typed, QStringLiteral("12")), erase);
    }

    void focusWalk()
    {
        QList<std::optional<int>> walk;
        for (int box = 1; box <= 6; ++box)
            walk << nextBox(box);
        // Box 6 has no successor, so the walk ends there and does not return to box 1.
        QCOMPARE(walk, (QList<std::optional<int>>{2, 3, 4, 5, 6, std::nullopt}));
    }
};

QTEST_APPLESS_MAIN(tst_orchardrules)
#include "tst_orchardrules.moc"
