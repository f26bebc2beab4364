/*
 * Drives the orchard exercise window with simulated clicks, keys and timer ticks, and checks what
 * it shows, where the focus goes and which answers it keeps. Tests open the window with
 * OPEN_EXERCISE, act through the Exercise helper and compare the window's state with fixed values.
 * The running example is 3 trees with 4 fruits, 12 in total: a complete right answer moves the
 * focus to the next box, a wrong one is erased when the child tries to leave. The right total in
 * the sixth box enables the button for a new orchard, whose size comes from two counters.
 */
#include "uitest.h"

#include "table/orchardexercise.h"

#include <QKeyEvent>

using namespace ui;
using uitest::place;
using uitest::range;
using uitest::shown;
using orchard::FruitKind;

namespace {

// The exercise window opened into `var`, with its helpers.
#define OPEN_EXERCISE(var) \
    UITEST_OPEN_AS(OrchardExercise, var##Form, "frmaldarb2"); \
    Exercise var{var##Form}

// Holds a bare pointer and does not own the form; the tests leave it alone once they have closed
// the window. OPEN_EXERCISE expands to more than one statement, so it needs a braced block.
struct Exercise {
    OrchardExercise *form;

    // k runs from 1 to 6. Boxes 1 to 3 take trees, fruits per tree and total, boxes 4 to 6 the two
    // factors and the product, so the opening answers are 3, 4, 12, 3, 4, 12.
    TextBox *box(int k) const { return form->box(QStringLiteral("Text%1").arg(k)); }
    Button *newOrchard() const { return form->button("Command2"); }
    QStringList key() const
    {
        return {form->label("Label1", 3)->caption(), form->label("Label1", 4)->caption(),
                form->label("Label1", 5)->caption()};
    }
    QStringList texts() const
    {
        QStringList out;
        for (int k = 1; k <= 6; ++k)
            out << box(k)->text();
        return out;
    }
    // Each key goes wherever the focus is at that moment, as a child's typing does.
    void type(const QString &keys)
    {
        for (QChar c : keys) {
            QWidget *target = QApplication::focusWidget();
            // The char overload of keyClick() handles ASCII only, so other characters go out as
            // hand-made press and release events that carry the text.
            if (c.unicode() < 0x80) {
                QTest::keyClick(target, char(c.unicode()));
            } else {   // letters of other scripts, as a keyboard layout would send them
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(target, &press);
                QApplication::sendEvent(target, &release);
            }
        }
    }
    void tick(const char *timer, int times)
    {
        for (int k = 0; k < times; ++k)
            form->timer(timer)->tick();
    }
    std::optional<FruitKind> kind() const { return form->orchard().fruitKind(); }
};

} // namespace

// QtTest runs the private slots in the order declared; a slot ending in _data fills the table that
// its namesake then goes through row by row.
class tst_orchardexercise : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test and each data row, failed ones included. neverTrapped() relies on it:
    // its "exit" row leaves ends() at 1, and the next row expects 0 again.
    void cleanup() { uitest::reset(); }

    void opening()
    {
        OPEN_EXERCISE(e);
        Form *f = e.form;
        QCOMPARE(f->windowTitle(), QString::fromUtf8("تمرين مبسط على الجدول        اعداد / سندار زرنوفي"));
        QVERIFY(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(shown(f, "Image3"), range(0, 2));
        // A tree owns nine consecutive fruit places, tree t starting at 9t. Three trees with four
        // fruits therefore show 0-3, 9-12 and 18-21.
        QCOMPARE(shown(f, "Image2"), range(0, 3) + range(9, 12) + range(18, 21));
        QCOMPARE(e.kind(), FruitKind::RedApple);
        QCOMPARE(e.key(), (QStringList{"3", "4", "12"}));
        QCOMPARE(e.texts(), QStringList(6, QString()));
        QList<int> lengths;
        for (int k = 1; k <= 6; ++k)
            lengths << e.box(k)->maxLength();
        // One digit for a factor, two for a product, since the largest orchard is 9 × 9 = 81.
        QCOMPARE(lengths, (QList<int>{1, 1, 2, 1, 1, 2}));
        QVERIFY(!e.newOrchard()->isEnabled());
        QVERIFY(!f->button("Command1")->visible());
        // Each question on one line, not running under the box at its left,
        // at no less than 11 points.
        for (int k = 0; k < 3; ++k) {
            const Label *q = f->label("Label3", k);
            QVERIFY(q->font().pixelSize() >= qfont(arial(11)).pixelSize());
            const int text = QFontMetrics(q->font()).horizontalAdvance(q->caption());
            QVERIFY(text <= q->width());
            QVERIFY(q->geometry().right() - text > e.box(k + 1)->geometry().right());
        }
        // The counters hold one less than the size they stand for: 2 and 3 match the opening 3
        // trees and 4 fruits.
        QCOMPARE(f->label("Label1", 1)->caption(), QStringLiteral("2"));
        QCOMPARE(f->label("Label1", 2)->caption(), QStringLiteral("3"));
        QCOMPARE(f->timer("Timer1")->interval(), 500);
        QCOMPARE(f->timer("Timer2")->interval(), 200);

        // "رجوع" first; "جديد" is disabled, so Tab goes from "خروج" to the first box.
        QCOMPARE(QApplication::focusWidget(), f->button("Command4"));
        e.type("\t");
        QCOMPARE(QApplication::focusWidget(), f->button("Command3"));
        e.type("\t");
        QCOMPARE(QApplication::focusWidget(), e.box(1));
    }

    void orchardDiffersFromTheLesson()
    {
        OPEN_EXERCISE(e);
        const Orchard &o = e.form->orchard();
        // In the lesson window tree 5 stands at 5940, 1320 and fruit 1 at 600, 4320, while fruits
        // 0 and 11 have the same places in both windows.
        QCOMPARE(place(o.tree(5)), QRect(5940, 1380, 2370, 3090));
        QCOMPARE(place(o.tree(4)), QRect(3360, 1440, 2550, 2910));
        QCOMPARE(place(o.fruit(1)), QRect(420, 4740, 300, 405));
        QCOMPARE(place(o.fruit(4)), QRect(1500, 4860, 300, 405));
        QCOMPARE(place(o.fruit(8)), QRect(900, 4800, 300, 405));
        QCOMPARE(place(o.fruit(0)), QRect(1260, 4260, 300, 405));
        QCOMPARE(place(o.fruit(11)), QRect(2880, 3960, 345, 405));
        // Four fences at natural size, not stretched, in front of the fruits.
        const QObjectList &kids = e.form->children();
        for (const auto &[name, left] : {std::pair{"Image7", 120}, {"Image5", 2160}, {"Image1", 4200},
                                         {"Image6", 6240}}) {
            Image *fence = e.form->image(name);
            QCOMPARE(place(fence), QRect(left, 5700, 2115, 750));
            QVERIFY(!fence->stretch() && fence->visible());
            // Qt paints later siblings over earlier ones, so a higher index than the last fruit's
            // puts the fence in front.
            QVERIFY(kids.indexOf(fence) > kids.indexOf(o.fruit(80)));
        }
    }

    void rightAnswersWalkTheFocus()
    {
        OPEN_EXERCISE(e);
        uitest::click(e.box(1));
        // Pairs of a key and the box that has the focus afterwards. The "1" of 12 leaves the focus
        // in box 3 because the answer is not complete yet; the "2" moves it on. The final "2" is
        // typed after the loop, since it changes the button as well.
        const QList<std::pair<const char *, int>> walk{{"3", 2}, {"4", 3}, {"1", 3}, {"2", 4},
                                                       {"3", 5}, {"4", 6}, {"1", 6}};
        for (const auto &[key, focus] : walk) {
            e.type(QString::fromLatin1(key));
            QCOMPARE(QApplication::focusWidget(), e.box(focus));
            QVERIFY(!e.newOrchard()->isEnabled());
        }
        e.type("2");
        QVERIFY(e.newOrchard()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), e.box(6));
        QCOMPARE(e.texts(), (QStringList{"3", "4", "12", "3", "4", "12"}));
    }

    void wrongAnswerIsErasedOnLeaving_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("next");   // the box the child then clicks
        // Incomplete counts as wrong: 1 is only the start of 12. The rows leave both forwards and
        // backwards, as the way out must not matter.
        QTest::newRow("product's first digit") << 3 << "1" << 4;
        QTest::newRow("factors swapped, first") << 4 << "4" << 5;
        QTest::newRow("wrong trees") << 1 << "7" << 2;
        QTest::newRow("letter") << 2 << QString::fromUtf8("ب") << 1;
        QTest::newRow("blank") << 6 << " " << 3;
        QTest::newRow("arabic-indic digits") << 6 << QString::fromUtf8("١٢") << 5;
    }
    void wrongAnswerIsErasedOnLeaving()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(int, next);
        OPEN_EXERCISE(e);
        uitest::click(e.box(box));
        e.type(typed);
        QCOMPARE(e.box(box)->text(), typed);   // kept while the box has the focus
        QCOMPARE(QApplication::focusWidget(), e.box(box));
        uitest::click(e.box(next));
        QCOMPARE(e.box(box)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), e.box(box));
        // Now empty, it may be left.
        uitest::click(e.box(next));
        QCOMPARE(QApplication::focusWidget(), e.box(next));
    }

    // The box clicked while a wrong answer takes the focus back shows
    // neither caret nor selection: one box looks active.
    void oneActiveBox()
    {
        OPEN_EXERCISE(e);
        uitest::click(e.box(4));
        e.type("3");   // right: on to Text5
        e.type("9");   // wrong
        const QImage before = e.box(4)->grab().toImage();
        uitest::click(e.box(4));
        QCOMPARE(QApplication::focusWidget(), e.box(5));
        QVERIFY(!e.box(4)->hasSelectedText());
        QCOMPARE(e.box(4)->grab().toImage(), before);
    }

    // Ctrl+Z brings back nothing the window erased: a wrong answer it took
    // back, or the last orchard's answers after "جديد".
    void undoBringsBackNothingErased()
    {
        OPEN_EXERCISE(e);
        uitest::click(e.box(1));
        e.type("7");
        uitest::click(e.box(2));
        QCOMPARE(QApplication::focusWidget(), e.box(1));
        QTest::keyClick(e.box(1), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.box(1)->text(), QString());
        uitest::click(e.box(6));
        e.type("12");
        uitest::click(e.newOrchard());
        for (int k = 1; k <= 6; ++k) {
            uitest::click(e.box(k));
            QTest::keyClick(e.box(k), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(e.box(k)->text(), QString());
        }
    }

    // 4 × 3 is 12 as well, but the boxes want the trees first: 3 in box 4, then 4 in box 5.
    void swappedFactorsAreWrong()
    {
        OPEN_EXERCISE(e);
        uitest::click(e.box(4));
        e.type("4");
        QCOMPARE(QApplication::focusWidget(), e.box(4));
        e.type("\t");   // leaving by Tab bounces as well
        QCOMPARE(QApplication::focusWidget(), e.box(4));
        e.type("3");
        QCOMPARE(QApplication::focusWidget(), e.box(5));
        e.type("3");
        QCOMPARE(QApplication::focusWidget(), e.box(5));
    }

    void onlyTheProductEnablesNew()
    {
        OPEN_EXERCISE(e);
        uitest::click(e.box(6));
        e.type("12");
        QVERIFY(e.newOrchard()->isEnabled());
        QCOMPARE(e.texts(), (QStringList{"", "", "", "", "", "12"}));
        // Once enabled it stays so, whatever the boxes hold afterwards.
        QTest::keyClick(e.box(6), Qt::Key_Backspace);
        QTest::keyClick(e.box(6), Qt::Key_Backspace);
        QCOMPARE(e.box(6)->text(), QString());
        QVERIFY(e.newOrchard()->isEnabled());
    }

    void selectsAllOnClickAndFocus()
    {
        OPEN_EXERCISE(e);
        uitest::click(e.box(4));
        e.type("3");   // right: on to Text5
        e.type("4");   // right: on to Text6
        uitest::click(e.box(4));
        QCOMPARE(e.box(4)->selectedText(), QStringLiteral("3"));
        e.type("\t");
        QCOMPARE(QApplication::focusWidget(), e.box(5));
        QCOMPARE(e.box(5)->selectedText(), QStringLiteral("4"));
        // The next keystroke replaces the whole text.
        e.type("7");
        // The box takes one character, so the 7 could not enter unless the selected 4 gave way.
        QCOMPARE(e.box(5)->text(), QStringLiteral("7"));
    }

    void countersPickTheNextOrchard()
    {
        OPEN_EXERCISE(e);
        // Timer2's counter wraps after 8: six steps from 3 run 4, 5, 6, 7, 8, 0. With the counters
        // at 8 and 0 the next orchard has 9 trees with 1 fruit each.
        e.tick("Timer1", 6);   // 2 -> 8
        e.tick("Timer2", 6);   // 3 -> 0, through 8
        QCOMPARE(e.form->label("Label1", 1)->caption(), QStringLiteral("8"));
        QCOMPARE(e.form->label("Label1", 2)->caption(), QStringLiteral("0"));
        uitest::click(e.box(6));
        e.type("12");
        uitest::click(e.newOrchard());
        QCOMPARE(shown(e.form, "Image3"), range(0, 8));
        QCOMPARE(shown(e.form, "Image2"), (QList<int>{0, 9, 18, 27, 36, 45, 54, 63, 72}));
        QCOMPARE(e.key(), (QStringList{"9", "1", "9"}));
        QCOMPARE(e.kind(), FruitKind::Mango);
        QCOMPARE(e.texts(), QStringList(6, QString()));
        QVERIFY(!e.newOrchard()->isEnabled());
        // The disabled button hands the focus to the first box.
        QCOMPARE(QApplication::focusWidget(), e.box(1));
        e.type("9");
        QCOMPARE(QApplication::focusWidget(), e.box(2));
    }

    // The largest orchard: five ticks take the second counter from 3 to 8, the 81 places all show,
    // and the product just fits a two-character box.
    void nineByNineFitsTheBoxes()
    {
        OPEN_EXERCISE(e);
        e.tick("Timer1", 6);
        e.tick("Timer2", 5);
        // press() works on the disabled button too, which spares the test solving the opening
        // orchard first.
        e.newOrchard()->press();
        QCOMPARE(shown(e.form, "Image2"), range(0, 80));
        QCOMPARE(e.key(), (QStringList{"9", "9", "81"}));
        uitest::click(e.box(3));
        e.type("81");
        QCOMPARE(QApplication::focusWidget(), e.box(4));
    }

    void successiveNewCycleTheFruit()
    {
        OPEN_EXERCISE(e);
        QList<std::optional<FruitKind>> kinds;
        for (int k = 0; k < 4; ++k) {
            e.newOrchard()->press();
            kinds << e.kind();
            QVERIFY(!e.newOrchard()->isEnabled());
        }
        QCOMPARE(kinds, (QList<std::optional<FruitKind>>{FruitKind::Mango, FruitKind::GreenApple,
                                                         FruitKind::Peach, FruitKind::RedApple}));
    }

    void neverTrapped_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("ends");
        QTest::newRow("back") << "Command4" << 0;
        QTest::newRow("exit") << "Command3" << 1;
        QTest::newRow("close box") << "" << 0;
    }
    void neverTrapped()
    {
        QFETCH(QString, button);
        QFETCH(int, ends);
        uitest::open("frmdarb0");   // so that closing this window does not end the program
        OPEN_EXERCISE(e);
        uitest::click(e.box(3));
        // A wrong answer pulls the focus back from another box; it must not hold up a button that
        // closes the window, nor the close itself.
        e.type("5");
        if (button.isEmpty())
            e.form->close();
        else
            uitest::click(e.form->button(button));
        QVERIFY(!Windows::find("frmaldarb2"));
        QCOMPARE(uitest::ends(), ends);
    }

    // Leaving box 3 has its wrong answer checked, and box 4 is left with a wrong one as soon as
    // box 3 takes the focus back. If both reclaimed it, the focus would swing to and fro; box 3,
    // the one the child was in, must win.
    void twoWrongBoxesDoNotPullAtEachOther()
    {
        OPEN_EXERCISE(e);
        e.box(4)->setText("9");   // a wrong answer left where no focus is
        uitest::click(e.box(3));
        e.type("1");
        uitest::click(e.box(4));
        QCOMPARE(QApplication::focusWidget(), e.box(3));
        QCOMPARE(e.box(3)->text(), QString());
        QTest::qWait(20);   // nothing is still bouncing
        QCOMPARE(QApplication::focusWidget(), e.box(3));
    }

    void escapeDoesNothingAndReopeningStartsAfresh()
    {
        uitest::open("frmdarb0");
        OPEN_EXERCISE(e);
        // Three ticks and a new orchard take the window away from its opening state, to 6 trees
        // with mangoes, so the checks after reopening would notice anything carried over.
        e.tick("Timer1", 3);
        e.newOrchard()->press();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Windows::find("frmaldarb2"), e.form);
        uitest::click(e.form->button("Command4"));
        OPEN_EXERCISE(again);
        QCOMPARE(again.key(), (QStringList{"3", "4", "12"}));
        QCOMPARE(again.kind(), FruitKind::RedApple);
        QCOMPARE(shown(again.form, "Image3"), range(0, 2));
    }
};

UITEST_MAIN(tst_orchardexercise)
#include "tst_orchardexercise.moc"
