#include "uitest.h"

#include <QSignalSpy>

using namespace ui;

namespace {

// An action that disables or hides the button that ran it: grade, and the
// printouts that hide their buttons.
struct SelfDisabling {
    const char *window;
    const char *button;
};
constexpr SelfDisabling selfDisabling[] = {
    {"Frmgadwal", "Command6"},       // grade
    {"Frmgadwal", "Command10"},      // print the questions
    {"frmdarb1", "Command6"},        // grade
    {"frmdarb1", "Command10"},       // print page
    {"frmdarb2", "Command6"},
    {"frmdarb2", "Command10"},
    {"frmdarb3", "Command6"},
    {"frmdarb3", "Command10"},
    {"frmdarb4", "Command6"},
    {"frmdarb4", "Command10"},
    {"frmdarb5", "Command10"},       // print page
    {"frmdarbprint", "Command1"},    // print
    {"frmdardprint2", "Command1"},   // print
};

// A button and what Enter on it must show.
struct Pressed {
    const char *window;
    const char *control;
};
constexpr Pressed pressed[] = {
    {"frmdarb0", "Command1"},        // opens the table drill
    {"Frmgadwal", "Command8"},       // a step of the dot array
    {"Frmgadwal", "Option1(4)"},     // chooses table 5
    {"frmdarb1", "Command3"},        // clear scores
    {"frmaldarb1", "Command2"},      // a new orchard lesson
    {"frmdardprint2", "Command7"},   // layout 4
};

QString score(Form *f)
{
    QStringList out;
    for (const char *count : {"Label5", "Label6"})
        if (Label *l = f->find<Label>(QString::fromLatin1(count)))
            out << l->caption();
    return out.join(u'/');
}

// Where a key goes: the control with the focus, else the window itself.
void key(Form *f, Qt::Key k)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == f ? target : f, k);
}

// `window` opened into `var` over the main menu, so that closing it would
// not end the program.
#define OPEN_OVER_THE_MENU(var, window) \
    uitest::open("frmdarb0"); \
    UITEST_OPEN(var, window)


// A window's tab stops from a given state, in order: "Text2(0-13)" is a run
// of an array, and a lesson frame is the one option that is its stop.
struct TabOrder {
    const char *row;
    const char *window;
    const char *clickFirst;   // a control clicked before the walk, or nullptr
    bool pad;                 // the focused answer box is the one red box
    QStringList stops;
    void (*before)(Form *) = nullptr;   // what else the child did first
};

const TabOrder tabOrders[] = {
    {"main menu", "frmdarb0", nullptr, false,
     {"Command8", "Command9", "Command1", "Command6", "Command2", "Command3", "Command4", "Command5", "Command7"}},
    {"table drill", "Frmgadwal", nullptr, false,
     {"Text1(0-9)", "Option1(0)", "Command1", "Command2", "Command3", "Command6", "Command7", "Command8",
      "Command9", "Command10", "Command11", "Command12"}},
    {"table drill, table 7", "Frmgadwal", "Option1(6)", false,
     {"Text1(0-9)", "Option1(6)", "Command1", "Command2", "Command3", "Command6", "Command7", "Command8",
      "Command9", "Command10", "Command11", "Command12"}},
    {"table drill, no table chosen", "Frmgadwal", "Command2", false,
     {"Text1(0-9)", "Option1(0)", "Command1", "Command2", "Command3", "Command6", "Command7", "Command8",
      "Command9", "Command10", "Command11", "Command12"}},
    {"orchard lesson", "frmaldarb1", nullptr, false, {"Command2", "Command3", "Command4"}},
    {"orchard exercise", "frmaldarb2", nullptr, false,
     {"Command4", "Command3", "Command2", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}},
    {"orchard exercise, new orchard enabled", "frmaldarb2", "Text6", false,
     {"Command4", "Command3", "Command2", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6"},
     [](Form *f) { QTest::keyClicks(f->box("Text6"), f->label("Label1", 5)->caption()); }},
    {"ten-table sheet", "frmdarbprint", nullptr, false,
     {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8"}},
    {"square", "frmdardprint2", nullptr, false,
     {"Command1", "Command6", "Command5", "Command4", "Command7", "Command8", "Command3", "Command2"}},
    {"powers-of-ten drill", "frmdarb1", nullptr, true,
     {"Text1(0-4)", "Option1(0)", "Command6", "Command1", "Command7", "Command2", "Command10", "Command3"}},
    {"powers-of-ten drill, lesson 6", "frmdarb1", "Option1(5)", true,
     {"Text1(0-4)", "Option1(5)", "Command6", "Command1", "Command7", "Command2", "Command10", "Command3"}},
    {"horizontal drill", "frmdarb2", nullptr, true,
     {"Text1(0-4)", "Command3", "Command10", "Command2", "Command7", "Command1", "Command4", "Command6",
      "Option1(0)"}},
    {"one-digit drill", "frmdarb3", nullptr, true,
     {"Text2(0)", "Option1(0)", "Command6", "Command1", "Command7", "Command2", "Command10", "Command3",
      "Command4", "Text2(1-23)"}},
    {"one-digit drill, lesson 4", "frmdarb3", "Option1(3)", true,
     {"Text2(0)", "Option1(3)", "Command6", "Command1", "Command7", "Command2", "Command10", "Command3",
      "Command4", "Text2(1-23)"}},
    {"two-digit drill", "frmdarb4", nullptr, true,
     {"Text2(0-13)", "Command3", "Command10", "Command2", "Command7", "Command1", "Command4", "Command6",
      "Option1(0)", "Text2(14-55)", "Text1(0-11)"}},
    {"two-digit drill, lesson 3", "frmdarb4", "Option1(2)", true,
     {"Text2(0-13)", "Command3", "Command10", "Command2", "Command7", "Command1", "Command4", "Command6",
      "Option1(2)", "Text2(14-55)", "Text1(0-11)"}},
    {"own questions", "frmdarb5", nullptr, false,
     {"Command10", "Command2", "Command7", "Command1", "Command4", "Text1(0-4)", "Option1(0)", "Text1(5-7)"}},
    {"own questions, lesson 3", "frmdarb5", "Option1(2)", false,
     {"Command10", "Command2", "Command7", "Command1", "Command4", "Text1(0-4)", "Option1(2)", "Text1(5-7)"}},
    {"own questions, new page shown after a printout", "frmdarb5", "Command10", false,
     {"Command10", "Command2", "Command7", "Command1", "Command4", "Text1(0-4)", "Option1(0)", "Text1(5-7)"}},
};

Control *control(Form *f, const QString &key)
{
    const qsizetype paren = key.indexOf(u'(');
    return paren < 0 ? f->find(key) : f->find(key.left(paren), key.mid(paren + 1).chopped(1).toInt());
}

// The runs written out, and the controls that can take the focus now.
QStringList stopsNow(Form *f, const QStringList &stops)
{
    QStringList out;
    for (const QString &s : stops) {
        QStringList keys{s};
        if (const qsizetype dash = s.indexOf(u'-'); dash > 0) {
            const qsizetype paren = s.indexOf(u'(');
            keys.clear();
            for (int i = s.mid(paren + 1, dash - paren - 1).toInt(); i <= s.mid(dash + 1).chopped(1).toInt(); ++i)
                keys << Control::keyOf(s.left(paren), i);
        }
        for (const QString &key : keys) {
            Control *c = control(f, key);
            if (!c)
                out << key + " missing";
            else if (c->widget()->isVisible() && c->widget()->isEnabled())
                out << key;
        }
    }
    return out;
}

// The control with the focus by name and index, and the red boxes beside it.
QString focusStop(Form *f, bool pad)
{
    auto *c = dynamic_cast<Control *>(QApplication::focusWidget());
    if (!c || c->form() != f)
        return QStringLiteral("nothing");
    QString stop = Control::keyOf(c->name(), c->index());
    if (stop != QApplication::focusWidget()->objectName())
        stop += " named " + QApplication::focusWidget()->objectName();
    QStringList red;
    for (TextBox *t : f->findChildren<TextBox *>())
        if (t->backColor() == rgb(0xFF0000))
            red << t->key();
    const QStringList redWanted = pad && dynamic_cast<TextBox *>(c) ? QStringList{c->key()} : QStringList{};
    if (red != redWanted)
        stop += " red " + red.join(u' ');
    return stop;
}

} // namespace

class tst_keyboard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uitest::reset(); }

    // The control that has the focus goes away: no key pressed next may end
    // the program, close the window or change the score.
    void noKeyAfterAnActionCloses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("how");
        for (const SelfDisabling &row : selfDisabling)
            for (const char *how : {"click", "Space", "Enter"})
                QTest::addRow("%s %s by %s", row.window, row.button, how) << row.window << row.button << how;
    }
    void noKeyAfterAnActionCloses()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, how);
        OPEN_OVER_THE_MENU(f, qPrintable(window));
        Button *b = f->button(button);
        if (how == "click") {
            uitest::click(b);
        } else {
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, how == "Space" ? Qt::Key_Space : Qt::Key_Return);
        }
        const QString after = score(f);
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab})
            key(f, k);
        QCOMPARE(uitest::ends(), 0);
        QCOMPARE(Windows::find(window), f);
        QCOMPARE(score(f), after);
    }

    // Grading with the focus on grade: the focus leaves it for nothing, and
    // Tab goes on from grade's place in the tab order.
    void focusLeftForNothing()
    {
        OPEN_OVER_THE_MENU(f, "Frmgadwal");
        Button *grade = f->button("Command6");
        grade->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grade, Qt::Key_Space);
        QVERIFY(!grade->isEnabled());
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QCOMPARE(QApplication::activeWindow(), f);
        key(f, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->button("Command7"));
        // Shift+Tab goes back from the same place.
        f->button("Command1")->press();
        grade->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grade, Qt::Key_Return);
        QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f->button("Command3"));
    }

    // Tab walks every stop once and comes round to the first; Shift+Tab
    // walks them back. Hidden and disabled controls are no stops, and the
    // lessons are one stop, at the chosen one.
    void tabOrder_data()
    {
        QTest::addColumn<int>("row");
        for (const TabOrder &t : tabOrders)
            QTest::newRow(t.row) << int(&t - tabOrders);
    }
    void tabOrder()
    {
        QFETCH(int, row);
        const TabOrder &t = tabOrders[row];
        const QString window = QString::fromLatin1(t.window), clickFirst = QString::fromLatin1(t.clickFirst);
        const bool pad = t.pad;
        OPEN_OVER_THE_MENU(f, t.window);
        if (!clickFirst.isEmpty()) {
            Control *c = control(f, clickFirst);
            QVERIFY(c);
            uitest::click(c->widget());
        }
        if (t.before)
            t.before(f);
        const QStringList order = stopsNow(f, t.stops);
        QVERIFY(!order.isEmpty());
        if (clickFirst.isEmpty())   // the window opens on its first stop
            QCOMPARE(focusStop(f, pad), order.first());
        else
            control(f, order.first())->widget()->setFocus(Qt::TabFocusReason);

        QStringList forth{focusStop(f, pad)}, back = forth;
        for (qsizetype k = 0; k < order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forth << focusStop(f, pad);
        }
        for (qsizetype k = 0; k < order.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back << focusStop(f, pad);
        }
        QStringList reversed(order.rbegin(), order.rend());
        QCOMPARE(forth, order + QStringList{order.first()});
        QCOMPARE(back, QStringList{order.first()} + reversed);
        QCOMPARE(Windows::find(window), f);
        QCOMPARE(uitest::ends(), 0);
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        for (const Pressed &row : pressed)
            QTest::addRow("%s %s", row.window, row.control) << row.window << row.control;
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        OPEN_OVER_THE_MENU(f, qPrintable(window));
        auto *b = dynamic_cast<QAbstractButton *>(f->find(control.section('(', 0, 0),
                                                          control.contains('(') ? control.section('(', 1).chopped(1).toInt() : -1));
        QVERIFY(b);
        QSignalSpy clicks(b, &QAbstractButton::clicked);
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
        if (b->isCheckable())
            QVERIFY(b->isChecked());
        // The keypad's Enter too; a held key presses once.
        if (b->isVisible() && b->isEnabled() && !b->isCheckable() && QApplication::focusWidget() == b) {
            QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(clicks.size(), 2);
            QTest::sendKeyEvent(QTest::Press, b, Qt::Key_Return, QString(), Qt::NoModifier);
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(b, &repeat);
            QTest::sendKeyEvent(QTest::Release, b, Qt::Key_Return, QString(), Qt::NoModifier);
            QCOMPARE(clicks.size(), 3);
        }
    }

    // Enter in a text box changes nothing and moves nothing.
    void enterInABoxDoesNothing()
    {
        OPEN_OVER_THE_MENU(f, "Frmgadwal");
        TextBox *box = f->box("Text1", 0);
        box->setFocus();
        QTest::keyClicks(box, "12");
        const QString before = score(f);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(f->button("Command6")->isEnabled());
        QCOMPARE(score(f), before);
    }
};

UITEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
