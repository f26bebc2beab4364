/*
 * Drives the horizontal multiplication window, frmdarb2, through its own controls and compares
 * what it then shows: texts, scores, visibility, colours, places and the printed page. Each test
 * opens a new window, so no test builds on the state left by another. Problem sets depend on the
 * chosen lesson and on two running counters, shown in Label3 and Label4, so the tests step the
 * timers by hand before asking for a set and can then expect exact numbers. The usual path is to
 * choose a lesson, read or type answers, grade, and check score, marks, key and stars. Printing is
 * checked twice over, on the captured page and on the screen it must leave behind.
 */
#include "rowdrills.h"

#include "app/numtext.h"

using namespace ui;
using namespace rowdrills;
using uitest::shown;

namespace {

// The colour of the answer box that has the focus; the other boxes have the navy of the window.
const QColor red = rgb(0xFF0000);
const QColor navy = rgb(0x000040);
const QColor white = rgb(0xFFFFFF);
const QColor yellow = rgb(0xFFFF00);

// One problem for each row, top to bottom. This is not what lesson 0 draws at the opening
// counters: the lesson 0 row in lessons_data() has 23 × 3 as its second problem, not 22 × 3.
const QStringList openingSet{"34 × 2", "22 × 3", "12 × 4", "3 × 13", "2 × 24"};
// The products of openingSet in the same order, for example 34 × 2 = 68. Row 2, 12 × 4 = 48, is
// the one that grading() answers.
const QStringList openingKey{"68", "66", "48", "39", "48"};

// Steps a timer n times by calling its tick directly, so a test need not wait for the interval of
// 300 or 1000 ms. With n = 0 nothing happens, which the data rows use to keep a counter at its
// opening value.
void tick(Form *f, const char *timer, int n)
{
    for (int i = 0; i < n; ++i)
        f->timer(timer)->tick();
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which runs once for each row and reads the row with QFETCH; the names and types
// there must match those given to addColumn.
class tst_horizontaldrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, also when a check failed
    // and left the test early.
    void cleanup() { uitest::reset(); }

    void openingState()
    {
        UITEST_OPEN(f, "frmdarb2");
        QCOMPARE(f->windowTitle(), QString::fromUtf8("الضرب بالطريقة الافقية"));
        QCOMPARE(f->size(), QSize(792, 566));
        QCOMPARE(f->backColor(), navy);
        // The opening set, with its key hidden: no action ran.
        QCOMPARE(problems(f), openingSet);
        // The key can be read while it is hidden: the next check finds only Label1(0) to Label1(9)
        // visible, the ten factors, and the key labels start at Label1(10).
        QCOMPARE(keys(f), openingKey);
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 9));
        QVERIFY(shown(f, "Image1").isEmpty());
        QVERIFY(shown(f, "Image7").isEmpty());
        QCOMPARE(score(f), QStringLiteral("0/0"));
        QCOMPARE(f->label("Label5")->foreColor(), white);
        QVERIFY(f->button("Command6")->isEnabled());
        QVERIFY(f->option("Option1", 0)->value());
        // The marker opens at 360, above the 420 that the formula for a chosen lesson 0 would
        // give; lessons() relies on this difference.
        QCOMPARE(f->image("Image2")->topTw(), 360);
        QVERIFY(!f->label("Label7")->visible());
        QVERIFY(!f->button("Command4")->visible());
        // The opening values of the two counters, fast 0 and slow 7. The expected sets in
        // lessons_data() start from them.
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("0"));
        QCOMPARE(f->label("Label4")->caption(), QStringLiteral("7"));
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(f->box("Text1", r)->text(), QString());
            QCOMPARE(f->box("Text1", r)->maxLength(), 6);
            QCOMPARE(f->box("Text1", r)->foreColor(), yellow);
        }
        // The focus opens in the first box, which is therefore red.
        QCOMPARE(QApplication::focusWidget(), f->box("Text1", 0));
        QCOMPARE(f->box("Text1", 0)->backColor(), red);
        QCOMPARE(f->box("Text1", 1)->backColor(), navy);
    }

    // Where the child sees things, in twips, and what they look like.
    void places_data()
    {
        QTest::addColumn<QString>("name");
        // The index within a control array, or -1 for a control that stands alone. The arrays run
        // by row in blocks of five: Label1 holds first factors at 0 to 4, second factors at 5 to 9
        // and the key at 10 to 14, so the second factor of row 3 is 5 + 3 = 8.
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("place");
        QTest::newRow("first factor of row 0") << "Label1" << 0 << QRect(7560, 2520, 1155, 435);
        QTest::newRow("first factor of row 4") << "Label1" << 4 << QRect(7440, 5520, 1215, 495);
        QTest::newRow("second factor of row 3") << "Label1" << 8 << QRect(6000, 4800, 1335, 555);
        QTest::newRow("key of row 0") << "Label1" << 10 << QRect(2670, 2520, 1395, 480);
        QTest::newRow("x of row 0") << "Label2" << 0 << QRect(7080, 2520, 450, 660);
        QTest::newRow("= of row 1") << "Label2" << 6 << QRect(5520, 3240, 435, 615);
        QTest::newRow("answer of row 2") << "Text1" << 2 << QRect(4080, 3960, 1455, 570);
        QTest::newRow("right mark of row 1") << "Image1" << 6 << QRect(2160, 3180, 375, 390);
        QTest::newRow("panel") << "Shape1" << -1 << QRect(2640, 2400, 6135, 3735);
        QTest::newRow("score box") << "Shape2" << -1 << QRect(360, 1680, 1635, 1395);
        QTest::newRow("graded count") << "Label6" << -1 << QRect(540, 2340, 1155, 615);
        QTest::newRow("lesson frame") << "Frame1" << -1 << QRect(8880, 2640, 2835, 3135);
        // The lessons stand 480 twips apart from 420 down, so lesson 4 is at 420 + 1920 = 2340.
        // The marker Image2 follows the same formula once a lesson is chosen.
        QTest::newRow("lesson 4") << "Option1" << 4 << QRect(480, 420 + 4 * 480, 2295, 435);
        QTest::newRow("print page") << "Command10" << -1 << QRect(8880, 1740, 2775, 555);
        QTest::newRow("grade") << "Command6" << -1 << QRect(8880, 6720, 2835, 495);
        QTest::newRow("clear scores") << "Command3" << -1 << QRect(480, 3120, 1395, 495);
        QTest::newRow("back") << "Command2" << -1 << QRect(0, 6120, 2595, 495);
        QTest::newRow("name line") << "Label7" << -1 << QRect(6720, 1440, 2775, 375);
        // The digits run from right to left, 600 twips apart: digit 9 is at 8760 - 9 * 600 = 3360.
        QTest::newRow("pad 0 at the right") << "Label8" << 0 << QRect(8760, 240, 495, 495);
        QTest::newRow("pad 9 at the left") << "Label8" << 9 << QRect(3360, 240, 495, 495);
        // Star indexes do not follow the position on screen: star 21 is in the same line as star
        // 0, but 360 twips to its left.
        QTest::newRow("star 0") << "Image7" << 0 << QRect(720, 4320, 285, 285);
        QTest::newRow("star 21") << "Image7" << 21 << QRect(360, 4320, 285, 285);
        QTest::newRow("star 37") << "Image7" << 37 << QRect(960, 5040, 285, 285);
    }
    void places()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QRect, place);
        UITEST_OPEN(f, "frmdarb2");
        Control *c = f->find(name, index);
        // Stops here if the name or index finds nothing, before the pointer is used.
        QVERIFY(c);
        QCOMPARE(uitest::place(c), place);
    }

    void looks()
    {
        UITEST_OPEN(f, "frmdarb2");
        QCOMPARE(f->array("Image7").size(), 38);
        QCOMPARE(f->array("Label1").size(), 15);
        // The size counts the elements that exist, not the highest index plus one, which is why
        // Line1(5) is found in an array of five.
        QCOMPARE(f->array("Line1").size(), 5);   // four rules and the fraction bar; no Line1(1)
        QVERIFY(!f->find("Line1", 1));
        QCOMPARE(f->line("Line1", 3)->y1(), 4560);
        QCOMPARE(f->line("Line1", 3)->x2(), 8640);
        QCOMPARE(f->line("Line1", 5)->color(), rgb(0x00C000));
        // Factors bold but Label1(3); signs regular and yellow.
        QVERIFY(f->label("Label1", 0)->font().bold());
        QVERIFY(!f->label("Label1", 3)->font().bold());
        // Pixel sizes come from points at 96 dots to the inch: 20.25 * 96 / 72 = 27. In the same
        // way 24 pt gives 32 and 18 pt gives 24.
        QCOMPARE(f->label("Label1", 0)->font().pixelSize(), 27);   // 20.25 pt
        QCOMPARE(f->label("Label2", 5)->font().pixelSize(), 32);   // "=" in 24 pt
        QCOMPARE(f->label("Label2", 0)->foreColor(), yellow);
        QCOMPARE(f->label("Label8", 3)->backColor(), rgb(0x000080));
        QCOMPARE(f->button("Command1")->backColor(), rgb(0x8080FF));
        QCOMPARE(f->button("Command10")->font().pixelSize(), 24);   // 18 pt
        QCOMPARE(f->frame("Frame1")->backColor(), rgb(0x000080));
        QCOMPARE(f->frame("Frame1")->caption(), QString::fromUtf8("اختر احد الدروس   "));
        QCOMPARE(f->option("Option1", 0)->backColor(), navy);
        QCOMPARE(f->option("Option1", 4)->caption(), QString::fromUtf8("تمارين عامة"));
        QCOMPARE(f->shape("Shape1")->fillColor(), rgb(0x000000));
        QCOMPARE(f->shape("Shape1")->borderColor(), rgb(0xFFC080));
    }

    // Pins the step and the wrap of both counters, on which every expected problem set with ticks
    // depends.
    void counters()
    {
        UITEST_OPEN(f, "frmdarb2");
        QCOMPARE(f->timer("Timer1")->interval(), 300);
        QCOMPARE(f->timer("Timer2")->interval(), 1000);
        // The fast counter goes up by 35: 15 * 35 = 525 is its highest value, and the next tick
        // gives 0, not 560.
        tick(f, "Timer1", 15);
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("525"));
        tick(f, "Timer1", 1);
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("0"));
        // The slow counter goes up by 2 and stays odd: 7 to 9, then 20 more ticks to 9 + 40 = 49.
        // The tick after that gives 1, not the opening 7.
        tick(f, "Timer2", 1);
        QCOMPARE(f->label("Label4")->caption(), QStringLiteral("9"));
        tick(f, "Timer2", 20);
        QCOMPARE(f->label("Label4")->caption(), QStringLiteral("49"));
        tick(f, "Timer2", 1);
        QCOMPARE(f->label("Label4")->caption(), QStringLiteral("1"));
    }

    // Every lesson through the window, from the counters as they stand.
    void lessons_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("fastTicks");
        QTest::addColumn<int>("slowTicks");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QStringList>("key");
        // The first five rows use no ticks, so each lesson draws at fast 0 and slow 7. Each key
        // entry is the product of the problem at the same position.
        QTest::newRow("lesson 0") << 0 << 0 << 0 << QStringList{"34 × 2", "23 × 3", "11 × 4", "3 × 21", "2 × 23"}
                                  << QStringList{"68", "69", "44", "63", "46"};
        QTest::newRow("lesson 1") << 1 << 0 << 0 << QStringList{"132 × 3", "133 × 2", "103 × 3", "4 × 121", "2 × 133"}
                                  << QStringList{"396", "266", "309", "484", "266"};
        QTest::newRow("lesson 2") << 2 << 0 << 0 << QStringList{"36 × 9", "25 × 3", "13 × 6", "3 × 21", "4 × 29"}
                                  << QStringList{"324", "75", "78", "63", "116"};
        QTest::newRow("lesson 3") << 3 << 0 << 0 << QStringList{"172 × 9", "280 × 2", "226 × 3", "8 × 471", "4 × 424"}
                                  << QStringList{"1548", "560", "678", "3768", "1696"};
        QTest::newRow("lesson 4") << 4 << 0 << 0 << QStringList{"30 × 9", "378 × 2", "80 × 6", "4 × 431", "3 × 90"}
                                  << QStringList{"270", "756", "480", "1724", "270"};
        // Both counters at their highest: 15 * 35 = 525 and 7 + 21 * 2 = 49. One tick more on
        // either would wrap it.
        QTest::newRow("lesson 1, fast 525, slow 49")
            << 1 << 15 << 21 << QStringList{"321 × 3", "320 × 2", "312 × 3", "4 × 210", "2 × 314"}
            << QStringList{"963", "640", "936", "840", "628"};
        // Here 6 * 35 = 210 with the slow counter still at 7. Row 3 gives 8 × 681 = 5448, a
        // four-digit answer.
        QTest::newRow("lesson 3, fast 210: 5448") << 3 << 6 << 0
                                                  << QStringList{"271 × 9", "310 × 2", "236 × 3", "8 × 681", "4 × 324"}
                                                  << QStringList{"2439", "620", "708", "5448", "1296"};
    }
    void lessons()
    {
        QFETCH(int, lesson);
        QFETCH(int, fastTicks);
        QFETCH(int, slowTicks);
        QFETCH(QStringList, problems);
        QFETCH(QStringList, key);
        UITEST_OPEN(f, "frmdarb2");
        tick(f, "Timer1", fastTicks);
        tick(f, "Timer2", slowTicks);
        // Lesson 0 is already chosen when the window opens, so its set is asked for with the new
        // problems button; the others are drawn by choosing the lesson itself.
        if (lesson == 0)
            f->button("Command1")->press();
        else
            f->option("Option1", lesson)->setValue(true);
        // The qualified name is needed because the local list fetched above hides the function
        // problems().
        QCOMPARE(rowdrills::problems(f), problems);
        QCOMPARE(keys(f), key);
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 9));   // the new key hidden
        // New problems leaves the marker at its opening place; a lesson moves it.
        QCOMPARE(f->image("Image2")->topTw(), lesson ? 420 + 480 * lesson : 360);
        // The same lesson again, later: new problems keeps the lesson.
        tick(f, "Timer1", 1);
        f->button("Command1")->press();
        QVERIFY(f->option("Option1", lesson)->value());
        QVERIFY(rowdrills::problems(f) != problems);
    }

    // Answers typed for 12 × 4. The text must be 48 once blanks at the ends are dropped; equal
    // value is not enough, as 048 and 48.0 count as wrong. No answer is longer than the six
    // characters a box takes.
    void grading_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << "48" << true;
        QTest::newRow("blanks around") << "  48 " << true;
        QTest::newRow("leading zero") << "048" << false;
        QTest::newRow("decimal") << "48.0" << false;
        QTest::newRow("inner blank") << "4 8" << false;
        QTest::newRow("letters, full box") << "abcdef" << false;
        QTest::newRow("empty") << "" << false;
    }
    void grading()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        UITEST_OPEN(f, "frmdarb2");
        TextBox *box = f->box("Text1", 2);   // 12 x 4
        box->setFocus();
        QTest::keyClicks(box, answer);
        // Shows that the box took the keys unchanged, blanks and letters included, so that a wrong
        // mark comes from grading and not from filtered input.
        QCOMPARE(box->text(), answer);
        uitest::click(f->button("Command6"));
        QCOMPARE(score(f), right ? QStringLiteral("1/5") : QStringLiteral("0/5"));
        // Image1(0) to Image1(4) are the wrong marks by row and 5 to 9 the right ones. With row 2
        // right, mark 2 gives way to 5 + 2 = 7; the four empty boxes count as wrong.
        QCOMPARE(shown(f, "Image1"), right ? (QList<int>{0, 1, 3, 4, 7}) : uitest::range(0, 4));
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 14));   // the key shows
        QVERIFY(shown(f, "Image7").isEmpty());
        QVERIFY(!f->button("Command6")->isEnabled());
        QCOMPARE(box->text(), answer);   // answers stay
        // One grading per set: a second click on the disabled grade does nothing.
        uitest::click(f->button("Command6"));
        QCOMPARE(score(f), right ? QStringLiteral("1/5") : QStringLiteral("0/5"));
    }

    // A full 5/5 shows the first star; the rows of grading(), at 0/5 and 1/5, show none.
    void starAtFiveOfFive()
    {
        UITEST_OPEN(f, "frmdarb2");
        answer(f, openingKey);
        f->button("Command6")->press();
        QCOMPARE(score(f), QStringLiteral("5/5"));
        QCOMPARE(shown(f, "Image1"), uitest::range(5, 9));
        QCOMPARE(shown(f, "Image7"), QList<int>{0});
    }

    // A new set by each of the three ways: the score and the stars stay
    // (clear scores aside), the boxes empty, key and marks hide, grade comes back.
    void newSet_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("scoreAfter");
        QTest::newRow("new problems") << "Command1" << "5/5";
        QTest::newRow("a lesson") << "Option1" << "5/5";
        QTest::newRow("clear scores") << "Command3" << "0/0";
    }
    void newSet()
    {
        QFETCH(QString, how);
        QFETCH(QString, scoreAfter);
        UITEST_OPEN(f, "frmdarb2");
        f->option("Option1", 2)->setValue(true);
        // Answers the set with its own hidden key, which makes the score 5/5 whatever problems
        // lesson 2 drew.
        answer(f, keys(f));
        f->button("Command6")->press();
        // Writes other answers after the grading, so the boxes are full when the new set must
        // empty them, and the 5/5 must survive without being counted again.
        answer(f, {"1", "2", "3", "4", "5"});
        // Brings the counters to 3 * 35 = 105 and 7 + 2 = 9, the values behind the first problems
        // expected below.
        tick(f, "Timer1", 3);
        tick(f, "Timer2", 1);
        // A lesson other than the current one is chosen here, while both buttons must keep lesson
        // 2. Clear scores draws a new set as well, the same one as new problems.
        if (how == "Option1")
            f->option("Option1", 3)->setValue(true);
        else
            f->button(how)->press();
        QCOMPARE(score(f), scoreAfter);
        QCOMPARE(shown(f, "Image7"), how == "Command3" ? QList<int>{} : QList<int>{0});
        QVERIFY(shown(f, "Image1").isEmpty());
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 9));
        QVERIFY(f->button("Command6")->isEnabled());
        for (int r = 0; r < 5; ++r)
            QCOMPARE(f->box("Text1", r)->text(), QString());
        // Lesson 2, or 3 if chosen, at fast 105 and slow 9.
        QCOMPARE(problems(f).first(), how == "Option1" ? QStringLiteral("166 × 3") : QStringLiteral("51 × 3"));
        // Lesson 2 puts the marker at 420 + 960 = 1380 and lesson 3 at 1860; the buttons leave it
        // where lesson 2 put it.
        QCOMPARE(f->image("Image2")->topTw(), 420 + 480 * (how == "Option1" ? 3 : 2));
    }

    // Both rows run the same checks: a failing printer must still get one page, and the window
    // must come back just as after a good printout.
    void printedPage_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("printer fails") << true;
    }
    void printedPage()
    {
        QFETCH(bool, fail);
        UITEST_OPEN(f, "frmdarb2");
        // One right answer, one wrong and three empty, so the page carries both kinds of mark;
        // grading also shows the key, whose 68 is looked for on paper.
        answer(f, {"68", "6", "", "", ""});
        f->button("Command6")->press();
        answer(f, {"68", "6", "", "", ""});
        f->option("Option1", 0)->setFocus();   // some control other than a box
        // Taken after the focus has moved and just before printing, so that the comparison at the
        // end sees only what printing changed.
        const QStringList before = snapshot(f);
        uitest::printer().fail = fail;
        uitest::click(f->button("Command10"));
        QCOMPARE(uitest::printer().pages.size(), 1);

        // On paper: no buttons, no lesson frame, no pad, no red box; black
        // on white; the name line.
        const QImage page = uitest::printer().pages.first();
        // Each count looks for one exact screen colour and must find no pixel of it. looks() pins
        // where some of them come from: 0x8080FF is the back of Command1, 0x000080 that of Frame1
        // and the pad.
        QCOMPARE(pixelsOf(page, 0x8080FF), 0);   // buttons
        QCOMPARE(pixelsOf(page, 0x000080), 0);   // frame and pad
        QCOMPARE(pixelsOf(page, 0x000040), 0);   // window, lessons, boxes
        QCOMPARE(pixelsOf(page, 0xFFFF00), 0);   // signs and typed answers
        QCOMPARE(pixelsOf(page, 0xFF0000), 0);
        QCOMPARE(pixelsOf(page, 0x004040), 0);   // the score box's fill
        QCOMPARE(QColor(page.pixel(5, page.height() - 5)), QColor(Qt::white));
        // The name line is hidden when the window opens, so ink at its place shows that it is
        // brought out for the page.
        QVERIFY(inkIn(page, f->label("Label7")) > 50);
        QVERIFY(inkIn(page, f->label("Label1", 0)) > 50);   // "34", black
        QVERIFY(inkIn(page, f->label("Label1", 10)) > 50);  // its key "68"
        QVERIFY(inkIn(page, f->box("Text1", 0)) > 50);      // "68", black
        QVERIFY(inkIn(page, f->label("Label5")) > 50);      // the count

        // On screen: as before, but for the counts, now yellow.
        QCOMPARE(snapshot(f), withYellowCounts(before));
        for (int r = 0; r < 5; ++r)
            QVERIFY(f->box("Text1", r)->backColor() != red);
    }

};

// Q_OBJECT stands in a class defined in a source file, so the moc output has to be included here,
// after the class.
UITEST_MAIN(tst_horizontaldrill)
#include "tst_horizontaldrill.moc"
