#pragma once

// Shared set-up for the window tests: the program's application settings,
// no free-running timers, "end the program" observed instead of obeyed, and
// printing captured instead of sent.

#include "app/application.h"
#include "app/form.h"
#include "app/lifecycle.h"
#include "app/printing.h"

#include <QApplication>
#include <QTest>

namespace uitest {

struct Printer {
    QList<QImage> pages;
    bool fail = false;
};

inline Printer &printer()
{
    static Printer p;
    return p;
}

inline int &ends()
{
    static int n = 0;
    return n;
}

inline void setUp(QApplication &app)
{
    ui::setUpApplication(app);
    ui::Timer::setAutoStart(false);
    ui::Windows::setEndHook([] { ++ends(); });
    ui::print::setSink([](const QImage &page) {
        printer().pages.append(page);
        return !printer().fail;
    });
}

// Closes every window and forgets what was printed.
inline void reset()
{
    ui::Windows::destroyAll();
    printer().pages.clear();
    printer().fail = false;
    ends() = 0;
}

// Opens a window and waits until it is active, so that focus events flow.
inline ui::Form *open(const char *name)
{
    ui::Form *f = ui::Windows::open(QString::fromLatin1(name));
    if (f) {
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f))
            qWarning("window %s did not become active", name);
    }
    return f;
}

inline void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

} // namespace uitest

// A QTEST_MAIN that sets the program up first.
#define UITEST_MAIN(TestClass) \
    int main(int argc, char **argv) \
    { \
        QApplication app(argc, argv); \
        uitest::setUp(app); \
        TestClass t; \
        const int rc = QTest::qExec(&t, argc, argv); \
        uitest::reset(); \
        return rc; \
    }
