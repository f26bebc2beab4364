/*
 * Checks the rules of written multiplication by two-digit numbers: how two counters generate four
 * problems, which answer boxes are shown, and where the cursor goes from box to box. draw() gives
 * the raw factors, problemSet() gives them with multipliers ending in 0 corrected, and keys() and
 * hidden() work from the resulting problem. The helpers turn sets, box counts and boxes into short
 * strings, so that the tables can state expected results in one line. The widest test runs through
 * all pairs of counter values to prove that the shown boxes and the key digits agree.
 */
#include "vertical/twodigitrules.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using namespace twodigit;

namespace {

// Writes a set as "47x18 30x22 ...", in problem order.
QString problemsText(const Set &set)
{
    QStringList out;
    for (const Problem &p : set)
        out << QStringLiteral("%1x%2").arg(p.multiplicand).arg(p.multiplier);
    return out.join(u' ');
}

// Shown boxes per row, leading box included: "333 233 ..." for problems 0 to 3.
QString shownCounts(int lesson, const Set &set)
{
    QStringList out;
    for (const Problem &p : set) {
        QString rowCounts;
        for (Row r : {First, Second, Product}) {
            // Counts the places from the units up to and including topPlace(r). For 30x41 in
            // lesson 0 the rows are 30, 1200 and 1230, which gives "244".
            int n = 0;
            for (int place = 0; place <= topPlace(r); ++place)
                n += hidden(lesson, r, place, p) ? 0 : 1;
            rowCounts += QString::number(n);
        }
        out << rowCounts;
    }
    return out.join(u' ');
}

// Counts decimal digits of a number that is not negative; 0 counts as one digit, because d starts
// at 1.
int digits(long long n)
{
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

// The values a factor takes, as "least..most (how many)".
QString spread(const QSet<long long> &values)
{
    // A QSet has no order, so both ends are searched for. The set must not be empty, since the
    // iterators are dereferenced without a check.
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("%1..%2 (%3)").arg(*least).arg(*most).arg(values.size());
}

// Every value a counter takes from its opening value on.
QList<long long> values(const drill::CounterRule &rule, long long opening)
{
    QList<long long> out;
    long long x = opening;
    // Stops at the first value seen before, not at the opening value: the fast counter opens at 0
    // but wraps to 18, so waiting for 0 would loop for ever.
    do {
        out << x;
        x = drill::nextCount(rule, double(x));
    } while (!out.contains(x));
    return out;
}

// Reads a box back from its written form. "Text2(" and "Text1(" are both six characters long, so
// the index starts at 6 and is the length less 7, without the closing bracket: "Text2(14)" has 9
// characters and yields the two of "14". A key that does not begin with "Text2(" is taken as a
// leading box.
Box parseBox(const QString &key)
{
    const bool digit = key.startsWith(QLatin1String("Text2("));
    return {digit ? Box::Digit : Box::Leading, key.mid(6, key.size() - 7).toInt()};
}

// The reverse of parseBox(), with "stay" for an empty result, when the cursor has nowhere to go.
QString keyOf(std::optional<Box> b)
{
    if (!b)
        return QStringLiteral("stay");
    return QStringLiteral("%1(%2)").arg(b->array == Box::Digit ? "Text2" : "Text1").arg(b->index);
}

} // namespace

class tst_twodigitrules : public QObject
{
    Q_OBJECT

private slots:
    void counters_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("fast from its opening") << true << "0" << "18";
        QTest::newRow("fast reaches 9000") << true << "8982" << "9000";
        // The wrap goes to 18 and not to 0, so the opening value does not come up again.
        QTest::newRow("fast wraps") << true << "9000" << "18";
        QTest::newRow("slow from its opening") << false << "7" << "11";
        // The step is 4 and the wrap takes off 490: 487 + 4 = 491 becomes 1, and 489 + 4 = 493
        // becomes 3. The two landing points lead through different odd numbers, so the counter
        // needs two rounds before it repeats.
        QTest::newRow("slow wraps from 487") << false << "487" << "1";
        QTest::newRow("slow wraps from 489") << false << "489" << "3";
    }
    void counters()
    {
        QFETCH(bool, fast);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QCOMPARE(drill::tick(fast ? fastCounter : slowCounter, from), to);
    }

    void generators_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("fast");
        QTest::addColumn<int>("slow");
        QTest::addColumn<QString>("problems");
        QTest::addColumn<QString>("shown");
        // Problem 1, 30x22, has the rows 60, 600 and 660, hence "233": two boxes, then three and
        // three.
        QTest::newRow("lesson 0 at opening") << 0 << 0 << 7 << "47x18 30x22 20x35 30x41" << "333 233 333 244";
        // Slow 57, just past the wraps of the multipliers of problems 0, 1 and 3.
        QTest::newRow("lesson 0, slow 57") << 0 << 0 << 57 << "47x17 30x18 20x85 30x12" << "333 333 344 233";
        // 614x17 gives 4298, 6140 and 10438, so the product needs a fifth box.
        QTest::newRow("lesson 1 at opening") << 1 << 0 << 7 << "614x17 227x17 426x96 378x64" << "445 444 455 455";
        QTest::newRow("lesson 2 at opening") << 2 << 0 << 7 << "1384x18 1448x17 1560x16 3632x64" << "555 555 455 566";
    }
    void generators()
    {
        QFETCH(int, lesson);
        QFETCH(int, fast);
        QFETCH(int, slow);
        QFETCH(QString, problems);
        QFETCH(QString, shown);
        const Set set = problemSet(lesson, fast, slow);
        QCOMPARE(problemsText(set), problems);
        QCOMPARE(shownCounts(lesson, set), shown);
    }

    void keysAndCorrection()
    {
        QStringList got;
        for (const Problem &p : problemSet(0, 0, 7)) {
            const Keys k = keys(p);
            got << QStringLiteral("%1 %2 %3").arg(k.first).arg(k.second).arg(k.product);
        }
        // The second partial product is kept with its zero: for 47x18 it is 47 times 10, 470, and
        // 376 + 470 = 846.
        QCOMPARE(got, (QStringList{"376 470 846", "60 600 660", "100 600 700", "30 1200 1230"}));
        // Slow 83: lesson 1 draws its first multiplier as 10 and shows 11.
        QCOMPARE(draw(1, 0, 83)[0].multiplier, 10);
        QCOMPARE(problemSet(1, 0, 83)[0].multiplier, 11);
        // A multiplier ending in 0 would make the whole first partial product 0; adding 1 avoids
        // that, and other multipliers pass unchanged.
        QCOMPARE(corrected(60), 61);
        QCOMPARE(corrected(61), 61);
        // Fast 414: lesson 0's problem 1 draws 100, whose rows (200, 2000,
        // 2200) still fit their shown boxes.
        const Set set = problemSet(0, 414, 7);
        QCOMPARE(set[1], (Problem{100, 22}));
        QCOMPARE(shownCounts(0, set).split(u' ')[1], QStringLiteral("344"));
    }

    // For every value the two counters can hold, in every lesson: the shown
    // boxes of each row are exactly its key's digits, so no shown box ever
    // needs a leading zero and every digit has a box.
    void shownBoxesFitTheKeys()
    {
        // Both lists begin at the opening values, so the state before the first tick is tested as
        // well.
        const QList<long long> fast = values(fastCounter, 0);
        const QList<long long> slow = values(slowCounter, 7);
        // The sizes guard the loops below against quietly covering less. Fast: 0 and the 500
        // multiples of 18 up to 9000. Slow: 121 values from 7 to 487, 123 from 1 to 489, then 3,
        // after which 7 returns.
        QCOMPARE(fast.size(), 501);
        QCOMPARE(slow.size(), 245);
        for (int lesson = 0; lesson < lessons; ++lesson)
            for (long long f : fast)
                for (long long s : slow)
                    for (const Problem &p : problemSet(lesson, f, s)) {
                        const Keys k = keys(p);
                        // Both digits of the multiplier must be at least 1, otherwise one of the
                        // partial products would be 0.
                        const bool digitsAtLeastOne = p.multiplier % 10 != 0 && p.multiplier >= 11 && p.multiplier <= 99;
                        for (Row r : {First, Second, Product}) {
                            // A key of n digits fills places 0 to n - 1, so 846 needs places 0, 1
                            // and 2 shown and the rest hidden. The message is built only on a
                            // mismatch, as this loop runs for 122745 counter pairs in each lesson.
                            const int n = digits(k[r]);
                            for (int place = 0; place <= topPlace(r); ++place)
                                if (hidden(lesson, r, place, p) != (place >= n) || !digitsAtLeastOne)
                                    QFAIL(qPrintable(QStringLiteral("lesson %1, counters %2 and %3: %4 x %5, row %6 (key %7): "
                                                                    "place %8 is %9")
                                                         .arg(lesson).arg(f).arg(s).arg(p.multiplicand).arg(p.multiplier)
                                                         .arg(int(r)).arg(k[r]).arg(place)
                                                         .arg(hidden(lesson, r, place, p) ? "hidden" : "shown")));
                        }
                        // The placeholder zero is a true digit of the second row.
                        if (k.second % 10 != 0)
                            QFAIL("a second partial product without its zero");
                    }
    }

    // Over both counters' whole cycles, each problem's factors as drawn,
    // before a multiplier ending in 0 is corrected.
    void rangesOverTheCycles_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("multiplicands");
        QTest::addColumn<QString>("multipliers");
        // The number in brackets counts distinct values and tells whether a range has gaps: 10..60
        // holds 51 numbers and all 51 occur, while 21..99 holds 79 and only 40 occur.
        QTest::newRow("0, problem 0") << 0 << 0 << "21..99 (40)" << "10..60 (51)";
        QTest::newRow("0, problem 1") << 0 << 1 << "16..100 (43)" << "10..62 (27)";
        QTest::newRow("0, problem 2") << 0 << 2 << "20..92 (9)" << "13..91 (40)";
        QTest::newRow("0, problem 3") << 0 << 3 << "20..98 (40)" << "10..88 (79)";
        QTest::newRow("1, problem 0") << 1 << 0 << "164..684 (501)" << "10..92 (83)";
        QTest::newRow("1, problem 1") << 1 << 1 << "132..592 (461)" << "10..98 (89)";
        QTest::newRow("1, problem 2") << 1 << 2 << "117..765 (217)" << "18..96 (40)";
        QTest::newRow("1, problem 3") << 1 << 3 << "267..807 (181)" << "15..97 (83)";
        QTest::newRow("2, problem 0") << 2 << 0 << "1027..8530 (501)" << "11..91 (81)";
        QTest::newRow("2, problem 1") << 2 << 1 << "1220..8432 (501)" << "10..98 (89)";
        QTest::newRow("2, problem 2") << 2 << 2 << "1452..7644 (345)" << "16..98 (83)";
        QTest::newRow("2, problem 3") << 2 << 3 << "3431..8816 (501)" << "15..91 (77)";
    }
    void rangesOverTheCycles()
    {
        QFETCH(int, lesson);
        QFETCH(int, problem);
        QFETCH(QString, multiplicands);
        QFETCH(QString, multipliers);
        // Each factor is swept over one counter while the other stays at its opening value. That
        // is enough only as long as multiplicands follow the fast counter alone and multipliers
        // the slow one alone.
        QSet<long long> multiplicand, multiplier;
        for (long long f : values(fastCounter, 0))
            multiplicand.insert(draw(lesson, f, 7)[size_t(problem)].multiplicand);
        for (long long s : values(slowCounter, 7))
            multiplier.insert(draw(lesson, 0, s)[size_t(problem)].multiplier);
        QCOMPARE(spread(multiplicand), multiplicands);
        QCOMPARE(spread(multiplier), multipliers);
    }

    void layout()
    {
        // A problem has 14 digit boxes, 4 for the first row and 5 for each of the others, and 3
        // leading boxes, one per row. Problem 2, second row, place 0 is therefore 2 * 14 + 4 = 32.
        QCOMPARE(keyOf(boxAt(0, First, 0)), QStringLiteral("Text2(0)"));
        QCOMPARE(keyOf(boxAt(1, First, 4)), QStringLiteral("Text1(3)"));
        QCOMPARE(keyOf(boxAt(2, Second, 0)), QStringLiteral("Text2(32)"));
        QCOMPARE(keyOf(boxAt(3, Product, 4)), QStringLiteral("Text2(55)"));
        QCOMPARE(keyOf(boxAt(3, Product, 5)), QStringLiteral("Text1(11)"));
        // Goes from index to place and back, so placeOf() and boxAt() must be exact inverses. Each
        // index below digitBoxes has to have a place, because the optional is dereferenced at
        // once.
        for (int i = 0; i < digitBoxes; ++i) {
            const Place at = *placeOf({Box::Digit, i});
            QCOMPARE(keyOf(boxAt(at.problem, at.row, at.place)), QStringLiteral("Text2(%1)").arg(i));
        }
        // Indexes run from 0 to 55, so 56 is the first one past the end; an index outside the
        // range gives no place.
        QVERIFY(!placeOf({Box::Digit, 56}));
        QVERIFY(!placeOf({Box::Leading, -1}));
        // Three labels per problem, in the order first row, second row, product. The numbers
        // follow no even step, so they are all written out.
        const QList<int> expected{4, 9, 10, 14, 15, 11, 16, 17, 12, 18, 19, 13};
        QList<int> got;
        for (int p = 0; p < problems; ++p)
            for (Row r : {First, Second, Product})
                got << keyLabel(p, r);
        QCOMPARE(got, expected);
    }

    // Lessons 0 and 1: the shown digit boxes in index order, the placeholder
    // zero a stop, the leading boxes never; the chain ends on 53 or 54
    // unless 55 shows.
    void chainOfLessonsZeroAndOne_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QList<int>>("hiddenBoxes");
        QTest::addColumn<QString>("to");
        QTest::newRow("along a row") << "Text2(9)" << QList<int>{} << "Text2(10)";
        // Box 4 is the units place of problem 0's second row, where the zero stands, and it still
        // receives the cursor.
        QTest::newRow("to the placeholder zero") << "Text2(1)" << QList<int>{2, 3} << "Text2(4)";
        QTest::newRow("past one hidden box") << "Text2(6)" << QList<int>{7} << "Text2(8)";
        // Boxes 12 and 13 are the top digits of problem 0's product; with both hidden, the cursor
        // moves on to the units of problem 1.
        QTest::newRow("to the next problem") << "Text2(11)" << QList<int>{12, 13} << "Text2(14)";
        QTest::newRow("53 on to 54") << "Text2(53)" << QList<int>{55} << "Text2(54)";
        QTest::newRow("53 stays") << "Text2(53)" << QList<int>{54, 55} << "stay";
        QTest::newRow("54 stays") << "Text2(54)" << QList<int>{55} << "stay";
        QTest::newRow("54 on to 55") << "Text2(54)" << QList<int>{} << "Text2(55)";
        QTest::newRow("55 back to 0") << "Text2(55)" << QList<int>{} << "Text2(0)";
        QTest::newRow("a leading box goes nowhere") << "Text1(2)" << QList<int>{} << "stay";
    }
    void chainOfLessonsZeroAndOne()
    {
        QFETCH(QString, from);
        QFETCH(QList<int>, hiddenBoxes);
        QFETCH(QString, to);
        // Leading boxes always count as hidden here, so the chain may not lead to one; the false
        // passed to nextBox() selects the chain of lessons 0 and 1.
        const auto shown = [&](Box b) { return b.array == Box::Digit && !hiddenBoxes.contains(b.index); };
        QCOMPARE(keyOf(nextBox(parseBox(from), false, shown)), to);
    }

    // Lesson 2, box by box: "from to" or "from a/b", a when it shows, b otherwise.
    void chainOfLessonTwo_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("leadingShown");
        QTest::addColumn<QString>("to");
        // Each line is one position within a problem and each column one problem, so along a line
        // digit boxes rise by 14 and leading boxes by 3. The last two lines break the pattern at
        // problem 3, where the chain returns to Text2(0). The step out of a first row goes to box
        // 5 and not 4: the placeholder zero is passed over, though the cursor can still leave it.
        static const char *const table[][4] = {
            {"Text2(0) Text2(1)", "Text2(14) Text2(15)", "Text2(28) Text2(29)", "Text2(42) Text2(43)"},
            {"Text2(1) Text2(2)", "Text2(15) Text2(16)", "Text2(29) Text2(30)", "Text2(43) Text2(44)"},
            {"Text2(2) Text2(3)", "Text2(16) Text2(17)", "Text2(30) Text2(31)", "Text2(44) Text2(45)"},
            {"Text2(3) Text1(0)/Text2(5)", "Text2(17) Text1(3)/Text2(19)", "Text2(31) Text1(6)/Text2(33)",
             "Text2(45) Text1(9)/Text2(47)"},
            {"Text1(0) Text2(5)", "Text1(3) Text2(19)", "Text1(6) Text2(33)", "Text1(9) Text2(47)"},
            {"Text2(4) Text2(5)", "Text2(18) Text2(19)", "Text2(32) Text2(33)", "Text2(46) Text2(47)"},
            {"Text2(5) Text2(6)", "Text2(19) Text2(20)", "Text2(33) Text2(34)", "Text2(47) Text2(48)"},
            {"Text2(6) Text2(7)", "Text2(20) Text2(21)", "Text2(34) Text2(35)", "Text2(48) Text2(49)"},
            {"Text2(7) Text2(8)", "Text2(21) Text2(22)", "Text2(35) Text2(36)", "Text2(49) Text2(50)"},
            {"Text2(8) Text1(1)/Text2(9)", "Text2(22) Text1(4)/Text2(23)", "Text2(36) Text1(7)/Text2(37)",
             "Text2(50) Text1(10)/Text2(51)"},
            {"Text1(1) Text2(9)", "Text1(4) Text2(23)", "Text1(7) Text2(37)", "Text1(10) Text2(51)"},
            {"Text2(9) Text2(10)", "Text2(23) Text2(24)", "Text2(37) Text2(38)", "Text2(51) Text2(52)"},
            {"Text2(10) Text2(11)", "Text2(24) Text2(25)", "Text2(38) Text2(39)", "Text2(52) Text2(53)"},
            {"Text2(11) Text2(12)", "Text2(25) Text2(26)", "Text2(39) Text2(40)", "Text2(53) Text2(54)"},
            {"Text2(12) Text2(13)", "Text2(26) Text2(27)", "Text2(40) Text2(41)", "Text2(54) Text2(55)"},
            {"Text2(13) Text1(2)/Text2(14)", "Text2(27) Text1(5)/Text2(28)", "Text2(41) Text1(8)/Text2(42)",
             "Text2(55) Text1(11)/Text2(0)"},
            {"Text1(2) Text2(14)", "Text1(5) Text2(28)", "Text1(8) Text2(42)", "Text1(11) Text2(0)"},
        };
        for (const auto &line : table)
            for (const char *cell : line) {
                // A cell splits at the blank into start and target, and the target at the slash
                // into the two alternatives.
                const QStringList parts = QString::fromLatin1(cell).split(u' ');
                const QStringList to = parts[1].split(u'/');
                QTest::addRow("%s", cell) << parts[0] << true << to[0];
                // Only a cell with two targets depends on the leading box and gets a second row;
                // the 68 cells make 80 rows.
                if (to.size() == 2)
                    QTest::addRow("%s, leading box hidden", cell) << parts[0] << false << to[1];
            }
    }
    void chainOfLessonTwo()
    {
        QFETCH(QString, from);
        QFETCH(bool, leadingShown);
        QFETCH(QString, to);
        // All digit boxes count as shown, and one flag stands for all leading boxes, so a row
        // tests just the choice between its two targets.
        const auto shown = [&](Box b) { return b.array == Box::Digit || leadingShown; };
        QCOMPARE(keyOf(nextBox(parseBox(from), true, shown)), to);
    }
};

QTEST_APPLESS_MAIN(tst_twodigitrules)
#include "tst_twodigitrules.moc"
