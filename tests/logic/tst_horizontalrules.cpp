/*
 * Checks the problems of the horizontal drill by walking its two counters through their whole
 * cycles instead of sampling them. The fast counter picks the big numbers and the slow one the
 * one-digit factors; in some lessons digit loops then cut the big numbers down before the keys are
 * multiplied out. Some tests compare complete problem sets at chosen counter values, others look
 * at a single stage, and others gather what a row can take over a cycle. Both cycles are computed
 * once, when the test object is built, and are then only read.
 */
#include "app/numtext.h"
#include "horizontal/horizontalrules.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace horizontalrules;

namespace {

// Every caption a counter shows from its opening caption on, in order.
QList<long long> run(const drill::CounterRule &rule, const QString &opening)
{
    QList<long long> out;
    QString caption = opening;
    // The list stops before the first repeated value. That point comes because a tick keeps the
    // counter within a fixed range, so its values must recur.
    while (!out.contains(caption.toLongLong())) {
        out << caption.toLongLong();
        caption = drill::tick(rule, caption);
    }
    return out;
}

// The rows as the child reads them, from the right.
QStringList shown(const Problems &p)
{
    // firstFactor and secondFactor settle the order on screen: rows 0 to 2 put the big number
    // first, rows 3 and 4 the one-digit factor, as in "3 × 21".
    QStringList out;
    for (int r = 0; r < rows; ++r)
        out << QStringLiteral("%1 × %2").arg(firstFactor(p, r)).arg(secondFactor(p, r));
    return out;
}

// QCOMPARE wants the same type on both sides, and the expected keys come out of the table as a
// QList.
QList<long long> list(const Row &row) { return QList<long long>(row.begin(), row.end()); }

// The values a factor takes, as "least..most (how many)" and as a list.
QString spread(const QSet<long long> &values)
{
    // The set must not be empty, or both iterators would point at its end. The caller fills it
    // from a cycle, which holds at least the opening caption.
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1..%2 (%3)").arg(*least).arg(*most).arg(values.size());
}
QString listed(const QSet<long long> &values)
{
    // A QSet has no fixed order, so the values are sorted before they are joined into a text that
    // can be compared.
    QList<long long> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList out;
    for (long long v : sorted)
        out << QString::number(v);
    return out.join(u' ');
}

} // namespace

class tst_horizontalrules : public QObject
{
    Q_OBJECT

    const QList<long long> m_fast = run(fastCounter, "0");
    // The opening caption matters: the slow counter moves by 2, so starting from 7 keeps it on odd
    // values.
    const QList<long long> m_slow = run(slowCounter, "7");

private slots:
    void counters()
    {
        // Multiples of 35, a full cycle in 16 ticks.
        QCOMPARE(m_fast.size(), 16);
        QCOMPARE(m_fast.mid(0, 3), (QList<long long>{0, 35, 70}));
        // 525 is the last value before the wrap, since 525 + 35 = 560 takes the counter back to 0.
        QCOMPARE(m_fast.last(), 525LL);
        QCOMPARE(drill::tick(fastCounter, "525"), QStringLiteral("0"));
        // From 7 the slow counter only ever shows odd values: 7, 9, .., 49, 1, 3, 5.
        QCOMPARE(m_slow.mid(0, 3), (QList<long long>{7, 9, 11}));
        QCOMPARE(drill::tick(slowCounter, "49"), QStringLiteral("1"));
        // 7 to 49 makes 22 odd values, and 1, 3 and 5 after the wrap bring them to 25.
        QCOMPARE(m_slow.size(), 25);
        for (long long s : m_slow)
            QVERIFY2(s % 2 == 1 && s >= 1 && s <= 49, qPrintable(QString::number(s)));
    }

    void problemSets_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("fast");
        QTest::addColumn<int>("slow");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QList<long long>>("key");
        // Row 0 draws 36, a units loop cuts it to 34, and 34 × 2 gives the key 68.
        QTest::newRow("lesson 0 at opening") << 0 << 0 << 7 << QStringList{"34 × 2", "23 × 3", "11 × 4", "3 × 21", "2 × 23"}
                                             << QList<long long>{68, 69, 44, 63, 46};
        // Row 3 draws 141, the tens loop makes it 121, and 4 × 121 gives 484.
        QTest::newRow("lesson 1 at opening") << 1 << 0 << 7
                                             << QStringList{"132 × 3", "133 × 2", "103 × 3", "4 × 121", "2 × 133"}
                                             << QList<long long>{396, 266, 309, 484, 266};
        QTest::newRow("lesson 2 at opening") << 2 << 0 << 7 << QStringList{"36 × 9", "25 × 3", "13 × 6", "3 × 21", "4 × 29"}
                                             << QList<long long>{324, 75, 78, 63, 116};
        QTest::newRow("lesson 3 at opening") << 3 << 0 << 7
                                             << QStringList{"172 × 9", "280 × 2", "226 × 3", "8 × 471", "4 × 424"}
                                             << QList<long long>{1548, 560, 678, 3768, 1696};
        QTest::newRow("lesson 4 at opening") << 4 << 0 << 7 << QStringList{"30 × 9", "378 × 2", "80 × 6", "4 × 431", "3 × 90"}
                                             << QList<long long>{270, 756, 480, 1724, 270};
        QTest::newRow("lesson 1 at 525, 49") << 1 << 525 << 49
                                             << QStringList{"321 × 3", "320 × 2", "312 × 3", "4 × 210", "2 × 314"}
                                             << QList<long long>{963, 640, 936, 840, 628};
        QTest::newRow("lesson 3 at 525, 49") << 3 << 525 << 49
                                             << QStringList{"253 × 3", "265 × 2", "151 × 5", "2 × 656", "6 × 329"}
                                             << QList<long long>{759, 530, 755, 1312, 1974};
        // Fast 210 brings row 3 to 681 and slow 7 gives it the factor 8. Their product 5448 is the
        // peak that everyCounterValue expects for lesson 3.
        QTest::newRow("largest key, lesson 3 at 210, 7")
            << 3 << 210 << 7 << QStringList{"271 × 9", "310 × 2", "236 × 3", "8 × 681", "4 × 324"}
            << QList<long long>{2439, 620, 708, 5448, 1296};
        // A lesson number out of range falls back to lesson 0, so the expected rows repeat those
        // of the first case.
        QTest::newRow("unknown lesson draws as lesson 0") << 7 << 0 << 7
                                                          << QStringList{"34 × 2", "23 × 3", "11 × 4", "3 × 21", "2 × 23"}
                                                          << QList<long long>{68, 69, 44, 63, 46};
    }
    void problemSets()
    {
        QFETCH(int, lesson);
        QFETCH(int, fast);
        QFETCH(int, slow);
        QFETCH(QStringList, problems);
        QFETCH(QList<long long>, key);
        const Problems p = problemSet(lesson, fast, slow);
        // The problems are compared before the keys, so a wrong factor is reported as the problem
        // it spoils and not just as a wrong product.
        QCOMPARE(shown(p), problems);
        QCOMPARE(list(keys(p)), key);
    }

    // A drawn big number and what the loops make of it.
    void loops_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("fast");
        QTest::addColumn<int>("row");
        QTest::addColumn<long long>("drawn");
        QTest::addColumn<long long>("reduced");
        QTest::newRow("36 -> 34") << 0 << 0 << 0 << 36LL << 34LL;
        QTest::newRow("138 -> 135 -> 132, tens leave it") << 1 << 35 << 2 << 138LL << 132LL;
        QTest::newRow("136 -> 134 -> 132, tens leave it") << 1 << 0 << 0 << 136LL << 132LL;
        QTest::newRow("lesson 1 row 4: 139 -> 133") << 1 << 0 << 4 << 139LL << 133LL;
        QTest::newRow("tens loop: 141 -> 121") << 1 << 0 << 3 << 141LL << 121LL;
        QTest::newRow("no loop in lesson 2") << 2 << 0 << 0 << 36LL << 36LL;
    }
    void loops()
    {
        QFETCH(int, lesson);
        QFETCH(int, fast);
        QFETCH(int, row);
        QFETCH(long long, drawn);
        QFETCH(long long, reduced);
        // Checking the number before the loops as well shows which stage is at fault: a wrong draw
        // fails here, a wrong loop on the next line.
        QCOMPARE(drawnBigNumbers(lesson, fast)[size_t(row)], drawn);
        // The slow value 7 is arbitrary here, because the big numbers are drawn from the fast
        // counter alone.
        QCOMPARE(problemSet(lesson, fast, 7).big[size_t(row)], reduced);
    }

    // Lesson 1 row 2 goes on while the units digit is at least 3: 6 and 9
    // end at 0, where the entry test alone would stop them at 3.
    void repeatTestOfLessonOneRowTwo_data()
    {
        QTest::addColumn<long long>("drawn");
        QTest::addColumn<long long>("reduced");
        // The first pair spells out its type and the others take it over. 137 goes to 134 and then
        // 131, where the digit 1 ends the loop, while 133 never enters it.
        for (auto [drawn, reduced] : {std::pair{130LL, 130LL}, {133LL, 133LL}, {134LL, 131LL}, {135LL, 132LL},
                                      {136LL, 130LL}, {137LL, 131LL}, {138LL, 132LL}, {139LL, 130LL}})
            QTest::addRow("%lld", drawn) << drawn << reduced;
    }
    void repeatTestOfLessonOneRowTwo()
    {
        QFETCH(long long, drawn);
        QFETCH(long long, reduced);
        QCOMPARE(drill::reduceDigits(unitsLoops(1)->at(2), drawn), reduced);
        // A lesson without loops of a kind returns an empty result, which has to be tested before
        // it is dereferenced as in the line above.
        QVERIFY(!unitsLoops(2) && !tensLoops(0));
    }

    // Over every value both counters can show: lessons 0 and 1 never carry,
    // every number has the digits its lesson gives it, every factor is 2 to
    // 9 and every key fits the six-character box.
    void everyCounterValue()
    {
        // Digits of the big number per lesson; 0 marks lesson 4, which mixes two and three digits,
        // as in 30 and 378, and skips the exact check.
        const int bigDigits[lessons] = {2, 3, 2, 3, 0};
        // The largest key per lesson: 33 × 3 = 99, 322 × 3 = 966, 96 × 9 = 864, 681 × 8 = 5448 and
        // 571 × 9 = 5139.
        const long long largest[lessons] = {99, 966, 864, 5448, 5139};
        for (int k = 0; k < lessons; ++k) {
            long long most = 0;
            // 16 fast and 25 slow values make 400 pairs per lesson, few enough to try them all.
            for (long long f : m_fast)
                for (long long s : m_slow) {
                    const Problems p = problemSet(k, f, s);
                    // The pairs are not rows of a test table, so a failure message has to name the
                    // lesson and counter values itself.
                    const QString at = QStringLiteral("lesson %1, fast %2, slow %3").arg(k).arg(f).arg(s);
                    for (int r = 0; r < rows; ++r) {
                        const long long big = p.big[size_t(r)], d = p.factor[size_t(r)];
                        QVERIFY2(d >= 2 && d <= 9, qPrintable(at));
                        const QString digits = QString::number(big);
                        QVERIFY2(digits.size() == 2 || digits.size() == 3, qPrintable(at));
                        if (bigDigits[k])
                            QVERIFY2(digits.size() == bigDigits[k], qPrintable(at));
                        // A row is free of carrying when each digit times the factor stays below
                        // 10. With factor 2 an uncut 36 would fail on 6 × 2 = 12, while 34 passes
                        // with 8 and 6.
                        if (k <= 1)
                            for (QChar c : digits)
                                QVERIFY2(c.digitValue() * d < 10, qPrintable(QStringLiteral("%1: %2 x %3 carries").arg(at).arg(big).arg(d)));
                        const long long key = keys(p)[size_t(r)];
                        QVERIFY2(numtext::text(key).size() <= 6, qPrintable(at));
                        most = std::max(most, key);
                    }
                }
            // An exact match, not an upper limit: a change that lowers the peak fails just as one
            // that raises it.
            QCOMPARE(most, largest[k]);
        }
    }

    // The values each row of the two lessons without carrying can take.
    void valuesOfTheLessonsWithoutCarrying_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<long long>>("values");
        // These are the numbers after the loops, so the drawn 46 appears as 44, whose digits times
        // the row's factor 2 stay below 10.
        QTest::newRow("0, row 0") << 0 << 0 << QList<long long>{11, 14, 21, 24, 31, 34, 41, 44};
        QTest::newRow("0, row 1") << 0 << 1 << QList<long long>{10, 13, 20, 23, 30, 33};
        // The row's factor is 4, so no digit above 2 may remain.
        QTest::newRow("0, row 2") << 0 << 2 << QList<long long>{11, 12, 21, 22};
        QTest::newRow("0, row 3") << 0 << 3 << QList<long long>{11, 13, 21, 23, 31, 33};
        QTest::newRow("0, row 4") << 0 << 4 << QList<long long>{13, 14, 23, 24, 33, 34, 43, 44};
        QTest::newRow("1, row 0") << 1 << 0 << QList<long long>{131, 132, 202, 221, 232, 311, 321, 322};
        QTest::newRow("1, row 1") << 1 << 1 << QList<long long>{133, 143, 200, 210, 220, 233, 240, 243, 303, 313,
                                                                320, 340, 343, 410, 420, 443};
        QTest::newRow("1, row 2") << 1 << 2 << QList<long long>{103, 113, 132, 202, 212, 213, 312, 313};
        // Factor 4 again allows digits up to 2 only, and the sixteen numbers drawn for this row
        // shrink to eight.
        QTest::newRow("1, row 3") << 1 << 3 << QList<long long>{110, 111, 120, 121, 200, 201, 210, 211};
        QTest::newRow("1, row 4") << 1 << 4 << QList<long long>{133, 134, 203, 224, 233, 314, 323, 324, 413, 434};
    }
    void valuesOfTheLessonsWithoutCarrying()
    {
        QFETCH(int, lesson);
        QFETCH(int, row);
        QFETCH(QList<long long>, values);
        // Several fast values can end in the same number after the loops; the set keeps it once.
        QSet<long long> seen;
        for (long long f : m_fast)
            seen.insert(problemSet(lesson, f, 7).big[size_t(row)]);
        QList<long long> sorted(seen.begin(), seen.end());
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, values);
    }

    // Over both counters' whole cycles, each row's big number as drawn
    // (before any loop) and its one-digit factor.
    void rangesOverTheCycles_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("factors");
        // Eight distinct numbers come from sixteen fast values, so some draws coincide. The top is
        // 46 here and not 44 because the loops have not run yet.
        QTest::newRow("0, row 0") << 0 << 0 << "11..46 (8)" << "2";
        QTest::newRow("0, row 1") << 0 << 1 << "10..35 (6)" << "3";
        QTest::newRow("0, row 2") << 0 << 2 << "13..28 (4)" << "4";
        QTest::newRow("0, row 3") << 0 << 3 << "11..36 (6)" << "3";
        QTest::newRow("0, row 4") << 0 << 4 << "14..49 (8)" << "2";
        QTest::newRow("1, row 0") << 1 << 0 << "136..381 (8)" << "3";
        QTest::newRow("1, row 1") << 1 << 1 << "165..480 (16)" << "2";
        QTest::newRow("1, row 2") << 1 << 2 << "103..348 (8)" << "3";
        QTest::newRow("1, row 3") << 1 << 3 << "131..216 (16)" << "4";
        QTest::newRow("1, row 4") << 1 << 4 << "139..454 (10)" << "2";
        // From lesson 2 on a row's factor changes with the slow counter. A count of 16 means that
        // each fast value draws a number of its own.
        QTest::newRow("2, row 0") << 2 << 0 << "11..96 (16)" << "3 5 7 9";
        QTest::newRow("2, row 1") << 2 << 1 << "10..95 (16)" << "3 5 7 9";
        QTest::newRow("2, row 2") << 2 << 2 << "13..98 (16)" << "2 4 6 8";
        // The 25 slow values fall on just seven factors here, odd and even ones.
        QTest::newRow("2, row 3") << 2 << 3 << "11..96 (16)" << "3 4 5 6 7 8 9";
        QTest::newRow("2, row 4") << 2 << 4 << "14..99 (16)" << "2 4 6 8";
        QTest::newRow("3, row 0") << 3 << 0 << "166..271 (16)" << "3 5 7 9";
        QTest::newRow("3, row 1") << 3 << 1 << "250..330 (16)" << "2 3 4 5 6 7 8";
        QTest::newRow("3, row 2") << 3 << 2 << "116..306 (16)" << "3 5 7 9";
        QTest::newRow("3, row 3") << 3 << 3 << "376..681 (16)" << "2 4 6 8";
        QTest::newRow("3, row 4") << 3 << 4 << "324..604 (16)" << "2 4 6 8";
        QTest::newRow("4, row 0") << 4 << 0 << "10..95 (16)" << "3 5 7 9";
        QTest::newRow("4, row 1") << 4 << 1 << "158..623 (16)" << "2 3 4 5 6 7 8";
        QTest::newRow("4, row 2") << 4 << 2 << "50..130 (16)" << "2 4 6 8";
        QTest::newRow("4, row 3") << 4 << 3 << "146..571 (16)" << "3 4 5 6 7 8 9";
        QTest::newRow("4, row 4") << 4 << 4 << "10..95 (16)" << "3 5 7 9";
    }
    void rangesOverTheCycles()
    {
        QFETCH(int, lesson);
        QFETCH(int, row);
        QFETCH(QString, drawn);
        QFETCH(QString, factors);
        QSet<long long> big, factor;
        // Each stage depends on one counter only, so one pass over each cycle covers everything
        // and the pairs need not be tried.
        for (long long f : m_fast)
            big.insert(drawnBigNumbers(lesson, f)[size_t(row)]);
        for (long long s : m_slow)
            factor.insert(oneDigitFactors(lesson, s)[size_t(row)]);
        QCOMPARE(spread(big), drawn);
        QCOMPARE(listed(factor), factors);
    }
};

// The class is defined in this .cpp, so the moc output has to be included after it; without that
// include the test would not link.
QTEST_APPLESS_MAIN(tst_horizontalrules)
#include "tst_horizontalrules.moc"
