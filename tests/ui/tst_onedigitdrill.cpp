/*
 * Exercises the drill form frmdarb3, which shows six multiplication problems with four answer
 * boxes each, from its opening state through new problems, pad entry, grading, stars and printing.
 * The helpers read problems and keys from the form's labels and write answers into its boxes, so a
 * test can fill in right answers without doing the sums itself. Two counter captions determine
 * which problems come up, and tests set them first where they need known numbers. Grading adds to
 * a running score, and the score decides the stars.
 */
#include "uitest.h"

#include "app/numtext.h"

using namespace ui;
using uitest::inkIn;
using uitest::pixelsOf;
using uitest::shown;
using uitest::snapshot;
using uitest::withYellowCounts;

namespace {

// Red is the background of the active answer box, navy that of a box at rest.
const QColor red = rgb(0xFF0000);
const QColor navy = rgb(0x000080);

// Multiplicands and multipliers of problems 1 to 6.
constexpr int tops[] = {0, 1, 2, 8, 9, 16};
// Both arrays are indexed by problem, because the labels are not numbered in pairs: problem 4 (p =
// 3) is Label1(8) × Label1(3).
constexpr int bottoms[] = {5, 6, 7, 3, 4, 17};

QStringList problems(Form *f)
{
    QStringList out;
    for (int p = 0; p < 6; ++p)
        out << f->label("Label1", tops[p])->caption() + " × " + f->label("Label1", bottoms[p])->caption();
    return out;
}

// Label1(10) to Label1(15) hold the products. Their captions are filled in even while the key is
// hidden, which lets answer() read them before grading.
QStringList keys(Form *f)
{
    QStringList out;
    for (int p = 0; p < 6; ++p)
        out << f->label("Label1", 10 + p)->caption();
    return out;
}

QList<int> hiddenBoxes(Form *f)
{
    QList<int> out;
    for (Control *c : f->array("Text2"))
        if (!c->visible())
            out << c->index();
    return out;
}

// An empty list means that no box is active, so tests use it to check the focus state as well as
// the colour.
QList<int> redBoxes(Form *f)
{
    QList<int> out;
    for (Control *c : f->array("Text2"))
        if (static_cast<TextBox *>(c)->backColor() == red)
            out << c->index();
    return out;
}

// Box i belongs to problem i / 4 and place i % 4, with 0 for units and 3 for thousands. Box 17 is
// thus the tens of problem 5.
TextBox *digitBox(Form *f, int i) { return f->box("Text2", i); }

// Problem p (0..5) answered by place value, units first.
void write(Form *f, int p, const QString &unitsFirst)
{
    // mid() gives an empty string past the end, so a short answer clears the remaining visible
    // boxes. Hidden boxes are skipped to keep the "0" they hold.
    for (int place = 0; place < 4; ++place)
        if (digitBox(f, 4 * p + place)->visible())
            digitBox(f, 4 * p + place)->setText(unitsFirst.mid(place, 1));
}

// The first `right` problems answered from their keys, the others left empty.
void answer(Form *f, int right)
{
    for (int p = 0; p < right; ++p) {
        QString key = keys(f)[p];
        // Keys read from the highest digit down but write() wants units first: "68" becomes "86".
        std::reverse(key.begin(), key.end());
        write(f, p, key);
    }
}

// One full round. The answers must be in before Command6 grades them, and Command1 then brings new
// problems so that the next call starts on a fresh page. The marks of the round are therefore gone
// on return, while score and stars remain.
void gradeWith(Form *f, int right)
{
    answer(f, right);
    f->button("Command6")->press();
    f->button("Command1")->press();
}

// Right answers over problems graded, both summed over the rounds since the last reset.
QString score(Form *f) { return f->label("Label5")->caption() + "/" + f->label("Label6")->caption(); }

// New problems are computed from these two captions, so setting both makes a problem set
// repeatable. The call itself changes no problem; a button or option has to ask for new ones
// afterwards.
void setCounters(Form *f, const char *fast, const char *slow)
{
    f->label("Label3")->setCaption(fast);
    f->label("Label4")->setCaption(slow);
}

} // namespace

class tst_onedigitdrill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    void openingState()
    {
        UITEST_OPEN(f, "frmdarb3");
        QCOMPARE(f->windowTitle(), QString::fromUtf8("ضرب رقم في عدد من رقمين او  3ارقام  بالطريقة الرأسية"));
        QCOMPARE(f->size(), QSize(792, 566));
        QCOMPARE(f->backColor(), rgb(0x000040));
        QCOMPARE(problems(f), (QStringList{"34 × 2", "21 × 3", "12 × 4", "13 × 3", "23 × 2", "22 × 4"}));
        QCOMPARE(keys(f), (QStringList{"68", "63", "48", "39", "46", "88"}));
        // Twelve factors show. The six key labels make it 18 after grading.
        QCOMPARE(shown(f, "Label1").size(), 12);   // the key hides
        // Lesson 0's layout: units and tens shown and empty, the rest "0" and hidden.
        QCOMPARE(hiddenBoxes(f), (QList<int>{2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23}));
        for (Control *c : f->array("Text2")) {
            auto *t = static_cast<TextBox *>(c);
            // The "0" in a hidden box lets a two-digit answer be graded over all four places.
            QCOMPARE(t->text(), t->visible() ? QString() : QStringLiteral("0"));
            QCOMPARE(t->maxLength(), 1);
        }
        QCOMPARE(QApplication::focusWidget(), digitBox(f, 0));
        QCOMPARE(redBoxes(f), QList<int>{0});
        QCOMPARE(digitBox(f, 1)->backColor(), navy);
        QVERIFY(shown(f, "Image1").isEmpty());
        QVERIFY(shown(f, "Image7").isEmpty());
        QCOMPARE(score(f), QStringLiteral("0/0"));
        QCOMPARE(f->label("Label5")->foreColor(), rgb(0xFFFFFF));
        QCOMPARE(f->line("Line1", 5)->color(), rgb(0x00C000));
        QVERIFY(f->button("Command6")->isEnabled());
        QVERIFY(f->option("Option1", 0)->value());
        QVERIFY(!f->label("Label7")->visible());
        QVERIFY(!f->button("Command4")->visible());
        // Places: units at the right, 360 apart; the pad; the two large stars.
        QCOMPARE(uitest::place(digitBox(f, 0)), QRect(8040, 2280, 375, 555));
        // Higher places lie further left, so the thousands box of problem 1 is at 6960.
        QCOMPARE(digitBox(f, 3)->leftTw(), 8040 - 3 * 360);
        QCOMPARE(uitest::place(digitBox(f, 23)), QRect(1080, 5160, 375, 555));
        // The pad also runs from right to left, with 0 at the right end and 9 at the left.
        QCOMPARE(f->label("Label8", 0)->leftTw(), 7560);
        QCOMPARE(f->label("Label8", 9)->leftTw(), 2160);
        QCOMPARE(f->array("Image7").size(), 38);
        QCOMPARE(uitest::place(f->image("Image7", 27)), QRect(3240, 3240, 525, 645));
        QCOMPARE(uitest::place(f->image("Image7", 32)), QRect(5400, 6840, 525, 675));
        QCOMPARE(uitest::place(f->image("Image7", 37)), QRect(1320, 840, 285, 285));
        QCOMPARE(f->button("Command10")->geometry(), pxRect(9000, 1080, 2775, 555));
    }

    void counters()
    {
        UITEST_OPEN(f, "frmdarb3");
        QCOMPARE(f->timer("Timer1")->interval(), 300);
        QCOMPARE(f->timer("Timer2")->interval(), 1000);
        // Two ticks must bring the fast counter to 26, which also fixes its opening value and
        // step.
        f->timer("Timer1")->tick();
        f->timer("Timer1")->tick();
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("26"));
        QStringList slow;
        // The slow counter goes up by 2 from 7, so tick 21 gives 7 + 42 = 49 and the next three
        // ticks cover the wrap.
        for (int i = 0; i < 21; ++i)   // 9, 11, ..., 49
            f->timer("Timer2")->tick();
        for (int i = 0; i < 3; ++i) {
            f->timer("Timer2")->tick();
            slow << f->label("Label4")->caption();
        }
        QCOMPARE(slow, (QStringList{"1", "3", "5"}));   // 49 wraps to 1
    }

    void newProblems_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("fast");
        QTest::addColumn<QStringList>("problemSet");
        QTest::addColumn<QStringList>("key");
        // Follows from the key: a problem hides the places beyond its product's length. In lesson
        // 2, 324 hides box 3 alone, while 75 hides boxes 6 and 7.
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("lesson 0") << 0 << "0"
                                  << QStringList{"34 × 2", "23 × 3", "11 × 4", "21 × 3", "23 × 2", "12 × 4"}
                                  << QStringList{"68", "69", "44", "63", "46", "48"}
                                  << QList<int>{2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23};
        QTest::newRow("lesson 1") << 1 << "0"
                                  << QStringList{"132 × 3", "133 × 2", "103 × 3", "121 × 4", "133 × 2", "111 × 4"}
                                  << QStringList{"396", "266", "309", "484", "266", "444"}
                                  << QList<int>{3, 7, 11, 15, 19, 23};
        QTest::newRow("lesson 1, 106 ends as 100") << 1 << "3"
                                  << QStringList{"133 × 3", "134 × 2", "100 × 3", "121 × 4", "122 × 2", "112 × 4"}
                                  << QStringList{"399", "268", "300", "484", "244", "448"}
                                  << QList<int>{3, 7, 11, 15, 19, 23};
        QTest::newRow("lesson 2") << 2 << "0"
                                  << QStringList{"36 × 9", "25 × 3", "13 × 6", "21 × 3", "29 × 4", "16 × 2"}
                                  << QStringList{"324", "75", "78", "63", "116", "32"}
                                  << QList<int>{3, 6, 7, 10, 11, 14, 15, 19, 22, 23};
        QTest::newRow("lesson 4") << 4 << "183"
                                  << QStringList{"42 × 9", "561 × 2", "64 × 6", "152 × 4", "10 × 3", "160 × 5"}
                                  << QStringList{"378", "1122", "384", "608", "30", "800"}
                                  << QList<int>{3, 11, 15, 18, 19, 23};
    }
    void newProblems()
    {
        QFETCH(int, lesson);
        QFETCH(QString, fast);
        QFETCH(QStringList, problemSet);
        QFETCH(QStringList, key);
        QFETCH(QList<int>, hidden);
        UITEST_OPEN(f, "frmdarb3");
        // Filled first so that the check below can tell cleared boxes from ones that were empty
        // already.
        for (Control *c : f->array("Text2"))
            if (c->visible())
                static_cast<TextBox *>(c)->setText("5");
        setCounters(f, qPrintable(fast), "7");
        // Lesson 0 is selected from the start, so its new problems are asked for with Command1.
        // The other lessons make theirs when their option is clicked.
        if (lesson == 0)
            uitest::click(f->button("Command1"));
        else
            uitest::click(f->option("Option1", lesson));
        QCOMPARE(problems(f), problemSet);
        QCOMPARE(keys(f), key);
        QCOMPARE(hiddenBoxes(f), hidden);
        for (Control *c : f->array("Text2")) {
            auto *t = static_cast<TextBox *>(c);
            QCOMPARE(t->text(), t->visible() ? QString() : QStringLiteral("0"));
        }
        // The marker moves 480 per lesson, to 1380 for lesson 2, but lesson 0 sits at 360 and not
        // at the 420 the formula would give.
        QCOMPARE(f->image("Image2")->topTw(), lesson ? 420 + 480 * lesson : 360);
        // The focus stays on what was clicked: no box is active.
        QVERIFY(redBoxes(f).isEmpty());
        QVERIFY(!dynamic_cast<TextBox *>(QApplication::focusWidget()));
        // With no active box the pad has nowhere to write. The boxes hold "" or "0" at this point,
        // so a "4" could come only from this click.
        uitest::click(f->label("Label8", 4));
        for (Control *c : f->array("Text2"))
            QVERIFY(static_cast<TextBox *>(c)->text() != QStringLiteral("4"));
    }

    void padClimbsTheBoxes()
    {
        UITEST_OPEN(f, "frmdarb3");
        // Lesson 0: tens to the next problem's units, over two hidden boxes.
        digitBox(f, 1)->setFocus();
        // Boxes 2 and 3 are hidden, so the focus goes from box 1 straight to box 4.
        uitest::click(f->label("Label8", 6));
        QCOMPARE(digitBox(f, 1)->text(), QStringLiteral("6"));
        QCOMPARE(QApplication::focusWidget(), digitBox(f, 4));
        QCOMPARE(redBoxes(f), QList<int>{4});
        QCOMPARE(digitBox(f, 1)->backColor(), navy);
        // At the end of problem 6 the focus stays; the next digit replaces.
        digitBox(f, 21)->setFocus();
        // Boxes 22 and 23 are hidden, so there is no visible box after 21. The 3 goes in, the
        // focus stays, and the 8 takes its place.
        uitest::click(f->label("Label8", 3));
        uitest::click(f->label("Label8", 8));
        QCOMPARE(digitBox(f, 21)->text(), QStringLiteral("8"));
        QCOMPARE(digitBox(f, 20)->text(), QString());
        QCOMPARE(redBoxes(f), QList<int>{21});
        // Lesson 3: from a four-digit problem 6 back to the first box.
        f->option("Option1", 3)->setValue(true);
        // Guards the next step: box 23 is visible only if problem 6 has a four-digit product.
        QCOMPARE(keys(f)[5], QStringLiteral("1390"));
        digitBox(f, 23)->setFocus();
        uitest::click(f->label("Label8", 1));
        QCOMPARE(digitBox(f, 23)->text(), QStringLiteral("1"));
        // The wrap to the first box happens from box 23 itself, unlike the case above where the
        // last visible box was 21.
        QCOMPARE(QApplication::focusWidget(), digitBox(f, 0));
        QCOMPARE(redBoxes(f), QList<int>{0});
    }

    void grading_data()
    {
        QTest::addColumn<QString>("written");   // problem 1, units first
        QTest::addColumn<bool>("right");
        // Problem 1 opens as 34 × 2 = 68, so "86" is right with units first, and "68" puts the
        // digits in each other's place.
        QTest::newRow("8 and 6, hidden zeros") << "86" << true;
        QTest::newRow("tens empty") << "8" << false;
        QTest::newRow("digits swapped") << "68" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void grading()
    {
        QFETCH(QString, written);
        QFETCH(bool, right);
        UITEST_OPEN(f, "frmdarb3");
        write(f, 0, written);
        uitest::click(f->button("Command6"));
        QCOMPARE(score(f), right ? QStringLiteral("1/6") : QStringLiteral("0/6"));
        // Image1(p) marks problem p wrong and Image1(p + 6) marks it right. With problem 1 right,
        // mark 6 replaces mark 0, and the five unanswered problems count as wrong.
        QCOMPARE(shown(f, "Image1"), right ? (QList<int>{1, 2, 3, 4, 5, 6}) : (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(shown(f, "Label1").size(), 18);   // the key shows
        QVERIFY(shown(f, "Image7").isEmpty());
        // Grading disables its own button, so the same page can't be counted twice by clicking
        // again.
        QVERIFY(!f->button("Command6")->isEnabled());
        QVERIFY(redBoxes(f).isEmpty());
        QCOMPARE(digitBox(f, 0)->text(), written.left(1));   // answers stay
    }

    void gradingFourDigits()
    {
        UITEST_OPEN(f, "frmdarb3");
        // The same counters as in the lesson 4 row of newProblems_data(), so problem 2 is 561 × 2
        // = 1122 and problem 5 is 10 × 3 = 30.
        setCounters(f, "183", "7");
        f->option("Option1", 4)->setValue(true);
        write(f, 1, "2211");   // 561 x 2
        write(f, 4, "03");     // 10 x 3, hundreds and thousands hidden
        f->button("Command6")->press();
        // Problems 2 and 5 are right, which gives marks 1 + 6 = 7 and 4 + 6 = 10. The others keep
        // their wrong marks 0, 2, 3 and 5.
        QCOMPARE(shown(f, "Image1"), (QList<int>{0, 2, 3, 5, 7, 10}));
        QCOMPARE(score(f), QStringLiteral("2/6"));
    }

    void starRule()
    {
        UITEST_OPEN(f, "frmdarb3");
        // 4 / 6 is about 0.67, below the limit of 0.7, so no star.
        gradeWith(f, 4);   // 4 of 6
        QVERIFY(shown(f, "Image7").isEmpty());
        for (int i = 0; i < 3; ++i)
            gradeWith(f, 4);
        // Four rounds of 4 and one of 5 make 21 of 30, exactly 0.7. The limit itself earns
        // nothing, so a change from "above" to "at least" would fail here.
        gradeWith(f, 5);   // 21 of 30 is not above 0.7
        QCOMPARE(score(f), QStringLiteral("21/30"));
        QVERIFY(shown(f, "Image7").isEmpty());
        // Command3 sets the counts back to zero. The next round stands alone at 5 / 6, about 0.83,
        // and earns the first star.
        f->button("Command3")->press();
        gradeWith(f, 5);   // 5 of 6
        QCOMPARE(shown(f, "Image7"), QList<int>{0});
        // 38 more rounds make 39 that earn a star, one more than there are star images, so the
        // last must pass without running off the array. The score ends at 5 + 38 × 6 = 233 of 39 ×
        // 6 = 234.
        for (int i = 1; i < 39; ++i)
            gradeWith(f, 6);
        QCOMPARE(shown(f, "Image7").size(), 38);
        QCOMPARE(score(f), QStringLiteral("233/234"));
    }

    void printedPage_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("printer fails") << true;
    }
    // Both rows share every check, so a failing printer must leave the form in the same state as a
    // successful one.
    void printedPage()
    {
        QFETCH(bool, fail);
        UITEST_OPEN(f, "frmdarb3");
        // The round leaves star 0 and a new set of problems, so problem 1 is answered and graded
        // again below to have marks and key on the page.
        gradeWith(f, 6);   // star 0
        write(f, 0, "86");
        f->button("Command6")->press();   // marks and key shown
        f->option("Option1", 0)->setFocus();   // no box active
        // Taken after the last change to the form and before the print click, so any difference
        // found later comes from printing.
        const QStringList before = snapshot(f);
        uitest::printer().fail = fail;
        uitest::click(f->button("Command10"));
        // The page is recorded even when the printer is set to fail, which is why the paper checks
        // below hold for both rows.
        QCOMPARE(uitest::printer().pages.size(), 1);

        // On paper: no buttons, lesson frame, pad or red box; black on white
        // with the name line, the score box's border alone in colour; digits,
        // factors and key in black; marks and stars as they stand.
        const QImage page = uitest::printer().pages.first();
        // Not a single pixel may have one of these screen colours.
        for (QRgb screenOnly : {0x8080FFu, 0x000080u, 0x000040u, 0xFFFF00u, 0xFF0000u, 0x004040u})
            QCOMPARE(pixelsOf(page, screenOnly), 0);
        QVERIFY(pixelsOf(page, 0x00C000) > 0);
        QCOMPARE(QColor(page.pixel(5, page.height() - 5)), QColor(Qt::white));
        // Label7 is hidden when the form opens, yet it has to leave ink on the page.
        QVERIFY(inkIn(page, f->label("Label7")) > 50);
        QVERIFY(inkIn(page, f->label("Label1", 0)) > 50);
        QVERIFY(inkIn(page, digitBox(f, 0)) > 30);
        QVERIFY(inkIn(page, f->label("Label1", 10)) > 30);
        // Image 6 is the right mark of problem 1, so this check relies on "86" still being the
        // answer after the new problems came.
        QVERIFY(inkIn(page, f->image("Image1", 6), true) > 30);
        QVERIFY(inkIn(page, f->image("Image7", 0), true) > 10);

        // On screen: as before, but for the counts, now yellow, and the
        // fraction bar, now white.
        QStringList expected = withYellowCounts(before);
        // Snapshot entries start with the control's name and index, so the prefix picks out the
        // one line whose colour changes.
        for (QString &s : expected)
            if (s.startsWith("Line1(5) "))
                s.replace("line #00c000", "line #ffffff");
        const QStringList after = snapshot(f);
        QCOMPARE(after, expected);
        // A second print must change nothing more: the yellow counts and the white bar stay as the
        // first one left them.
        f->button("Command10")->press();
        QCOMPARE(snapshot(f), after);
    }

};

// As the class is defined in this .cpp file, its .moc has to be included here, after the
// definition.
UITEST_MAIN(tst_onedigitdrill)
#include "tst_onedigitdrill.moc"
