#include "app/form.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <sys/resource.h>

using namespace ui;

// A window asked for a control it does not have ends the program with a
// message naming both, rather than handing back a null pointer. Each
// lookup runs in a child process of this test, which must die of it.

namespace {

int childLookup(const QString &what)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);   // the abort is expected: no core file

    Form f({.name = "Lookup", .caption = "lookup", .back = 0x004000, .width = 3000, .height = 1500});
    f.build({
        {.kind = Kind::Label, .name = "Label1", .index = 0, .left = 0, .top = 0, .width = 900, .height = 400},
        {.kind = Kind::Text, .name = "Text1", .left = 0, .top = 600, .width = 900, .height = 400},
    });
    if (what == QLatin1String("missing element"))
        f.label("Label1", 3)->setCaption("x");
    else if (what == QLatin1String("missing name"))
        f.button("Command9")->press();
    else if (what == QLatin1String("other kind"))
        f.label("Text1")->setCaption("x");
    else if (what == QLatin1String("tab order"))
        f.setTabOrder({"Text1", "Command9"});
    else if (what == QLatin1String("present"))
        f.label("Label1", 0)->setCaption("x");
    return 0;
}

} // namespace

class tst_controllookup : public QObject
{
    Q_OBJECT

private slots:
    void lookupOfAControlTheWindowLacksIsFatal_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing element") << "missing element" << "Window Lookup has no control Label1(3)";
        QTest::newRow("missing name") << "missing name" << "Window Lookup has no control Command9";
        QTest::newRow("other kind") << "other kind" << "Window Lookup: control Text1 is not of the kind asked for";
        QTest::newRow("tab order") << "tab order" << "Window Lookup has no control Command9";
    }
    void lookupOfAControlTheWindowLacksIsFatal()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--lookup"), what});
        QVERIFY(child.waitForFinished(30000));
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(err.contains(message), qPrintable(err));
    }

    // The same child with a control the window has runs to its end.
    void lookupOfAControlItHasReturnsIt()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--lookup"), QStringLiteral("present")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--lookup") == 0)
        return childLookup(QString::fromLocal8Bit(argv[2]));
    tst_controllookup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controllookup.moc"
