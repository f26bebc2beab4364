/*
 * Checks the two counters and the factor generators of the multiplication-table problems. The fast
 * counter sets the second factors of a problem set and the slow one the first factors of a mixed
 * set. Each generator is called once per row, and the resulting column is compared as a whole, so
 * both the values and their order count.
 */
#include "table/tablerules.h"

#include <QTest>

using IntList = QList<int>;

class tst_tablerules : public QObject
{
    Q_OBJECT

private slots:
    // The counters feed the generators, so their cycles set which rows come up.
    void counters_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("fast from its opening") << true << "0" << "1";
        QTest::newRow("fast reaches 39") << true << "38" << "39";
        // The fast counter has 40 values, 0 to 39, and the slow one 50, 0 to 49. Both lengths are
        // multiples of 10, so the factor columns carry on evenly across a wrap.
        QTest::newRow("fast wraps") << true << "39" << "0";
        QTest::newRow("slow from its opening") << false << "7" << "8";
        QTest::newRow("slow reaches 49") << false << "48" << "49";
        QTest::newRow("slow wraps") << false << "49" << "0";
    }
    void counters()
    {
        QFETCH(bool, fast);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QCOMPARE(drill::tick(fast ? tablerules::fastCounter : tablerules::slowCounter, from), to);
    }

    void secondFactors_data()
    {
        QTest::addColumn<double>("fast");
        QTest::addColumn<IntList>("factors");
        const IntList inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const IntList shifted{2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
        // Only the last digit of the fast counter matters here: a last digit of 9 starts the
        // column at 1, and 0 starts it at 2.
        for (int f : {9, 19, 29, 39})
            QTest::addRow("fast %d", f) << double(f) << inOrder;
        for (int f : {0, 10, 20, 30})
            QTest::addRow("fast %d", f) << double(f) << shifted;
        // The column starts at 4 + 2 = 6, counts up to 10 and goes on from 1.
        QTest::newRow("fast 4") << 4.0 << IntList{6, 7, 8, 9, 10, 1, 2, 3, 4, 5};
    }
    void secondFactors()
    {
        QFETCH(double, fast);
        QFETCH(IntList, factors);
        IntList got;
        for (int r = 0; r < tablerules::rowCount; ++r)
            got << tablerules::secondFactor(fast, r);
        QCOMPARE(got, factors);
    }

    // Whatever the counter, a problem set asks every second factor once.
    void everyCounterAsksOneToTen()
    {
        // Covers the whole cycle of the fast counter, 0 to 39.
        for (int f = 0; f < 40; ++f) {
            IntList got;
            for (int r = 0; r < tablerules::rowCount; ++r)
                got << tablerules::secondFactor(f, r);
            // Sorting removes the starting point, so one list fits all counters; a repeated or
            // missing factor would still show.
            std::sort(got.begin(), got.end());
            QCOMPARE(got, (IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        }
    }

    void mixedFirstFactors_data()
    {
        QTest::addColumn<double>("slow");
        QTest::addColumn<int>("tables");
        QTest::addColumn<IntList>("factors");
        // The first row is the slow counter modulo the number of tables, plus 1: 7 % 5 + 1 = 3.
        // Later rows count on and wrap after the last table, so with five tables each comes up
        // twice in ten rows.
        QTest::newRow("1 to 5, slow 7") << 7.0 << 5 << IntList{3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
        QTest::newRow("1 to 5, slow 0") << 0.0 << 5 << IntList{1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
        QTest::newRow("1 to 5, slow 49") << 49.0 << 5 << IntList{5, 1, 2, 3, 4, 5, 1, 2, 3, 4};
        QTest::newRow("all, slow 7") << 7.0 << 10 << IntList{8, 9, 10, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("all, slow 0") << 0.0 << 10 << IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("all, slow 49") << 49.0 << 10 << IntList{10, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    }
    void mixedFirstFactors()
    {
        QFETCH(double, slow);
        QFETCH(int, tables);
        QFETCH(IntList, factors);
        IntList got;
        for (int r = 0; r < tablerules::rowCount; ++r)
            got << tablerules::mixedFirstFactor(slow, r, tables);
        QCOMPARE(got, factors);
    }
};

QTEST_APPLESS_MAIN(tst_tablerules)
#include "tst_tablerules.moc"
