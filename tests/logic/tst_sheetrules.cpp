/*
 * Checks the rules behind two multiplication-table sheets: the text of a table line, the captions
 * and colours of the square's labels, the border picture of each layout, and the steps taken when
 * a layout is chosen. The rules are called as plain functions, so no window is opened. Layouts 1
 * to 3 belong to the ten-table sheet and 4 and 5 to the square, and both the border and the step
 * tests depend on that split.
 */
#include "table/sheetrules.h"

#include <QRegularExpression>
#include <QTest>

using namespace sheets;

// Lets a Sheet be stored in a test data column and fetched again; it has to stand outside any
// namespace and after the type is defined.
Q_DECLARE_METATYPE(sheets::Sheet)

class tst_sheetrules : public QObject
{
    Q_OBJECT

private slots:
    void tableLine_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("line");
        // A one-digit second factor is followed by a blank and a one-digit product is preceded by
        // one, so the signs and the last digits line up. The first factor is not padded, so lines
        // that begin with 10 are one character longer.
        QTest::newRow("both padded") << 1 << 1 << QString::fromUtf8("1×1 = 1");
        QTest::newRow("product of two digits") << 2 << 5 << QString::fromUtf8("2×5 =10");
        QTest::newRow("product 9, still padded") << 3 << 3 << QString::fromUtf8("3×3 = 9");
        QTest::newRow("product 10, not padded") << 5 << 2 << QString::fromUtf8("5×2 =10");
        QTest::newRow("second factor 10") << 1 << 10 << QString::fromUtf8("1×10=10");
        QTest::newRow("first factor 10") << 10 << 1 << QString::fromUtf8("10×1 =10");
        QTest::newRow("three-digit product") << 10 << 10 << QString::fromUtf8("10×10=100");
    }
    void tableLine()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, line);
        QCOMPARE(sheets::tableLine(a, b), line);
    }

    // Every line of the sheet reads back as a true product, with its blanks
    // only where a one-digit number stands.
    void everyTableLineStatesItsProduct()
    {
        // Groups 3 and 4 catch the optional blanks on either side of the equals sign; the anchors
        // reject a line with anything before or after the product.
        const QRegularExpression shape(QString::fromUtf8("^(\\d+)×(\\d+)( ?)=( ?)(\\d+)$"));
        for (int a = 1; a <= 10; ++a)
            for (int b = 1; b <= 10; ++b) {
                const QString line = sheets::tableLine(a, b);
                const auto m = shape.match(line);
                QVERIFY2(m.hasMatch(), qPrintable(line));
                QCOMPARE(m.captured(1).toInt(), a);
                QCOMPARE(m.captured(2).toInt(), b);
                QCOMPARE(m.captured(5).toInt(), a * b);
                // Comparing the two truth values checks both directions: a blank must be there for
                // a one-digit number and must be missing for a longer one. For 2×5 =10, group 3
                // holds a blank and group 4 is empty.
                QCOMPARE(m.captured(3).isEmpty(), b >= 10);
                QCOMPARE(m.captured(4).isEmpty(), a * b >= 10);
            }
    }

    void squareCaptionsAndColours()
    {
        for (int r = 1; r <= 10; ++r) {
            QCOMPARE(squareCaption(rowHeader(r)), QString::number(r));
            QCOMPARE(squareCaption(columnHeader(r)), QString::number(r));
            QCOMPARE(squareTextColour(rowHeader(r)), headerColour);
            QCOMPARE(squareTextColour(columnHeader(r)), headerColour);
        }
        QCOMPARE(squareCaption(cornerLabel), QString::fromUtf8("×"));
        // The corner shares its colour with the square numbers on the diagonal, not with the
        // headers beside it.
        QCOMPARE(squareTextColour(cornerLabel), squareColour);

        // Collects the label index of each cell. A set drops duplicates, so the count of 100 after
        // the loops proves that no two cells share a label.
        QSet<int> cells;
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c) {
                const int i = cellLabel(r, c);
                QVERIFY(i > cornerLabel && i < squareLabels);
                cells.insert(i);
                QCOMPARE(squareCaption(i), QString::number(r * c));
                QCOMPARE(squareTextColour(i), r == c ? squareColour : cellColour);
            }
        QCOMPARE(cells.size(), 100);
        QCOMPARE(squareCaption(cellLabel(10, 10)), QStringLiteral("100"));
        // 3 times 7 and 7 times 3 have the same caption but are separate labels, so both orders
        // are looked up.
        QCOMPARE(squareCaption(cellLabel(3, 7)), QStringLiteral("21"));
        QCOMPARE(squareCaption(cellLabel(7, 3)), QStringLiteral("21"));
    }

    // The border of each layout is one of its own sheet's pictures, and no
    // two layouts of a sheet share one.
    void bordersOfTheLayouts()
    {
        // Picture numbers count within a sheet, so layouts 1 and 4 can both have 2 without sharing
        // a picture.
        QCOMPARE(borderImage(1), 2);
        QCOMPARE(borderImage(2), 3);
        QCOMPARE(borderImage(3), 1);
        QCOMPARE(borderImage(4), 2);
        QCOMPARE(borderImage(5), 1);
        for (Sheet s : {Sheet::Tens, Sheet::Square}) {
            // Starts afresh for each sheet, because only layouts of the same sheet must differ.
            QSet<int> used;
            for (int layout = 1; layout <= 5; ++layout)
                if (sheetOf(layout) == s) {
                    const std::vector<int> own = borderImages(s);
                    QVERIFY(std::count(own.begin(), own.end(), borderImage(layout)) == 1);
                    used.insert(borderImage(layout));
                }
            // Equal sizes mean that each picture of the sheet is the border of some layout;
            // together with the check above, none is left over and none is foreign.
            QCOMPARE(used.size(), qsizetype(borderImages(s).size()));
        }
        QCOMPARE(openingLayout(Sheet::Tens), 1);
        QCOMPARE(openingLayout(Sheet::Square), 5);
    }

    void layoutSteps_data()
    {
        QTest::addColumn<Sheet>("on");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("steps");
        // Steps travel through the data table as ints, and layoutSteps() converts its result the
        // same way before comparing.
        const int show = int(Step::ShowBorder), open = int(Step::OpenOther), press = int(Step::PressOther),
                  close = int(Step::CloseSelf);
        // A layout of the sheet already on screen needs only its border shown; no other sheet is
        // opened and nothing is closed.
        for (int layout : {1, 2, 3})
            QTest::addRow("tens, own layout %d", layout) << Sheet::Tens << layout << QList<int>{show};
        for (int layout : {4, 5})
            QTest::addRow("square, own layout %d", layout) << Sheet::Square << layout << QList<int>{show};
        // The ten-table sheet closes before it presses.
        for (int layout : {4, 5})
            QTest::addRow("tens to square %d", layout) << Sheet::Tens << layout << QList<int>{open, close, press};
        // The square presses before it closes, except for layout 1.
        QTest::newRow("square to tens 1") << Sheet::Square << 1 << QList<int>{open, close};
        for (int layout : {2, 3})
            QTest::addRow("square to tens %d", layout) << Sheet::Square << layout << QList<int>{open, press, close};
    }
    void layoutSteps()
    {
        QFETCH(Sheet, on);
        QFETCH(int, layout);
        QFETCH(QList<int>, steps);
        QList<int> got;
        // The order is part of the result: the same steps in another sequence fail the comparison.
        for (Step s : sheets::layoutSteps(on, layout))
            got << int(s);
        QCOMPARE(got, steps);
    }
};

QTEST_APPLESS_MAIN(tst_sheetrules)
#include "tst_sheetrules.moc"
