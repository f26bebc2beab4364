/*
 * Checks multiplication problems whose multiplicands come from a fast counter and whose
 * multipliers come from a slow one. Some tests compare single sets with fixed numbers; others walk
 * both counters through their whole cycles and check what holds for every set: number sizes,
 * answer boxes that fit the product, and no carrying in lessons 0 and 1. The multiplicands are
 * looked at twice, as drawn and after the loops that bring them down. The focus tests then follow
 * the boxes that a given set of products leaves shown.
 */
#include "app/numtext.h"
#include "vertical/onedigitrules.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace onedigit;

// Lets a Set be stored in a test data column and fetched again. The macro has to stand at global
// scope, hence the qualified name.
Q_DECLARE_METATYPE(onedigit::Set)

namespace {

// Every caption a counter takes from its opening caption, by its own ticks.
QList<long long> reachable(const drill::CounterRule &rule, const QString &opening)
{
    QList<long long> out;
    QString caption = opening;
    // Ends at the first value seen before, so it relies on the rule coming back to one. The
    // repeated value is not added again: from 7 the slow counter gives 7, 9 .. 49, 1, 3, 5 and
    // stops when 7 returns.
    while (!out.contains(caption.toLongLong())) {
        out << caption.toLongLong();
        caption = drill::tick(rule, caption);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The values a factor takes, as "least..most (how many)" and as a list.
QString spread(const QSet<long long> &values)
{
    // The set must not be empty, since both iterators are dereferenced. The count shows gaps:
    // 10..48 (39) holds every number in between, while 10..44 (20) does not.
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1..%2 (%3)").arg(*least).arg(*most).arg(values.size());
}
QString listed(const QSet<long long> &values)
{
    QList<long long> sorted(values.begin(), values.end());
    // A QSet has no fixed order, so without sorting the text could differ between runs.
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (long long v : sorted)
        out << QString::number(v);
    return out.join(u' ');
}

// Counts characters, so it equals the number of digits only for values that are not negative and
// are written without separators.
int digitsOf(long long n) { return int(numtext::text(n).size()); }

Set set(std::initializer_list<std::pair<long long, long long>> problems)
{
    // Pairs fill the set from the front and the index is not checked, so pass no more pairs than a
    // Set holds. Fewer leave the remaining problems value-initialised.
    Set out{};
    int p = 0;
    for (const auto &[a, b] : problems)
        out[size_t(p++)] = {a, b};
    return out;
}

} // namespace

namespace QTest {
template <> char *toString(const Set &s)
{
    QStringList parts;
    for (const Problem &p : s)
        parts << QStringLiteral("%1 x %2").arg(p.multiplicand).arg(p.multiplier);
    // QCOMPARE prints this text when two sets differ and frees it with delete[], so it has to be a
    // heap copy; qPrintable points into a temporary that ends with this statement.
    return qstrdup(qPrintable(parts.join(QStringLiteral(", "))));
}
} // namespace QTest

class tst_onedigitrules : public QObject
{
    Q_OBJECT

private slots:
    void counters()
    {
        const QList<long long> fast = reachable(fastCounter, "0");
        QCOMPARE(fast.size(), 562);   // every whole number 0 .. 561
        QCOMPARE(fast.last(), 561LL);
        // Both ticks fit a step of 13 that wraps at 562: 559 + 13 = 572, and 572 - 562 = 10. As 13
        // and 562 share no factor, the walk meets all 562 values before it repeats.
        QCOMPARE(drill::tick(fastCounter, "0"), QStringLiteral("13"));
        QCOMPARE(drill::tick(fastCounter, "559"), QStringLiteral("10"));
        QList<long long> odd;
        for (long long s = 1; s <= 49; s += 2)
            odd << s;
        // The list is sorted, so it starts at 1 although the walk starts at 7. The step of 2 wraps
        // from 49 to 1, which keeps the caption odd and gives 25 values.
        QCOMPARE(reachable(slowCounter, "7"), odd);
        QCOMPARE(drill::tick(slowCounter, "7"), QStringLiteral("9"));
        QCOMPARE(drill::tick(slowCounter, "49"), QStringLiteral("1"));
    }

    // Sets as new problems makes them, after the loops.
    void problemSets_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("fast");
        QTest::addColumn<int>("slow");
        QTest::addColumn<Set>("expected");
        // The multiplicands are drawn as 36, 25, 13, 21, 29 and 18, then lowered until no digit
        // carries. Problem 5 steps by 3: 29 x 2 carries (9 x 2 = 18), 26 x 2 carries (12), 23 x 2
        // does not (6). The result is therefore 23 and not 24, which would also be free of
        // carrying.
        QTest::newRow("lesson 0, fast 0") << 0 << 0 << 7
                                          << set({{34, 2}, {23, 3}, {11, 4}, {21, 3}, {23, 2}, {12, 4}});
        // Fast 16, just past problem 3's wrap: the drawn 18 and 15 come down
        // by their own steps, 3 and 2, to 12 and 11; 45 by 3 to 42.
        QTest::newRow("lesson 0, fast 16") << 0 << 16 << 7
                                           << set({{13, 2}, {11, 3}, {10, 4}, {12, 3}, {42, 2}, {11, 4}});
        // Fast 3: units digits 9, 8, 6 and 4, which only the loops' own steps
        // bring to 3, 2, 2 and 1.
        QTest::newRow("lesson 0, fast 3") << 0 << 3 << 7
                                          << set({{33, 2}, {22, 3}, {12, 4}, {21, 3}, {32, 2}, {21, 4}});
        // Problem 3 is drawn as 103 and stays there, although the next row's 106 does not stop at
        // 103. The test that starts the loop thus differs from the one that repeats it, and both
        // rows are needed to hold that.
        QTest::newRow("lesson 1, fast 0") << 1 << 0 << 7
                                          << set({{132, 3}, {133, 2}, {103, 3}, {121, 4}, {133, 2}, {111, 4}});
        // 106: the repeat test "at least 3" takes it past 103 to 100.
        QTest::newRow("lesson 1, fast 3") << 1 << 3 << 7
                                          << set({{133, 3}, {134, 2}, {100, 3}, {121, 4}, {122, 2}, {112, 4}});
        // Fast 6: 145 comes down by 3 to 142, then the tens loop takes it to 122.
        QTest::newRow("lesson 1, fast 6") << 1 << 6 << 7
                                          << set({{122, 3}, {141, 2}, {100, 3}, {121, 4}, {122, 2}, {111, 4}});
        QTest::newRow("lesson 2, slow 7") << 2 << 0 << 7
                                          << set({{36, 9}, {25, 3}, {13, 6}, {21, 3}, {29, 4}, {16, 2}});
        QTest::newRow("lesson 3, slow 7") << 3 << 0 << 7
                                          << set({{172, 9}, {280, 2}, {226, 3}, {471, 8}, {424, 4}, {278, 5}});
        // Gives products of two, three and four digits in one set: 10 x 3 = 30, 64 x 6 = 384 and
        // 561 x 2 = 1122. The hiding and focus tests use the same numbers.
        QTest::newRow("lesson 4, fast 183") << 4 << 183 << 7
                                            << set({{42, 9}, {561, 2}, {64, 6}, {152, 4}, {10, 3}, {160, 5}});
        QTest::newRow("unknown lesson: lesson 0") << 7 << 0 << 7
                                                  << set({{34, 2}, {23, 3}, {11, 4}, {21, 3}, {23, 2}, {12, 4}});
    }
    void problemSets()
    {
        QFETCH(int, lesson);
        QFETCH(int, fast);
        QFETCH(int, slow);
        QFETCH(Set, expected);
        QCOMPARE(problemSet(lesson, fast, slow), expected);
    }

    void drawnBeforeTheLoops()
    {
        using Row = std::array<long long, problems>;
        // The parentheses around Row{...} are required: the preprocessor would otherwise split the
        // braced list at its commas into extra macro arguments.
        QCOMPARE(drawnMultiplicands(0, 0), (Row{36, 25, 13, 21, 29, 18}));
        QCOMPARE(drawnMultiplicands(1, 0), (Row{136, 165, 103, 141, 139, 111}));
        QCOMPARE(drawnMultiplicands(1, 3)[2], 106LL);
        QCOMPARE(multipliers(2, 7), (Row{9, 3, 6, 3, 4, 2}));
    }

    void hiding_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<long long>("product");
        QTest::addColumn<bool>("hundreds");
        QTest::addColumn<bool>("thousands");
        // Lessons 0 and 1 have a fixed number of boxes, lesson 2 decides on the hundreds box,
        // lesson 3 on the thousands box and lesson 4 on both. The rows at 99, 100, 999 and 1000
        // pin the exact limits.
        QTest::newRow("lesson 0") << 0 << 99LL << false << false;
        QTest::newRow("lesson 1") << 1 << 240LL << true << false;
        QTest::newRow("lesson 2 below 100") << 2 << 99LL << false << false;
        QTest::newRow("lesson 2 at 100") << 2 << 100LL << true << false;
        QTest::newRow("lesson 3 below 1000") << 3 << 999LL << true << false;
        QTest::newRow("lesson 3 at 1000") << 3 << 1000LL << true << true;
        QTest::newRow("lesson 4: 30") << 4 << 30LL << false << false;
        QTest::newRow("lesson 4: 384") << 4 << 384LL << true << false;
        QTest::newRow("lesson 4: 1122") << 4 << 1122LL << true << true;
    }
    void hiding()
    {
        QFETCH(int, lesson);
        QFETCH(long long, product);
        QFETCH(bool, hundreds);
        QFETCH(bool, thousands);
        QCOMPARE(shownBoxes(lesson, product), (Shown{hundreds, thousands}));
        QVERIFY(boxShown(lesson, 0, product) && boxShown(lesson, 1, product));
    }

    // Over every value the two counters can hold: each product fills exactly
    // its shown boxes, and the lessons without carrying never carry.
    void everySetFitsItsBoxes()
    {
        const QList<long long> fast = reachable(fastCounter, "0");
        const QList<long long> slow = reachable(slowCounter, "7");
        for (int lesson = 0; lesson < lessons; ++lesson)
            for (long long f : fast)
                for (long long s : slow) {
                    const Set got = problemSet(lesson, f, s);
                    for (int p = 0; p < problems; ++p) {
                        const Problem &x = got[size_t(p)];
                        const Shown shown = shownBoxes(lesson, x.product());
                        // Units and tens are shown in every lesson, and each bool adds 1: 1122 in
                        // lesson 4 gives 2 + 1 + 1 = 4 boxes for 4 digits.
                        const int boxesShown = 2 + shown.hundreds + shown.thousands;
                        // The count alone would let a thousands box without a hundreds box pass
                        // for a three-digit product, so that gap is tested separately.
                        if (digitsOf(x.product()) != boxesShown || (shown.thousands && !shown.hundreds))
                            QFAIL(qPrintable(QStringLiteral("lesson %1, fast %2, slow %3: %4 x %5 in %6 boxes")
                                                 .arg(lesson).arg(f).arg(s).arg(x.multiplicand).arg(x.multiplier)
                                                 .arg(boxesShown)));
                        const int digits = digitsOf(x.multiplicand);
                        if (x.multiplier < 2 || x.multiplier > 9 || digits < 2 || digits > 3
                            || (lesson == 0 && digits != 2) || (lesson == 1 && digits != 3))
                            QFAIL(qPrintable(QStringLiteral("lesson %1, fast %2, slow %3: %4 x %5")
                                                 .arg(lesson).arg(f).arg(s).arg(x.multiplicand).arg(x.multiplier)));
                        if (lesson > 1)
                            continue;
                        // Looking at each digit alone is enough, because a carry into the next
                        // place can only come from a digit product of 10 or more. 34 x 2 gives 8
                        // and 6 and passes; 36 x 2 gives 12 and fails.
                        for (long long n = x.multiplicand; n > 0; n /= 10)
                            if ((n % 10) * x.multiplier >= 10)
                                QFAIL(qPrintable(QStringLiteral("lesson %1, fast %2, slow %3: %4 x %5 carries")
                                                     .arg(lesson).arg(f).arg(s).arg(x.multiplicand).arg(x.multiplier)));
                    }
                }
    }

    // Walks of the pad's focus chain: the start, then where each digit sends it.
    void focusChain_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<Set>("problemSet");
        QTest::addColumn<QList<int>>("walk");
        const Set opening = openingSet();
        // Each problem owns four box numbers, units first, so box 18 is the hundreds box of
        // problem 5 (4 * 4 + 2). Hidden boxes are skipped, as in the step from 1 to 4. A number
        // repeated at the end means the focus stays.
        QTest::newRow("lesson 0: units, tens, next units; stays on 21")
            << 0 << opening << QList<int>{0, 1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 21};
        QTest::newRow("lesson 1: three boxes each; stays on 22")
            << 1 << problemSet(1, 0, 7)
            << QList<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22, 22};
        // Only this walk reaches box 23, and from there the focus returns to 0. In the other walks
        // problem 6 ends at 21 or 22, where the focus stays.
        QTest::newRow("lesson 3: thousands of problem 6 back to 0")
            << 3 << problemSet(3, 0, 7) << QList<int>{16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4};
        QTest::newRow("lesson 4: two, three and four boxes")
            << 4 << problemSet(4, 183, 7)
            << QList<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17, 20, 21, 22, 22};
        QTest::newRow("lesson 2: problem 6 below 100 stays on 21")
            << 2 << problemSet(2, 0, 7) << QList<int>{16, 17, 18, 20, 21, 21};
    }
    void focusChain()
    {
        QFETCH(int, lesson);
        // From here on the name means the fetched set and hides the function problemSet().
        QFETCH(Set, problemSet);
        QFETCH(QList<int>, walk);
        const auto shown = [&](int box) {
            return boxShown(lesson, placeOf(box), problemSet[size_t(problemOf(box))].product());
        };
        QList<int> got{walk.first()};
        // The expected length bounds the loop, so a chain that stays put or runs in a circle still
        // ends. Each step starts from the box actually reached, so one wrong step also shifts
        // those after it.
        while (got.size() < walk.size())
            got << nextBox(got.last(), shown);
        QCOMPARE(got, walk);
    }

    // Over both counters' whole cycles, each problem's multiplicand as drawn
    // (before any loop) and its multiplier.
    void rangesOverTheCycles_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("factors");
        // Row names count problems from 1, the column from 0. Lessons 0 and 1 list a single factor
        // each: their multipliers do not change with the slow counter.
        QTest::newRow("0, problem 1") << 0 << 0 << "10..48 (39)" << "2";
        QTest::newRow("0, problem 2") << 0 << 1 << "10..39 (30)" << "3";
        QTest::newRow("0, problem 3") << 0 << 2 << "10..28 (19)" << "4";
        QTest::newRow("0, problem 4") << 0 << 3 << "10..28 (19)" << "3";
        QTest::newRow("0, problem 5") << 0 << 4 << "10..49 (40)" << "2";
        QTest::newRow("0, problem 6") << 0 << 5 << "10..28 (19)" << "4";
        QTest::newRow("1, problem 1") << 1 << 0 << "110..389 (280)" << "3";
        QTest::newRow("1, problem 2") << 1 << 1 << "150..489 (340)" << "2";
        QTest::newRow("1, problem 3") << 1 << 2 << "100..379 (280)" << "3";
        QTest::newRow("1, problem 4") << 1 << 3 << "130..219 (90)" << "4";
        QTest::newRow("1, problem 5") << 1 << 4 << "120..469 (350)" << "2";
        QTest::newRow("1, problem 6") << 1 << 5 << "105..234 (130)" << "4";
        QTest::newRow("2, problem 1") << 2 << 0 << "10..95 (86)" << "3 5 7 9";
        QTest::newRow("2, problem 2") << 2 << 1 << "10..90 (81)" << "3 5 7 9";
        QTest::newRow("2, problem 3") << 2 << 2 << "10..92 (83)" << "2 4 6 8";
        QTest::newRow("2, problem 4") << 2 << 3 << "10..88 (79)" << "3 4 5 6 7 8 9";
        QTest::newRow("2, problem 5") << 2 << 4 << "10..99 (90)" << "2 4 6 8";
        QTest::newRow("2, problem 6") << 2 << 5 << "10..94 (85)" << "2 4 6 8";
        QTest::newRow("3, problem 1") << 3 << 0 << "164..274 (111)" << "3 5 7 9";
        QTest::newRow("3, problem 2") << 3 << 1 << "250..339 (90)" << "2 3 4 5 6 7 8";
        QTest::newRow("3, problem 3") << 3 << 2 << "116..315 (200)" << "3 5 7 9";
        QTest::newRow("3, problem 4") << 3 << 3 << "360..699 (340)" << "2 4 6 8";
        QTest::newRow("3, problem 5") << 3 << 4 << "324..633 (310)" << "2 4 6 8";
        QTest::newRow("3, problem 6") << 3 << 5 << "124..423 (300)" << "3 5 7 9";
        QTest::newRow("4, problem 1") << 4 << 0 << "30..122 (93)" << "3 5 7 9";
        // The only row with gaps: 143..787 spans 645 numbers but 562 occur, one for each fast
        // value, so no two fast values share a multiplicand here.
        QTest::newRow("4, problem 2") << 4 << 1 << "143..787 (562)" << "2 3 4 5 6 7 8";
        QTest::newRow("4, problem 3") << 4 << 2 << "50..248 (199)" << "2 4 6 8";
        QTest::newRow("4, problem 4") << 4 << 3 << "120..581 (462)" << "3 4 5 6 7 8 9";
        QTest::newRow("4, problem 5") << 4 << 4 << "10..272 (263)" << "3 5 7 9";
        QTest::newRow("4, problem 6") << 4 << 5 << "70..223 (154)" << "3 5 7 9";
    }
    void rangesOverTheCycles()
    {
        QFETCH(int, lesson);
        QFETCH(int, problem);
        QFETCH(QString, drawn);
        QFETCH(QString, factors);
        QSet<long long> multiplicand, multiplier;
        // Multiplicands depend on the fast counter alone and multipliers on the slow one, so two
        // separate walks cover everything without pairing them.
        for (long long f : reachable(fastCounter, "0"))
            multiplicand.insert(drawnMultiplicands(lesson, f)[size_t(problem)]);
        for (long long s : reachable(slowCounter, "7"))
            multiplier.insert(multipliers(lesson, s)[size_t(problem)]);
        QCOMPARE(spread(multiplicand), drawn);
        QCOMPARE(listed(multiplier), factors);
    }

    // What the loops of the lessons without carrying leave of the drawn
    // multiplicands, over the fast counter's whole cycle.
    void afterTheLoops_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("reduced");
        // 20 is every two-digit number up to 44 that doubles without carrying: tens 1 to 4 times
        // units 0 to 4. A changed loop step can lower such a count even when both ends stay the
        // same.
        QTest::newRow("0, problem 1") << 0 << 0 << "10..44 (20)";
        QTest::newRow("0, problem 2") << 0 << 1 << "10..33 (12)";
        QTest::newRow("0, problem 3") << 0 << 2 << "10..22 (6)";
        QTest::newRow("0, problem 4") << 0 << 3 << "10..23 (8)";
        QTest::newRow("0, problem 5") << 0 << 4 << "10..44 (20)";
        QTest::newRow("0, problem 6") << 0 << 5 << "10..22 (6)";
        QTest::newRow("1, problem 1") << 1 << 0 << "110..333 (44)";
        QTest::newRow("1, problem 2") << 1 << 1 << "120..444 (90)";
        QTest::newRow("1, problem 3") << 1 << 2 << "100..333 (48)";
        QTest::newRow("1, problem 4") << 1 << 3 << "110..212 (12)";
        // Unlike the other rows, this one misses some candidates: 85 numbers from 120 to 434 have
        // no digit above 4, and 70 of them turn up.
        QTest::newRow("1, problem 5") << 1 << 4 << "120..434 (70)";
        QTest::newRow("1, problem 6") << 1 << 5 << "101..222 (17)";
    }
    void afterTheLoops()
    {
        QFETCH(int, lesson);
        QFETCH(int, problem);
        QFETCH(QString, reduced);
        QSet<long long> seen;
        // The slow value can stay at 7, because the multipliers of lessons 0 and 1 are the same
        // over its whole cycle.
        for (long long f : reachable(fastCounter, "0"))
            seen.insert(problemSet(lesson, f, 7)[size_t(problem)].multiplicand);
        QCOMPARE(spread(seen), reduced);
    }
};

QTEST_APPLESS_MAIN(tst_onedigitrules)
#include "tst_onedigitrules.moc"
