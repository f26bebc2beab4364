#include "uitest.h"

#include <QPainter>
#include <QPrinterInfo>

using namespace ui;

namespace {

// A small window that records what its controls report.
class Probe : public Form
{
public:
    QStringList log;

    Probe()
        : Form({.name = "Probe", .caption = "probe", .back = 0x004000, .width = 6000, .height = 4500})
    {
        build({
            {.kind = Kind::Shape, .name = "Shape1", .left = 0, .top = 0, .width = 3000, .height = 1500,
             .back = 0x000000},
            {.kind = Kind::Label, .name = "Label1", .index = 0, .left = 120, .top = 120, .width = 900,
             .height = 400, .caption = "0"},
            {.kind = Kind::Label, .name = "Label1", .index = 2, .left = 1200, .top = 120, .width = 900,
             .height = 400, .caption = "2"},
            {.kind = Kind::Text, .name = "Text1", .index = 0, .left = 120, .top = 1800, .width = 1500,
             .height = 500, .maxLength = 4},
            {.kind = Kind::Text, .name = "Text1", .index = 1, .left = 1800, .top = 1800, .width = 1500,
             .height = 500, .maxLength = 4},
            {.kind = Kind::Button, .name = "Command1", .left = 120, .top = 2700, .width = 1500,
             .height = 500, .caption = "go", .back = 0x008000},
            {.kind = Kind::Button, .name = "Command2", .left = 1800, .top = 2700, .width = 1500,
             .height = 500, .caption = "back", .back = 0x008000},
            {.kind = Kind::Button, .name = "Command3", .left = 3600, .top = 2700, .width = 1500,
             .height = 500, .caption = "hidden", .visible = false},
            {.kind = Kind::Frame, .name = "Frame1", .left = 3600, .top = 0, .width = 2300, .height = 2000,
             .caption = "frame", .back = 0x008000},
            {.kind = Kind::Option, .name = "Option1", .index = 0, .left = 480, .top = 420, .width = 1500,
             .height = 435, .caption = "a", .back = 0x004000, .parent = "Frame1"},
            {.kind = Kind::Option, .name = "Option1", .index = 1, .left = 480, .top = 900, .width = 1500,
             .height = 435, .caption = "b", .back = 0x004000, .parent = "Frame1"},
            {.kind = Kind::Timer, .name = "Timer1", .interval = 300},
        });
        option("Option1", 0)->setChecked(true);
        setTabOrder({"Text1(0)", "Text1(1)", "Frame1", "Command1", "Command2"});
        setCancel(button("Command2"));

        for (const char *n : {"Label1", "Text1", "Command1", "Command2", "Command3", "Option1", "Timer1"}) {
            const QString name = QString::fromLatin1(n);
            on(Event::Click, name, [this, name](int i) { log << QStringLiteral("click %1 %2").arg(name).arg(i); });
            on(Event::GotFocus, name, [this, name](int i) { log << QStringLiteral("in %1 %2").arg(name).arg(i); });
            on(Event::LostFocus, name, [this, name](int i) { log << QStringLiteral("out %1 %2").arg(name).arg(i); });
            on(Event::Change, name, [this, name](int i) { log << QStringLiteral("change %1 %2").arg(name).arg(i); });
            on(Event::Tick, name, [this, name](int i) { log << QStringLiteral("tick %1 %2").arg(name).arg(i); });
        }
    }
};

ZANBALAR_REGISTER_FORM(Probe, "Probe");

// Dots under page-coloured covers, as the table drill lays them: one wholly
// under a cover, one half under, one under a hidden cover, one in front of
// the cover it lies on.
class Covers : public Form
{
public:
    Covers() : Form({.name = "Covers", .caption = "covers", .back = 0x400000, .width = 3000, .height = 1500})
    {
        build({
            {.kind = Kind::Shape, .name = "Dot", .index = 0, .left = 150, .top = 150, .width = 300, .height = 300,
             .back = 0xFFFF00, .shape = ShapeKind::Circle, .borderColor = 0x000000},
            {.kind = Kind::Shape, .name = "Dot", .index = 1, .left = 900, .top = 150, .width = 300, .height = 300,
             .back = 0xFFFF00, .shape = ShapeKind::Circle, .borderColor = 0x000000},
            {.kind = Kind::Shape, .name = "Dot", .index = 2, .left = 1650, .top = 150, .width = 300, .height = 300,
             .back = 0xFFFF00, .shape = ShapeKind::Circle, .borderColor = 0x000000},
            {.kind = Kind::Shape, .name = "Cover", .index = 0, .left = 0, .top = 0, .width = 1050, .height = 1500,
             .back = 0x400000},
            {.kind = Kind::Shape, .name = "Cover", .index = 1, .left = 1500, .top = 0, .width = 1500, .height = 1500,
             .back = 0x400000, .visible = false},
            {.kind = Kind::Shape, .name = "Cover", .index = 2, .left = 2400, .top = 0, .width = 600, .height = 1500,
             .back = 0x400000},
            {.kind = Kind::Shape, .name = "Dot", .index = 3, .left = 2550, .top = 150, .width = 300, .height = 300,
             .back = 0xFFFF00, .shape = ShapeKind::Circle, .borderColor = 0x000000},
        });
    }
};

ZANBALAR_REGISTER_FORM(Covers, "Covers");

// Whether it showed before its controls were made; two dots gathered into
// one holder, the second hidden.
class Early : public Form
{
public:
    bool shownFirst = false;

    Early() : Form({.name = "Early", .caption = "early", .back = 0x000040, .width = 3000, .height = 1500})
    {
        shownFirst = isVisible();
        build({
            {.kind = Kind::Shape, .name = "Dot", .index = 0, .left = 150, .top = 150, .width = 300, .height = 300,
             .back = 0xFFFF00, .shape = ShapeKind::Circle},
            {.kind = Kind::Shape, .name = "Dot", .index = 1, .left = 900, .top = 150, .width = 300, .height = 300,
             .back = 0xFFFF00, .visible = false, .shape = ShapeKind::Circle},
            {.kind = Kind::Button, .name = "Command1", .left = 150, .top = 900, .width = 1500, .height = 450,
             .caption = "go", .back = 0x008000},
        });
        gather(array("Dot"));
    }
};

ZANBALAR_REGISTER_FORM(Early, "Early");

// The probe opened into `var`, its log cleared of the opening's focus events.
#define OPEN_PROBE(var) \
    UITEST_OPEN_AS(Probe, var, "Probe"); \
    var->log.clear()

} // namespace

class tst_windowing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    void geometryInTwips()
    {
        OPEN_PROBE(p);
        QCOMPARE(p->size(), QSize(400, 300));
        QCOMPARE(p->label("Label1", 2)->geometry(), QRect(80, 8, 60, 27));
        QCOMPARE(p->label("Label1", 2)->leftTw(), 1200);
        // Inside a frame places are relative to it.
        QCOMPARE(p->option("Option1", 1)->geometry().topLeft(), QPoint(32, 60));
        // Array elements keep their indices, gaps and all.
        QCOMPARE(p->array("Label1").size(), 2);
        QVERIFY(!p->find("Label1", 1));
        QCOMPARE(p->findChild<QWidget *>("Label1(2)"), p->label("Label1", 2));
    }

    void stacking()
    {
        OPEN_PROBE(p);
        // Graphic elements lie under buttons, boxes and frames.
        const QObjectList &kids = p->children();
        const auto at = [&](const char *n) { return kids.indexOf(p->findChild<QObject *>(n)); };
        QVERIFY(at("Shape1") < at("Label1(0)"));
        QVERIFY(at("Label1(2)") < at("Text1(0)"));
        QVERIFY(at("Label1(2)") < at("Frame1"));
    }

    // A dot shows wherever no cover in front of it hides it, on the screen as
    // on a page.
    void dotsUnderCovers()
    {
        UITEST_OPEN(f, "Covers");
        const QColor yellow = rgb(0xFFFF00), page = rgb(0x400000);
        for (const QImage &img : {f->grab().toImage(), print::Page(f).image(96)}) {
            const auto at = [&](int x, int y) { return QColor(img.pixel(x, y)); };
            QCOMPARE(at(20, 20), page);     // wholly covered
            QCOMPARE(at(65, 20), page);     // the covered half
            QCOMPARE(at(75, 20), yellow);   // the half that peeks out
            QCOMPARE(at(120, 20), yellow);  // its cover hidden
            QCOMPARE(at(180, 20), yellow);  // in front of its cover
        }
        // Uncovered, the hidden dot shows.
        f->shape("Cover", 0)->Control::setVisible(false);
        QCOMPARE(QColor(f->grab().toImage().pixel(20, 20)), yellow);
    }

    // Labels drawn once and shared: each label still gets the drawing of
    // its own caption, colour, face, size, alignment, border and direction.
    void sharedLabelDrawings_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *c : {"caption", "colour", "face", "size", "alignment", "border", "direction", "whole glyphs"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void sharedLabelDrawings()
    {
        QFETCH(QString, change);
        OPEN_PROBE(p);
        Label *first = p->label("Label1", 0), *second = p->label("Label1", 2);
        for (Label *l : {first, second}) {
            l->setCaption(QStringLiteral("0 1"));
            l->setAlignment(Align::Right);
            // A count's comma in its font, its tail cut at the label's foot.
            if (change == "whole glyphs") {
                l->setCaption(QStringLiteral("7,5"));
                l->setFont(qfont(arial(26.25, true)));
                l->setPlace(l->leftTw(), l->topTw(), 1155, 495);
            }
        }
        const QImage drawn = first->grab().toImage();
        QCOMPARE(second->grab().toImage(), drawn);
        if (change == "caption")
            second->setCaption(QStringLiteral("0 2"));
        else if (change == "colour")
            second->setForeColor(Qt::red);
        else if (change == "face")
            second->setFont(qfont(arial(8.25, true)));
        else if (change == "size")
            second->setWidthTw(second->widthTw() + 300);
        else if (change == "alignment")
            second->setAlignment(Align::Left);
        else if (change == "border")
            second->setBorder(true);
        else if (change == "direction")
            second->setLeftToRight(true);
        else if (change == "whole glyphs")
            second->setWholeGlyphs(true);
        const QImage now = second->grab().toImage();
        QVERIFY(now != drawn);
        // Right-aligned, a wider label's caption ends at its own right edge.
        if (change == "size") {
            int inked = -1;
            for (int x = 0; x < now.width(); ++x)
                for (int y = 0; y < now.height(); ++y)
                    if (now.pixel(x, y) != now.pixel(0, 0))
                        inked = x;
            QVERIFY(inked >= drawn.width());
        }
    }

    // Button faces drawn once and shared: each button still shows its own
    // colour, caption, face, state and whether it is pressed.
    void sharedButtonFaces_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *c : {"caption", "colour", "face", "pressed", "disabled"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void sharedButtonFaces()
    {
        QFETCH(QString, change);
        OPEN_PROBE(p);
        Button *first = p->button("Command1"), *second = p->button("Command2");
        second->setCaption(first->caption());
        const QImage drawn = first->grab().toImage();
        QCOMPARE(second->grab().toImage(), drawn);
        if (change == "caption")
            second->setCaption(QStringLiteral("og"));
        else if (change == "colour")
            second->setBackColor(rgb(0x008080));
        else if (change == "face")
            second->setFont(qfont(arial(8.25, true)));
        else if (change == "pressed")
            second->setDown(true);
        else if (change == "disabled")
            second->Control::setEnabled(false);
        QVERIFY(second->grab().toImage() != drawn);
    }

    void pressRunsActionAlsoHidden()
    {
        OPEN_PROBE(p);
        p->button("Command3")->press();
        p->button("Command1")->press();
        QCOMPARE(p->log, (QStringList{"click Command3 -1", "click Command1 -1"}));
    }

    void optionChoosing()
    {
        OPEN_PROBE(p);
        p->option("Option1", 1)->setValue(true);
        QCOMPARE(p->log, QStringList{"click Option1 1"});
        QVERIFY(!p->option("Option1", 0)->value());
        p->log.clear();
        // Choosing the chosen one again, and un-choosing, run nothing.
        p->option("Option1", 1)->setValue(true);
        p->option("Option1", 1)->setValue(false);
        QVERIFY(p->log.isEmpty());
        QVERIFY(!p->option("Option1", 0)->value() && !p->option("Option1", 1)->value());
        // A click chooses and does not un-choose.
        uitest::click(p->option("Option1", 0));
        uitest::click(p->option("Option1", 0));
        QVERIFY(p->option("Option1", 0)->value());
        QVERIFY(p->log.contains("click Option1 0"));
        QCOMPARE(p->log.count("click Option1 0"), 1);
    }

    void focusEventsAndLabels()
    {
        OPEN_PROBE(p);
        // The first control of the tab order has the focus at opening.
        QCOMPARE(QApplication::focusWidget(), p->box("Text1", 0));
        QTest::keyClick(p->box("Text1", 0), Qt::Key_Tab);
        QCOMPARE(p->log, (QStringList{"out Text1 0", "in Text1 1"}));
        p->log.clear();
        // A label click runs its action and leaves the focus where it was.
        uitest::click(p->label("Label1", 2));
        QCOMPARE(p->log, QStringList{"click Label1 2"});
        QCOMPARE(QApplication::focusWidget(), p->box("Text1", 1));
        p->log.clear();
        // A button click takes the focus before its action runs.
        uitest::click(p->button("Command1"));
        QCOMPARE(p->log, (QStringList{"out Text1 1", "in Command1 -1", "click Command1 -1"}));
        p->log.clear();
        // An action can move the focus.
        p->box("Text1", 0)->setFocus();
        QCOMPARE(p->log, (QStringList{"out Command1 -1", "in Text1 0"}));
    }

    void focusSurvivesWindowSwitch()
    {
        OPEN_PROBE(p);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QVERIFY(p->log.isEmpty());
    }

    // A graphical button or option shows exactly its colour whatever state
    // it is in; the focus is a dotted rectangle inside the face.
    void faceKeepsItsColour_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dotted");
        for (const char *c : {"Command1", "Option1(1)", "Option1(0)"}) {
            QTest::addRow("%s normal", c) << c << "normal" << false;
            QTest::addRow("%s focused by Tab", c) << c << "tab" << true;
            QTest::addRow("%s focused by a click", c) << c << "click" << true;
            QTest::addRow("%s hovered", c) << c << "hover" << false;
            QTest::addRow("%s pressed", c) << c << "pressed" << false;
            QTest::addRow("%s disabled", c) << c << "disabled" << false;
        }
    }
    void faceKeepsItsColour()
    {
        QFETCH(QString, control);
        QFETCH(QString, state);
        QFETCH(bool, dotted);
        OPEN_PROBE(p);
        auto *b = p->findChild<QPushButton *>(control);
        const QColor face = control == "Command1" ? rgb(0x008000) : rgb(0x004000);
        if (state == "tab")
            b->setFocus(Qt::TabFocusReason);
        else if (state == "click")
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, 3));
        else if (state == "hover")
            QTest::mouseMove(b, b->rect().center());
        else if (state == "pressed")
            b->setDown(true);
        else if (state == "disabled")
            b->setEnabled(false);
        const QImage img = b->grab().toImage();
        // Inside the edge, clear of the caption and of the focus rectangle.
        for (const QPoint &at : {QPoint(6, 6), QPoint(img.width() - 8, 6), QPoint(img.width() - 8, img.height() - 8)})
            QCOMPARE(QColor(img.pixel(at)), face);
        // The focus rectangle: every other pixel along its top.
        const QColor dot(img.pixel(12, 4)), gap(img.pixel(13, 4));
        QCOMPARE(dot != face, dotted);
        QCOMPARE(gap, face);
    }

    // A box's look: its face, its edge (none, one pixel solid, or two
    // sunken: darker above and left, lighter below and right) and its
    // text's colour, kept as it is recoloured.
    void boxLook_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("border");
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomRight");
        QTest::addColumn<int>("edge");
        const QColor face = rgb(0x400000);
        QTest::newRow("sunken") << false << true << rgb(0xA0A0A0) << rgb(0xA0A0A0).lighter() << 2;
        QTest::newRow("flat") << true << true << QColor(Qt::black) << QColor(Qt::black) << 1;
        QTest::newRow("none") << true << false << face << face << 0;
    }
    void boxLook()
    {
        QFETCH(bool, flat);
        QFETCH(bool, border);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomRight);
        QFETCH(int, edge);
        OPEN_PROBE(p);
        TextBox *t = p->box("Text1", 1);
        t->setText(QStringLiteral("88"));
        const QColor face = rgb(0x400000), ink = rgb(0xFFFF00);
        t->setLook(ink, face, flat, border);
        const QImage img = t->grab().toImage();
        const int w = img.width(), h = img.height();
        QCOMPARE(QColor(img.pixel(0, h / 2)), topLeft);
        QCOMPARE(QColor(img.pixel(w / 2, 0)), topLeft);
        QCOMPARE(QColor(img.pixel(w - 1, h / 2)), bottomRight);
        QCOMPARE(QColor(img.pixel(w / 2, h - 1)), bottomRight);
        QCOMPARE(QColor(img.pixel(edge, h / 2)), face);
        // The text, yellow on the dark face, inside the edge.
        int inked = 0;
        for (int x = edge; x < w - edge; ++x)
            for (int y = edge; y < h - edge; ++y)
                inked += QColor(img.pixel(x, y)).green() > 128;
        QVERIFY(inked > 10);
        // Recoloured, face and text change together.
        t->setColours(Qt::white, rgb(0x000080));
        const QImage again = t->grab().toImage();
        QCOMPARE(QColor(again.pixel(edge, h / 2)), rgb(0x000080));
        QCOMPARE(QColor(again.pixel(w / 2, 0)), edge ? topLeft : rgb(0x000080));
    }

    void textChangedOnlyOnChange()
    {
        OPEN_PROBE(p);
        TextBox *t = p->box("Text1", 0);
        t->setText("12");
        t->setText("12");
        t->setText("");
        QCOMPARE(p->log, (QStringList{"change Text1 0", "change Text1 0"}));
        p->log.clear();
        // The maximum length bounds typing and pasting alike.
        QTest::keyClicks(t, "123456");
        QCOMPARE(t->text(), QStringLiteral("1234"));
        t->clear();
        t->insert("987654321");
        QCOMPARE(t->text(), QStringLiteral("9876"));
    }

    // What an action writes stays whole; typing never makes it longer.
    void maximumLengthLimitsTypingOnly()
    {
        OPEN_PROBE(p);
        TextBox *t = p->box("Text1", 0);   // at most 4
        t->setText("123456");
        QCOMPARE(t->text(), QStringLiteral("123456"));
        QCOMPARE(t->maxLength(), 4);
        QTest::keyClicks(t, "7");
        QCOMPARE(t->text(), QStringLiteral("123456"));
        QTest::keyClick(t, Qt::Key_Backspace);
        QTest::keyClicks(t, "8");
        QCOMPARE(t->text(), QStringLiteral("12345"));
        // Once the child has typed it shorter, the maximum holds again.
        t->selectAll();
        QTest::keyClicks(t, "9");
        t->insert("87654321");
        QCOMPARE(t->text(), QStringLiteral("9876"));
    }

    // Ctrl+Z never brings back what an action erased or replaced.
    void actionTextStartsAFreshUndo_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("erased") << "";
        QTest::newRow("replaced") << "5";
    }
    void actionTextStartsAFreshUndo()
    {
        QFETCH(QString, written);
        OPEN_PROBE(p);
        TextBox *t = p->box("Text1", 0);
        QTest::keyClicks(t, "12");
        if (written.isEmpty())
            t->clear();
        else
            t->setText(written);
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t->text(), written);
        // What the child types after it can be undone as usual.
        QTest::keyClicks(t, "3");
        QTest::keyClick(t, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(t->text(), written);
    }

    // A focus-lost action that takes the focus back: the box clicked shows
    // no caret or selection, and the click is not its own.
    void onlyTheFocusedBoxIsActive()
    {
        OPEN_PROBE(p);
        TextBox *first = p->box("Text1", 0), *second = p->box("Text1", 1);
        second->setText("42");
        p->on(Event::LostFocus, "Text1", [first](int i) {
            if (i == 0)
                first->setFocus();
        });
        const QImage before = second->grab().toImage();
        p->log.clear();
        uitest::click(second);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(!second->hasSelectedText());
        QVERIFY(!p->log.contains("click Text1 1"));
        QTest::mouseDClick(second, Qt::LeftButton, {}, second->rect().center());
        QVERIFY(!second->hasSelectedText());
        QCOMPARE(second->grab().toImage(), before);
    }

    void escapePressesCancel()
    {
        OPEN_PROBE(p);
        QTest::keyClick(p->box("Text1", 0), Qt::Key_Escape);
        QCOMPARE(p->log, QStringList{"click Command2 -1"});
    }

    void timersTickThroughTheWindow()
    {
        OPEN_PROBE(p);
        QCOMPARE(p->timer("Timer1")->interval(), 300);
        p->timer("Timer1")->tick();
        QCOMPARE(p->log, QStringList{"tick Timer1 -1"});
    }

    void lifecycle()
    {
        OPEN_PROBE(p);
        p->label("Label1", 0)->setCaption("changed");
        // Opening an open window brings it forward unchanged.
        QCOMPARE(Windows::open("Probe"), p);
        QCOMPARE(p->label("Label1", 0)->caption(), QStringLiteral("changed"));
        // Closing it from its own action: the action runs to its end, the
        // window takes no further events, and the last window's closing ends.
        bool ranToEnd = false;
        p->on(Event::Click, "Command1", [&](int) {
            Windows::close(p);
            p->label("Label1", 0)->setCaption("after close");
            ranToEnd = true;
        });
        p->button("Command1")->press();
        QVERIFY(ranToEnd);
        QCOMPARE(uitest::ends(), 1);
        p->log.clear();
        p->button("Command2")->press();
        QVERIFY(p->log.isEmpty());
        QVERIFY(!Windows::find("Probe"));
        // A closed window reopens afresh.
        OPEN_PROBE(again);
        QVERIFY(again);
        QCOMPARE(again->label("Label1", 0)->caption(), QStringLiteral("0"));
    }

    void closeBoxRunsNothing()
    {
        OPEN_PROBE(p);
        p->close();
        QVERIFY(p->log.isEmpty());
        QVERIFY(Windows::openForms().isEmpty());
        QCOMPARE(uitest::ends(), 1);
    }

    void endProgramClosesEverything()
    {
        OPEN_PROBE(p);
        uitest::open("frmdarb0");
        Windows::endProgram();
        QVERIFY(Windows::openForms().isEmpty());
        QCOMPARE(uitest::ends(), 1);
    }

    // A caption lands pixel for pixel where drawText puts it.
    void oneLineAsDrawText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("wrap");
        const QString menu = QString::fromUtf8("شرح الجدول (1)"), lesson = QString::fromUtf8("عدد من رقمين×عدد من ثلاثة");
        const QFont dialog = faceFor(qfont(msSans(9.75)), menu), large = faceFor(qfont(arial(14.25, true)), menu),
                    digits = faceFor(qfont(arial(36, true)), QStringLiteral("10"));
        const int centre = Qt::AlignHCenter | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
        QTest::newRow("menu button") << menu << dialog << QSize(185, 37) << centre << true << false;
        QTest::newRow("lesson, right") << lesson << dialog << QSize(150, 21) << right << true << false;
        QTest::newRow("left, absolute") << menu << dialog << QSize(150, 21) << int(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter) << true << false;
        QTest::newRow("left, mirrored") << menu << dialog << QSize(150, 21) << int(Qt::AlignLeft | Qt::AlignVCenter) << true << false;
        QTest::newRow("bottom") << menu << large << QSize(190, 50) << int(Qt::AlignHCenter | Qt::AlignBottom) << true << false;
        QTest::newRow("cut at the foot") << menu << large << QSize(190, 12) << centre << true << false;
        QTest::newRow("cut at the sides") << lesson << large << QSize(60, 30) << right << true << false;
        QTest::newRow("digits") << QStringLiteral("10") << digits << QSize(40, 30) << centre << false << false;
        QTest::newRow("trailing blank") << menu + QLatin1Char(' ') << dialog << QSize(150, 21) << right << true << false;
        QTest::newRow("break") << QString(menu).replace(QLatin1Char(' '), QLatin1Char('\n')) << dialog << QSize(150, 21) << centre << true << false;
        const int top = Qt::AlignHCenter | Qt::AlignTop, topRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;
        QTest::newRow("label") << lesson << dialog << QSize(200, 21) << topRight << true << true;
        QTest::newRow("label, wrapped") << lesson << dialog << QSize(90, 60) << topRight << true << true;
        QTest::newRow("label, cut") << menu << large << QSize(190, 10) << top << true << true;
        QTest::newRow("label, blanks at its ends") << QLatin1String("  ") + menu + QLatin1String("  ") << dialog << QSize(200, 21) << topRight << true << true;
        QTest::newRow("label, blanks, centred") << QLatin1String("  ") + menu + QLatin1String("  ") << dialog << QSize(200, 21) << top << true << true;
        QTest::newRow("label, left to right") << QStringLiteral("teacher@school.example") << faceFor(qfont(msSans(12)), QStringLiteral("teacher")) << QSize(181, 21) << topRight << false << true;
    }
    void oneLineAsDrawText()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QSize, size);
        QFETCH(int, align);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, wrap);
        const auto draw = [&](bool ours) {
            QImage image(size + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            const QRect r(QPoint(4, 4), size);
            if (ours)
                drawTextLine(p, r, Qt::Alignment(align), text, wrap);
            else
                p.drawText(r, align | (wrap ? Qt::TextWordWrap : Qt::TextSingleLine), text);
            return image;
        };
        const QImage ours = draw(true);
        QImage blank(ours.size(), ours.format());
        blank.fill(Qt::white);
        QVERIFY(ours != blank);
        QCOMPARE(ours, draw(false));
    }

    void digitsKeepArialMetrics_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("digits") << "2×5 =10" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("arabic") << QString::fromUtf8("جدول 2") << true;
        QTest::newRow("presentation form") << QString::fromUtf8("\uFEFB") << true;
    }
    void digitsKeepArialMetrics()
    {
        QFETCH(QString, text);
        QFETCH(bool, arabic);
        const QFont face = faceFor(qfont(arial(36, true)), text);
        // Arabic goes to the Arabic-first stand-ins; other text to Arial's
        // metric twin alone, whose digits are as tall as the layout expects.
        QCOMPARE(face.families(), arabic ? QFont::substitutes("Arial") : QStringList{"Liberation Sans"});
        // A font already set to the stand-ins still follows its caption.
        const QFont arabicFirst = faceFor(qfont(arial(36, true)), QString::fromUtf8("جدول"));
        QCOMPARE(faceFor(arabicFirst, text).families(), face.families());
        if (!arabic) {
            QFont twin("Liberation Sans");
            twin.setPixelSize(48);
            twin.setBold(true);
            QCOMPARE(QFontMetrics(face).ascent(), QFontMetrics(twin).ascent());
        }
        // A face a window names outright is left alone.
        QCOMPARE(faceFor(QFont("DejaVu Sans"), text).families(), QFont("DejaVu Sans").families());
    }

    // A window being opened shows before its controls are made, and they
    // stand as they would in a window shown after them; one built unopened
    // never shows.
    void showsBeforeItsControls()
    {
        UITEST_OPEN_AS(Early, f, "Early");
        QVERIFY(f->shownFirst);
        QVERIFY(f->find("Dot", 0)->widget()->isVisible());
        QVERIFY(!f->find("Dot", 1)->widget()->isVisible());
        QVERIFY(f->button("Command1")->isVisible());
        QVERIFY(f->button("Command1")->hasFocus() || f->showsFocus(f->button("Command1")));

        std::unique_ptr<Form> unopened(Windows::createUnopened("Early"));
        QVERIFY(!static_cast<Early *>(unopened.get())->shownFirst);
        QVERIFY(!unopened->isVisible());
    }

    void printFailureIsSilent_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("refused") << true;
    }
    void printFailureIsSilent()
    {
        QFETCH(bool, fail);
        OPEN_PROBE(p);
        uitest::printer().fail = fail;
        QCOMPARE(p->printPage(), !fail);
        QCOMPARE(uitest::printer().pages.size(), 1);
        const QImage page = uitest::printer().pages.first();
        // About 300 dpi: the 400-pixel client area is 1250 dots wide.
        QCOMPARE(page.width(), 1250);
        // The page shows the window as it stands: its background colour.
        QCOMPARE(QColor(page.pixel(page.width() - 5, page.height() - 5)), rgb(0x004000));
    }

    void noPrinterFails()
    {
        // The real path with no default printer: false, at once, no dialog.
        QWidget w;
        w.resize(100, 100);
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a default printer is installed here");
        QVERIFY(!print::sendToDefaultPrinter(print::Page(&w)));
    }
};

UITEST_MAIN(tst_windowing)
#include "tst_windowing.moc"
