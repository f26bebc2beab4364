/*
 * Drives the main menu form frmdarb0 through its nine-button column with real key presses and
 * clicks, and checks what opens, closes or ends. Tests open the menu afresh, act on it, then read
 * the result from two shared places: the list of open windows and the count of program ends. The
 * focus colour is checked both as a button property and as pixels on the screen.
 */
#include "uitest.h"

#include <QScreen>

using namespace ui;

namespace {

// Top to bottom, which is also the Tab order. The names are not in numeric order, so tests index
// this array by position k and don't derive a name from k.
const char *const column[] = {"Command8", "Command9", "Command1", "Command6", "Command2",
                              "Command3", "Command4", "Command5", "Command7"};

// A button in neither the focus nor the resting colour adds a descriptive entry, so comparing the
// result with one name checks all nine buttons and a failure says which one is off.
QStringList focusColoured(Form *menu)
{
    QStringList out;
    for (const char *b : column)
        if (menu->button(b)->backColor() == rgb(0xFF80FF))
            out << b;
        else if (menu->button(b)->backColor() != rgb(0xC000C0))
            out << QStringLiteral("%1 in a stray colour").arg(b);
    return out;
}

} // namespace

// QtTest runs a slot once for each row that its _data partner adds, and calls cleanup() after each
// row.
class tst_mainmenu : public QObject
{
    Q_OBJECT

private slots:
    // Tests compare uitest::ends() and the open windows with absolute values, so nothing may carry
    // over from the row before.
    void cleanup() { uitest::reset(); }

    void startUp()
    {
        UITEST_OPEN(menu, "frmdarb0");
        QCOMPARE(Windows::openForms(), QList<Form *>{menu});
        QCOMPARE(menu->size(), QSize(470, 480));
        QCOMPARE(menu->windowTitle(), QString::fromUtf8("زنبلار         إعداد الاستاذ/ سندار زرنوفي"));
        // manhattanLength() is |dx| + |dy|: an offset of (2, 2) passes, (3, 2) fails.
        const QPoint off = menu->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4, "centred on the screen");
        QCOMPARE(focusColoured(menu), QStringList{"Command8"});
        // Tops run from 660 for Command8 to 5940 for Command7.
        for (int k = 0; k < 9; ++k)
            QCOMPARE(menu->button(column[k])->topTw(), 660 + 660 * k);
    }

    void tabWalksTheColourDownTheColumn()
    {
        UITEST_OPEN(menu, "frmdarb0");
        // Starts at 1 because opening the menu has already put the focus on column[0].
        for (int k = 1; k < 9; ++k) {
            // The focus widget is looked up anew for each key, as the previous Tab moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusColoured(menu), QStringList{column[k]});
            // On screen too, with no tint over the focus colour.
            const QImage face = menu->button(column[k])->grab().toImage();
            QCOMPARE(QColor(face.pixel(6, 6)), rgb(0xFF80FF));
            QCOMPARE(QColor(menu->button(column[k - 1])->grab().toImage().pixel(6, 6)), rgb(0xC000C0));
        }
        // The colours come from the hidden colour stores, read each time.
        menu->label("Label1")->setBackColor(rgb(0x123456));
        // This is the ninth Tab, so the focus wraps from Command7 back to Command8.
        // focusColoured() can't be used here, since it would report the new colour as stray.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(menu->button("Command8")->backColor(), rgb(0x123456));
    }

    // Each button, clicked, opens its window in front of the menu, which
    // stays open, shown and enabled; exit ends the program.
    void buttonsRoute_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");   // empty: the program ends
        QTest::addColumn<QString>("title");
        // The button name doubles as the row's tag, so button names must stay unique in this
        // table.
        const auto row = [](const char *button, const char *caption, const char *window, const char *title) {
            QTest::newRow(button) << button << QString::fromUtf8(caption) << window << QString::fromUtf8(title);
        };
        row("Command8", "شرح الجدول (1)", "frmaldarb1", "جدول الضرب اعداد /سندار زرنوفي");
        row("Command9", "شرح الجدول (2)", "frmaldarb2", "تمرين مبسط على الجدول        اعداد / سندار زرنوفي");
        row("Command1", "جدول الضرب", "Frmgadwal", "جدول الضرب إعداد الاستاذ /سندار زرنوفي    ");
        row("Command6", "الضرب × 10أ 100أو 1000", "frmdarb1", "الضرب في عشرة و مئة  وألف");
        row("Command2", "الضرب بالطريقة الأفقية", "frmdarb2", "الضرب بالطريقة الافقية");
        row("Command3", "الضرب بالطريقة الرأسية (1)", "frmdarb3", "ضرب رقم في عدد من رقمين او  3ارقام  بالطريقة الرأسية");
        row("Command4", "الضرب بالطريقة الرأسية (2)", "frmdarb4", "ضرب عدد من رقمين × عدد من رقمين أو ثلاثة");
        row("Command5", "اكتب الاسئلة بنفسك", "frmdarb5", "اكتب الاسئلة بنفسك");
        // The empty window name makes the test return early, so this row's title is not compared.
        row("Command7", "خروج", "", "");
    }
    void buttonsRoute()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(QString, title);
        UITEST_OPEN(menu, "frmdarb0");
        Button *b = menu->button(button);
        QCOMPARE(b->caption(), caption);
        uitest::click(b);
        if (window.isEmpty()) {
            QCOMPARE(uitest::ends(), 1);
            QVERIFY(Windows::openForms().isEmpty());
            return;
        }
        Form *f = Windows::find(window);
        QVERIFY2(f, qPrintable(QStringLiteral("window %1 did not open").arg(window)));
        QCOMPARE(f->formName(), window);
        QCOMPARE(f->windowTitle(), title);
        QCOMPARE(Windows::openForms().size(), 2);
        // Activation arrives asynchronously from the window system, hence the wait.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(menu->isVisible() && menu->isEnabled());
        QCOMPARE(Windows::find("frmdarb0"), menu);
        QCOMPARE(uitest::ends(), 0);
    }

    void escapeAndExitEndTheProgram_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("exit button") << false;
    }
    void escapeAndExitEndTheProgram()
    {
        QFETCH(bool, escape);
        UITEST_OPEN(menu, "frmdarb0");
        uitest::open("frmaldarb1");   // another window
        // Opening the second window can take the activation away, and Escape goes to whatever
        // widget has the focus, so the menu must be active again first.
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        if (escape)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            menu->button("Command7")->press();
        QCOMPARE(uitest::ends(), 1);
        // Ending closes the other window too, not just the menu.
        QVERIFY(Windows::openForms().isEmpty());
    }

    void closingTheMenuLeavesOthersRunning()
    {
        UITEST_OPEN(menu, "frmdarb0");
        menu->button("Command1")->press();
        QVERIFY2(Windows::find("Frmgadwal"), "window Frmgadwal did not open");
        menu->close();
        QCOMPARE(uitest::ends(), 0);
        // Only Frmgadwal is left. Closing it as well is what raises the end count from 0 to 1.
        QCOMPARE(Windows::openForms().size(), 1);
        Windows::find("Frmgadwal")->close();
        QCOMPARE(uitest::ends(), 1);
    }

    void closingTheLastWindowEnds()
    {
        UITEST_OPEN(menu, "frmdarb0");
        menu->close();
        QCOMPARE(uitest::ends(), 1);
    }
};

// Q_OBJECT inside a .cpp file needs the generated .moc included after the class.
UITEST_MAIN(tst_mainmenu)
#include "tst_mainmenu.moc"
