#include "rowdrills.h"

#include "app/numtext.h"

using namespace ui;
using uitest::shown;
using namespace rowdrills;

namespace {

const QColor red = rgb(0xFF0000);
const QColor darkGreen = rgb(0x004000);

} // namespace

class tst_powersdrill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    void openingState()
    {
        UITEST_OPEN(f, "frmdarb1");
        QCOMPARE(f->windowTitle(), QString::fromUtf8("الضرب في عشرة و مئة  وألف"));
        QCOMPARE(f->size(), QSize(792, 566));
        QCOMPARE(f->backColor(), darkGreen);
        QCOMPARE(problems(f), (QStringList{"26 × 10", "15 × 10", "3 × 10", "10 × 11", "10 × 19"}));
        QCOMPARE(keys(f), (QStringList{"260", "150", "30", "110", "190"}));
        QVERIFY(shown(f, "Label1").size() == 10);   // factors only, key hidden
        QVERIFY(shown(f, "Image1").isEmpty());
        QVERIFY(shown(f, "Image7").isEmpty());
        QCOMPARE(score(f), QStringLiteral("0/0"));
        QCOMPARE(f->label("Label5")->foreColor(), rgb(0xFFFFFF));
        QVERIFY(f->button("Command6")->isEnabled());
        QVERIFY(f->option("Option1", 0)->value());
        QCOMPARE(f->image("Image2")->topTw(), 360);
        QVERIFY(!f->label("Label7")->visible());
        // The focus opens in the first box, which is therefore red.
        QCOMPARE(QApplication::focusWidget(), f->box("Text1", 0));
        QCOMPARE(f->box("Text1", 0)->backColor(), red);
        QCOMPARE(f->box("Text1", 1)->backColor(), darkGreen);
        QCOMPARE(f->box("Text1", 0)->maxLength(), 6);
        // A few places: pad, stars at both ends of the list, the buttons.
        QCOMPARE(f->label("Label8", 0)->leftTw(), 7920);
        QCOMPARE(f->label("Label8", 9)->leftTw(), 7920 - 5400);
        QCOMPARE(f->image("Image7", 0)->geometry(), pxRect(840, 3840, 285, 285));
        QCOMPARE(f->image("Image7", 37)->geometry(), pxRect(1080, 4440, 285, 285));
        QCOMPARE(f->array("Image7").size(), 38);
        QCOMPARE(f->button("Command10")->geometry(), pxRect(9000, 1260, 2775, 555));
        QCOMPARE(f->option("Option1", 5)->topTw(), 420 + 5 * 480);
    }

    void countersTick()
    {
        UITEST_OPEN(f, "frmdarb1");
        QCOMPARE(f->timer("Timer1")->interval(), 300);
        QCOMPARE(f->timer("Timer2")->interval(), 1000);
        for (int i = 0; i < 84; ++i)
            f->timer("Timer1")->tick();
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("84"));
        f->timer("Timer1")->tick();
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("0"));
        QStringList slow;
        for (int i = 0; i < 6; ++i) {
            f->timer("Timer2")->tick();
            slow << f->label("Label4")->caption();
        }
        QCOMPARE(slow, (QStringList{"4", "1", "3", "5", "2", "4"}));
    }

    void newProblemsKeepTheLesson()
    {
        UITEST_OPEN(f, "frmdarb1");
        f->option("Option1", 3)->setValue(true);
        for (int i = 0; i < 3; ++i)
            f->timer("Timer1")->tick();
        f->timer("Timer2")->tick();
        f->button("Command1")->press();
        QCOMPARE(problems(f), (QStringList{"29 × 10", "18 × 100", "6 × 10", "100 × 14", "10 × 22"}));
        QCOMPARE(keys(f), (QStringList{"290", "1800", "60", "1400", "220"}));
    }

    void choosingALessonKeepsTheBigNumbers()
    {
        UITEST_OPEN(f, "frmdarb1");
        answer(f, {"1", "2", "3", "4", "5"});
        f->option("Option1", 2)->setValue(true);
        QCOMPARE(problems(f), (QStringList{"26 × 1000", "15 × 1000", "3 × 1000", "1000 × 11", "1000 × 19"}));
        QCOMPARE(keys(f), (QStringList{"26000", "15000", "3000", "11000", "19000"}));
        QCOMPARE(f->image("Image2")->topTw(), 420 + 2 * 480);
        QCOMPARE(f->box("Text1", 0)->text(), QString());
        // Back to lesson 0: the marker now stands level with it, 60 lower than at opening.
        f->option("Option1", 1)->setValue(true);
        f->option("Option1", 0)->setValue(true);
        QCOMPARE(problems(f), (QStringList{"26 × 10", "15 × 10", "3 × 10", "10 × 11", "10 × 19"}));
        QCOMPARE(f->image("Image2")->topTw(), 420);
    }

    void lessonFiveDrawsAgainInNewProblems()
    {
        UITEST_OPEN(f, "frmdarb1");
        f->option("Option1", 5)->setValue(true);   // slow counter still 7
        QCOMPARE(problems(f), (QStringList{"26 × 70", "15 × 90", "3 × 700", "800 × 11", "100 × 19"}));
        f->timer("Timer2")->tick();
        f->timer("Timer2")->tick();   // 1
        f->button("Command1")->press();
        QCOMPARE(problems(f), (QStringList{"26 × 10", "15 × 30", "3 × 100", "200 × 11", "40 × 19"}));
        QCOMPARE(keys(f), (QStringList{"260", "450", "300", "2200", "760"}));
        QCOMPARE(f->option("Option1", 5)->value(), true);
        QCOMPARE(f->option("Option1", 0)->value(), false);
        QCOMPARE(f->image("Image2")->topTw(), 420 + 5 * 480);
    }

    void grading_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << "260" << true;
        QTest::newRow("blanks around") << " 260 " << true;
        QTest::newRow("leading zero") << "0260" << false;
        QTest::newRow("inner blank") << "26 0" << false;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٦٠") << false;
        QTest::newRow("empty") << "" << false;
    }
    void grading()
    {
        QFETCH(QString, answer);
        QFETCH(bool, right);
        UITEST_OPEN(f, "frmdarb1");
        f->box("Text1", 0)->insert(answer);   // as typed
        QCOMPARE(f->box("Text1", 0)->text(), answer);
        f->button("Command6")->press();
        QCOMPARE(score(f), right ? QStringLiteral("1/5") : QStringLiteral("0/5"));
        // Row 0 gets one mark, the other (empty) rows their wrong marks.
        QCOMPARE(shown(f, "Image1"), right ? (QList<int>{1, 2, 3, 4, 5}) : (QList<int>{0, 1, 2, 3, 4}));
        QCOMPARE(shown(f, "Label1").size(), 15);   // the key shows
        QVERIFY(shown(f, "Image7").isEmpty());
        QVERIFY(!f->button("Command6")->isEnabled());
        QCOMPARE(f->box("Text1", 0)->text(), answer);   // answers stay
    }

    void starRule()
    {
        UITEST_OPEN(f, "frmdarb1");
        gradeWith(f, 2);
        gradeWith(f, 5);   // 7 of 10 is not above 0.7
        QCOMPARE(score(f), QStringLiteral("7/10"));
        QVERIFY(shown(f, "Image7").isEmpty());
        f->button("Command3")->press();
        gradeWith(f, 4);   // 4 of 5
        QCOMPARE(shown(f, "Image7"), QList<int>{0});
        for (int i = 1; i < 38; ++i)
            gradeWith(f, 5);
        QCOMPARE(shown(f, "Image7").size(), 38);
        gradeWith(f, 5);   // a 39th changes nothing
        QCOMPARE(shown(f, "Image7").size(), 38);
        QCOMPARE(score(f), QStringLiteral("194/195"));
        // Clear scores starts again at star 0, on a new set of the same lesson.
        f->option("Option1", 1)->setValue(true);
        f->button("Command3")->press();
        QCOMPARE(score(f), QStringLiteral("0/0"));
        QVERIFY(shown(f, "Image7").isEmpty());
        QVERIFY(f->option("Option1", 1)->value());
        QCOMPARE(keys(f).first(), QStringLiteral("2600"));
        gradeWith(f, 5);
        QCOMPARE(shown(f, "Image7"), QList<int>{0});
    }

    void printedPage_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("printer fails") << true;
    }
    void printedPage()
    {
        QFETCH(bool, fail);
        UITEST_OPEN(f, "frmdarb1");
        answer(f, {"260", "15", "", "", ""});
        f->button("Command6")->press();
        f->option("Option1", 0)->setFocus();   // some control other than a box
        const QStringList before = snapshot(f);
        uitest::printer().fail = fail;
        uitest::click(f->button("Command10"));
        QCOMPARE(uitest::printer().pages.size(), 1);

        // On paper: no buttons, no lesson frame, no pad, no red box; black
        // on white; the name line.
        const QImage page = uitest::printer().pages.first();
        QCOMPARE(pixelsOf(page, 0x008000), 0);   // buttons, frame, pad
        QCOMPARE(pixelsOf(page, 0x004000), 0);   // window, lessons, boxes
        QCOMPARE(pixelsOf(page, 0xFFFF00), 0);   // signs and typed answers
        QCOMPARE(pixelsOf(page, 0xFF0000), 0);
        QCOMPARE(QColor(page.pixel(5, page.height() - 5)), QColor(Qt::white));
        QVERIFY(inkIn(page, f->label("Label7")) > 50);
        QVERIFY(inkIn(page, f->label("Label1", 0)) > 50);   // "26", black
        QVERIFY(inkIn(page, f->box("Text1", 0)) > 50);      // "260", black

        // On screen: as before, but for the counts, now yellow.
        QStringList after = snapshot(f);
        QCOMPARE(after, withYellowCounts(before));
        QCOMPARE(f->label("Label5")->foreColor(), rgb(0xFFFF00));
        for (int r = 0; r < 5; ++r)
            QVERIFY(f->box("Text1", r)->backColor() != red);
        // A second printout leaves the same window.
        f->button("Command10")->press();
        QCOMPARE(snapshot(f), after);
    }

    // After a printout no box is red, also when a box was the active one;
    // it becomes active again when the child clicks into it.
    void printLeavesNoActiveBox()
    {
        UITEST_OPEN(f, "frmdarb1");
        QCOMPARE(f->box("Text1", 0)->backColor(), red);
        f->button("Command10")->press();   // run while Text1(0) has the focus
        QCOMPARE(pixelsOf(uitest::printer().pages.first(), 0xFF0000), 0);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(f->box("Text1", r)->backColor(), darkGreen);
        QVERIFY(QApplication::focusWidget() != f->box("Text1", 0));
        uitest::click(f->label("Label8", 4));   // the pad has no box to write into
        QCOMPARE(f->box("Text1", 0)->text(), QString());
        uitest::click(f->box("Text1", 0));
        QCOMPARE(f->box("Text1", 0)->backColor(), red);
    }

};

UITEST_MAIN(tst_powersdrill)
#include "tst_powersdrill.moc"
