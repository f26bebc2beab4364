// The pictures drawn in code: sizes, which of them are see-through, the
// table drill's ground, and the sheet borders' clean white field.

#include "assets/pictures.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

enum class Ground { Transparent, TableMark, Border };

// Walks the area row by row and gives up at the first pixel that fails the test; an empty area
// passes. The bounds are inclusive because QRect's bottom() and right() name the last row and
// column. The area must lie inside the image, since the line pointer is indexed without a bounds
// check.
bool allPixels(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    // One 32-bit layout lets each scan line be read as QRgb, and undoing the premultiplication
    // gives the tests plain colour values, not ones scaled by alpha.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!test(line[x]))
                return false;
        }
    }
    return true;
}

// The last pixel sits at size minus one, so a 16 by 15 image has its far corner at (15, 14).
QList<QPoint> cornersOf(const QImage &image)
{
    return {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
            QPoint(image.width() - 1, image.height() - 1)};
}

} // namespace

// QTest keeps column values in QVariant, which needs the enum known to the meta-type system. The
// macro specialises a global Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Ground)

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void oddIconSizes();
};

void TestAssets::picture_data()
{
    // The values streamed into each row must follow this order and these exact types, or QTest
    // stops on the mismatch.
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Ground>("ground");

    const auto t = Ground::Transparent;
    QTest::newRow("rewardStar") << assets::rewardStar() << QSize(16, 15) << t;
    QTest::newRow("rightMark") << assets::rightMark() << QSize(113, 107) << t;
    QTest::newRow("wrongMark") << assets::wrongMark() << QSize(121, 118) << t;
    QTest::newRow("arrowMarker32") << assets::arrowMarker(32) << QSize(32, 32) << t;
    QTest::newRow("arrowMarker16") << assets::arrowMarker(16) << QSize(16, 16) << t;
    QTest::newRow("sunMarker32") << assets::sunMarker(32) << QSize(32, 32) << t;
    QTest::newRow("sunMarker16") << assets::sunMarker(16) << QSize(16, 16) << t;
    QTest::newRow("pencilIcon32") << assets::pencilIcon(32) << QSize(32, 32) << t;
    QTest::newRow("pencilIcon16") << assets::pencilIcon(16) << QSize(16, 16) << t;
    QTest::newRow("tableRightMark") << assets::tableRightMark() << QSize(121, 118) << Ground::TableMark;
    QTest::newRow("tableWrongMark") << assets::tableWrongMark() << QSize(121, 118) << Ground::TableMark;
    QTest::newRow("tree") << assets::tree() << QSize(170, 229) << t;
    QTest::newRow("redApple") << assets::redApple() << QSize(100, 110) << t;
    QTest::newRow("mango") << assets::mango() << QSize(68, 102) << t;
    QTest::newRow("greenApple") << assets::greenApple() << QSize(64, 67) << t;
    QTest::newRow("peach") << assets::peach() << QSize(70, 70) << t;
    QTest::newRow("fence") << assets::fence() << QSize(141, 50) << t;
    QTest::newRow("border1") << assets::border1() << QSize(360, 417) << Ground::Border;
    QTest::newRow("border2") << assets::border2() << QSize(360, 478) << Ground::Border;
    QTest::newRow("border3") << assets::border3() << QSize(360, 457) << Ground::Border;
    QTest::newRow("border4") << assets::border4() << QSize(422, 360) << Ground::Border;
    QTest::newRow("border5") << assets::border5() << QSize(540, 433) << Ground::Border;
}

void TestAssets::picture()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QFETCH(Ground, ground);

    // A wrong size ends the row here, so the pixel share and the field worked out from the
    // expected size below also fit the actual image.
    QCOMPARE(image.size(), size);
    QVERIFY(image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32);
    const QRect all = image.rect();

    if (ground == Ground::Transparent) {
        for (const QPoint &corner : cornersOf(image))
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        // Something solid to see: at least a tenth of the picture.
        qsizetype solid = 0;
        // The callback always returns true, so the walk never stops early and serves as a count
        // over the whole picture. Half-transparent edge pixels are not counted.
        allPixels(image, all, [&](QRgb c) {
            solid += qAlpha(c) == 255;
            return true;
        });
        // Multiplying the count avoids rounding a tenth down: the 16 by 15 star has 240 pixels and
        // needs at least 24 opaque ones.
        QVERIFY2(solid * 10 >= qsizetype(size.width()) * size.height(),
                 qPrintable(QStringLiteral("only %1 opaque pixels").arg(solid)));
        return;
    }

    // Both remaining grounds must be opaque everywhere, the corners included.
    QVERIFY(allPixels(image, all, [](QRgb c) { return qAlpha(c) == 255; }));
    if (ground == Ground::TableMark) {
        for (const QPoint &corner : cornersOf(image))
            QCOMPARE(QColor(image.pixel(corner)), QColor(0x48, 0x02, 0x0D));
    } else {
        // Text and a grid are drawn over the field, so it stays plain white
        // well inside the decorated band.
        const QRect field(size.width() * 15 / 100, size.height() * 15 / 100, size.width() * 70 / 100,
                          size.height() * 70 / 100);
        // The mask drops the alpha, already checked above. For a 360 by 417 border the integer
        // divisions give a field at (54, 62), 252 by 291, so columns 54 to 305 and rows 62 to 352
        // must be white.
        QVERIFY(allPixels(image, field, [](QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }));
    }
}

void TestAssets::oddIconSizes()
{
    // Sizes other than 16 and 32 are drawn on request; nonsense gives a
    // null picture rather than a crash.
    QCOMPARE(assets::arrowMarker(24).size(), QSize(24, 24));
    QCOMPARE(assets::sunMarker(48).size(), QSize(48, 48));
    QCOMPARE(assets::pencilIcon(64).size(), QSize(64, 64));
    QVERIFY(assets::arrowMarker(0).isNull());
    QVERIFY(assets::pencilIcon(-5).isNull());
    // A size that is too large still yields a picture, held to 256 a side, unlike zero or a
    // negative size.
    QCOMPARE(assets::sunMarker(100000).size(), QSize(256, 256));
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
