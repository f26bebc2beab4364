/*
 * Checks the arithmetic behind written column multiplication: how typed text becomes a whole
 * number, how a product splits into partial rows, and which rows a multiplier calls for. Qt Test
 * runs a slot once for each row set up by the slot of the same name ending in _data, so a new case
 * goes there and the checking body stays as it is. The text cases expect the point as decimal
 * separator; userSeparator changes that setting for its own duration only.
 */
#include "app/numtext.h"
#include "vertical/columnwork.h"
#include "tests/logic/separatorguard.h"

#include <QTest>

using columnwork::Layout;
using columnwork::Rows;

// addColumn and QFETCH find a cell's type through Qt's metatype system, so both structs are
// declared to it before the tables use them.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Layout)

class tst_columnwork : public QObject
{
    Q_OBJECT

private slots:
    void normalised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("leading zeros") << "007" << "7";
        QTest::newRow("blanks around") << " 12 " << "12";
        QTest::newRow("2.5 to even") << "2.5" << "2";
        QTest::newRow("3.5 to even") << "3.5" << "4";
        QTest::newRow("0.5 to even") << "0.5" << "0";
        QTest::newRow("-2.5 to even") << "-2.5" << "-2";
        // Only an exact half goes to the even neighbour: 2.51 lies past it and gives 3, while
        // 2.500 is still the half and gives 2.
        QTest::newRow("past the half") << "2.51" << "3";
        QTest::newRow("half with zeros") << "2.500" << "2";
        QTest::newRow("below the half") << "2.49" << "2";
        QTest::newRow("minus zero") << "-0" << "0";
        QTest::newRow("small negative") << "-0.4" << "0";
        QTest::newRow("plus sign") << "+5" << "5";
        QTest::newRow("negative") << "-12" << "-12";
        QTest::newRow("point last") << "1." << "1";
        QTest::newRow("point first") << ".5" << "0";
        QTest::newRow("letter") << "a" << "";
        QTest::newRow("digits and letter") << "12a" << "";
        QTest::newRow("lone minus") << "-" << "";
        QTest::newRow("lone point") << "." << "";
        QTest::newRow("sign and point") << "-." << "";
        QTest::newRow("blank") << " " << "";
        QTest::newRow("inner blank") << "1 2" << "";
        QTest::newRow("two points") << "1.2.3" << "";
        QTest::newRow("two signs") << "--1" << "";
        QTest::newRow("sign after") << "1-" << "";
        QTest::newRow("exponent") << "1e3" << "";
        QTest::newRow("hexadecimal") << "0x1A" << "";
        QTest::newRow("comma, not the separator") << "2,5" << "";
        // Unicode counts these as digits, so a check by QChar::isDigit() would let them in.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << "";
        QTest::newRow("extended arabic-indic digit") << QString::fromUtf8("۷") << "";
        // QString::trimmed() would strip this space as well, so it is too generous for the blanks
        // allowed around a number.
        QTest::newRow("no-break space") << QString::fromUtf8("\u00A012") << "";
        QTest::newRow("largest") << "2147483647" << "2147483647";
        QTest::newRow("smallest") << "-2147483648" << "-2147483648";
        QTest::newRow("one past the largest") << "2147483648" << "";
        QTest::newRow("one below the smallest") << "-2147483649" << "";
        // The range applies after rounding: the even neighbour of this half is 2147483648, which
        // no longer fits 32 bits. The half in the next row goes down to the even 2147483646 and
        // fits.
        QTest::newRow("rounds past the largest") << "2147483647.5" << "";
        QTest::newRow("rounds to the largest") << "2147483646.5" << "2147483646";
        QTest::newRow("long zeros") << "000000000000000000000042" << "42";
        QTest::newRow("far past the range") << "123456789012345678901234567890" << "";
    }
    void normalised()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(columnwork::normalised(text), kept);
        // What a box keeps, it keeps: a second pass changes nothing.
        QCOMPARE(columnwork::normalised(kept), kept);
    }

    void userSeparator()
    {
        const SeparatorGuard comma(u',');
        // With the comma in force 3,5 is a half and goes to the even 4, while the point becomes a
        // foreign character and is refused.
        QCOMPARE(columnwork::normalised(QStringLiteral("3,5")), QStringLiteral("4"));
        QCOMPARE(columnwork::normalised(QStringLiteral("3.5")), QString());
    }

    void work_data()
    {
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("n");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("12 x 7") << 12 << 7 << Rows{84, 0, 0, 84};
        QTest::newRow("12 x 34") << 12 << 34 << Rows{48, 360, 0, 408};
        QTest::newRow("3 x 105, a zero digit") << 3 << 105 << Rows{15, 0, 300, 315};
        QTest::newRow("multiplier 0") << 12 << 0 << Rows{0, 0, 0, 0};
        QTest::newRow("multiplicand 0") << 0 << 345 << Rows{0, 0, 0, 0};
        QTest::newRow("negative multiplier") << 7 << -5 << Rows{-35, 0, 0, -35};
        // The sign goes into each partial row: 7 × -2 = -14 and 7 × -10 = -70, which add up to
        // -84.
        QTest::newRow("negative two digits") << 7 << -12 << Rows{-14, -70, 0, -84};
        QTest::newRow("negative three digits") << 2 << -123 << Rows{-6, -40, -200, -246};
        QTest::newRow("negative multiplicand") << -12 << 34 << Rows{-48, -360, 0, -408};
        QTest::newRow("largest typed") << 99999 << 999 << Rows{899991, 8999910, 89999100, 99899001};
        // The hundreds row takes all that is left of the multiplier, not one digit: 2147483647
        // splits into 7, 40 and 2147483600, so the three rows still add up to the product.
        QTest::newRow("past 32 bits") << 2147483647 << 2147483647
                                      << Rows{15032385529LL, 85899345880LL, 4611685913200689200LL,
                                              4611686014132420609LL};
        // Written as a subtraction because 2147483648 does not fit an int literal, and the cell
        // must have the column's type int.
        QTest::newRow("smallest") << -2147483647 - 1 << -2147483647 - 1
                                  << Rows{17179869184LL, 85899345920LL, 4611685915348172800LL,
                                          4611686018427387904LL};
    }
    void work()
    {
        QFETCH(int, m);
        QFETCH(int, n);
        QFETCH(Rows, rows);
        const Rows got = columnwork::work(m, n);
        QCOMPARE(got.units, rows.units);
        QCOMPARE(got.tens, rows.tens);
        QCOMPARE(got.hundreds, rows.hundreds);
        QCOMPARE(got.product, rows.product);
        // Widening m first makes this a 64-bit multiplication; in int the two largest cases would
        // overflow.
        QCOMPARE(got.product, static_cast<long long>(m) * n);
    }

    void layout_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<Layout>("shows");
        QTest::newRow("0") << 0 << Layout{};
        QTest::newRow("9") << 9 << Layout{};
        // The second digit brings the tens row and the product row together. With one digit the
        // units row already is the product, like the 84 of 12 x 7.
        QTest::newRow("10") << 10 << Layout{.tens = true, .product = true};
        QTest::newRow("99") << 99 << Layout{.tens = true, .product = true};
        QTest::newRow("100") << 100 << Layout{.tens = true, .hundreds = true, .product = true};
        QTest::newRow("999") << 999 << Layout{.tens = true, .hundreds = true, .product = true};
        QTest::newRow("-5") << -5 << Layout{};
        QTest::newRow("-12: as long as it is written") << -12 << Layout{.tens = true, .product = true};
        QTest::newRow("-123") << -123 << Layout{.tens = true, .hundreds = true, .product = true};
        // This value has no positive counterpart in int, so counting digits by negating it first
        // would overflow.
        QTest::newRow("smallest") << -2147483647 - 1 << Layout{.tens = true, .hundreds = true, .product = true};
    }
    void layout()
    {
        QFETCH(int, n);
        QFETCH(Layout, shows);
        const Layout got = columnwork::layout(n);
        QCOMPARE(got.tens, shows.tens);
        QCOMPARE(got.hundreds, shows.hundreds);
        QCOMPARE(got.product, shows.product);
    }
};

QTEST_APPLESS_MAIN(tst_columnwork)
#include "tst_columnwork.moc"
