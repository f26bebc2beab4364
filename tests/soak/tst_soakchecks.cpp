// The soak's rules must see a broken window: each case breaks one rule in a
// real window and expects the checker to name it; a clean window must pass.

#include "tests/soak/checks.h"
#include "tests/ui/uitest.h"

#include "app/numtext.h"

using namespace ui;

namespace {

// Opens a little differently the second time: a window that keeps state
// across closing.
int g_probeOpenings = 0;

// A window that breaks the reopening rule on purpose: its label reads "first" on the first
// construction in the process and "again" on later ones. The count lives outside the class because
// it has to outlast the window.
class SoakProbe : public Form
{
public:
    SoakProbe() : Form({.name = "SoakProbe", .caption = "probe", .back = 0x004000, .width = 3000, .height = 2000})
    {
        build({{.kind = Kind::Label, .name = "Label1", .left = 0, .top = 0, .width = 900, .height = 400,
                .caption = g_probeOpenings++ ? "again" : "first"}});
    }
};

ZANBALAR_REGISTER_FORM(SoakProbe, "SoakProbe");

// Deferred deletes are sent by name because processEvents() alone does not carry them out when
// called outside a running event loop. Without this a closed window could still be there when the
// next one opens.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Each case opens a real window, lets clean() show that the checker accepts it, breaks one thing
// directly and asks for the finding by part of its text. Rules about a single action (a tick, a
// pad click, a printout) are asked separately: the case takes a snapshot, makes the change, and
// hands the snapshot to checkTick, checkPadClick or checkPrintRestore.
class tst_soakchecks : public QObject
{
    Q_OBJECT

    soak::Checker *m_checker = nullptr;

    // May hand back null, which is why cases test the result before using it. Settling lets the
    // window finish its posted work before the checker looks.
    Form *open(const char *name)
    {
        Form *f = uitest::open(name);
        settle();
        return f;
    }

    // Clean before the break, and the break found.
    void expect(const char *what)
    {
        // The false says that no clock tick took place. All findings are joined and searched for
        // one piece of text, so a break may set off other rules too without failing the case.
        // QVERIFY2 returns from this helper only; the calling case records the failure and runs
        // on.
        const QStringList found = m_checker->afterEvent(false);
        QVERIFY2(found.join(u'\n').contains(QString::fromUtf8(what)),
                 qPrintable(QStringLiteral("wanted '%1', found: %2").arg(QString::fromUtf8(what), found.join(u'\n'))));
    }
    void clean()
    {
        // More than a precondition: it is also the checker's first look at the window, and rules
        // about change compare later states with what was seen here.
        const QStringList found = m_checker->afterEvent(false);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

private slots:
    // A new checker for each case and each data row, since it remembers what it has seen of a
    // window and one case's breaks would show up in the next.
    void init() { m_checker = new soak::Checker; }
    // Runs after a failed case as well, so windows left open by an early return are cleared before
    // the next one.
    void cleanup()
    {
        uitest::reset();
        delete m_checker;
        m_checker = nullptr;
    }

    // Red marks the box that pad digits go to, so in a window with no pad even one red box is a
    // finding.
    void redBoxWithoutPad()
    {
        Form *f = open("Frmgadwal");
        QVERIFY2(f, "Frmgadwal, the table drill, did not open");
        clean();
        f->box("Text1", 3)->setBackColor(rgb(0xFF0000));
        expect("red in a window without a digit pad");
    }

    // The expected text leaves out the number of boxes, so the case holds whether or not the drill
    // had already turned a box red by itself.
    void twoRedBoxes()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        clean();
        f->box("Text1", 1)->setBackColor(rgb(0xFF0000));
        f->box("Text1", 2)->setBackColor(rgb(0xFF0000));
        expect("answer boxes are red");
    }

    // Image1 holds two marks for each of the five rows, at r and r + 5. Showing only Image1(0)
    // leaves four rows unmarked, though a grading marks all or none; adding Image1(5) then gives
    // row 0 both of its marks.
    void marks()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        clean();
        f->image("Image1", 0)->Control::setVisible(true);
        expect("1 of 5 rows marked");
        f->image("Image1", 5)->Control::setVisible(true);
        expect("both marks shown");
    }

    // Star 3 is shown while those before it stay hidden; stars have to fill up from index 0.
    void starsInOrder()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        clean();
        f->image("Image7", 3)->Control::setVisible(true);
        expect("stars shown out of order");
    }

    // Label5 is the right count and Label6 the graded count. First one is made unreadable as a
    // number, then both are readable but 9 right out of 5 graded.
    void counts()
    {
        Form *f = open("Frmgadwal");
        QVERIFY2(f, "Frmgadwal, the table drill, did not open");
        clean();
        f->label("Label5")->setCaption("x");
        expect("do not read as plain numbers");
        f->label("Label5")->setCaption("9");
        f->label("Label6")->setCaption("5");
        expect("right count 9 over graded count 5");
    }

    void boxLength()
    {
        Form *f = open("Frmgadwal");
        QVERIFY2(f, "Frmgadwal, the table drill, did not open");
        clean();
        // The limit is raised first so that all five characters can go in. The finding still
        // speaks of 4, so the checker keeps its own limit and does not rely on the box's property.
        f->box("Text1", 0)->setMaxLength(10);
        f->box("Text1", 0)->setText("12345");
        expect("longer than 4");
    }

    // Two windows are open at once, so the case also shows that one afterEvent() call covers each
    // of them. The second break is an element of a control array, which the finding names with its
    // index.
    void counterRanges()
    {
        Form *drill = open("frmdarb1");
        Form *orchard = open("frmaldarb2");
        QVERIFY2(drill, "frmdarb1, the powers-of-ten drill, did not open");
        QVERIFY2(orchard, "frmaldarb2, the orchard exercise, did not open");
        clean();
        drill->label("Label4")->setCaption("6");
        expect("counter Label4 holds '6', outside its range");
        orchard->label("Label1", 1)->setCaption("9");
        expect("counter Label1(1) holds '9'");
    }

    void counterTicks()
    {
        Form *f = open("Frmgadwal");
        QVERIFY2(f, "Frmgadwal, the table drill, did not open");
        clean();
        // A tick reported as a tick: afterEvent(true) accepts counters that have moved.
        f->timer("Timer1")->tick();
        QVERIFY(m_checker->afterEvent(true).isEmpty());
        // Taken between the ticks, so that checkTick sees exactly one step.
        QHash<QString, QString> before = m_checker->counters(f);
        f->timer("Timer1")->tick();
        QVERIFY(m_checker->checkTick(f, "Timer1", before).isEmpty());
        QVERIFY(m_checker->afterEvent(true).isEmpty());
        // The window is left alone and the snapshot is falsified instead: from a Label3 of 5, the
        // present state is no longer one tick away.
        before.insert("Label3", "5");
        QVERIFY(!m_checker->checkTick(f, "Timer1", before).isEmpty());
        // After the two ticks Label4 stands at 7. The jump to 9 is then checked by expect(), which
        // reports no tick, so the move itself is the finding.
        f->label("Label4")->setCaption("9");
        expect("moved from '7' to '9' without a tick");
    }

    void keysAreProducts()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        clean();
        // The keys sit at Label1(10 + row), so index 12 is the key of row 2.
        f->label("Label1", 12)->setCaption("31");
        expect("row 2: key '31'");
    }

    void orchard()
    {
        Form *f = open("frmaldarb2");
        QVERIFY2(f, "frmaldarb2, the orchard exercise, did not open");
        clean();
        f->image("Image3", 0)->Control::setVisible(false);
        expect("trees shown out of order");
    }

    void oneBorder()
    {
        Form *f = open("frmdarbprint");
        QVERIFY2(f, "frmdarbprint, the ten-table sheet, did not open");
        clean();
        // The sheet already shows one border when it opens; this makes it two.
        f->image("Image1")->Control::setVisible(true);
        expect("2 borders shown");
    }

    void menuColour()
    {
        Form *f = open("frmdarb0");
        clean();
        // Only the colour is set and the focus does not move, so the menu shows a highlight that
        // no focus accounts for.
        f->button("Command4")->setBackColor(rgb(0xFF80FF));
        expect("buttons in the focus colour");
    }

    // Builds by hand the state a grading leaves: the grading button Command6 disabled, every row
    // marked and the graded count up by five. Image1(0) to Image1(4) are the wrong marks, so a
    // right count of 1 has no right mark behind it.
    void gradingRules()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        clean();
        // A grading that scores one right row with no right mark.
        f->button("Command6")->Control::setEnabled(false);
        for (int r = 0; r < 5; ++r)
            f->image("Image1", r)->Control::setVisible(true);
        f->label("Label5")->setCaption("1");
        f->label("Label6")->setCaption("5");
        expect("added 1 to the right count with 0 right marks");
    }

    // The horizontal drill's own rules, each broken once in the real window.
    void horizontalDrill()
    {
        Form *f = open("frmdarb2");
        QVERIFY2(f, "frmdarb2, the horizontal drill, did not open");
        clean();
        // The fast counter steps by 35.
        const QHash<QString, QString> counters = m_checker->counters(f);
        // Label3 moves by 1 where a tick moves it by 35. No timer runs here: checkTick only
        // compares the snapshot with the labels as they stand.
        f->label("Label3")->setCaption("1");
        QVERIFY(m_checker->checkTick(f, "Timer1", counters).join(u'\n').contains("from '0' to '1', not '35'"));
        // Put back, so that the later whole-window checks do not meet this break again.
        f->label("Label3")->setCaption("0");
        // Pad digits go into the red box only.
        QCOMPARE(f->box("Text1", 0)->backColor(), rgb(0xFF0000));
        const soak::Checker::Boxes boxes = soak::Checker::boxes(f);
        // The drill opens with Text1(0) red, so a 7 that turns up in Text1(3) cannot have come
        // from a proper pad click.
        f->box("Text1", 3)->setText("7");
        QVERIFY(m_checker->checkPadClick(f, 7, boxes).join(u'\n').contains("changed Text1(3) from '' to '7', not the active Text1(0)"));
        f->box("Text1", 3)->clear();
        clean();
        // Five right of five earns a star.
        for (int r = 0; r < 5; ++r)
            f->box("Text1", r)->setText(f->label("Label1", 10 + r)->caption());
        // A real grading: each box was filled from its own key at Label1(10 + r), so it scores
        // five of five and awards a star. Hiding that star afterwards leaves counts and stars at
        // odds.
        f->button("Command6")->press();
        f->image("Image7", 0)->Control::setVisible(false);
        expect("5 over 5 after 0 stars shows 0 stars, not 1");
        // Each key is the product of its row.
        f->label("Label1", 13)->setCaption("40");
        // 3 x 13 is 39, so a key of 40 is wrong for row 3.
        expect("row 3: key '40' for 3 x 13");
        // Lesson 0 never carries.
        f->label("Label1", 0)->setCaption("35");
        // 5 x 2 is 10, which carries into the tens, and this lesson allows no carrying.
        expect("row 0: 35 x 2 carries");
    }

    // The first opening has to be seen by clean() before the window closes, or there would be
    // nothing to compare the second with. No other case may open SoakProbe earlier in the process:
    // both openings here would then read "again" and look alike.
    void reopenedAlike()
    {
        Form *f = open("SoakProbe");
        clean();
        Windows::close(f);
        settle();
        open("SoakProbe");
        expect("reopened in another state than its first opening");
    }

    void padClicks()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        TextBox *active = f->box("Text1", 0);
        active->setFocus();
        // The focus alone turns the box red, and red is how the checker knows the active box.
        QCOMPARE(active->backColor(), rgb(0xFF0000));
        soak::Checker::Boxes before = soak::Checker::boxes(f);
        uitest::click(f->label("Label8", 3));
        QVERIFY(m_checker->checkPadClick(f, 3, before).isEmpty());
        QCOMPARE(active->text(), QStringLiteral("3"));
        // A fresh snapshot is needed, because the accepted click has already put the 3 into
        // Text1(0). In this drill the pad does not move on, so Text1(0) is still the active box
        // below.
        before = soak::Checker::boxes(f);
        f->box("Text1", 1)->setText("7");
        QVERIFY(m_checker->checkPadClick(f, 4, before).join(u' ').contains("not the active Text1(0)"));
    }

    // The column drill's rules, each broken in a real frmdarb3.
    void columnRules_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("named");
        // `broken` picks the branch in columnRules, `named` is the text the finding must contain.
        // Here the rule is that a hidden box holds a zero.
        QTest::newRow("hidden box") << "hidden" << "hidden Text2(2) holds '5', not '0'";
        // 13 x 3 is 39.
        QTest::newRow("key") << "key" << "key Label1(13) '40' for '13' x '3'";
        // The two colours are the form's and the frame's: a box must match the frame it stands on.
        QTest::newRow("box colour") << "colour" << "Text2(9) in #ffff00 on #000040, not yellow on the lesson frame's #000080";
        QTest::newRow("focus without red") << "focus" << "Text2(0) has the focus but is not red";
        // The digits are listed tens first, while the boxes count from the units: '6' is Text2(1)
        // and '8' is Text2(0).
        QTest::newRow("grading") << "grading" << "row (0) (0) '6' '8' against key '68' is marked wrong";
    }
    void columnRules()
    {
        QFETCH(QString, broken);
        QFETCH(QString, named);
        Form *f = open("frmdarb3");
        QVERIFY2(f, "frmdarb3, the one-digit column drill, did not open");
        clean();
        if (broken == "hidden") {
            f->box("Text2", 2)->setText("5");
        } else if (broken == "key") {
            f->label("Label1", 13)->setCaption("40");
        } else if (broken == "colour") {
            f->box("Text2", 9)->setBackColor(f->backColor());
        } else if (broken == "focus") {
            // The focus stays in the box; only its red is painted over with the frame's colour.
            f->box("Text2", 0)->setBackColor(f->frame("Frame1")->backColor());
        } else {
            // A right product whose grading shows the wrong mark.
            f->box("Text2", 0)->setText("8");
            f->box("Text2", 1)->setText("6");
            f->button("Command6")->press();
            // The marks are swapped, not just removed: Image1(6) is the right mark of row 0 and
            // Image1(0) its wrong one. The row still has exactly one mark, so only the judgement
            // is false.
            f->image("Image1", 6)->Control::setVisible(false);
            f->image("Image1", 0)->Control::setVisible(true);
        }
        expect(qPrintable(named));
    }

    void columnPad()
    {
        Form *f = open("frmdarb3");
        QVERIFY2(f, "frmdarb3, the one-digit column drill, did not open");
        QCOMPARE(soak::digitRows(f).size(), 6);
        // Row 3 is 13 x 3, the same key that columnRules breaks.
        QCOMPARE(soak::digitRows(f)[3].key->caption(), QStringLiteral("39"));
        soak::Checker::Boxes before = soak::Checker::boxes(f);
        QCOMPARE(before.red, QStringLiteral("Text2(0)"));
        uitest::click(f->label("Label8", 8));
        QVERIFY(m_checker->checkPadClick(f, 8, before).isEmpty());
        clean();
        // A pad that wrote the box it moved to as well.
        before = soak::Checker::boxes(f);
        // The first digit moved the red on to Text2(1), so this 6 belongs there and the one in
        // Text2(4) does not.
        uitest::click(f->label("Label8", 6));
        f->box("Text2", 4)->setText("6");
        QVERIFY(m_checker->checkPadClick(f, 6, before).join(u' ').contains("changed Text2(4) from '' to '6', not the active Text2(1)"));
    }

    // The write-your-own-questions page, solved, then one rule broken.
    void ownQuestions_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("named");
        QTest::newRow("a box not rewritten") << 0 << "Text1(2) holds '007', neither empty nor a plain whole number";
        QTest::newRow("a wrong product") << 1 << "Label1(12) shows '409' for '12' x '34', not '408'";
        QTest::newRow("results left after a change") << 2 << "results show after the boxes changed";
        // The four flags are the labels at 0, 4, 8 and 12 of question 0. 12 x 34 needs the rows 48
        // and 360 and the product 408, that is 1101; hiding Label1(4) gives 1001.
        QTest::newRow("a row missing") << 3 << "question 0, '12' x '34', laid out with rows 1001";
        QTest::newRow("the = beside the first row") << 4 << "the \"=\" of question 0 stands at 2280 with its product row shown";
        QTest::newRow("a row for half a question") << 5 << "Label1(1) shows '5' for the half-written '' x '5'";
        QTest::newRow("the lesson's length") << 6 << "Text1(5) takes 3 characters in lesson 1, not 2";
        // The 3 of 34 stands for 30, and 12 x 30 is 360.
        QTest::newRow("a row not its digit's") << 7 << "Label1(4) shows '370' for '12' x '34', not '360'";
        // The product itself is right, but with Label1(0) changed from 48 to 58 the rows give 58 +
        // 360 = 418.
        QTest::newRow("a product not the rows' sum") << 8 << "Label1(12) shows '408' for '12' x '34', the rows above it add up to 418";
    }
    void ownQuestions()
    {
        QFETCH(int, fault);
        QFETCH(QString, named);
        Form *f = open("frmdarb5");
        QVERIFY2(f, "frmdarb5, the write-your-own-questions page, did not open");
        clean();
        // Lesson 1 takes two-digit numbers, so it is chosen before 12 and 34 are written. The
        // factors of question q are in Text1(q) and Text1(q + 4).
        f->option("Option1", 1)->setValue(true);
        f->box("Text1", 0)->setText("12");
        f->box("Text1", 4)->setText("34");
        // Filled boxes without results are a valid state; the results are laid out by Command4
        // below, and that page must pass too.
        clean();
        f->button("Command4")->press();
        clean();
        // Behind the page's back: no box change runs.
        const auto quietly = [](TextBox *box, const QString &text) {
            // With the box's signals blocked the page does not hear of the change. Otherwise it
            // could answer by tidying the number or clearing the results, and the broken state
            // would be gone before the check.
            const QSignalBlocker quiet(box);
            box->setText(text);
        };
        switch (fault) {
        case 0: quietly(f->box("Text1", 2), "007"); break;
        case 1: f->label("Label1", 12)->setCaption("409"); break;
        case 2: quietly(f->box("Text1", 3), "9"); break;
        case 3: f->label("Label1", 4)->Control::setVisible(false); break;
        case 4: f->label("Label2", 4)->setTopTw(2280); break;
        case 5:
            // Text1(1) stays empty, so question 1 has only its second factor and may not show a
            // result row.
            quietly(f->box("Text1", 5), "5");
            f->label("Label1", 1)->setCaption("5");
            f->label("Label1", 1)->Control::setVisible(true);
            break;
        case 6: f->box("Text1", 5)->setMaxLength(3); break;
        case 7: f->label("Label1", 4)->setCaption("370"); break;
        case 8: f->label("Label1", 0)->setCaption("58"); break;
        }
        expect(named.toUtf8().constData());
    }

    void ownQuestionsPrintLeavesItsMarks()
    {
        Form *f = open("frmdarb5");
        QVERIFY2(f, "frmdarb5, the write-your-own-questions page, did not open");
        QHash<QString, bool> before = soak::Checker::visibility(f);
        const QColor back = f->backColor();
        f->button("Command10")->press();
        QCOMPARE(m_checker->checkPrintRestore(f, before, back), QStringList());
        // Taken again so that the second check compares with the page as the first printout left
        // it.
        before = soak::Checker::visibility(f);
        f->button("Command10")->press();
        f->button("Command1")->Control::setVisible(false);
        QVERIFY(m_checker->checkPrintRestore(f, before, back).join(u'\n').contains("lesson reset hidden after a printout"));
    }

    // The two-digit column drill, broken one rule at a time.
    void twoDigitDrill_data()
    {
        QTest::addColumn<int>("breaking");
        QTest::addColumn<QString>("named");
        QTest::newRow("a hidden box emptied") << 0 << "hidden Text2(2) holds '', not '0'";
        QTest::newRow("the focused box not red") << 1 << "Text2(0) has the focus but is not red";
        // The first partial product is 34 x 2 = 68.
        QTest::newRow("a partial key not the partial product") << 2 << "problem 0 row 0: key '67' for 34 x 22";
        // 68 has two digits, so only places 0 and 1 may show; the break shows place 2 as well.
        QTest::newRow("a box shown above the key") << 3 << "problem 0 row 0 shows 3 boxes up to place 2 for the key '68'";
        QTest::newRow("a grading that drops the half points") << 4 << "added 1 to the right count, the rows give 2";
    }
    void twoDigitDrill()
    {
        QFETCH(int, breaking);
        QFETCH(QString, named);
        Form *f = open("frmdarb4");
        QVERIFY2(f, "frmdarb4, the two-digit column drill, did not open");
        clean();
        switch (breaking) {
        case 0: f->box("Text2", 2)->setText(""); break;
        case 1: f->box("Text2", 0)->setBackColor(rgb(0x000080)); break;
        case 2: f->label("Label1", 4)->setCaption("67"); break;
        case 3: f->box("Text2", 2)->Control::setVisible(true); break;
        case 4: {
            // A grading of four right product rows that scores them a
            // quarter point each.
            for (int p = 0; p < 4; ++p) {
                const QString key = f->label("Label1", 10 + p)->caption();
                // Each problem has 14 boxes, with the product's digits from the ninth on, units
                // first. A key of 748 in problem 0 puts 8 into Text2(9), 4 into Text2(10) and 7
                // into Text2(11).
                for (int place = 0; place < key.size(); ++place)
                    f->box("Text2", 14 * p + 9 + place)->setText(key.mid(key.size() - 1 - place, 1));
                f->image("Image1", 4 + p)->Control::setVisible(true);
            }
            for (int k = 0; k < 20; ++k)
                f->label("Label1", k)->Control::setVisible(true);
            f->button("Command6")->Control::setEnabled(false);
            // Four right product rows at half a point each give 2, but the count says 1.
            f->label("Label5")->setCaption("1");
            f->label("Label6")->setCaption("10");
            break;
        }
        }
        expect(named.toUtf8().constData());
    }

    // A pad digit in the two-digit drill, then the focus put where the chain
    // does not go.
    void twoDigitPadChain_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("named");
        // The columns are the lesson, the box that was active, the box made red afterwards and the
        // finding. In lesson 0 the chain goes from Text2(1) to Text2(4), over the hidden boxes
        // between.
        QTest::newRow("the focus left where it was") << 0 << "Text2(1)" << "Text2(1)" << "in Text2(1) left 'Text2(1)' red, not Text2(4)";
        QTest::newRow("past a shown box") << 0 << "Text2(0)" << "Text2(4)" << "in Text2(0) left 'Text2(4)' red, not Text2(1)";
        // Text2(53) is 14 x 3 + 11, the third product digit of the last problem. With no shown box
        // after it the red has to stay there.
        QTest::newRow("lesson 0 ends on the last shown box") << 0 << "Text2(53)" << "Text2(0)"
                                                            << "in Text2(53) left 'Text2(0)' red, not Text2(53)";
        // Text2(4) starts the second partial row, whose units place is the zero that this lesson
        // fills in itself.
        QTest::newRow("lesson 2 passes the placeholder zero by") << 2 << "Text2(3)" << "Text2(4)" << "in Text2(3) left 'Text2(4)' red, not";
        QTest::newRow("lesson 2 never ends") << 2 << "Text2(55)" << "Text2(55)" << "in Text2(55) left 'Text2(55)' red, not";
    }
    void twoDigitPadChain()
    {
        QFETCH(int, lesson);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, named);
        Form *f = open("frmdarb4");
        QVERIFY2(f, "frmdarb4, the two-digit column drill, did not open");
        if (lesson)
            f->option("Option1", lesson)->setValue(true);
        soak::Checker::Boxes before = soak::Checker::boxes(f);
        // A real click first, to show that the checker accepts the window's own chain before a
        // false one is staged.
        uitest::click(f->label("Label8", 3));
        QCOMPARE(m_checker->checkPadClick(f, 3, before), QStringList());
        // Paints the box named by `key` red and the others blue. A name such as "Text2(53)" is
        // split at the bracket into the array "Text2" and the index 53.
        const auto redOnly = [f](const QString &key) {
            for (soak::Checker::Boxes b = soak::Checker::boxes(f); const QString &k : b.texts.keys()) {
                const qsizetype open = k.indexOf(u'(');
                f->box(k.left(open), k.mid(open + 1, k.size() - open - 2).toInt())
                    ->setBackColor(rgb(k == key ? 0xFF0000 : 0x000080));
            }
        };
        redOnly(from);
        before = soak::Checker::boxes(f);
        QCOMPARE(before.red, from);
        // Writes the digit as a pad click on 4 would, into the box that was active, so that the
        // only thing left to find is where the red went.
        f->box(from.left(5), from.mid(6, from.size() - 7).toInt())->setText("4");
        redOnly(to);
        const QStringList found = m_checker->checkPadClick(f, 4, before);
        QVERIFY2(found.join(u' ').contains(named), qPrintable(found.join(u'\n')));
    }

    void printRestores()
    {
        Form *f = open("frmdarb1");
        QVERIFY2(f, "frmdarb1, the powers-of-ten drill, did not open");
        const QHash<QString, bool> before = soak::Checker::visibility(f);
        // No printout is run: hiding the button by hand stands for one that failed to put it back,
        // and the snapshot from before is what gives it away.
        f->button("Command3")->Control::setVisible(false);
        const QStringList found = m_checker->checkPrintRestore(f, before, f->backColor());
        QVERIFY(found.join(u'\n').contains("Command3 shown after a printout")
                || found.join(u'\n').contains("Command3 hidden after a printout"));
    }
};

UITEST_MAIN(tst_soakchecks)
#include "tst_soakchecks.moc"
