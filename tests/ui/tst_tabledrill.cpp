/*
 * Drives the multiplication-table window through its own controls and reads back what a child
 * would see: problems, marks, score, stars, dots and printout. Label1 holds three runs of ten,
 * first factors from 0, second factors from 10 and keys from 20, while Image1 holds wrong marks
 * from 0 and right marks from 10, so one row number r links them all with box Text1(r). New
 * problems follow from two tick counters, not from chance, so the tests step the timers by hand
 * and expect exact lists. The helpers at the top fill in, grade and inspect a set for the tests
 * below.
 */
#include "uitest.h"

#include "assets/pictures.h"

using namespace ui;

using IntList = QList<int>;

namespace {

// Reads ten captions from index `from` on, in index order, which is not the order on screen. A
// caption that is no number comes out as 0, so it fails the comparison with any real factor.
IntList numbers(Form *f, int from)
{
    IntList out;
    for (int r = 0; r < 10; ++r)
        out << f->label("Label1", from + r)->caption().toInt();
    return out;
}
IntList firstFactors(Form *f) { return numbers(f, 0); }
IntList secondFactors(Form *f) { return numbers(f, 10); }

// Every key is its row's product and none shows.
void checkKeysHidden(Form *f)
{
    // The product is worked out from the captions on show, so the check holds for any set of
    // factors. By default a failed check leaves this helper alone: the test counts as failed, but
    // its caller runs on.
    for (int r = 0; r < 10; ++r) {
        const int product = f->label("Label1", r)->caption().toInt() * f->label("Label1", 10 + r)->caption().toInt();
        QCOMPARE(f->label("Label1", 20 + r)->caption(), QString::number(product));
        QVERIFY(!f->label("Label1", 20 + r)->visible());
    }
}

// What a set must look like before it is graded: keys right and hidden, boxes empty, no mark of
// either kind, and the grade button on. It does not look at the score, which may already hold
// earlier sets.
void checkFreshSet(Form *f)
{
    checkKeysHidden(f);
    for (int r = 0; r < 10; ++r)
        QVERIFY(f->box("Text1", r)->text().isEmpty());
    // Twenty, as both runs of marks must be hidden: 0 to 9 wrong, 10 to 19 right.
    for (int m = 0; m < 20; ++m)
        QVERIFY(!f->image("Image1", m)->visible());
    QVERIFY(f->button("Command6")->isEnabled());
}

// Steps a counter n times at once, so a test need not wait for the timer's interval to pass.
void ticks(Form *f, const char *timer, int n)
{
    for (int k = 0; k < n; ++k)
        f->timer(timer)->tick();
}


// Types the key into `right` rows (in index order), something wrong into the rest.
void answer(Form *f, int right)
{
    // With `right` at 3, rows 0, 1 and 2 get their keys and rows 3 to 9 get "x". The key's caption
    // can be read while the label is hidden. "x" can match no key, since keys are numbers.
    for (int r = 0; r < 10; ++r)
        f->box("Text1", r)->setText(r < right ? f->label("Label1", 20 + r)->caption() : QStringLiteral("x"));
}

// Grading turns Command6 off until a new set comes, so a test that grades again must first ask for
// new problems or choose a table.
void grade(Form *f, int right)
{
    answer(f, right);
    f->button("Command6")->press();
}

// The dots a child sees: shown in the window, and with neither shown cover
// over the centre.
QList<int> visibleDots(Form *f)
{
    QList<int> out;
    const auto rectOf = [](Control *c) { return QRect(c->leftTw(), c->topTw(), c->widthTw(), c->heightTw()); };
    // Asks whether the control would show if the window itself did, so the answer does not depend
    // on the window being on screen.
    const auto shown = [f](Control *c) { return c->widget()->isVisibleTo(f); };
    QList<QRect> covers;
    // A cover hides dots only while it is shown, filled, and of the window's own colour. A cover
    // left in another colour after a printout would therefore count as no cover, and the dots
    // under it would turn up in the result.
    for (const char *name : {"Shape4", "Shape5"})
        if (shown(f->shape(name)) && f->shape(name)->fillSolid() && f->shape(name)->fillColor() == f->backColor())
            covers << rectOf(f->shape(name));
    // Goes through the dots by rising index, the same order in which block() lists them, so the
    // two lists can be compared directly.
    for (int i = 0; i < 100; ++i) {
        Shape *dot = f->shape("Shape3", i);
        const QPoint centre = rectOf(dot).center();
        const bool covered = std::any_of(covers.begin(), covers.end(), [&](const QRect &r) { return r.contains(centre); });
        if (shown(dot) && !covered)
            out << i;
    }
    return out;
}

// The bottom n rows of the right m columns.
QList<int> block(int n, int m)
{
    // Ten dots to a row, with column 0 at the right. For n = 2, m = 2 the row i / 10 must be 8 or
    // 9 and the column i % 10 must be 0 or 1, which gives 80, 81, 90 and 91.
    QList<int> out;
    for (int i = 0; i < 100; ++i)
        if (i / 10 >= 10 - n && i % 10 < m)
            out << i;
    return out;
}

} // namespace

class tst_tabledrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each of its data rows, so one case does
    // not carry its state into the next.
    void cleanup() { uitest::reset(); }

    void openingState()
    {
        UITEST_OPEN(f, "Frmgadwal");
        QCOMPARE(f->windowTitle(), QString::fromUtf8("جدول الضرب إعداد الاستاذ /سندار زرنوفي    "));
        QCOMPARE(f->size(), QSize(792, 566));
        QCOMPARE(firstFactors(f), IntList(10, 1));
        // The opening set already starts at 2 and ends with 1, the same list that New problems
        // gives while the fast counter stands at 0.
        QCOMPARE(secondFactors(f), (IntList{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
        checkFreshSet(f);
        QCOMPARE(f->label("Label5")->caption(), QStringLiteral("0"));
        QCOMPARE(f->label("Label6")->caption(), QStringLiteral("0"));
        QCOMPARE(f->label("Label5")->foreColor(), rgb(0xFFFFFF));
        QVERIFY(uitest::shown(f, "Image7").isEmpty());
        QVERIFY(f->option("Option1", 0)->value());
        // The marker opens at 360, 60 above the place it takes once a table is chosen: 420 + 480 *
        // index is 420 for the first table.
        QCOMPARE(f->image("Image2")->topTw(), 360);
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("0"));
        QCOMPARE(f->label("Label4")->caption(), QStringLiteral("7"));
        QCOMPARE(f->timer("Timer1")->interval(), 421);
        QCOMPARE(f->timer("Timer2")->interval(), 1000);
        QCOMPARE(QApplication::focusWidget(), f->box("Text1", 0));
        QCOMPARE(f->box("Text1", 0)->maxLength(), 4);
    }

    // From the top the screen lines hold rows 0, 1, 3, 2, 4, 6, 5, 7, 9, 8:
    // each row's parts stand on its line, and the lines run down in that order.
    void rowsInScreenOrder()
    {
        UITEST_OPEN(f, "Frmgadwal");
        // Starts below any real position, so that the first line passes even at top 0.
        int lastTop = -1;
        for (int row : {0, 1, 3, 2, 4, 6, 5, 7, 9, 8}) {
            const int top = f->box("Text1", row)->topTw();
            QVERIFY2(top > lastTop, qPrintable(QStringLiteral("row %1").arg(row)));
            lastTop = top;
            // The parts differ in height and need not share one top, so up to 200 twips either way
            // still counts as the same line.
            for (Control *part : {f->find("Label1", row), f->find("Label1", 10 + row), f->find("Label1", 20 + row),
                                  f->find("Image1", row), f->find("Image1", 10 + row)})
                QVERIFY2(std::abs(part->topTw() - top) <= 200, qPrintable(part->key()));
        }
    }

    // This window's own opaque marks, stretched to their boxes.
    void marks()
    {
        UITEST_OPEN(f, "Frmgadwal");
        const QImage wrong = assets::tableWrongMark(), right = assets::tableRightMark();
        QCOMPARE(wrong.size(), QSize(121, 118));
        // A picture whose format has an alpha channel still passes if its corner pixel is fully
        // opaque.
        QVERIFY(!wrong.hasAlphaChannel() || qAlpha(wrong.pixel(0, 0)) == 255);
        for (int r = 0; r < 10; ++r) {
            Image *w = f->image("Image1", r), *t = f->image("Image1", 10 + r);
            QCOMPARE(*w->picture(), wrong);
            QCOMPARE(*t->picture(), right);
            QVERIFY(w->stretch() && t->stretch());
            QCOMPARE(QSize(w->widthTw(), w->heightTw()), QSize(375, 390));
            // Both marks of a row lie on the same spot, so showing the two together would hide one
            // behind the other. Grading must show just one.
            QCOMPARE(QPoint(w->leftTw(), w->topTw()), QPoint(t->leftTw(), t->topTw()));
        }
    }

    // Within the picker the arrows move the choice, and each step chooses
    // the table, wrapping round at the ends.
    void arrowsChooseTables_data()
    {
        // Tables count from 1 and options from 0, so table 10 is Option1(9). The window reads from
        // right to left, hence Left goes forward and Right goes back.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("table");
        QTest::newRow("down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 3;
        QTest::newRow("up wraps to 10") << QList<int>{Qt::Key_Up} << 10;
        QTest::newRow("left reads on") << QList<int>{Qt::Key_Left} << 2;
        QTest::newRow("right reads back") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << 2;
    }
    void arrowsChooseTables()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, table);
        UITEST_OPEN(f, "Frmgadwal");
        // Leaves answers, marks and a score of ten behind, so the checks below can tell that
        // choosing a table clears the set but keeps the score.
        grade(f, 3);
        f->option("Option1", 0)->setFocus();
        // The focus moves along with the choice, so it is looked up afresh for each key. Keys sent
        // to the first option throughout would not follow it.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), f->option("Option1", table - 1));
        QVERIFY(f->option("Option1", table - 1)->value());
        QCOMPARE(firstFactors(f), IntList(10, table));
        checkFreshSet(f);
        // For table 10 this is 420 + 480 * 9 = 4740.
        QCOMPARE(f->image("Image2")->topTw(), 420 + 480 * (table - 1));
        QCOMPARE(f->label("Label6")->caption(), QStringLiteral("10"));   // the score stays
    }

    void newProblems_data()
    {
        QTest::addColumn<int>("fast");
        QTest::addColumn<IntList>("factors");
        const IntList inOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        const IntList shifted{2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
        // The cases pair counter values with the same last digit: those ending in 9 start the
        // second factors at 1, those ending in 0 start them at 2 and wrap round to 1 in the last
        // row.
        for (int v : {9, 19, 29, 39})
            QTest::addRow("fast %d", v) << v << inOrder;
        for (int v : {0, 10, 20, 30})
            QTest::addRow("fast %d", v) << v << shifted;
    }
    void newProblems()
    {
        QFETCH(int, fast);
        QFETCH(IntList, factors);
        UITEST_OPEN(f, "Frmgadwal");
        // Option 6 is table 7. Any table but the first will do here, as it shows that New problems
        // keeps the choice and does not fall back to the opening table.
        f->option("Option1", 6)->setValue(true);
        grade(f, 3);
        // 40 ticks bring the counter round to 0 again.
        ticks(f, "Timer1", fast == 0 ? 40 : fast);
        QCOMPARE(f->label("Label3")->caption(), QString::number(fast));
        f->button("Command1")->press();
        QCOMPARE(secondFactors(f), factors);
        QCOMPARE(firstFactors(f), IntList(10, 7));   // the table stays
        checkFreshSet(f);
        QCOMPARE(f->image("Image2")->topTw(), 420 + 480 * 6);
    }

    void generalProblems_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("slow");
        QTest::addColumn<IntList>("factors");
        // Row r gets (slow + r) % 5 + 1 from Command2 and (slow + r) % 10 + 1 from Command3. With
        // slow at 7, row 0 gets 7 % 5 + 1 = 3 or 7 % 10 + 1 = 8, and row 3 wraps to 1 in both.
        QTest::newRow("1 to 5, slow 7") << "Command2" << 7 << IntList{3, 4, 5, 1, 2, 3, 4, 5, 1, 2};
        QTest::newRow("1 to 5, slow 0") << "Command2" << 0 << IntList{1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
        QTest::newRow("all, slow 7") << "Command3" << 7 << IntList{8, 9, 10, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("all, slow 0") << "Command3" << 0 << IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void generalProblems()
    {
        QFETCH(QString, button);
        QFETCH(int, slow);
        QFETCH(IntList, factors);
        UITEST_OPEN(f, "Frmgadwal");
        f->option("Option1", 2)->setValue(true);
        grade(f, 10);
        // The slow counter opens at 7 and runs in a cycle of 50, so 50 ticks bring it back to 7.
        ticks(f, "Timer2", slow == 7 ? 50 : 43);   // 7 + 43 = 50, which is 0
        QCOMPARE(f->label("Label4")->caption(), QString::number(slow));
        // At 9 the fast counter gives second factors from 1 up. The single tick further down takes
        // it to 10, which shifts them to start at 2.
        ticks(f, "Timer1", 9);
        f->button(button)->press();
        QCOMPARE(firstFactors(f), factors);
        QCOMPARE(secondFactors(f), (IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        checkFreshSet(f);
        // No table is chosen, and the marker stays by the one that was.
        for (int k = 0; k < 10; ++k)
            QVERIFY(!f->option("Option1", k)->value());
        QCOMPARE(f->image("Image2")->topTw(), 420 + 480 * 2);
        // New problems keeps the mixed first factors.
        ticks(f, "Timer1", 1);
        f->button("Command1")->press();
        QCOMPARE(firstFactors(f), factors);
        QCOMPARE(secondFactors(f), (IntList{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}));
        // The table that was chosen can be chosen again.
        f->option("Option1", 2)->setValue(true);
        QCOMPARE(firstFactors(f), IntList(10, 3));
    }

    void chooseTableAfterGrading()
    {
        UITEST_OPEN(f, "Frmgadwal");
        grade(f, 9);
        QVERIFY(!f->button("Command6")->isEnabled());
        f->option("Option1", 3)->setValue(true);
        QCOMPARE(firstFactors(f), IntList(10, 4));
        // The fast counter still stands at 0, where New problems would start at 2. Choosing a
        // table ignores it and lays the second factors out from 1 to 10.
        QCOMPARE(secondFactors(f), (IntList{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        checkFreshSet(f);
        QCOMPARE(f->image("Image2")->topTw(), 420 + 480 * 3);
        QCOMPARE(f->image("Image2")->leftTw(), 0);
        QCOMPARE(f->label("Label5")->caption(), QStringLiteral("9"));
        QCOMPARE(f->label("Label6")->caption(), QStringLiteral("10"));
    }

    // The hidden clear marks empties boxes and hides key and marks, but a
    // graded set stays graded.
    void clearMarksLeavesGradeOff()
    {
        UITEST_OPEN(f, "Frmgadwal");
        grade(f, 10);
        f->button("Command4")->press();
        // checkFreshSet() would not do here, as it also wants the grade button on, and clearing
        // must leave that off.
        checkKeysHidden(f);
        for (int r = 0; r < 10; ++r)
            QVERIFY(f->box("Text1", r)->text().isEmpty());
        for (int m = 0; m < 20; ++m)
            QVERIFY(!f->image("Image1", m)->visible());
        QVERIFY(!f->button("Command6")->isEnabled());
    }

    void gradingComparesTrimmedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("12") << "12" << true;
        // Four characters, just the box's limit of 4, so the text goes in whole, blanks included.
        QTest::newRow("blanks around") << " 12 " << true;
        // The same number as the key but other text: answers are compared as text once the blanks
        // at the ends are gone, not as numbers.
        QTest::newRow("leading zero") << "012" << false;
        QTest::newRow("empty") << "" << false;
    }
    void gradingComparesTrimmedText()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        UITEST_OPEN(f, "Frmgadwal");
        f->option("Option1", 3)->setValue(true);   // row 2 asks 4 x 3
        QCOMPARE(f->label("Label1", 22)->caption(), QStringLiteral("12"));
        f->box("Text1", 2)->setText(typed);
        f->button("Command6")->press();
        QCOMPARE(f->image("Image1", 12)->visible(), right);
        QCOMPARE(f->image("Image1", 2)->visible(), !right);
        QCOMPARE(f->label("Label5")->caption(), right ? QStringLiteral("1") : QStringLiteral("0"));
        // Rows left empty count too: one right answer in a set makes 1 of 10, not 1 of 1.
        QCOMPARE(f->label("Label6")->caption(), QStringLiteral("10"));
        // Exactly one mark per row; the key shows; grading is done for this set.
        for (int r = 0; r < 10; ++r) {
            QVERIFY(f->image("Image1", r)->visible() != f->image("Image1", 10 + r)->visible());
            QVERIFY(f->label("Label1", 20 + r)->visible());
        }
        QVERIFY(!f->button("Command6")->isEnabled());
        QCOMPARE(f->box("Text1", 2)->text(), typed);
    }

    void stars_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<IntList>("stars");
        // The two sides of the limit: 7 of 10 is not enough for a star, 8 of 10 is.
        QTest::newRow("8 of 10") << 8 << IntList{0};
        QTest::newRow("7 of 10") << 7 << IntList{};
    }
    void stars()
    {
        QFETCH(int, right);
        QFETCH(IntList, stars);
        UITEST_OPEN(f, "Frmgadwal");
        grade(f, right);
        QCOMPARE(uitest::shown(f, "Image7"), stars);
    }

    void twentyOfThirtyAddsNoStar()
    {
        UITEST_OPEN(f, "Frmgadwal");
        // The stars go by the running score: 10 of 10 and 20 of 20 each light one, then 20 of 30,
        // about 0.67, lights none. The two already won stay lit. The opening set is replaced
        // ungraded, so it adds nothing to the 30.
        for (int right : {10, 10, 0}) {
            f->button("Command1")->press();
            grade(f, right);
        }
        QCOMPARE(f->label("Label5")->caption(), QStringLiteral("20"));
        QCOMPARE(f->label("Label6")->caption(), QStringLiteral("30"));
        QCOMPARE(uitest::shown(f, "Image7"), (IntList{0, 1}));
    }

    void starsRunOutAtTheLast()
    {
        UITEST_OPEN(f, "Frmgadwal");
        // Forty full sets would earn forty stars, but there are 38. The last two sets add to the
        // score, 400 in all, and leave the stars as they are.
        for (int k = 0; k < 40; ++k) {
            f->button("Command1")->press();
            grade(f, 10);
        }
        QCOMPARE(uitest::shown(f, "Image7").size(), 38);
        QCOMPARE(f->label("Label6")->caption(), QStringLiteral("400"));
    }

    void print_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("refused") << true;
    }
    void print()
    {
        QFETCH(bool, fail);
        UITEST_OPEN(f, "Frmgadwal");
        // One press each takes rows and columns from 1 to 2, so four dots show before printing and
        // the same four must show after it.
        f->button("Command8")->press();
        f->button("Command9")->press();
        grade(f, 4);
        const QList<int> dots = visibleDots(f);

        // What the page holds, seen at the moment it prints.
        struct Seen {
            // The flags gathered over many controls start true, and one miss turns them false for
            // good. The three set directly start false, so the test fails if the hook is not run
            // at all.
            bool keyShown = true, marksShown = true, circlesHidden = true, buttonsHidden = true;
            bool nameShown = false, frameHidden = false, whitePage = false;
            QList<int> visibleDots;
            QColor coverFill, panelFill, factorText, boxText, boxBack, countText;
        } seen;
        print::setCaptureHook([&](QWidget *) {
            for (int r = 0; r < 10; ++r) {
                seen.keyShown &= f->label("Label1", 20 + r)->visible();
                // With 4 right answers rows 0 to 3 carry right marks and the others wrong ones, so
                // either kind will do for a row.
                seen.marksShown &= f->image("Image1", r)->visible() || f->image("Image1", 10 + r)->visible();
            }
            for (int i = 0; i < 100; ++i)
                seen.circlesHidden &= !f->shape("Shape3", i)->visible();
            for (const char *b : {"Command1", "Command2", "Command3", "Command6", "Command7", "Command8", "Command9",
                                  "Command10", "Command11", "Command12"})
                seen.buttonsHidden &= !f->button(b)->visible();
            seen.nameShown = f->label("Label7")->visible();
            seen.frameHidden = !f->frame("Frame1")->visible();
            seen.whitePage = f->backColor() == rgb(0xFFFFFF);
            seen.coverFill = f->shape("Shape5")->fillColor();
            seen.panelFill = f->shape("Shape1", 2)->fillColor();
            seen.factorText = f->label("Label1", 4)->foreColor();
            seen.boxText = f->box("Text1", 4)->foreColor();
            seen.boxBack = f->box("Text1", 4)->backColor();
            seen.countText = f->label("Label6")->foreColor();
        });
        uitest::printer().fail = fail;
        f->button("Command10")->press();
        // The hook refers to `seen` and `f`, which end with this test. It is taken off before the
        // first check that could return early, so that no later print runs it.
        print::setCaptureHook({});
        // The page is recorded even when the printer is set to fail, so both data rows expect one.
        QCOMPARE(uitest::printer().pages.size(), 1);

        QVERIFY(seen.keyShown && seen.marksShown);
        QVERIFY(seen.circlesHidden && seen.buttonsHidden && seen.frameHidden);
        QVERIFY(seen.nameShown && seen.whitePage);
        QCOMPARE(seen.coverFill, rgb(0xFFFFFF));
        QCOMPARE(seen.panelFill, rgb(0xFFFFFF));
        QCOMPARE(seen.factorText, rgb(0x000000));
        QCOMPARE(seen.boxText, rgb(0x000000));
        QCOMPARE(seen.boxBack, rgb(0xFFFFFF));
        QCOMPARE(seen.countText, rgb(0x000000));
        QCOMPARE(f->label("Label7")->caption(), QString::fromUtf8("الاسم/"));

        // Restored, printed or not: screen colours, the same dots, the key and
        // marks still up, grade still off; the counts now yellow.
        QCOMPARE(f->backColor(), rgb(0x400000));
        QCOMPARE(f->shape("Shape5")->fillColor(), rgb(0x400000));
        QCOMPARE(f->shape("Shape4")->fillColor(), rgb(0x400000));
        QCOMPARE(f->shape("Shape1", 2)->fillColor(), rgb(0x000000));
        QVERIFY(f->shape("Shape2")->fillSolid());
        QCOMPARE(f->label("Label1", 4)->foreColor(), rgb(0xFFFFFF));
        QCOMPARE(f->label("Label2", 4)->foreColor(), rgb(0xFFFF00));
        QCOMPARE(f->box("Text1", 4)->foreColor(), rgb(0xFFFF00));
        QCOMPARE(f->box("Text1", 4)->backColor(), rgb(0x400000));
        QCOMPARE(f->label("Label5")->foreColor(), rgb(0xFFFF00));
        QCOMPARE(f->label("Label6")->foreColor(), rgb(0xFFFF00));
        QVERIFY(!f->label("Label7")->visible());
        QVERIFY(f->frame("Frame1")->visible() && f->button("Command10")->visible());
        QVERIFY(f->label("Label1", 20)->visible());
        QVERIFY(!f->button("Command6")->isEnabled());
        // This also relies on the covers being back in the window's colour, as visibleDots()
        // counts no others.
        QCOMPARE(visibleDots(f), dots);
        QCOMPARE(dots, block(2, 2));
    }

    // The page colour put back comes from the colour store, not a constant.
    void printRestoresFromTheColourStore()
    {
        UITEST_OPEN(f, "Frmgadwal");
        // Shape6's fill is the store. A colour that the window does not use itself shows that the
        // restore reads it from there: a fixed value would bring back 0x400000.
        f->shape("Shape6")->setFillColor(rgb(0x123456));
        f->button("Command10")->press();
        QCOMPARE(f->backColor(), rgb(0x123456));
        QCOMPARE(f->box("Text1", 0)->backColor(), rgb(0x123456));
        QCOMPARE(f->shape("Shape4")->fillColor(), rgb(0x123456));
    }

    void dotArray_data()
    {
        QTest::addColumn<int>("rowClicks");
        QTest::addColumn<int>("columnClicks");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("opening") << 0 << 0 << 1 << 1;
        QTest::newRow("rows 9") << 8 << 0 << 9 << 1;
        QTest::newRow("rows 10") << 9 << 0 << 10 << 1;
        QTest::newRow("columns 9") << 0 << 8 << 1 << 9;
        QTest::newRow("10 x 10") << 9 << 9 << 10 << 10;
        QTest::newRow("9 x 4") << 8 << 3 << 9 << 4;
        // The count runs from 1 to 10 and then starts over: nine clicks reach 10, and the tenth is
        // back at 1.
        QTest::newRow("ten clicks each") << 10 << 10 << 1 << 1;
        QTest::newRow("back to 1 from 10") << 10 << 9 << 1 << 10;
    }
    void dotArray()
    {
        QFETCH(int, rowClicks);
        QFETCH(int, columnClicks);
        QFETCH(int, rows);
        QFETCH(int, columns);
        UITEST_OPEN(f, "Frmgadwal");
        for (int k = 0; k < rowClicks; ++k)
            f->button("Command8")->press();
        for (int k = 0; k < columnClicks; ++k)
            f->button("Command9")->press();
        // The buttons carry the current counts as their captions, so caption and dots must agree.
        QCOMPARE(f->button("Command8")->caption(), QString::number(rows));
        QCOMPARE(f->button("Command9")->caption(), QString::number(columns));
        QCOMPARE(visibleDots(f), block(rows, columns));
        // Nothing else touches it.
        f->button("Command3")->press();
        f->option("Option1", 4)->setValue(true);
        grade(f, 10);
        QCOMPARE(visibleDots(f), block(rows, columns));
    }

    void dotArrayLook()
    {
        UITEST_OPEN(f, "Frmgadwal");
        QCOMPARE(f->shape("Shape3", 0)->fillColor(), rgb(0xFFFFFF));
        QCOMPARE(f->shape("Shape3", 95)->fillColor(), rgb(0xFFFF00));
        QCOMPARE(f->shape("Shape3", 90)->borderWidth(), 1);
        // The row cover lies in front of the column cover, both in front of the dots:
        // widgets in the order they are painted, each before what it holds.
        const QList<QWidget *> painted = f->findChildren<QWidget *>();
        // Gives a control's place in the painting order by its object name, in which members of an
        // array carry their index in brackets.
        const auto at = [&](const char *n) {
            const qsizetype i = painted.indexOf(f->findChild<QWidget *>(n));
            // QVERIFY2 returns without a value on failure, which a lambda that returns a number
            // cannot do, so it sits in a small one of its own. A missing name is reported there
            // and -1 is still handed back.
            [&] { QVERIFY2(i >= 0, n); }();
            return i;
        };
        QVERIFY(at("Shape3(99)") < at("Shape4"));
        QVERIFY(at("Shape4") < at("Shape5"));
        QVERIFY(at("Image1(19)") < at("Shape3(0)"));
        QVERIFY(at("Shape5") < at("Label7"));
    }

    void tableSheetReplacesTheDrill()
    {
        // Another window stays open behind the drill, so the drill is not the last one when it
        // closes.
        uitest::open("frmdarb0");
        UITEST_OPEN(f, "Frmgadwal");
        f->button("Command11")->press();
        QVERIFY(!Windows::find("Frmgadwal"));
        QVERIFY2(Windows::find("frmdarbprint"), "window frmdarbprint did not open");
        // ends() counts how often the program was told to end. Changing from the drill to the
        // table sheet must not do that.
        QCOMPARE(uitest::ends(), 0);
    }
};

UITEST_MAIN(tst_tabledrill)
#include "tst_tabledrill.moc"
