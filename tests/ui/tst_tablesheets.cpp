/*
 * Checks two windows that show multiplication tables: one with ten separate tables and one with a
 * 10 by 10 square. The tests open a window by name, read its controls through the Form, press
 * buttons, and compare positions, captions, visible borders, grabbed pixels and printed pages with
 * fixed values or with the functions in sheets. Five layouts are split between the windows, so
 * some layout buttons change the picture in place while others close one window and bring up the
 * other. Forms and the print sink live outside the test object, which is why cleanup() resets the
 * harness between runs.
 */
#include "uitest.h"

#include "table/sheetrules.h"

#include <QPointer>
#include <QRegularExpression>

using namespace ui;

namespace {

// These names serve as lookup keys and as test data. Later comparisons such as window == tens set
// a QString against the text, not against the pointer.
const char *const tens = "frmdarbprint";
const char *const square = "frmdardprint2";

// Button numbers do not follow layout numbers: Command4, 6, 5, 7 and 8 select layouts 1, 2, 3, 4
// and 5. Command1 prints, Command2 goes back and Command3 exits.
const char *const eightButtons[] = {"Command1", "Command2", "Command3", "Command4",
                                    "Command5", "Command6", "Command7", "Command8"};

// The numbers of the border pictures that show now.
QList<int> shownBorders(Form *f)
{
    // A picture that does not exist is skipped just like a hidden one, so the result holds what is
    // visible, in ascending order.
    QList<int> out;
    for (int n = 1; n <= 3; ++n)
        if (Control *c = f->find(QStringLiteral("Image%1").arg(n)); c && c->visible())
            out << n;
    return out;
}

// A list of one, so comparing it with shownBorders() demands both the right picture and that no
// second one shows.
QList<int> borderOf(int layout) { return {sheets::borderImage(layout)}; }

// Objects given to deleteLater() normally wait for the event loop. This delivers their pending
// deletions at once, for every receiver, so a test can check that a form is really gone.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Column names and types there must match the QFETCH lines, since they are
// looked up by text at run time.
class tst_tablesheets : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, also when a failed check has returned
    // early, so the tests need no tidying of their own at the end.
    void cleanup() { uitest::reset(); }

    void openingState_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("layout");
        QTest::newRow("ten-table sheet") << tens << QString::fromUtf8("طباعة جدول الضرب") << 1;
        QTest::newRow("square") << square << QString::fromUtf8("طباعة الجدول") << 5;
    }
    void openingState()
    {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(int, layout);
        UITEST_OPEN(f, qPrintable(window));
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), caption);
        QCOMPARE(f->size(), QSize(792, 566));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(f->minimumSize(), f->maximumSize());
        QCOMPARE(f->backColor(), rgb(0xFFFFFF));
        QCOMPARE(shownBorders(f), borderOf(layout));
        // The print button must hold the focus on opening. The Esc key below is sent to whatever
        // widget has it.
        QCOMPARE(QApplication::focusWidget(), f->button("Command1")->widget());
        for (const char *b : eightButtons) {
            QVERIFY2(f->button(b)->visible(), b);
            QCOMPARE(f->button(b)->backColor(), rgb(0xC0C0FF));
        }

        // Esc presses nothing: no Cancel button on a sheet.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Three ways Esc could have had an effect: closing the window, ending the program or
        // switching the layout.
        QCOMPARE(Windows::find(window), f);
        QCOMPARE(uitest::ends(), 0);
        QCOMPARE(shownBorders(f), borderOf(layout));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("print");
        QTest::addColumn<QRect>("exit");
        // The rectangles are left, top, width and height in twips, not pixels.
        QTest::newRow("ten-table sheet")
            << tens << QRect(4920, 0, 2175, 495) << QRect(480, 7080, 975, 375);
        QTest::newRow("square")
            << square << QRect(5280, 480, 2175, 435) << QRect(1200, 6960, 975, 375);
    }
    void buttons()
    {
        QFETCH(QString, window);
        QFETCH(QRect, print);
        QFETCH(QRect, exit);
        UITEST_OPEN(f, qPrintable(window));
        // Reads the twip values rather than the pixel geometry, so the comparison does not depend
        // on rounding. Packing them in a QRect lets one check cover all four.
        const auto place = [f](const char *name) {
            Control *c = f->find(QString::fromLatin1(name));
            return QRect(c->leftTw(), c->topTw(), c->widthTw(), c->heightTw());
        };
        QCOMPARE(place("Command1"), print);
        QCOMPARE(place("Command3"), exit);
        QCOMPARE(place("Command2"), QRect(10440, 7080, 975, 375));
        QCOMPARE(f->button("Command1")->caption(), QString::fromUtf8("طبــاعة"));
        QCOMPARE(f->button("Command2")->caption(), QString::fromUtf8("رجوع"));
        QCOMPARE(f->button("Command3")->caption(), QString::fromUtf8("خروج"));
        // The layout column, top to bottom.
        const char *const column[] = {"Command4", "Command6", "Command5", "Command7", "Command8"};
        // The array order gives the captions 1 to 5 from top to bottom. Tops run from 3480 to 5400
        // in steps of 480; with a height of 495, neighbours overlap by 15 twips.
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(place(column[k]), QRect(10440, 3480 + 480 * k, 615, 495));
            QCOMPARE(f->button(column[k])->caption(), QString::fromUtf8("شكل%1").arg(k + 1));
        }
    }

    // Every line states its true product, in Arial 18 (table 10 a little
    // smaller, to stay inside its frame), and the lines of a table stand
    // right-aligned on one edge without clipping their text.
    void tableLines()
    {
        UITEST_OPEN(f, tens);
        // Spaces around the equals sign are optional, but the anchors allow nothing else in the
        // caption. Without Unicode properties switched on, \d matches only the digits 0 to 9.
        const QRegularExpression shape(QString::fromUtf8("^(\\d+)×(\\d+) ?= ?(\\d+)$"));
        for (int a = 1; a <= 10; ++a) {
            const Label *first = f->label("Label1", 10 * (a - 1));
            const int right = first->leftTw() + first->widthTw();
            for (int b = 1; b <= 10; ++b) {
                const Label *line = f->label("Label1", 10 * (a - 1) + (b - 1));
                QVERIFY(line);
                QCOMPARE(line->caption(), sheets::tableLine(a, b));
                const auto m = shape.match(line->caption());
                QVERIFY2(m.hasMatch(), qPrintable(line->caption()));
                // Checks the arithmetic from the text itself, so an error in sheets::tableLine()
                // would not pass merely because the label repeats it. For 3 and 4 the caption must
                // multiply out to 12.
                QCOMPARE(m.captured(1).toInt() * m.captured(2).toInt(), m.captured(3).toInt());
                QCOMPARE(m.captured(3).toInt(), a * b);

                QCOMPARE(line->leftTw() + line->widthTw(), right);
                // A step of 360 twips, the block centred in the frame's height.
                QCOMPARE(line->topTw(), (a <= 5 ? 480 : 4320) + 360 * (b - 1) - 15);
                // Ten lines span 9 * 360 + 405 = 3645 twips against a frame height of 3615.
                // Starting 15 above the frame's top therefore leaves 15 over at the bottom too:
                // 465 to 4110 around 480 to 4095.
                QCOMPARE(line->heightTw(), 405);
                QCOMPARE(line->foreColor(), QColor(Qt::black));
                QVERIFY(!line->opaque());
                // Tables 1 to 9 must be exactly 24 pixels, which is 18 points at 96 dpi. Table 10
                // is bound only by the minimum of 20 on the next line.
                QCOMPARE(line->font().pixelSize(), a < 10 ? 24 : line->font().pixelSize());
                QVERIFY(line->font().pixelSize() >= 20);
                QVERIFY(!line->font().bold());
                // Measures with the face that ui::faceFor() picks for this caption, because
                // another face could give a different width.
                QVERIFY(QFontMetricsF(ui::faceFor(line->font(), line->caption())).horizontalAdvance(line->caption()) <= line->width());
            }
        }
        QCOMPARE(f->label("Label1", 99)->caption(), QString::fromUtf8("10×10=100"));

        // Frames stand in two rows of five, with indices 0 to 4 above and 5 to 9 below. The upper
        // row ends at 4095, leaving 225 twips before the lower one starts.
        for (int t = 0; t < 10; ++t) {
            const Shape *frame = f->shape("Shape1", t);
            QVERIFY(frame);
            QCOMPARE(frame->borderColor(), rgb(0x0000FF));
            QVERIFY(!frame->fillSolid());
            QCOMPARE(frame->topTw(), t < 5 ? 480 : 4320);
            QCOMPARE(frame->heightTw(), 3615);
        }
        QCOMPARE(f->shape("Shape1", 4)->leftTw(), 1440);
        QCOMPARE(f->shape("Shape1", 4)->widthTw(), 1815);
    }

    // No line runs into its frame or past it, at the sides or in the
    // rounded corners: on the page, no ink lies next to a frame's outline,
    // and every line's ink lies inside a frame.
    void tableLinesInsideTheirFrames()
    {
        UITEST_OPEN(f, tens);
        // The pictures and the print button would add pixels of their own to the grab. The button
        // reaches down to 495 twips, past the tops of the upper frames at 480.
        for (const char *hidden : {"Image1", "Image2", "Image3", "Command1"})
            f->find(hidden)->setVisible(false);
        const QImage page = f->grab().toImage();
        // Ink is a dark pixel without a strong blue cast: black gives a sum of 0 and a difference
        // of 0. Pure blue is dark enough too, with a sum of 255, but its difference of 255 rules
        // it out.
        const auto ink = [&](int x, int y) {
            const QColor c(page.pixel(x, y));
            return c.red() + c.green() + c.blue() < 450 && c.blue() - c.red() < 60;
        };
        // Any clear excess of blue over red counts as outline, so pixels where the blue line
        // blends into white are caught as well.
        const auto outline = [&](int x, int y) {
            const QColor c(page.pixel(x, y));
            return c.blue() - c.red() > 60;
        };
        QList<QRect> frames;
        for (int t = 0; t < 10; ++t)
            frames << f->shape("Shape1", t)->geometry();
        for (int t = 0; t < 10; ++t) {
            for (int b = 0; b < 10; ++b) {
                const QRect line = f->label("Label1", 10 * t + b)->geometry();
                for (int y = line.top(); y <= line.bottom(); ++y)
                    for (int x = line.left(); x <= line.right(); ++x) {
                        if (!ink(x, y))
                            continue;
                        // The two-pixel inset catches ink that crosses a side or leaves the frame
                        // altogether. It cannot judge the rounded corners, where a pixel may lie
                        // within the rectangle and still touch the curve.
                        QVERIFY2(frames[t].adjusted(2, 2, -2, -2).contains(x, y),
                                 qPrintable(QStringLiteral("table %1 line %2 at %3,%4").arg(t + 1).arg(b + 1).arg(x).arg(y)));
                        // Looks at the pixel and its eight neighbours, which covers the corners.
                        // The inset check has passed by now, so these neighbours still lie within
                        // the frame's rectangle.
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                QVERIFY2(!outline(x + dx, y + dy),
                                         qPrintable(QStringLiteral("table %1 line %2 touches its frame at %3,%4")
                                                        .arg(t + 1).arg(b + 1).arg(x).arg(y)));
                    }
            }
        }
    }

    void squareCells()
    {
        UITEST_OPEN(f, square);
        for (int r = 1; r <= 10; ++r) {
            // Header labels are found through sheets, while the cells below use a written-out
            // index.
            const Label *head = f->label("Label1", sheets::rowHeader(r));
            QCOMPARE(head->caption(), QString::number(r));
            QCOMPARE(head->foreColor(), rgb(0x0000C0));
            QCOMPARE(head->leftTw(), 9600);
            QCOMPARE(head->topTw(), 1680 + 600 * (r - 1));
            const Label *top = f->label("Label1", sheets::columnHeader(r));
            QCOMPARE(top->caption(), QString::number(r));
            QCOMPARE(top->foreColor(), rgb(0x0000C0));
            // Columns run from right to left: column 1 stands at 8880 and column 10 at 2400, with
            // the row headers to the right of them at 9600.
            QCOMPARE(top->leftTw(), 8880 - 720 * (r - 1));
            QCOMPARE(top->topTw(), 1080);
            for (int c = 1; c <= 10; ++c) {
                // Cells fill indices 21 to 120 row by row. Row 3, column 4 is index 20 + 20 + 4 =
                // 44, reads 12 and stands at left 6720, top 2880.
                const Label *cell = f->label("Label1", 20 + 10 * (r - 1) + c);
                QCOMPARE(cell->caption(), QString::number(r * c));
                // The diagonal, where a number is multiplied by itself, has its own colour.
                QCOMPARE(cell->foreColor(), r == c ? rgb(0x800000) : rgb(0x000000));
                QCOMPARE(cell->leftTw(), 8880 - 720 * (c - 1));
                QCOMPARE(cell->topTw(), 1680 + 600 * (r - 1));
                QCOMPARE(cell->widthTw(), 735);
                QVERIFY(cell->font().bold());
                QVERIFY(QFontMetricsF(cell->font()).horizontalAdvance(cell->caption()) <= cell->width());
            }
        }
        // Index 20 sits just before the first cell and holds the sign in the corner; index 120 is
        // the last cell, 10 times 10, and so on the diagonal.
        const Label *corner = f->label("Label1", 20);
        QCOMPARE(corner->caption(), QString::fromUtf8("×"));
        QCOMPARE(corner->foreColor(), rgb(0x800000));
        QCOMPARE(f->label("Label1", 120)->caption(), QStringLiteral("100"));
        QCOMPARE(f->label("Label1", 120)->foreColor(), rgb(0x800000));
    }

    // The bands overlap into an 11 × 11 grid whose header row and column
    // are grey, and the grey does not paint over the lines that divide them.
    void squareGrid()
    {
        UITEST_OPEN(f, square);
        QCOMPARE(f->array("Shape1").size(), 11);
        QCOMPARE(f->array("Shape2").size(), 11);
        // Shape2 has eleven members but none with index 10, so its indices are not simply 0 to 10.
        // The loop below walks the array instead of counting.
        QVERIFY(!f->find("Shape2", 10));
        int grey = 0;
        for (const QString &name : {QStringLiteral("Shape1"), QStringLiteral("Shape2")})
            for (Control *c : f->array(name)) {
                auto *band = static_cast<Shape *>(c);
                const bool header = (name == "Shape1" && band->topTw() == 960)
                                    || (name == "Shape2" && band->leftTw() == 9600);
                // Works both ways: a header band must be filled, and no other band may be.
                QCOMPARE(band->fillSolid(), header);
                if (header) {
                    QCOMPARE(band->fillColor(), rgb(0xE0E0E0));
                    ++grey;
                }
                QCOMPARE(band->borderColor(), QColor(Qt::black));
            }
        // Without this count the loop would also pass if no band matched a header position and
        // none were filled.
        QCOMPARE(grey, 2);

        // The properties alone cannot show which band is painted on top, so the result is read
        // from the pixels.
        const QImage shot = f->grab().toImage();
        // A column line crossing the header row, and a row line crossing
        // the header column.
        const QColor columnLine = shot.pixelColor(px(2400 + 720 * 3), px(1000));
        // The probe at 9960 is 360 twips inside the header column, clear of its left edge, and
        // 3360 is the top of a row. The header grey has a lightness of 224, so a value under 100
        // means that the line itself was hit.
        const QColor rowLine = shot.pixelColor(px(9960), px(960 + 600 * 4));
        QVERIFY2(columnLine.lightness() < 100, qPrintable(columnLine.name()));
        QVERIFY2(rowLine.lightness() < 100, qPrintable(rowLine.name()));
        // Inside a header cell it is grey.
        QCOMPARE(shot.pixelColor(px(2400 + 720 * 3 + 100), px(1000)), rgb(0xE0E0E0));
    }

    void ownLayouts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("layout");
        QTest::newRow("ten-table 2") << tens << "Command6" << 2;
        QTest::newRow("ten-table 3") << tens << "Command5" << 3;
        QTest::newRow("square 4") << square << "Command7" << 4;
    }
    // Covers layouts that belong to the window already open: 1 to 3 on the ten-table sheet, 4 and
    // 5 on the square.
    void ownLayouts()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(int, layout);
        UITEST_OPEN(f, qPrintable(window));
        f->button(button)->press();
        QCOMPARE(shownBorders(f), borderOf(layout));
        // And back to the opening layout.
        const bool onTens = window == tens;
        f->button(onTens ? "Command4" : "Command8")->press();
        QCOMPARE(shownBorders(f), borderOf(onTens ? 1 : 5));
        // Exactly this one form may be open, so neither press may have brought up the other
        // window.
        QCOMPARE(Windows::openForms(), QList<Form *>{f});
    }

    void handOver_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("layout");
        QTest::newRow("ten-table 4") << tens << "Command7" << square << 4;
        QTest::newRow("ten-table 5") << tens << "Command8" << square << 5;
        QTest::newRow("square 1") << square << "Command4" << tens << 1;
        QTest::newRow("square 2") << square << "Command6" << tens << 2;
        QTest::newRow("square 3") << square << "Command5" << tens << 3;
    }
    // Covers the layouts that belong to the other window: the pressed one must close and the other
    // must open showing the chosen layout.
    void handOver()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        QFETCH(int, layout);
        UITEST_OPEN(opened, qPrintable(from));
        // A QPointer turns null when its object is destroyed, so it can be tested after the
        // deletion, where a plain pointer would dangle.
        QPointer<Form> left = opened;
        left->button(button)->press();

        // The window must be out of the list at once, while the object itself has until the
        // deferred deletions run.
        QVERIFY(!Windows::find(from));
        Form *other = Windows::find(to);
        QVERIFY(other);
        QCOMPARE(Windows::openForms(), QList<Form *>{other});
        QCOMPARE(shownBorders(other), borderOf(layout));
        QCOMPARE(uitest::ends(), 0);
        flushDeletes();
        QVERIFY(left.isNull());
    }

    // Closing and pressing happen in a different order on the two sides.
    void handOverOrder()
    {
        UITEST_OPEN(t, tens);
        UITEST_OPEN(s, square);
        // Both flags start with the value opposite to the expected one, so a handler that never
        // runs makes the test fail.
        bool tensOpenAtPress = true;
        s->on(Event::Click, "Command7", [&](int) { tensOpenAtPress = Windows::find(tens) != nullptr; });
        // From the ten-table sheet the order is close first, then press: when Command7 on the
        // square is clicked, the sheet can no longer be found.
        t->button("Command7")->press();
        QVERIFY(!tensOpenAtPress);

        // The first sheet was closed by the press above, so a second one is opened for the way
        // back. There the square is still open during the press and closes afterwards.
        UITEST_OPEN(t2, tens);
        bool squareOpenAtPress = false;
        t2->on(Event::Click, "Command6", [&](int) { squareOpenAtPress = Windows::find(square) != nullptr; });
        s->button("Command6")->press();
        QVERIFY(squareOpenAtPress);
        QVERIFY(!Windows::find(square));
    }

    // "شكل1" on the square presses nothing: an open ten-table sheet comes
    // forward with the layout it has.
    void squareLayoutOneKeepsAnOpenSheet()
    {
        UITEST_OPEN(s, square);
        UITEST_OPEN(t, tens);
        // Puts the sheet on layout 3, which differs from its opening layout 1; otherwise a reset
        // to layout 1 would go unnoticed.
        t->button("Command5")->press();
        s->button("Command4")->press();
        // Compares the form pointers, so a newly opened sheet under the same name would fail.
        QCOMPARE(Windows::find(tens), t);
        QVERIFY(!Windows::find(square));
        QCOMPARE(shownBorders(t), borderOf(3));
    }

    void backAndExit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("ten-table sheet") << tens;
        QTest::newRow("square") << square;
    }
    void backAndExit()
    {
        QFETCH(QString, window);
        uitest::open("frmdarb0");   // behind the sheet, as the child left it
        UITEST_OPEN(f, qPrintable(window));
        f->button("Command2")->press();
        QVERIFY(!Windows::find(window));
        QCOMPARE(uitest::ends(), 0);
        QVERIFY2(Windows::find("Frmgadwal"), "window Frmgadwal did not open");

        // Going back has closed the window, so exit needs a fresh one. Exit must count one program
        // end and close every form, including those opened earlier in this test.
        UITEST_OPEN(again, qPrintable(window));
        again->button("Command3")->press();
        QCOMPARE(uitest::ends(), 1);
        QVERIFY(Windows::openForms().isEmpty());
    }

    // The page prints as it stands, without a single button, and the
    // buttons come back also when the printer refuses the page.
    void print_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fail");
        QTest::newRow("ten-table sheet") << tens << false;
        QTest::newRow("ten-table sheet, printer fails") << tens << true;
        QTest::newRow("square") << square << false;
        QTest::newRow("square, printer fails") << square << true;
    }
    void print()
    {
        QFETCH(QString, window);
        QFETCH(bool, fail);
        UITEST_OPEN(f, qPrintable(window));
        if (window == tens)
            f->button("Command6")->press();   // prints the layout that shows, not the opening one
        const QImage withButtons = print::renderPage(f);
        // Hiding the buttons by hand gives the reference picture that the printed page must equal.
        for (const char *b : eightButtons)
            f->find(b)->setVisible(false);
        const QImage bare = print::renderPage(f);
        for (const char *b : eightButtons)
            f->find(b)->setVisible(true);
        // Makes sure that the buttons do appear in a rendering. If they did not, the comparison
        // with the printed page would prove nothing.
        QVERIFY(withButtons != bare);

        // The buttons are back before the printer gets the page.
        bool backBeforeSent = false;
        // The sink stores the page before it reports success or failure, so one page is recorded
        // in both cases. It captures local variables by reference and must not be called after
        // this test returns.
        print::setSink([&](const QImage &page) {
            uitest::printer().pages.append(page);
            backBeforeSent = f->button("Command1")->visible() && f->button("Command8")->visible();
            return !fail;
        });
        uitest::click(f->button("Command1"));
        uitest::capturePages();
        QVERIFY(backBeforeSent);
        QCOMPARE(uitest::printer().pages.size(), 1);
        // Compares the image contents pixel by pixel with the reference, which for the ten-table
        // sheet was rendered in layout 2.
        QVERIFY(uitest::printer().pages.first() == bare);
        for (const char *b : eightButtons)
            QVERIFY2(f->button(b)->visible(), b);
        QCOMPARE(Windows::find(window), f);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its moc output included after the class, or
// its meta-object is missing when linking.
UITEST_MAIN(tst_tablesheets)
#include "tst_tablesheets.moc"
