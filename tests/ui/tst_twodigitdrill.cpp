/*
 * Drives the multiplication drill window frmdarb4 through its controls and compares what it shows
 * with worked-out values. Each test opens the window itself, then answers either with fill and
 * fillAll, which write into the boxes directly, or with pad, which clicks the on-screen digits and
 * so also moves the focus. Small readers turn problems, keys, score and red boxes into strings and
 * lists for comparison. Grading reveals the keys, marks, score and stars, and drawing new problems
 * hides the keys and marks again, so tests that grade repeatedly must alternate the two and refill
 * the boxes each time.
 */
#include "uitest.h"

#include "app/numtext.h"
#include "vertical/twodigitrules.h"

using namespace ui;
using namespace twodigit;
using uitest::inkIn;
using uitest::pixelsIn;
using uitest::pixelsOf;
using uitest::shown;
using uitest::snapshot;

namespace {

const QColor red = rgb(0xFF0000);
const QColor navy = rgb(0x000080);
const QColor yellow = rgb(0xFFFF00);
const QColor white = rgb(0xFFFFFF);

// Rules address a box by array and index: Box::Digit means Text2, anything else the leading boxes
// of Text1. Text2 holds 14 boxes per problem: 0 to 3 for the first partial, 4 to 8 for the second,
// 9 to 13 for the product. Text1 holds one more box per row, three per problem.
TextBox *boxOf(Form *f, Box b) { return f->box(b.array == Box::Digit ? "Text2" : "Text1", b.index); }
TextBox *digitBox(Form *f, int i) { return f->box("Text2", i); }

// The two factors of problem p sit in Label1(p) and Label1(5 + p), so problem 1 reads labels 1 and
// 6.
QStringList problemsOf(Form *f)
{
    QStringList out;
    for (int p = 0; p < problems; ++p)
        out << f->label("Label1", p)->caption() + " × " + f->label("Label1", 5 + p)->caption();
    return out;
}

// Each problem's keys: first partial, second partial, product.
QStringList keysOf(Form *f)
{
    // Captions are read whether or not the labels are visible, so the keys can be checked before
    // grading reveals them.
    QStringList out;
    for (int p = 0; p < problems; ++p)
        out << QStringLiteral("%1 %2 %3")
                   .arg(f->label("Label1", keyLabel(p, First))->caption(), f->label("Label1", keyLabel(p, Second))->caption(),
                        f->label("Label1", keyLabel(p, Product))->caption());
    return out;
}

// Points earned over points possible, compared as text so that the decimal separator is checked
// too.
QString score(Form *f) { return f->label("Label5")->caption() + "/" + f->label("Label6")->caption(); }

// Returns a list rather than the first match, so a box left red after the focus moved on makes the
// comparison fail. Text2 boxes come before Text1 boxes.
QList<QString> redBoxes(Form *f)
{
    QList<QString> out;
    for (const char *array : {"Text2", "Text1"})
        for (Control *c : f->array(array))
            if (static_cast<TextBox *>(c)->backColor() == red)
                out << c->key();
    return out;
}

QString focusKey()
{
    // The focus widget may be null or something other than a Control; the cast gives null for
    // both, and the key becomes "nothing".
    auto *c = dynamic_cast<Control *>(QApplication::focusWidget());
    return c ? c->key() : QStringLiteral("nothing");
}

// The first and last rows a label's caption inks on screen.
std::pair<int, int> inkRows(Label *l)
{
    QImage shown(l->size(), QImage::Format_RGB32);
    // With DrawChildren alone the label's background is not painted, so the black fill stays and
    // any other colour counts as ink. A caption drawn in black would go unseen.
    shown.fill(Qt::black);
    l->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
    // A caption that inks nothing returns -1 for both rows.
    int top = -1, bottom = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != 0) {
                // Rows are scanned downwards, so the first inked row fixes top while bottom keeps
                // being overwritten until the last one.
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return {top, bottom};
}

// The rows the caption inks when nothing cuts it, counted from the label's
// top as it is drawn there: from the baseline an ascent down.
std::pair<int, int> wholeInkRows(Label *l)
{
    const QFontMetrics fm(faceFor(l->font(), l->caption()));
    // The rectangle is measured from the baseline, so its top is normally negative: with an ascent
    // of 30 and a top of -20, the ink starts at row 10. QRect's bottom is the last row inside it,
    // which matches what inkRows returns.
    const QRect ink = fm.tightBoundingRect(l->caption());
    return {fm.ascent() + ink.top(), fm.ascent() + ink.bottom()};
}

// Goes through a real click, so the digit lands in whichever box is active and the window moves
// the focus itself.
void pad(Form *f, int digit) { uitest::click(f->label("Label8", digit)); }

// How the child fills a row: R right, W one digit wrong, E left empty, H
// right but one shown box left empty, L right but its leading box left
// empty, Z right but the placeholder zero overwritten.
void fill(Form *f, int p, Row r, QChar how)
{
    const QString key = f->label("Label1", keyLabel(p, r))->caption();
    // Place 0 is the units box and places rise to the left, up to the row's leading box.
    for (int place = 0; place <= topPlace(r); ++place) {
        TextBox *t = boxOf(f, boxAt(p, r, place));
        // Hidden boxes keep the "0" the window gave them. This also means code L changes nothing
        // in a row whose leading box is hidden.
        if (!t->visible())
            continue;
        const bool placeholder = r == Second && place == 0;
        // Key digits are taken from the right: for "680", place 0 gives 0 and place 2 gives 6. A
        // shown box beyond the key's length gets "0".
        QString digit = place < key.size() ? QString(key.at(key.size() - 1 - place)) : QStringLiteral("0");
        // Only the tens digit is altered, with 9 wrapping to 0, so the result always differs from
        // the key: 748 becomes 758.
        if (how == u'W' && place == 1)
            digit = QString::number((digit.toInt() + 1) % 10);
        if (how == u'E' || (how == u'H' && place == 1) || (how == u'L' && place == topPlace(r)))
            digit.clear();
        if (how == u'Z' && placeholder)
            digit = QStringLiteral("5");
        // An empty row keeps its placeholder zero, because that is how the window presents a row
        // nobody has touched.
        if (!(placeholder && how == u'E'))
            t->setText(digit);
    }
}

// Twelve codes, for p = 0 to 3: first partial, second partial, product.
void fillAll(Form *f, const QString &codes)
{
    // The index relies on First, Second and Product counting 0, 1, 2: the second partial of
    // problem 2 is code 3 * 2 + 1 = 7. The string must hold all twelve codes.
    for (int p = 0; p < problems; ++p)
        for (Row r : {First, Second, Product})
            fill(f, p, r, codes.at(3 * p + r));
}

} // namespace

class tst_twodigitdrill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        uitest::reset();
        // The separator is set outside any window, so the comma row of halfPoints would otherwise
        // carry over into later tests.
        numtext::setDecimalSeparator(u'.');
    }

    void openingState()
    {
        UITEST_OPEN(f, "frmdarb4");
        QCOMPARE(f->windowTitle(), QString::fromUtf8("ضرب عدد من رقمين × عدد من رقمين أو ثلاثة"));
        QCOMPARE(f->size(), QSize(792, 566));
        QCOMPARE(f->backColor(), rgb(0x000040));
        QCOMPARE(problemsOf(f), (QStringList{"34 × 22", "21 × 13", "12 × 14", "24 × 13"}));
        // For 34 × 22 the partials are 34 × 2 = 68 and 34 × 20 = 680, and their sum is the product
        // 748.
        QCOMPARE(keysOf(f), (QStringList{"68 680 748", "63 210 273", "48 120 168", "72 240 312"}));
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 3) + uitest::range(5, 8));   // keys hidden
        // Boxes are shown only as far as a row needs digits. Problem 0 needs 2, 3 and 3 for 68,
        // 680 and 748, hence boxes 0 to 1, 4 to 6 and 9 to 11; the other problems repeat this at
        // offsets 14, 28 and 42.
        const QList<int> boxes{0, 1, 4, 5, 6, 9, 10, 11, 14, 15, 18, 19, 20, 23, 24, 25,
                               28, 29, 32, 33, 34, 37, 38, 39, 42, 43, 46, 47, 48, 51, 52, 53};
        QCOMPARE(shown(f, "Text2"), boxes);
        QVERIFY(shown(f, "Text1").isEmpty());
        for (const char *array : {"Text2", "Text1"})
            for (Control *c : f->array(array)) {
                auto *t = static_cast<TextBox *>(c);
                // Box 4 of each group of 14 is the units place of the second partial, which is
                // zero in any multiple of ten.
                const bool placeholder = t->name() == "Text2" && t->index() % 14 == 4;
                QCOMPARE(t->text(), t->visible() && !placeholder ? QString() : QStringLiteral("0"));
                QCOMPARE(t->maxLength(), 1);
                QCOMPARE(t->foreColor(), yellow);
            }
        QVERIFY(f->option("Option1", 0)->value());
        QCOMPARE(f->image("Image2")->topTw(), 360);
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("0"));
        QCOMPARE(f->label("Label4")->caption(), QStringLiteral("7"));
        QCOMPARE(f->timer("Timer1")->interval(), 300);
        QCOMPARE(f->timer("Timer2")->interval(), 1000);
        QCOMPARE(score(f), QStringLiteral("0/0"));
        QCOMPARE(f->label("Label5")->foreColor(), white);
        QVERIFY(shown(f, "Image1").isEmpty());
        QVERIFY(shown(f, "Image7").isEmpty());
        QVERIFY(!f->label("Label7")->visible());
        QVERIFY(f->button("Command6")->isEnabled());
        // The focus opens in Text2(0): the one red box.
        QCOMPARE(focusKey(), QStringLiteral("Text2(0)"));
        QCOMPARE(redBoxes(f), QList<QString>{"Text2(0)"});
        QCOMPARE(digitBox(f, 1)->backColor(), navy);

        // Places: boxes by column and row, the leading ones, the large stars, the pad.
        QCOMPARE(uitest::place(digitBox(f, 0)), QRect(8160, 2040, 375, 480));
        QCOMPARE(uitest::place(digitBox(f, 8)), QRect(6720, 2520, 375, 495));
        QCOMPARE(uitest::place(digitBox(f, 23)), QRect(4080, 3240, 375, 495));
        QCOMPARE(uitest::place(digitBox(f, 42)), QRect(4080, 5640, 375, 480));
        QCOMPARE(uitest::place(digitBox(f, 55)), QRect(2640, 6840, 375, 495));
        QCOMPARE(uitest::place(f->box("Text1", 0)), QRect(6720, 2040, 360, 495));
        QCOMPARE(uitest::place(f->box("Text1", 7)), QRect(6360, 6120, 360, 495));
        QCOMPARE(uitest::place(f->box("Text1", 11)), QRect(2280, 6840, 360, 495));
        QCOMPARE(f->array("Image7").size(), 38);
        QCOMPARE(uitest::place(f->image("Image7", 27)), QRect(5160, 1080, 525, 645));
        QCOMPARE(uitest::place(f->image("Image7", 32)), QRect(5280, 4080, 525, 675));
        QCOMPARE(uitest::place(f->image("Image7", 37)), QRect(1080, 120, 285, 285));
        QCOMPARE(f->label("Label8", 0)->leftTw(), 10560);
        QCOMPARE(f->label("Label8", 9)->leftTw(), 5160);
        QCOMPARE(uitest::place(f->button("Command10")), QRect(9360, 1200, 2295, 555));
        QCOMPARE(uitest::place(f->label("Label1", 13)), QRect(840, 6840, 1095, 495));
    }

    void newProblems_data()
    {
        // The test runs once per row below, and QFETCH looks the columns up by name and type, so
        // both sides must agree.
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QList<int>>("hiddenDigits");
        QTest::addColumn<QList<int>>("shownLeading");
        QTest::addColumn<int>("interval");
        QTest::newRow("lesson 0") << 0 << QStringList{"47 × 18", "30 × 22", "20 × 35", "30 × 41"}
                                  << QList<int>{3, 7, 8, 12, 13, 16, 17, 21, 22, 26, 27, 31, 35, 36, 40, 41, 44, 45, 50, 55}
                                  << QList<int>{}
                                  << 300;
        QTest::newRow("lesson 1") << 1 << QStringList{"614 × 17", "227 × 17", "426 × 96", "378 × 64"}
                                  << QList<int>{8, 22, 27} << QList<int>{} << 300;
        // Leading boxes appear where a first partial has five digits or a later row six. 1384 × 18
        // starts with 11072 and shows Text1(0); 3632 × 64 gives 14528, 217920 and 232448 and shows
        // Text1(9) to Text1(11).
        QTest::newRow("lesson 2") << 2 << QStringList{"1384 × 18", "1448 × 17", "1560 × 16", "3632 × 64"}
                                  << QList<int>{} << QList<int>{0, 3, 9, 10, 11} << 100;
    }
    void newProblems()
    {
        QFETCH(int, lesson);
        // This local hides the constant twodigit::problems, which is why the loop over the keys
        // further down qualifies it.
        QFETCH(QStringList, problems);
        QFETCH(QList<int>, hiddenDigits);
        QFETCH(QList<int>, shownLeading);
        QFETCH(int, interval);
        UITEST_OPEN(f, "frmdarb4");
        // Grading a full set first leaves keys, marks, a star and a disabled grade button behind,
        // so the checks below prove that new problems undo what they should and keep the rest.
        fillAll(f, "RRRRRRRRRRRR");
        f->button("Command6")->press();
        // With the counters at their opening values, 0 and 7.
        if (lesson == 0)
            f->button("Command1")->press();
        else
            f->option("Option1", lesson)->setValue(true);
        QCOMPARE(problemsOf(f), problems);
        QCOMPARE(f->timer("Timer1")->interval(), interval);
        // The marker beside the lessons is not evenly spaced: 360 for lesson 0, then 900 and 1380.
        QCOMPARE(f->image("Image2")->topTw(), lesson == 0 ? 360 : 420 + 480 * lesson);
        QList<int> hiddenNow;
        for (Control *c : f->array("Text2"))
            if (!c->visible())
                hiddenNow << c->index();
        QCOMPARE(hiddenNow, hiddenDigits);
        QCOMPARE(shown(f, "Text1"), shownLeading);
        // Hidden boxes hold "0"; shown ones are empty but for the placeholder zeros.
        for (const char *array : {"Text2", "Text1"})
            for (Control *c : f->array(array)) {
                auto *t = static_cast<TextBox *>(c);
                const bool placeholder = t->name() == "Text2" && t->index() % 14 == 4;
                QCOMPARE(t->text(), t->visible() && !placeholder ? QString() : QStringLiteral("0"));
            }
        // Keys are the partial products and the product, hidden again; grade is back.
        for (int p = 0; p < twodigit::problems; ++p) {
            const long long a = f->label("Label1", p)->caption().toLongLong();
            const long long b = f->label("Label1", 5 + p)->caption().toLongLong();
            // The multiplier is split into units and tens: 47 × 18 gives 47 * 8 = 376, 47 * 1 * 10
            // = 470 and 846.
            QCOMPARE(keysOf(f)[p], QStringLiteral("%1 %2 %3").arg(a * (b % 10)).arg(a * (b / 10) * 10).arg(a * b));
        }
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 3) + uitest::range(5, 8));
        QVERIFY(shown(f, "Image1").isEmpty());
        QVERIFY(f->button("Command6")->isEnabled());
        QCOMPARE(score(f), QStringLiteral("10/10"));   // a lesson keeps the score
        // The star earned before the new problems stays on view along with the score.
        QCOMPARE(shown(f, "Image7"), QList<int>{0});
    }

    void fastCounterFollowsTheLesson()
    {
        UITEST_OPEN(f, "frmdarb4");
        f->option("Option1", 2)->setValue(true);
        QCOMPARE(f->timer("Timer1")->interval(), 100);
        f->button("Command3")->press();   // clear scores keeps the lesson
        QVERIFY(f->option("Option1", 2)->value());
        QCOMPARE(f->timer("Timer1")->interval(), 100);
        QCOMPARE(shown(f, "Text1"), (QList<int>{0, 3, 9, 10, 11}));
        f->option("Option1", 1)->setValue(true);
        QCOMPARE(f->timer("Timer1")->interval(), 300);
        // Ticks are fired by hand, so the result doesn't depend on real time: 23 steps of 18 bring
        // the counter to 414.
        for (int i = 0; i < 23; ++i)
            f->timer("Timer1")->tick();
        QCOMPARE(f->label("Label3")->caption(), QStringLiteral("414"));
        f->option("Option1", 0)->setValue(true);
        // At the opening counters the same lesson gives 30 × 22 here, so the changed first factor
        // shows that the counter feeds the problems.
        QCOMPARE(problemsOf(f)[1], QStringLiteral("100 × 22"));
    }

    // From the opening state, pad digits only: the chain of lesson 0.
    void openingPadWalk()
    {
        UITEST_OPEN(f, "frmdarb4");
        const QStringList expected{"Text2(0)",  "Text2(1)",  "Text2(4)",  "Text2(5)",  "Text2(6)",  "Text2(9)",
                                   "Text2(10)", "Text2(11)", "Text2(14)", "Text2(15)", "Text2(18)", "Text2(19)",
                                   "Text2(20)", "Text2(23)", "Text2(24)", "Text2(25)", "Text2(28)", "Text2(29)",
                                   "Text2(32)", "Text2(33)", "Text2(34)", "Text2(37)", "Text2(38)", "Text2(39)",
                                   "Text2(42)", "Text2(43)", "Text2(46)", "Text2(47)", "Text2(48)", "Text2(51)",
                                   "Text2(52)", "Text2(53)"};
        QStringList visited{focusKey()};
        for (int i = 1; i <= 32; ++i) {
            pad(f, i % 10);
            QCOMPARE(redBoxes(f), QList<QString>{focusKey()});
            // There are 32 shown boxes. The last digit finds no further box and leaves the focus
            // where it is, so recording it would list box 53 twice.
            if (i < 32)
                visited << focusKey();
        }
        QCOMPARE(visited, expected);
        QCOMPARE(focusKey(), QStringLiteral("Text2(53)"));
        // The 32nd press typed 32 % 10 = 2.
        QCOMPARE(digitBox(f, 53)->text(), QStringLiteral("2"));
        QCOMPARE(digitBox(f, 4)->text(), QStringLiteral("3"));   // the placeholder zero was a stop
        // A further digit replaces the one in the last box; it neither wraps round to the first
        // box nor disturbs the one before.
        pad(f, 9);
        QCOMPARE(focusKey(), QStringLiteral("Text2(53)"));
        QCOMPARE(digitBox(f, 53)->text(), QStringLiteral("9"));
        QCOMPARE(digitBox(f, 52)->text(), QStringLiteral("1"));
    }

    // Lesson 2 at counters 0 and 7: leading boxes shown in problems 0, 1 and 3.
    void lessonTwoChain()
    {
        UITEST_OPEN(f, "frmdarb4");
        f->option("Option1", 2)->setValue(true);
        // Clicks the starting box, types the digits on the pad, and notes where the focus stands
        // after each one.
        const auto walk = [&](TextBox *start, QList<int> digits) {
            uitest::click(start);
            QStringList got;
            for (int d : digits) {
                pad(f, d);
                got << focusKey();
            }
            return got.join(u' ');
        };
        // The 5 goes into Text2(3), the leading place follows in Text1(0), and the next stop is
        // Text2(5), past the placeholder.
        QCOMPARE(walk(digitBox(f, 3), {5, 1}), QStringLiteral("Text1(0) Text2(5)"));
        QCOMPARE(digitBox(f, 4)->text(), QStringLiteral("0"));   // skipped, untouched
        QCOMPARE(f->box("Text1", 0)->text(), QStringLiteral("1"));
        QCOMPARE(walk(digitBox(f, 27), {2}), QStringLiteral("Text2(28)"));   // Text1(5) hidden
        QCOMPARE(walk(digitBox(f, 31), {2}), QStringLiteral("Text2(33)"));   // Text1(6) hidden
        // Unlike the walk in lesson 0, the chain here closes on itself: after the leading box of
        // the last product it returns to the first box.
        QCOMPARE(walk(digitBox(f, 55), {2, 3}), QStringLiteral("Text1(11) Text2(0)"));
        QCOMPARE(redBoxes(f), QList<QString>{"Text2(0)"});
    }

    void colourFollowsTheFocus()
    {
        UITEST_OPEN(f, "frmdarb4");
        // The order jumps backwards and forwards between problems, so the colour must follow the
        // click itself and not the chain.
        for (int i : {23, 9, 53, 4}) {
            uitest::click(digitBox(f, i));
            QCOMPARE(redBoxes(f), QList<QString>{QStringLiteral("Text2(%1)").arg(i)});
        }
        pad(f, 6);
        QCOMPARE(redBoxes(f), QList<QString>{"Text2(5)"});
        QCOMPARE(digitBox(f, 4)->backColor(), navy);
    }

    void padWithoutActiveBox_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::newRow("print page") << "Command10";
        QTest::newRow("grade") << "Command6";
        QTest::newRow("a lesson") << "Option1";
        QTest::newRow("new problems") << "Command1";
    }
    void padWithoutActiveBox()
    {
        QFETCH(QString, clicked);
        UITEST_OPEN(f, "frmdarb4");
        // Makes a box active first, so that there is one for the next click to take the focus
        // from.
        uitest::click(digitBox(f, 10));
        if (clicked == "Option1")
            uitest::click(f->option("Option1", 1));
        else
            uitest::click(f->button(clicked));
        QCOMPARE(redBoxes(f), QList<QString>{});
        // Taken after the click, because choosing a lesson or drawing new problems rewrites the
        // boxes itself; only the pad's effect is under test.
        QStringList before;
        for (TextBox *t : f->findChildren<TextBox *>())
            before << t->text();
        pad(f, 7);
        QStringList after;
        for (TextBox *t : f->findChildren<TextBox *>())
            after << t->text();
        QCOMPARE(after, before);
        QCOMPARE(redBoxes(f), QList<QString>{});
    }

    void grading_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("rows");   // first, second, product of problems 0 to 3
        QTest::addColumn<QString>("expected");   // the score
        // Marks depend on the product alone: a problem with empty partials and a right product
        // still counts as right here.
        QTest::addColumn<QList<int>>("rightMarks");
        QTest::addColumn<int>("stars");
        QTest::newRow("all empty") << 0 << "EEEEEEEEEEEE" << "0/10" << QList<int>{} << 0;
        // Each right partial earns 1 and each right product 0.5, so a set is worth 8 * 1 + 4 * 0.5
        // = 10.
        QTest::newRow("all right") << 0 << "RRRRRRRRRRRR" << "10/10" << QList<int>{0, 1, 2, 3} << 1;
        QTest::newRow("partials right, products wrong") << 0 << "RRWRRWRRWRRW" << "8/10" << QList<int>{} << 1;
        QTest::newRow("products right, partials empty") << 0 << "EEREEREEREER" << "2/10" << QList<int>{0, 1, 2, 3} << 0;
        QTest::newRow("one product right") << 0 << "EEREEEEEEEEE" << "0.5/10" << QList<int>{0} << 0;
        // Seven right partials and no product make exactly 7, which earns no star; the next row's
        // extra half point does.
        QTest::newRow("exactly 7") << 0 << "RRWRRWRRWRWW" << "7/10" << QList<int>{} << 0;
        QTest::newRow("7.5") << 0 << "RRWRRWRRWRWR" << "7.5/10" << QList<int>{3} << 1;
        // One empty box inside a product loses its half point and the problem's right mark.
        QTest::newRow("a product with a hole") << 0 << "RRHRRRRRRRRR" << "9.5/10" << QList<int>{1, 2, 3} << 1;
        // Overwriting the placeholder costs the whole point of that partial, while the mark stays
        // right because the product is.
        QTest::newRow("placeholder overwritten") << 0 << "RZRRRRRRRRRR" << "9/10" << QList<int>{0, 1, 2, 3} << 1;
        QTest::newRow("lesson 1, all right") << 1 << "RRRRRRRRRRRR" << "10/10" << QList<int>{0, 1, 2, 3} << 1;
        QTest::newRow("lesson 2, leading boxes read") << 2 << "RRRRRRRRRRRR" << "10/10" << QList<int>{0, 1, 2, 3} << 1;
        // The first partial of 1384 × 18 is 11072, whose leading 1 belongs in Text1(0). Leaving
        // that box empty loses the point.
        QTest::newRow("lesson 2, a leading box empty") << 2 << "LRRRRRRRRRRR" << "9/10" << QList<int>{0, 1, 2, 3} << 1;
    }
    void grading()
    {
        QFETCH(int, lesson);
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        QFETCH(QList<int>, rightMarks);
        QFETCH(int, stars);
        UITEST_OPEN(f, "frmdarb4");
        // Must come before filling, since choosing a lesson draws new problems and empties the
        // boxes.
        if (lesson)
            f->option("Option1", lesson)->setValue(true);
        fillAll(f, rows);
        uitest::click(f->button("Command6"));
        QCOMPARE(score(f), expected);
        QList<int> marks;
        for (int p = 0; p < problems; ++p)
            marks << (rightMarks.contains(p) ? 4 + p : p);
        std::sort(marks.begin(), marks.end());
        QCOMPARE(shown(f, "Image1"), marks);
        QCOMPARE(shown(f, "Image7").size(), stars);
        QCOMPARE(shown(f, "Label1"), uitest::range(0, 19));   // the twelve keys show
        QVERIFY(!f->button("Command6")->isEnabled());
    }

    void halfPoints_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("point") << QChar(u'.');
        QTest::newRow("comma") << QChar(u',');
    }
    void halfPoints()
    {
        QFETCH(QChar, separator);
        // Set before the window opens, so that everything it writes uses this separator.
        numtext::setDecimalSeparator(separator);
        UITEST_OPEN(f, "frmdarb4");
        fillAll(f, "EEREEEEEEEEE");
        f->button("Command6")->press();
        QCOMPARE(score(f), QString(u'0') + separator + QStringLiteral("5/10"));
        // The right count draws its separator whole: the font is taller
        // than the label, and a comma's tail must not be cut at its foot.
        Label *right = f->label("Label5");
        const auto [top, bottom] = inkRows(right);
        const auto [wholeTop, wholeBottom] = wholeInkRows(right);
        // Only the height is compared here, since a count with a separator may be drawn higher
        // than usual to fit; the next check keeps its last row inside the label.
        QCOMPARE(bottom - top, wholeBottom - wholeTop);
        QVERIFY(bottom < right->height());
        f->button("Command1")->press();
        fillAll(f, "EEEEEREEEEEE");
        f->button("Command6")->press();
        // The second half point comes from the product of problem 1, code 5, and the sum is
        // written as "1" without a decimal part.
        QCOMPARE(score(f), QStringLiteral("1/20"));
        QCOMPARE(inkRows(right), wholeInkRows(right));   // a whole count stays where it was
        // A whole set right: 11 of 30 earns nothing, then 21 of 40 neither.
        f->button("Command1")->press();
        fillAll(f, "RRRRRRRRRRRR");
        f->button("Command6")->press();
        // The last set was fully right, yet no star appears: the star is judged on the running
        // score, here 11 of 30, and not on the latest set.
        QCOMPARE(score(f), QStringLiteral("11/30"));
        QVERIFY(shown(f, "Image7").isEmpty());
    }

    // 38 good gradings show the 38 stars in index order, the two large ones
    // among them; clear scores starts again from star 0.
    void stars()
    {
        UITEST_OPEN(f, "frmdarb4");
        // One round more than there are stars: in the 39th, k is 38 and the expected range stays
        // at 0 to 37.
        for (int k = 0; k < 39; ++k) {
            fillAll(f, "RRRRRRRRRRRR");
            f->button("Command6")->press();
            QCOMPARE(shown(f, "Image7"), uitest::range(0, std::min(k, 37)));
            // Grading disables its own button, so new problems are needed before the next round
            // can be graded.
            f->button("Command1")->press();
        }
        QCOMPARE(score(f), QStringLiteral("390/390"));
        f->button("Command3")->press();
        QCOMPARE(score(f), QStringLiteral("0/0"));
        QVERIFY(shown(f, "Image7").isEmpty());
        fillAll(f, "RRRRRRRRRRRR");
        f->button("Command6")->press();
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
        UITEST_OPEN(f, "frmdarb4");
        fillAll(f, "RRRRRRRRRRRR");
        f->button("Command6")->press();   // the keys show
        // A focused box would be red in the snapshot taken next, and that red would then be gone
        // after the click on the print button.
        f->option("Option1", 0)->setFocus();   // no box red on screen
        const QStringList before = snapshot(f);
        uitest::printer().fail = fail;
        uitest::click(f->button("Command10"));
        // The page is recorded even when the printer is set to fail, so both rows can check the
        // same paper.
        QCOMPARE(uitest::printer().pages.size(), 1);

        // On paper: no buttons, frame, pad or screen colours; black on
        // white with the name line; product keys black, partial keys red.
        const QImage page = uitest::printer().pages.first();
        QCOMPARE(pixelsOf(page, 0x8080FF), 0);   // buttons
        QCOMPARE(pixelsOf(page, 0x000080), 0);   // frame, pad, boxes
        QCOMPARE(pixelsOf(page, 0x000040), 0);   // window, lessons
        QCOMPARE(pixelsOf(page, 0xFFFF00), 0);   // signs, digits
        // The name line is hidden on screen, so ink at its place shows that it was made visible
        // for the page.
        QVERIFY(inkIn(page, f->label("Label7")) > 50);
        QVERIFY(inkIn(page, digitBox(f, 0)) > 20);
        QVERIFY(inkIn(page, f->label("Label1", 10)) > 50);
        QCOMPARE(pixelsIn(page, 0xFF0000, f->label("Label1", 10)), 0);
        QVERIFY(pixelsIn(page, 0xFF0000, f->label("Label1", 4)) > 20);

        // On screen: as before, but for the counts, now yellow, and the
        // product keys, now white.
        QStringList expected = uitest::withYellowCounts(before);
        for (QString &s : expected) {
            for (int k = 10; k <= 13; ++k)
                if (s.startsWith(QStringLiteral("Label1(%1) ").arg(k)))
                    s.replace("fore=#ff0000", "fore=#ffffff");
        }
        const QStringList after = snapshot(f);
        QCOMPARE(after, expected);
        QCOMPARE(redBoxes(f), QList<QString>{});
        // A second printout leaves the same window.
        f->button("Command10")->press();
        QCOMPARE(snapshot(f), after);
    }

};

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header.
UITEST_MAIN(tst_twodigitdrill)
#include "tst_twodigitdrill.moc"
