#include "uitest.h"

#include "drill/drill.h"
#include "drill/pad.h"
#include "drill/rows.h"
#include "assets/pictures.h"
#include "vertical/twodigitrules.h"

using namespace ui;

namespace {

// A drill with the template's other settings: the key shown at the end
// through a hidden button, half-point items without marks, the pad in
// replace-and-advance mode along a chain, back without the menu, exit
// closing its own window first.
class TemplateProbe : public Form
{
public:
    QStringList log;

    TemplateProbe()
        : Form({.name = "TemplateProbe", .caption = "probe", .back = 0x400000, .width = 11880, .height = 8490})
    {
        build({
            {.kind = Kind::Shape, .name = "Shape2", .left = 60, .top = 1200, .width = 1635, .height = 1395,
             .back = 0x004040, .borderColor = 0xFF0000, .borderWidth = 3},
            drill::rows::count("Label5", 240, 1200),
            drill::rows::count("Label6", 240, 1860),
            {.kind = Kind::Label, .name = "Label1", .index = 20, .left = 4000, .top = 400, .width = 1000,
             .height = 600, .caption = "12", .visible = false},
            {.kind = Kind::Label, .name = "Label1", .index = 21, .left = 4000, .top = 1200, .width = 1000,
             .height = 600, .caption = "34", .visible = false},
            {.kind = Kind::Text, .name = "Text1", .index = 0, .left = 5200, .top = 400, .width = 1000, .height = 600},
            {.kind = Kind::Text, .name = "Text1", .index = 1, .left = 5200, .top = 1200, .width = 1000, .height = 600},
            drill::rows::mark(0, 3400, 400, assets::tableWrongMark),
            drill::rows::mark(10, 3400, 400, assets::tableRightMark),
            {.kind = Kind::Text, .name = "Text2", .index = 0, .left = 5200, .top = 3000, .width = 400,
             .height = 500, .back = 0x000080, .maxLength = 1},
            {.kind = Kind::Text, .name = "Text2", .index = 1, .left = 4600, .top = 3000, .width = 400,
             .height = 500, .back = 0x000080, .maxLength = 1},
            {.kind = Kind::Text, .name = "Text2", .index = 2, .left = 4000, .top = 3000, .width = 400,
             .height = 500, .back = 0x000080, .maxLength = 1},
            drill::rows::padDigit(0, 7560, 120, 0x000080), drill::rows::padDigit(1, 7560, 120, 0x000080),
            drill::rows::padDigit(2, 7560, 120, 0x000080), drill::rows::padDigit(3, 7560, 120, 0x000080),
            {.kind = Kind::Frame, .name = "Frame1", .left = 9180, .top = 480, .width = 2595, .height = 2000,
             .back = 0x000080},
            drill::rows::lesson(0, "a", 1935, 0x800000),
            drill::rows::lesson(1, "b", 1935, 0x800000),
            drill::rows::marker(drill::rows::Marker::Sun),
            {.kind = Kind::Button, .name = "Command6", .left = 9180, .top = 7320, .width = 2595, .height = 495,
             .caption = "grade", .back = 0xFF8000},
            {.kind = Kind::Button, .name = "Command5", .left = 240, .top = 2520, .width = 675, .height = 435,
             .caption = "key", .visible = false},
            {.kind = Kind::Button, .name = "Command12", .left = 1800, .top = 7320, .width = 1275, .height = 495,
             .caption = "back", .back = 0xFF8000},
            {.kind = Kind::Button, .name = "Command7", .left = 240, .top = 7320, .width = 1275, .height = 495,
             .caption = "exit", .back = 0xFF8000},
            drill::rows::nameLine(9120, 600, 2295, 375, std::nullopt, "الاسم/"),
            {.kind = Kind::Label, .name = "Label3", .caption = "0", .visible = false},
            {.kind = Kind::Label, .name = "Label4", .caption = "7", .visible = false},
            {.kind = Kind::Timer, .name = "Timer1", .interval = 421},
            {.kind = Kind::Timer, .name = "Timer2", .interval = 1000},
        });
        for (int k = 0; k < drill::starCount; ++k)
            add(drill::rows::star(k, 300 * (k % 20), 5000 + 300 * (k / 20)));
        setTabOrder({"Text2(0)", "Text2(1)", "Text2(2)", "Text1(0)", "Text1(1)", "Frame1", "Command6"});

        m_drill.bind({.fast = drill::CounterRule{35, 560}, .slow = drill::CounterRule{1, 50, true},
                      .key = {20, 21}, .marks = {{0, 10}},
                      .back = "Command12", .exitClosesFirst = true, .keyButton = "Command5"});
        m_pad.bind({.mode = drill::PadMode::ReplaceAndAdvance, .boxes = {"Text2"},
                    .normalColour = [this] { return frame("Frame1")->backColor(); },
                    .next = [this](TextBox *b) { return b->index() < 2 ? box("Text2", b->index() + 1) : nullptr; }});
        on(Event::Click, "Command5", [this](int) {
            log << QStringLiteral("key after stars=%1").arg(image("Image7", 0)->visible());
            m_drill.showKey();
        });
        on(Event::Click, "Command6", [this](int) {
            m_drill.grade({{.right = drill::sameAsKey(box("Text1", 0)->text(), m_drill.key(0)), .weight = 0.5, .marks = 0},
                           {.right = drill::sameAsKey(box("Text1", 1)->text(), m_drill.key(1))}});
        });
        on(Event::Click, "Option1", [this](int k) { m_drill.chooseLesson(k); });
    }

    drill::Drill m_drill{*this};
    drill::DigitPad m_pad{*this};
};

ZANBALAR_REGISTER_FORM(TemplateProbe, "TemplateProbe");

QString score(Form *f) { return f->label("Label5")->caption() + "/" + f->label("Label6")->caption(); }

// Every answer of a drill window's set, right: each box from its key, the
// column drills digit by digit, units first.
void answerRight(Form *f)
{
    const QString window = f->formName();
    const auto digit = [](const QString &key, int place) {
        return place < key.size() ? QString(key.at(key.size() - 1 - place)) : QStringLiteral("0");
    };
    if (window == "Frmgadwal" || window == "frmdarb1" || window == "frmdarb2") {
        const int rows = window == "Frmgadwal" ? 10 : 5;
        for (int r = 0; r < rows; ++r)
            f->box("Text1", r)->setText(f->label("Label1", 2 * rows + r)->caption());
    } else if (window == "frmdarb3") {   // four boxes a problem, key Label1(10 + p)
        for (Control *c : f->array("Text2"))
            if (c->visible())
                static_cast<TextBox *>(c)->setText(digit(f->label("Label1", 10 + c->index() / 4)->caption(), c->index() % 4));
    } else if (window == "frmdarb4") {
        for (const auto &[name, array] : {std::pair{"Text2", twodigit::Box::Digit}, {"Text1", twodigit::Box::Leading}})
            for (Control *c : f->array(QString::fromLatin1(name))) {
                const auto at = twodigit::placeOf({.array = array, .index = c->index()});
                if (c->visible() && at)
                    static_cast<TextBox *>(c)->setText(
                        digit(f->label("Label1", twodigit::keyLabel(at->problem, at->row))->caption(), at->place));
            }
    } else {
        QFAIL(qPrintable("no answers for " + window));
    }
}

// One key press per character, the text a keyboard of its script gives.
void type(QWidget *w, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
}

// The position of the text at the box's left edge as it last painted: 0
// when the number's first digit is in sight, whichever way the box reads.
int shownFromLeft(TextBox *box)
{
    box->grab();   // the box scrolls to its caret as it paints
    return box->cursorPositionAt(QPoint(box->contentsRect().left() + 1, box->height() / 2));
}

bool overflows(TextBox *box)
{
    return box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width();
}

// Every window built on the template: the menu button that opens it, its
// back, and whether back brings the menu forward.
struct Route {
    const char *window;
    const char *menuButton;
    const char *back;
    bool backBringsMenu;
};
constexpr Route routes[] = {
    {"Frmgadwal", "Command1", "Command12", false},
    {"frmdarb1", "Command6", "Command2", true},
    {"frmdarb2", "Command2", "Command2", false},
    {"frmdarb3", "Command3", "Command2", false},
    {"frmdarb4", "Command4", "Command2", false},
    {"frmdarb5", "Command5", "Command2", true},
};

} // namespace

class tst_drilltemplate : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    // Exit in every window built on the template ends the program at once,
    // the main menu with it.
    void exitEndsTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        for (const Route &r : routes)
            QTest::newRow(r.window) << r.window;
    }
    void exitEndsTheProgram()
    {
        QFETCH(QString, window);
        uitest::open("frmdarb0");
        UITEST_OPEN(f, qPrintable(window));
        uitest::click(f->button("Command7"));
        QVERIFY(Windows::openForms().isEmpty());
        QCOMPARE(uitest::ends(), 1);
    }

    // Back, by its button or Esc, closes the window; the powers-of-ten
    // drill and the own-questions page first bring the menu forward,
    // opening it afresh if it was closed. Otherwise, with the menu closed,
    // the window was the last and the program ends.
    void back_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("bringsMenu");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<bool>("escape");
        for (const Route &r : routes)
            for (bool menuOpen : {true, false})
                for (bool escape : {false, true})
                    QTest::addRow("%s, %s, menu %s", r.window, escape ? "Esc" : "back", menuOpen ? "open" : "closed")
                        << r.window << r.menuButton << r.back << r.backBringsMenu << menuOpen << escape;
    }
    void back()
    {
        QFETCH(QString, window);
        QFETCH(QString, menuButton);
        QFETCH(QString, back);
        QFETCH(bool, bringsMenu);
        QFETCH(bool, menuOpen);
        QFETCH(bool, escape);
        UITEST_OPEN(menu, "frmdarb0");
        uitest::click(menu->button(menuButton));
        Form *f = Windows::find(window);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowActive(f));
        if (!menuOpen)
            menu->close();
        QCOMPARE(uitest::ends(), 0);
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            uitest::click(f->button(back));
        QVERIFY(!Windows::find(window));
        const bool menuAfter = bringsMenu || menuOpen;
        QCOMPARE(bool(Windows::find("frmdarb0")), menuAfter);
        if (menuOpen)
            QCOMPARE(Windows::find("frmdarb0"), menu);
        QCOMPARE(Windows::openForms().size(), menuAfter ? 1 : 0);
        QCOMPARE(uitest::ends(), menuAfter ? 0 : 1);
    }

    // A graded set stays graded, a printout included, until the next set
    // comes by new problems, a lesson, clear scores or, in the table drill,
    // general problems; the score and the stars stay but for clear scores.
    void gradeWaitsForTheNextSet_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("clears");
        QTest::addColumn<QString>("score");           // after one set, all right
        QTest::addColumn<int>("labelsShown");       // factors, with the key hidden
        const auto rows = [](const char *window, const char *score, int labels, QList<const char *> nexts) {
            for (const char *next : nexts)
                QTest::addRow("%s %s", window, next)
                    << window << next << (QByteArray(next) == "Command3" && QByteArray(window) != "Frmgadwal") << score
                    << labels;
        };
        rows("Frmgadwal", "10/10", 20, {"Command1", "Option1", "Command2", "Command3"});
        rows("frmdarb1", "5/5", 10, {"Command1", "Option1", "Command3"});
        rows("frmdarb2", "5/5", 10, {"Command1", "Option1", "Command3"});
        rows("frmdarb3", "6/6", 12, {"Command1", "Option1", "Command3"});
        rows("frmdarb4", "10/10", 8, {"Command1", "Option1", "Command3"});
    }
    void gradeWaitsForTheNextSet()
    {
        QFETCH(QString, window);
        QFETCH(QString, next);
        QFETCH(bool, clears);
        QFETCH(QString, score);
        QFETCH(int, labelsShown);
        UITEST_OPEN(f, qPrintable(window));
        answerRight(f);
        f->button("Command6")->press();
        QCOMPARE(::score(f), score);
        QVERIFY(!f->button("Command6")->isEnabled());
        f->button("Command10")->press();   // a printout enables nothing
        QVERIFY(!f->button("Command6")->isEnabled());
        if (next == "Option1")
            f->option("Option1", 1)->setValue(true);
        else
            f->button(next)->press();
        QVERIFY(f->button("Command6")->isEnabled());
        QVERIFY(uitest::shown(f, "Image1").isEmpty());
        QCOMPARE(uitest::shown(f, "Label1").size(), labelsShown);
        QCOMPARE(::score(f), clears ? QStringLiteral("0/0") : score);
        QCOMPARE(uitest::shown(f, "Image7"), clears ? QList<int>{} : QList<int>{0});
    }

    // A digit box keeps one digit, typed or pasted, and typing never moves
    // the focus; the pad replaces the digit and moves on.
    void digitBoxTyping_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("padNext");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QList<std::pair<QString, QString>> cases{
            {"7", "7"},  {"a", ""}, {" ", ""}, {".", ""}, {"+", ""}, {"-", ""},
            {QString::fromUtf8("س"), ""}, {QString::fromUtf8("٣"), ""}, {"42", "4"}};
        for (const auto &[window, box, next] : {std::tuple{"frmdarb3", "Text2(0)", "Text2(1)"},
                                                std::tuple{"frmdarb4", "Text2(9)", "Text2(10)"}})
            for (const auto &[typed, kept] : cases)
                QTest::addRow("%s '%s'", window, qPrintable(typed)) << window << box << next << typed << kept;
    }
    void digitBoxTyping()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, padNext);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        UITEST_OPEN(f, qPrintable(window));
        const auto digitBox = [f](const QString &key) { return f->box("Text2", key.mid(6).chopped(1).toInt()); };
        TextBox *b = digitBox(box);
        uitest::click(b);
        type(b, typed);
        QCOMPARE(b->text(), kept);
        QCOMPARE(QApplication::focusWidget(), b);
        // Pasted or written by an action, the same rule.
        b->clear();
        b->insert(typed);
        QCOMPARE(b->text(), kept);
        digitBox(padNext)->setText(typed.left(1));
        QCOMPARE(digitBox(padNext)->text(), kept.left(1));
        digitBox(padNext)->clear();
        uitest::click(f->label("Label8", 4));
        QCOMPARE(b->text(), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), digitBox(padNext));
    }

    // The pad writes in front of the red box's text and leaves it the
    // focus; the digits of an answer go in from its last to its first.
    void padPrepends_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QColor>("normal");   // the window's colour
        QTest::newRow("frmdarb1") << "frmdarb1" << rgb(0x004000);
        QTest::newRow("frmdarb2") << "frmdarb2" << rgb(0x000040);
    }
    void padPrepends()
    {
        QFETCH(QString, window);
        QFETCH(QColor, normal);
        const QColor red = rgb(0xFF0000);
        UITEST_OPEN(f, qPrintable(window));
        const auto pad = [f](QChar d) { uitest::click(f->label("Label8", d.digitValue())); };
        TextBox *first = f->box("Text1", 0), *second = f->box("Text1", 1);
        const QString key = f->label("Label1", 10)->caption();   // row 0's answer
        for (qsizetype k = key.size() - 1; k >= 0; --k)
            pad(key.at(k));
        QCOMPARE(first->text(), key);
        QCOMPARE(QApplication::focusWidget(), first);   // the pad never takes the focus
        QCOMPARE(first->backColor(), red);
        // Tab moves the red along; the box left takes the window's colour.
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(first->backColor(), normal);
        QCOMPARE(second->backColor(), red);
        pad(u'5');
        QCOMPARE(second->text(), QStringLiteral("5"));
        QCOMPARE(first->text(), key);
        // The maximum length limits typing only: a seventh pad digit goes in
        // front, where the box shows it, and typing then adds nothing.
        second->setText("110000");
        pad(u'1');
        QCOMPARE(second->text(), QStringLiteral("1110000"));
        QVERIFY(overflows(second));
        QCOMPARE(shownFromLeft(second), 0);
        QTest::keyClick(second, Qt::Key_9);
        QCOMPARE(second->text(), QStringLiteral("1110000"));
        // After a button click no box is red and the pad does nothing.
        uitest::click(f->button("Command6"));
        QStringList texts;
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(f->box("Text1", r)->backColor(), normal);
            texts << f->box("Text1", r)->text();
        }
        pad(u'7');
        for (int r = 0; r < 5; ++r)
            QCOMPARE(f->box("Text1", r)->text(), texts[r]);
        QCOMPARE(score(f), QStringLiteral("1/5"));   // row 0 was right
    }

    // Nothing outlasts a window: after a lesson, time, a graded set and a
    // printout, back, and opened again it shows its opening state.
    void reopeningStartsAfresh_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("back");
        for (const Route &r : routes)
            QTest::newRow(r.window) << r.window << r.back;
    }
    void reopeningStartsAfresh()
    {
        QFETCH(QString, window);
        QFETCH(QString, back);
        uitest::open("frmdarb0");
        UITEST_OPEN(f, qPrintable(window));
        const QStringList opening = uitest::snapshot(f);
        f->option("Option1", 1)->setValue(true);
        for (const char *timer : {"Timer1", "Timer2"})
            if (Timer *t = f->find<Timer>(timer))
                for (int k = 0; k < 3; ++k)
                    t->tick();
        if (window == "frmdarb5") {
            f->box("Text1", 0)->setText("12");
            f->box("Text1", 4)->setText("34");
            f->button("Command4")->press();   // worked out
        } else {
            answerRight(f);
            f->button("Command6")->press();
        }
        f->button("Command10")->press();
        QVERIFY(uitest::snapshot(f) != opening);
        uitest::click(f->button(back));
        QVERIFY(!Windows::find(window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UITEST_OPEN(again, qPrintable(window));
        QCOMPARE(uitest::snapshot(again), opening);
    }

    void boundAtOpening()
    {
        UITEST_OPEN_AS(TemplateProbe, p, "TemplateProbe");
        QVERIFY(p->option("Option1", 0)->value());
        QCOMPARE(p->image("Image2")->geometry(), pxRect(0, 360, 480, 480));
        p->timer("Timer1")->tick();
        p->timer("Timer2")->tick();
        QCOMPARE(p->label("Label3")->caption(), QStringLiteral("35"));
        QCOMPARE(p->label("Label4")->caption(), QStringLiteral("9"));
        p->option("Option1", 1)->setValue(true);
        QCOMPARE(p->image("Image2")->topTw(), 900);
        QCOMPARE(p->m_drill.chosenLesson(), 1);
    }

    void halfPointsAndTheKeyLast()
    {
        UITEST_OPEN_AS(TemplateProbe, p, "TemplateProbe");
        p->box("Text1", 0)->setText("12 ");
        p->button("Command6")->press();
        QCOMPARE(score(p), QStringLiteral("0.5/1.5"));
        QVERIFY(p->image("Image1", 10)->visible() && !p->image("Image1", 0)->visible());
        QVERIFY(p->label("Label1", 20)->visible() && p->label("Label1", 21)->visible());
        QVERIFY(!p->button("Command6")->isEnabled());
        QCOMPARE(p->log, QStringList{"key after stars=0"});   // 0.5 of 1.5: no star
        p->box("Text1", 1)->setText("34");
        p->m_drill.setGradeEnabled(true);
        p->m_drill.clearMarks();
        QVERIFY(!p->label("Label1", 20)->visible() && !p->image("Image1", 10)->visible());
        p->button("Command6")->press();
        QCOMPARE(score(p), QStringLiteral("2/3"));   // 0.67: still no star
        p->button("Command6")->press();
        QCOMPARE(score(p), QStringLiteral("3.5/4.5"));   // 0.78
        QCOMPARE(p->log.last(), QStringLiteral("key after stars=1"));
    }

    void replaceAndAdvance()
    {
        UITEST_OPEN_AS(TemplateProbe, p, "TemplateProbe");
        const QColor normal = rgb(0x000080);
        QCOMPARE(p->box("Text2", 0)->backColor(), rgb(0xFF0000));
        for (int d : {3, 1, 2, 0})
            uitest::click(p->label("Label8", d));
        QCOMPARE(p->box("Text2", 0)->text(), QStringLiteral("3"));
        QCOMPARE(p->box("Text2", 1)->text(), QStringLiteral("1"));
        QCOMPARE(p->box("Text2", 2)->text(), QStringLiteral("0"));   // the chain ends: stays, replaced
        QCOMPARE(QApplication::focusWidget(), p->box("Text2", 2));
        QCOMPARE(p->box("Text2", 0)->backColor(), normal);
        QCOMPARE(p->box("Text2", 1)->backColor(), normal);
        QCOMPARE(p->box("Text2", 2)->backColor(), rgb(0xFF0000));
        // Boxes outside the pad's arrays never turn red.
        p->box("Text1", 0)->setFocus();
        QCOMPARE(p->box("Text1", 0)->backColor(), rgb(0xFFFFFF));
        QCOMPARE(p->box("Text2", 2)->backColor(), normal);
        uitest::click(p->label("Label8", 2));
        QCOMPARE(p->box("Text1", 0)->text(), QString());
    }

    void printWithoutOptionalParts()
    {
        UITEST_OPEN_AS(TemplateProbe, p, "TemplateProbe");
        p->image("Image7", 4)->QWidget::setVisible(true);
        QVERIFY(p->m_drill.printPage({.buttons = {"Command6", "Command12", "Command7"}}));
        QCOMPARE(uitest::printer().pages.size(), 1);
        QVERIFY(p->button("Command12")->visible() && p->frame("Frame1")->visible());
        QVERIFY(p->label("Label8", 3)->visible() && !p->label("Label7")->visible());
        QVERIFY(p->image("Image7", 4)->visible());   // stars untouched
        QVERIFY(p->shape("Shape2")->fillSolid());
        QCOMPARE(p->label("Label6")->foreColor(), rgb(0xFFFF00));
    }

    // The page is taken black on white; the printer gets it only once the
    // window is back in its screen colours, after a refusal too.
    void pageGoesOutAfterTheRestore_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("refused") << true;
    }
    void pageGoesOutAfterTheRestore()
    {
        QFETCH(bool, fail);
        UITEST_OPEN_AS(TemplateProbe, p, "TemplateProbe");
        QStringList seen;
        print::setCaptureHook([&](QWidget *) {
            seen << QStringLiteral("taken back=%1 grade=%2 name=%3")
                        .arg(p->backColor().name()).arg(p->button("Command6")->visible()).arg(p->label("Label7")->visible());
        });
        print::setSink([&](const QImage &page) {
            seen << QStringLiteral("sent back=%1 grade=%2 name=%3 count=%4 white=%5")
                        .arg(p->backColor().name()).arg(p->button("Command6")->visible())
                        .arg(p->label("Label7")->visible()).arg(p->label("Label5")->foreColor().name())
                        .arg(QColor(page.pixel(page.width() - 5, page.height() - 5)) == QColor(Qt::white));
            return !fail;
        });
        const bool printed = p->m_drill.printPage({.buttons = {"Command6", "Command12", "Command7"},
                                                   .screenColours = [p] { p->setBackColor(rgb(0x400000)); }});
        print::setCaptureHook({});
        uitest::capturePages();
        QCOMPARE(printed, !fail);
        QCOMPARE(seen, (QStringList{QStringLiteral("taken back=#ffffff grade=0 name=1"),
                                    QStringLiteral("sent back=#400000 grade=1 name=0 count=#ffff00 white=1")}));
    }

    void backAndExit()
    {
        UITEST_OPEN_AS(TemplateProbe, p, "TemplateProbe");
        QTest::keyClick(p->box("Text2", 0), Qt::Key_Escape);   // back, no menu step
        QVERIFY(Windows::openForms().isEmpty());
        QCOMPARE(uitest::ends(), 1);
        uitest::reset();

        uitest::open("frmdarb0");
        UITEST_OPEN_AS(TemplateProbe, second, "TemplateProbe");
        second->button("Command7")->press();
        QVERIFY(Windows::openForms().isEmpty());
        QCOMPARE(uitest::ends(), 1);
        uitest::reset();

        // Exit from the last window ends the program once.
        UITEST_OPEN_AS(TemplateProbe, last, "TemplateProbe");
        last->button("Command7")->press();
        QCOMPARE(uitest::ends(), 1);
    }
};

UITEST_MAIN(tst_drilltemplate)
#include "tst_drilltemplate.moc"
