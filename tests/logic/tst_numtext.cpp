/*
 * Checks the conversions between text and numbers against tables: blanks trimmed, text read as a
 * double, a double written back, and rounding to a whole number. Qt Test runs a slot once per row
 * of the _data slot that shares its name, and the row's cells arrive through QFETCH by column
 * name. One slot has no table and repeats reading and writing with a comma as decimal separator.
 */
#include "app/numtext.h"
#include "tests/logic/separatorguard.h"

#include <QTest>

class tst_numtext : public QObject
{
    Q_OBJECT

private slots:
    void trim_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("both ends") << " 260 " << "260";
        QTest::newRow("inner blank stays") << " 26 0" << "26 0";
        QTest::newRow("only blanks") << "   " << "";
        // QString::trimmed() would drop this tab, so the row fails if trim() is ever swapped for
        // it.
        QTest::newRow("tab is not a blank") << "\t12" << "\t12";
    }
    void trim()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(numtext::trim(in), out);
    }

    void read_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "260" << true << 260.0;
        QTest::newRow("blanks around") << "  7 " << true << 7.0;
        QTest::newRow("leading zero") << "0260" << true << 260.0;
        QTest::newRow("sign") << "-3" << true << -3.0;
        QTest::newRow("half") << "2.5" << true << 2.5;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << " " << false << 0.0;
        QTest::newRow("inner blank") << "26 0" << false << 0.0;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٦٠") << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        QTest::newRow("hex") << "0x1A" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("lone sign") << "-" << false << 0.0;
        QTest::newRow("bare exponent") << "1e" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
    }
    void read()
    {
        QFETCH(QString, in);
        QFETCH(bool, reads);
        QFETCH(double, value);
        QCOMPARE(numtext::readsAsNumber(in), reads);
        // Text that does not read must still give 0.0. If the comparison above fails, QCOMPARE
        // leaves the slot and this one is not run for that row.
        QCOMPARE(numtext::value(in), value);
    }

    void text_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("whole") << 260.0 << "260";
        QTest::newRow("six digits, no separator") << 110000.0 << "110000";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("quarter") << 0.25 << "0.25";
    }
    void text()
    {
        QFETCH(double, in);
        QFETCH(QString, out);
        QCOMPARE(numtext::text(in), out);
    }

    void userSeparator()
    {
        // The guard needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, before the comparisons run. Under it 2.5 is written with a comma, while both
        // 2,5 and 2.5 are read.
        const SeparatorGuard comma(u',');
        QCOMPARE(numtext::text(2.5), QStringLiteral("2,5"));
        QCOMPARE(numtext::value(QStringLiteral("2,5")), 2.5);
        QCOMPARE(numtext::value(QStringLiteral("2.5")), 2.5);
        QCOMPARE(numtext::text(12.0), QStringLiteral("12"));
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<qlonglong>("out");
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        // Tells this rule from rounding halves up, which would give 3 here and -1 for the -1.5
        // below.
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("2.6") << 2.6 << 3LL;
        QTest::newRow("-1.5") << -1.5 << -2LL;
    }
    void roundHalfEven()
    {
        QFETCH(double, in);
        QFETCH(qlonglong, out);
        QCOMPARE(numtext::roundHalfEven(in), out);
    }
};

QTEST_APPLESS_MAIN(tst_numtext)
#include "tst_numtext.moc"
