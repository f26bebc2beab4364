/*
 * Tests the window where a child writes up to four multiplication questions and has them worked
 * out. The helpers address question k, 0 to 3, through the control arrays, send keys and pastes as
 * a user would, and read the result rows back. A typical test chooses a lesson, fills boxes with
 * write(), calls solve() and compares rows(); the lesson comes first because choosing one empties
 * the boxes. The window corrects the text as it is typed, and a change in a box clears the
 * results. The last test covers printing and the screen it leaves behind.
 */
#include "uitest.h"

#include <QClipboard>

using namespace ui;
using uitest::shown;

namespace {

// Tops of a question's lower "=", indexed by question: beside the first row while that is the
// whole result, beside the product once there are several rows. Solving 12 x 34 as question 1
// moves the sign from 2280 to 3480.
constexpr int firstRowTop[] = {2280, 2280, 6120, 6120};
constexpr int productTop[] = {3480, 3480, 7200, 7320};


// Text1 holds both factors: 0 to 3 are the multiplicands, 4 to 7 the multipliers, so question 2
// uses boxes 2 and 6.
TextBox *multiplicand(Form *f, int k) { return f->box("Text1", k); }
TextBox *multiplier(Form *f, int k) { return f->box("Text1", 4 + k); }

// k is 0 to 2; lesson k allows multipliers of k + 1 characters. Choosing one empties the boxes, so
// call this before writing.
void chooseLesson(Form *f, int k) { uitest::click(f->option("Option1", k)); }

// One key per character, with the text a keyboard of its script gives.
void strike(QWidget *w, const QString &text)
{
    // Qt's key codes for ASCII letters are those of the capitals, hence toUpper(); the text keeps
    // the character as given. The keys go to w even if the focus moves.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
}

// As the child types it: focus, the whole text selected, then the keys.
void type(TextBox *box, const QString &text)
{
    uitest::click(box);
    strike(box, text);
}

// A minus typed into an empty box is erased: it goes in front of the digits.
void typeNumber(TextBox *box, const QString &number)
{
    if (!number.startsWith(u'-')) {
        type(box, number);
        return;
    }
    // -12 goes in as 12, then Home, then the minus, so the box holds a valid number after each
    // key.
    type(box, number.mid(1));
    QTest::keyClick(box, Qt::Key_Home);
    strike(box, QStringLiteral("-"));
}

void write(Form *f, int k, const QString &m, const QString &n)
{
    typeNumber(multiplicand(f, k), m);
    typeNumber(multiplier(f, k), n);
}

void solve(Form *f) { uitest::click(f->button("Command4")); }

// Question k's rows from the top, "-" for a hidden one.
QStringList rows(Form *f, int k)
{
    QStringList out;
    for (int r = 0; r < 4; ++r) {
        // Label1 runs row by row across the questions: row r of question k is 4r + k, so question
        // 2's product, row 3, is index 14.
        Label *l = f->label("Label1", 4 * r + k);
        out << (l->visible() ? l->caption() : QStringLiteral("-"));
    }
    return out;
}

// The results are gone: every row empty and hidden, no rule over a
// product, every "=" beside its first row.
void verifyCleared(Form *f)
{
    for (int i = 0; i < 16; ++i) {
        QVERIFY2(!f->label("Label1", i)->visible(), qPrintable(QString::number(i)));
        QCOMPARE(f->label("Label1", i)->caption(), QString());
    }
    for (int k = 0; k < 4; ++k) {
        QVERIFY(!f->line("Line1", 4 + k)->visible());
        QCOMPARE(f->label("Label2", 4 + k)->topTw(), firstRowTop[k]);
    }
}

void paste(TextBox *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    uitest::click(box);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class tst_ownquestions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    void openingState()
    {
        UITEST_OPEN(f, "frmdarb5");
        QCOMPARE(f->windowTitle(), QString::fromUtf8("اكتب الاسئلة بنفسك"));
        QCOMPARE(f->size(), QSize(792, 566));
        QCOMPARE(f->backColor(), rgb(0x004040));
        QCOMPARE(QApplication::focusWidget(), f->button("Command10"));
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(multiplicand(f, k)->text(), QString());
            QCOMPARE(multiplicand(f, k)->maxLength(), 5);
            QCOMPARE(multiplier(f, k)->maxLength(), 1);
            QCOMPARE(multiplicand(f, k)->foreColor(), rgb(0xFFFF00));
            QCOMPARE(multiplicand(f, k)->backColor(), rgb(0x004000));
            QCOMPARE(f->line("Line1", k)->color(), rgb(0xFFFF80));
        }
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 15));   // shown, but empty
        QCOMPARE(shown(f, "Line1"), uitest::range(0, 3));
        QCOMPARE(shown(f, "Label2"), uitest::range(0, 7));
        QList<int> equalsTops;
        for (int k = 0; k < 4; ++k)
            equalsTops << f->label("Label2", 4 + k)->topTw();
        // Questions 1 and 2 open at 2400 and 6000, not at their firstRowTop; clearing later puts
        // them at 2280 and 6120. verifyCleared() therefore does not describe a window just opened.
        QCOMPARE(equalsTops, (QList<int>{2280, 2400, 6000, 6120}));
        QVERIFY(f->option("Option1", 0)->value());
        // The marker opens at 360, while choosing lesson 0 later puts it at 420, as lessons()
        // expects.
        QCOMPARE(f->image("Image2")->topTw(), 360);
        QVERIFY(!f->label("Label7")->visible());
        QVERIFY(!f->button("Command1")->visible());
        // No drill here: no counters, pad, grade, marks or stars.
        QVERIFY(f->array("Label8").isEmpty() && f->array("Image7").isEmpty() && !f->find("Timer1"));
        // A few places, one of each kind of the last question.
        QCOMPARE(uitest::place(f->shape("Shape1", 3)), QRect(2280, 4560, 2415, 3255));
        QCOMPARE(uitest::place(multiplier(f, 3)), QRect(2760, 5340, 1455, 600));
        QCOMPARE(uitest::place(f->label("Label2", 3)), QRect(4200, 5520, 435, 615));
        QCOMPARE(uitest::place(f->label("Label1", 15)), QRect(2400, 7320, 1815, 480));
        QCOMPARE(f->line("Line1", 7)->x1(), 4200);
        QCOMPARE(f->line("Line1", 7)->y1(), 7200);
        QCOMPARE(f->button("Command1")->geometry(), pxRect(8760, 6960, 2835, 495));
    }

    // What a box keeps of what is typed into it, key by key.
    void typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("atStart");   // typed after Home
        QTest::addColumn<QString>("kept");
        // The text is read as a number and rewritten after each key: 0 stays 0, 00 becomes 0, 07
        // becomes 7.
        QTest::newRow("007") << "007" << "" << "7";
        QTest::newRow("letter") << "a" << "" << "";
        QTest::newRow("lone minus") << "-" << "" << "";
        QTest::newRow("lone point") << "." << "" << "";
        QTest::newRow("blank") << " " << "" << "";
        QTest::newRow("1 then point") << "1." << "" << "1";
        // The x is erased while it stands alone, so 12 starts in an empty box; in the "letter in
        // front" row the whole b12 is no number, and everything goes.
        QTest::newRow("digits after a letter") << "x12" << "" << "12";
        QTest::newRow("arabic-indic digit") << QString::fromUtf8("٣") << "" << "";
        QTest::newRow("minus before digits") << "12" << "-" << "-12";
        QTest::newRow("minus zero") << "0" << "-" << "0";
        // .5 is read as one half and rounded to the even neighbour, 0.
        QTest::newRow("point before 5") << "5" << "." << "0";
        QTest::newRow("letter in front") << "12" << "b" << "";
    }
    void typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, atStart);
        QFETCH(QString, kept);
        UITEST_OPEN(f, "frmdarb5");
        TextBox *box = multiplicand(f, 1);
        type(box, keys);
        if (!atStart.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Home);
            strike(box, atStart);
        }
        QCOMPARE(box->text(), kept);
    }

    // A point typed between two digits makes a half, which goes to the even one.
    void halves_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("kept");
        QTest::newRow("2.5") << "25" << "2";
        QTest::newRow("3.5") << "35" << "4";
    }
    void halves()
    {
        QFETCH(QString, digits);
        QFETCH(QString, kept);
        UITEST_OPEN(f, "frmdarb5");
        TextBox *box = multiplicand(f, 0);
        type(box, digits);
        // 2.5 cannot be typed in order, since "2." turns into 2 before the 5 arrives; the point is
        // put between digits already there.
        box->setCursorPosition(1);
        QTest::keyClick(box, Qt::Key_Period, Qt::NoModifier);
        QCOMPARE(box->text(), kept);
    }

    void pasting_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        // The paste is cut to the box's length first and read as a number afterwards: lesson 0's
        // one place leaves only the minus of -5, which is erased, while lesson 1's two places hold
        // the whole of it.
        QTest::newRow("blanks around") << 0 << 0 << " 12 " << "12";
        QTest::newRow("negative") << 0 << 0 << "-305" << "-305";
        QTest::newRow("cut to the multiplicand's 5") << 0 << 0 << "1234567" << "12345";
        QTest::newRow("cut to lesson 0's 1") << 0 << 4 << "34" << "3";
        QTest::newRow("lesson 0 has no room for a sign") << 0 << 4 << "-5" << "";
        QTest::newRow("cut to lesson 1's 2") << 1 << 5 << "345" << "34";
        QTest::newRow("lesson 1 takes a sign") << 1 << 5 << "-5" << "-5";
        QTest::newRow("cut to lesson 2's 3") << 2 << 6 << "1050" << "105";
        // 12a fits the three places whole and is erased because it does not read as a number.
        QTest::newRow("a cut that leaves no number") << 2 << 7 << "12a" << "";
        QTest::newRow("past 32 bits, cut first") << 0 << 3 << "99999999999" << "99999";
    }
    void pasting()
    {
        QFETCH(int, lesson);
        QFETCH(int, box);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        UITEST_OPEN(f, "frmdarb5");
        if (lesson)
            chooseLesson(f, lesson);
        paste(f->box("Text1", box), pasted);
        QCOMPARE(f->box("Text1", box)->text(), kept);
    }

    void solving_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("shown");   // first, second, third row, product
        QTest::newRow("lesson 0: 12 x 7") << 0 << 0 << "12" << "7" << QStringList{"84", "-", "-", "-"};
        QTest::newRow("lesson 1: 12 x 7") << 1 << 1 << "12" << "7" << QStringList{"84", "-", "-", "-"};
        // One row per digit of the multiplier, units first, then their sum: 12 x 4 = 48, 12 x 30 =
        // 360, 408 together. A one-digit multiplier has its answer in the first row and shows no
        // product row.
        QTest::newRow("lesson 1: 12 x 34") << 1 << 2 << "12" << "34" << QStringList{"48", "360", "-", "408"};
        QTest::newRow("lesson 2: 3 x 105") << 2 << 3 << "3" << "105" << QStringList{"15", "0", "300", "315"};
        // The digits written decide the number of rows, not the lesson, which would allow three.
        QTest::newRow("lesson 2: 12 x 7") << 2 << 0 << "12" << "7" << QStringList{"84", "-", "-", "-"};
        QTest::newRow("multiplier 0") << 1 << 1 << "12" << "0" << QStringList{"0", "-", "-", "-"};
        QTest::newRow("multiplicand 0") << 2 << 2 << "0" << "345" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("negative multiplier") << 1 << 3 << "7" << "-5" << QStringList{"-35", "-", "-", "-"};
        // The sign goes into each partial product: 7 x -2 = -14 and 7 x -10 = -70 add up to -84.
        QTest::newRow("negative two digits") << 2 << 0 << "7" << "-12" << QStringList{"-14", "-70", "-", "-84"};
        QTest::newRow("largest") << 2 << 1 << "99999" << "999"
                                 << QStringList{"899991", "8999910", "89999100", "99899001"};
    }
    void solving()
    {
        QFETCH(int, lesson);
        QFETCH(int, k);
        QFETCH(QString, m);
        QFETCH(QString, n);
        QFETCH(QStringList, shown);
        UITEST_OPEN(f, "frmdarb5");
        if (lesson)
            chooseLesson(f, lesson);
        write(f, k, m, n);
        solve(f);
        QCOMPARE(rows(f, k), shown);
        const bool product = shown.last() != "-";
        QVERIFY(f->line("Line1", k)->visible());
        QCOMPARE(f->line("Line1", 4 + k)->visible(), product);
        QCOMPARE(f->label("Label2", 4 + k)->topTw(), product ? productTop[k] : firstRowTop[k]);
        // The other questions show nothing.
        for (int other = 0; other < 4; ++other)
            if (other != k) {
                // Lesson 0 shows the first rows of unwritten questions, though empty, whereas
                // lesson 1 keeps them hidden; both forms pass here.
                for (const QString &r : rows(f, other))
                    QVERIFY(r == "-" || r.isEmpty());
                QVERIFY(!f->line("Line1", 4 + other)->visible());
                QCOMPARE(f->label("Label2", 4 + other)->topTw(), firstRowTop[other]);
            }
        // Solving again changes nothing.
        const QStringList once = uitest::snapshot(f);
        solve(f);
        QCOMPARE(uitest::snapshot(f), once);
    }

    void halfWrittenQuestionsAreLeftOut_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::newRow("lesson 0") << 0;
        QTest::newRow("lesson 1") << 1;
    }
    void halfWrittenQuestionsAreLeftOut()
    {
        QFETCH(int, lesson);
        UITEST_OPEN(f, "frmdarb5");
        if (lesson)
            chooseLesson(f, lesson);
        // Question 0 lacks its multiplier, question 2 its multiplicand and question 3 both; only 5
        // x 6 = 30 is worked out.
        type(multiplicand(f, 0), "12");
        write(f, 1, "5", "6");
        type(multiplier(f, 2), "3");
        solve(f);
        QCOMPARE(rows(f, 1), (QStringList{"30", "-", "-", "-"}));
        for (int k : {0, 2, 3}) {
            QCOMPARE(f->label("Label1", k)->caption(), QString());
            QCOMPARE(f->label("Label1", k)->visible(), lesson == 0);   // lesson 0 shows the empty first rows
            QCOMPARE(f->label("Label1", 12 + k)->visible(), false);
        }
    }

    // Any change of any box, in any question, clears every result.
    void aChangeClearsAll_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::newRow("a solved question's multiplier") << 4 << "5";
        QTest::newRow("a solved question's multiplicand, to empty") << 0 << "\b";
        QTest::newRow("another question's box") << 3 << "9";
        // In this row and the next the box ends with the text it had before (03 turns back into
        // 3), yet the results must go.
        QTest::newRow("a letter, erased") << 7 << "q";
        QTest::newRow("a zero in front, erased") << 1 << "0";
    }
    void aChangeClearsAll()
    {
        QFETCH(int, box);
        QFETCH(QString, keys);
        UITEST_OPEN(f, "frmdarb5");
        chooseLesson(f, 2);
        write(f, 0, "12", "34");
        write(f, 1, "3", "105");
        write(f, 2, "7", "8");
        solve(f);
        QCOMPARE(shown(f, "Line1"), (QList<int>{0, 1, 2, 3, 4, 5}));
        TextBox *b = f->box("Text1", box);
        uitest::click(b);
        // The click selected the text; with the caret at the start and no selection, the key goes
        // in front of the old digits instead of replacing them.
        b->setCursorPosition(0);
        b->deselect();
        // strike() would send a key with code 8, which is not Qt's Backspace key, so "\b" only
        // serves as a mark for this branch.
        if (keys == "\b") {
            b->selectAll();
            QTest::keyClick(b, Qt::Key_Backspace);
        } else {
            strike(b, keys);
        }
        verifyCleared(f);
    }

    void lessons()
    {
        UITEST_OPEN(f, "frmdarb5");
        write(f, 0, "12", "7");
        solve(f);
        // Lesson 0 is on at opening and so comes last, as a real change. The text typed at the end
        // of one turn is what the next choice must empty.
        for (int k : {1, 2, 0}) {
            chooseLesson(f, k);
            QCOMPARE(f->image("Image2")->topTw(), 420 + 480 * k);
            for (int i = 0; i < 8; ++i)
                QCOMPARE(f->box("Text1", i)->text(), QString());
            QVERIFY(shown(f, "Label1").isEmpty());
            QCOMPARE(multiplier(f, 3)->maxLength(), k + 1);
            QCOMPARE(multiplicand(f, 3)->maxLength(), 5);
            // No longer text can be typed.
            type(multiplier(f, 3), "1234");
            QCOMPARE(multiplier(f, 3)->text(), QString("1234").left(k + 1));
            type(multiplicand(f, 3), "1234567");
            QCOMPARE(multiplicand(f, 3)->text(), QStringLiteral("12345"));
        }
    }

    void selectsTheWholeText()
    {
        UITEST_OPEN(f, "frmdarb5");
        type(multiplicand(f, 2), "345");
        // A click anywhere in the box selects it all; the next digit replaces it.
        QTest::mouseClick(multiplicand(f, 2), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(multiplicand(f, 2)->selectedText(), QStringLiteral("345"));
        strike(multiplicand(f, 2), "6");
        QCOMPARE(multiplicand(f, 2)->text(), QStringLiteral("6"));
        // So does coming in by Tab.
        type(multiplicand(f, 1), "12");
        // Typing leaves the "12" box with the focus and nothing selected, so the focus goes
        // elsewhere first and returns by Tab.
        multiplicand(f, 0)->setFocus();
        QTest::keyClick(multiplicand(f, 0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), multiplicand(f, 1));
        QCOMPARE(multiplicand(f, 1)->selectedText(), QStringLiteral("12"));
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
        UITEST_OPEN(f, "frmdarb5");
        chooseLesson(f, 1);
        write(f, 0, "12", "34");
        write(f, 3, "7", "8");
        solve(f);
        const QStringList before = uitest::snapshot(f);
        // The failing printer still records its page, and the same checks follow in both rows: the
        // screen must come back whether or not printing works.
        uitest::printer().fail = fail;
        uitest::click(f->button("Command10"));
        QCOMPARE(uitest::printer().pages.size(), 1);

        // On paper: no buttons and no lessons; black on white with the name line.
        const QImage page = uitest::printer().pages.first();
        QCOMPARE(uitest::pixelsOf(page, 0x008000), 0);   // buttons, frame
        QCOMPARE(uitest::pixelsOf(page, 0x004000), 0);   // lessons, boxes
        QCOMPARE(uitest::pixelsOf(page, 0x004040), 0);   // window
        QCOMPARE(uitest::pixelsOf(page, 0xFFFF00), 0);   // typed text, signs
        QCOMPARE(uitest::pixelsOf(page, 0xFFFF80), 0);   // rules
        QCOMPARE(uitest::pixelsOf(page, 0xFFFFFF) > page.width() * page.height() / 2, true);
        // Label7 is hidden on screen and appears on paper only, so ink in its place shows that the
        // page was laid out for printing.
        QVERIFY(uitest::inkIn(page, f->label("Label7")) > 50);
        QVERIFY(uitest::inkIn(page, f->label("Label1", 12)) > 50);   // "408"
        QVERIFY(uitest::inkIn(page, multiplicand(f, 0)) > 50);       // "12"

        // On screen: as before, but for what the restore leaves different.
        QStringList expected = before;
        // Patches the earlier snapshot with the four differences that printing leaves on screen:
        // the window, rule and text colours, and Command1 now visible.
        for (QString &s : expected) {
            if (s.startsWith("window "))
                s = "window #004000";
            if (s.startsWith("Line1("))
                s.replace("line #ffff80", "line #ffff00");
            if (s.startsWith("Text1("))
                s.replace("fore=#ffff00", "fore=#ffffff");
            // The trailing space keeps Command10 from matching.
            if (s.startsWith("Command1 "))
                s.replace("vis=0", "vis=1");
        }
        QCOMPARE(uitest::snapshot(f), expected);
        QCOMPARE(rows(f, 0), (QStringList{"48", "360", "-", "408"}));
        // A second printout leaves the same page.
        f->button("Command10")->press();
        QCOMPARE(uitest::printer().pages.size(), 2);
        // The second round starts from the patched colours, so equality shows that they do not
        // drift further with each printout.
        QCOMPARE(uitest::snapshot(f), expected);

        // The shown "مسائل جديدة" empties the page and keeps the lesson.
        uitest::click(f->button("Command1"));
        for (int i = 0; i < 8; ++i)
            QCOMPARE(f->box("Text1", i)->text(), QString());
        verifyCleared(f);
        QVERIFY(f->option("Option1", 1)->value());
        QCOMPARE(multiplier(f, 0)->maxLength(), 2);
        QVERIFY(f->button("Command1")->visible());
    }
};

UITEST_MAIN(tst_ownquestions)
#include "tst_ownquestions.moc"
