/*
 * Checks the counters, factors and answer keys of lessons that multiply five big numbers by tens,
 * hundreds, thousands or multiples of them. ticks() runs a counter on from a starting caption, and
 * keys() multiplies two rows through the text functions. lessons_data() pairs a lesson and a slow
 * counter with the factors and key they must give, and lessons() checks both over the big numbers
 * of fast counter 0.
 */
#include "app/numtext.h"
#include "horizontal/powers.h"

#include <QSet>
#include <QTest>

using powers::Row;

Q_DECLARE_METATYPE(powers::Row)

namespace {

// The starting caption is left out of the list: each pass ticks the caption kept from the pass
// before, so a run from "0" begins with "1".
QStringList ticks(const drill::CounterRule &rule, QString caption, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << (caption = drill::tick(rule, caption));
    return out;
}

// Each product goes through text and back to a number, so a key tests productText and numtext
// together and not a plain C++ product.
Row keys(const Row &big, const Row &factor)
{
    Row out{};
    for (int r = 0; r < powers::rows; ++r)
        out[size_t(r)] = static_cast<long long>(numtext::value(drill::productText(
            numtext::text(big[size_t(r)]), numtext::text(factor[size_t(r)]))));
    return out;
}

} // namespace

class tst_powers : public QObject
{
    Q_OBJECT

private slots:
    void fastCounterRunsZeroTo84()
    {
        // 85 ticks make one full cycle. With 85 distinct captions, no value from 0 to 84 is
        // skipped or repeated.
        const QStringList run = ticks(powers::fastCounter, "0", 85);
        QCOMPARE(run.first(), QStringLiteral("1"));
        QCOMPARE(run.at(83), QStringLiteral("84"));
        QCOMPARE(run.last(), QStringLiteral("0"));   // wraps from 84
        QCOMPARE(QSet<QString>(run.begin(), run.end()).size(), 85);
    }

    void slowCounterFromSeven()
    {
        // The opening 7 lies outside the cycle 4, 1, 3, 5, 2, which is why lesson 5 below has a
        // row for 7 as well as for cycle values.
        QCOMPARE(ticks(powers::slowCounter, "7", 11),
                 (QStringList{"4", "1", "3", "5", "2", "4", "1", "3", "5", "2", "4"}));
    }

    // Factors and keys of every lesson over the opening big numbers
    // 26, 15, 3, 11, 19 (fast counter 0).
    void lessons_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("slow");
        QTest::addColumn<Row>("factors");
        QTest::addColumn<Row>("key");
        QTest::newRow("x 10") << 0 << 7 << Row{10, 10, 10, 10, 10} << Row{260, 150, 30, 110, 190};
        QTest::newRow("x 100") << 1 << 7 << Row{100, 100, 100, 100, 100} << Row{2600, 1500, 300, 1100, 1900};
        QTest::newRow("x 1000") << 2 << 7 << Row{1000, 1000, 1000, 1000, 1000}
                                << Row{26000, 15000, 3000, 11000, 19000};
        QTest::newRow("x 10 or 100") << 3 << 7 << Row{10, 100, 10, 100, 10} << Row{260, 1500, 30, 1100, 190};
        QTest::newRow("general") << 4 << 7 << Row{10, 1000, 100, 100, 1000} << Row{260, 15000, 300, 1100, 19000};
        // With slow counter s the rows of lesson 5 are 10s, 10(s+2), 100s, 100(s+1) and 10(s+3); 7
        // gives 70, 90, 700, 800, 100.
        QTest::newRow("multiples, slow 7") << 5 << 7 << Row{70, 90, 700, 800, 100}
                                           << Row{1820, 1350, 2100, 8800, 1900};
        QTest::newRow("multiples, slow 1") << 5 << 1 << Row{10, 30, 100, 200, 40} << Row{260, 450, 300, 2200, 760};
        QTest::newRow("multiples, slow 3") << 5 << 3 << Row{30, 50, 300, 400, 60} << Row{780, 750, 900, 4400, 1140};
        QTest::newRow("multiples, slow 5") << 5 << 5 << Row{50, 70, 500, 600, 80}
                                           << Row{1300, 1050, 1500, 6600, 1520};
        // A lesson number outside the known ones falls back to the factors of lesson 0.
        QTest::newRow("unknown lesson") << 9 << 7 << Row{10, 10, 10, 10, 10} << Row{260, 150, 30, 110, 190};
    }
    void lessons()
    {
        QFETCH(int, lesson);
        QFETCH(int, slow);
        QFETCH(Row, factors);
        QFETCH(Row, key);
        QCOMPARE(powers::lessonFactors(lesson, slow), factors);
        QCOMPARE(keys(powers::bigNumbers(0), factors), key);
    }

    void bigNumbersFollowTheFastCounter()
    {
        QCOMPARE(powers::bigNumbers(0), (Row{26, 15, 3, 11, 19}));
        // Each big number is its opening value plus the fast counter: 26 + 84 = 110.
        QCOMPARE(powers::bigNumbers(84), (Row{110, 99, 87, 95, 103}));
        // The largest answer still fits a six-character box.
        const Row top = keys(powers::bigNumbers(84), powers::lessonFactors(2, 1));
        QCOMPARE(top[0], 110000LL);
        QCOMPARE(numtext::text(top[0]).size(), 6);
    }
};

QTEST_APPLESS_MAIN(tst_powers)
#include "tst_powers.moc"
