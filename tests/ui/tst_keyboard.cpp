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
        if (Label *l = f->label(QString::fromLatin1(count)))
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
