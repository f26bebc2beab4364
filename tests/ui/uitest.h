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

// Indices of the shown elements of an array, in index order.
inline QList<int> shown(ui::Form *f, const char *name)
{
    QList<int> out;
    for (ui::Control *c : f->array(QString::fromLatin1(name)))
        if (c->visible())
            out.append(c->index());
    return out;
}

inline QList<int> range(int from, int to)
{
    QList<int> out;
    for (int k = from; k <= to; ++k)
        out.append(k);
    return out;
}

// Place and size in twips.
inline QRect place(ui::Control *c) { return QRect(c->leftTw(), c->topTw(), c->widthTw(), c->heightTw()); }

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
