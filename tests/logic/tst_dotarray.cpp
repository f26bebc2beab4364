#include "table/dotarray.h"

#include <QTest>

using namespace dotarray;

namespace {

// How much of a dot's height (or width) a cover lies over.
int overlap(int a0, int a1, int b0, int b1) { return std::max(0, std::min(a1, b1) - std::max(a0, b0)); }

Box rowCover(int n)
{
    Box b = rowCoverAtOpening;
    b.height = rowCoverHeight(n);
    return b;
}

Box columnCover(int m)
{
    Box b = columnCoverAtOpening;
    b.width = columnCoverWidth(m);
    return b;
}

} // namespace

class tst_dotarray : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        QCOMPARE(dot(0).left, 2820);
        QCOMPARE(dot(9).left, 120);
        QCOMPARE(dot(90).top, 6060);
        QCOMPARE(dotColour(0), 0xFFFFFFu);
        QCOMPARE(dotColour(95), 0xFFFF00u);   // the bottom row is yellow
        QCOMPARE(dotColour(15), 0xFFFF00u);
        QCOMPARE(dotColour(20), 0xFFFFFFu);
        // The covers reach across the whole array the other way.
        for (int i = 0; i < dotCount; ++i) {
            QVERIFY(rowCoverAtOpening.left <= dot(i).left && dot(i).right() <= rowCoverAtOpening.right());
            QVERIFY(columnCoverAtOpening.top <= dot(i).top && dot(i).bottom() <= columnCoverAtOpening.bottom());
        }
    }

    void stepping()
    {
        int c = 1;
        QList<int> seen;
        for (int k = 0; k < 10; ++k)
            seen << (c = nextCount(c));
        QCOMPARE(seen, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
        QCOMPARE(nextCount(0), 1);     // out of range steps back in
        QCOMPARE(nextCount(23), 4);
    }

    void openingShowsOneDot()
    {
        for (int i = 0; i < dotCount; ++i)
            QCOMPARE(shows(i, rowCoverAtOpening, columnCoverAtOpening), i == 90);
    }

    // For every pair of counts exactly the n x m block at the bottom right
    // shows; shown dots lose at most a sliver to a cover, hidden ones keep
    // none worth seeing.
    void everyBlock()
    {
        for (int n = 1; n <= 10; ++n)
            for (int m = 1; m <= 10; ++m) {
                const Box rc = rowCover(n), cc = columnCover(m);
                for (int i = 0; i < dotCount; ++i) {
                    const bool inBlock = rowOf(i) >= 10 - n && columnOf(i) < m;
                    if (shows(i, rc, cc) != inBlock)
                        QFAIL(qPrintable(QStringLiteral("%1 x %2: dot %3").arg(n).arg(m).arg(i)));
                }
            }
        for (int n = 1; n <= 10; ++n)
            for (int r = 0; r < 10; ++r) {
                const Box d = dot(r * 10), rc = rowCover(n);
                const int under = overlap(d.top, d.bottom(), rc.top, rc.bottom());
                QVERIFY2(r >= 10 - n ? under <= 35 : under >= dotSize - 15,
                         qPrintable(QStringLiteral("rows %1, row %2: %3 covered").arg(n).arg(r).arg(under)));
            }
        for (int m = 1; m <= 10; ++m)
            for (int c = 0; c < 10; ++c) {
                const Box d = dot(c), cc = columnCover(m);
                const int under = overlap(d.left, d.right(), cc.left, cc.right());
                QVERIFY2(c < m ? under <= 25 : under >= dotSize - 15,
                         qPrintable(QStringLiteral("columns %1, column %2: %3 covered").arg(m).arg(c).arg(under)));
            }
    }
};

QTEST_APPLESS_MAIN(tst_dotarray)
#include "tst_dotarray.moc"
