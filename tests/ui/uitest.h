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

#include <source_location>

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

// Pages go to printer() instead of the printer.
inline void capturePages()
{
    ui::print::setSink([](const QImage &page) {
        printer().pages.append(page);
        return !printer().fail;
    });
}

inline void setUp(QApplication &app)
{
    ui::setUpApplication(app);
    ui::Timer::setAutoStart(false);
    ui::Windows::setEndHook([] { ++ends(); });
    capturePages();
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
// A window that does not open, or is not a W, fails the test at the
// caller's line, naming the window, and gives nullptr; UITEST_OPEN then
// ends the test there.
template <class W = ui::Form>
W *open(const char *name, std::source_location at = std::source_location::current())
{
    ui::Form *f = ui::Windows::open(QString::fromLatin1(name));
    auto *w = dynamic_cast<W *>(f);
    if (!w) {
        QTest::qFail(qPrintable(QStringLiteral("window %1 did not open").arg(QLatin1String(name))),
                     at.file_name(), int(at.line()));
        return nullptr;
    }
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f))
        qWarning("window %s did not become active", name);
    return w;
}

} // namespace uitest

// `var`, the window opened by uitest::open; the test ends here when it
// did not open. UITEST_OPEN_AS gives the window's own class.
#define UITEST_OPEN_AS(Class, var, window) \
    auto *var = ::uitest::open<Class>(window); \
    if (!var) \
        return
#define UITEST_OPEN(var, window) UITEST_OPEN_AS(::ui::Form, var, window)

namespace uitest {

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

// Everything one control shows or holds, as one line.
inline QString describe(ui::Control *c)
{
    QString s = QStringLiteral("%1 vis=%2 en=%3 at=%4,%5,%6,%7")
                    .arg(c->key())
                    .arg(c->visible())
                    .arg(c->enabled())
                    .arg(c->leftTw())
                    .arg(c->topTw())
                    .arg(c->widthTw())
                    .arg(c->heightTw());
    if (auto *l = dynamic_cast<ui::Label *>(c))
        s += QStringLiteral(" label '%1' fore=%2 back=%3 opaque=%4")
                 .arg(l->caption(), l->foreColor().name(), l->backColor().name())
                 .arg(l->opaque());
    else if (auto *b = dynamic_cast<ui::Button *>(c))
        s += QStringLiteral(" button '%1' back=%2").arg(b->caption(), b->backColor().name());
    else if (auto *o = dynamic_cast<ui::OptionButton *>(c))
        s += QStringLiteral(" option '%1' chosen=%2 back=%3").arg(o->caption()).arg(o->value()).arg(o->backColor().name());
    else if (auto *t = dynamic_cast<ui::TextBox *>(c))
        s += QStringLiteral(" box '%1' max=%2 fore=%3 back=%4")
                 .arg(t->text())
                 .arg(t->maxLength())
                 .arg(t->foreColor().name(), t->backColor().name());
    else if (auto *i = dynamic_cast<ui::Image *>(c))
        s += i->picture() ? QStringLiteral(" picture %1x%2").arg(i->picture()->width()).arg(i->picture()->height())
                          : QStringLiteral(" no picture");
    else if (auto *sh = dynamic_cast<ui::Shape *>(c))
        s += QStringLiteral(" shape fill=%1 solid=%2 border=%3").arg(sh->fillColor().name()).arg(sh->fillSolid()).arg(sh->borderColor().name());
    else if (auto *ln = dynamic_cast<ui::Line *>(c))
        s += QStringLiteral(" line %1").arg(ln->color().name());
    else if (auto *fr = dynamic_cast<ui::Frame *>(c))
        s += QStringLiteral(" frame '%1' back=%2").arg(fr->caption(), fr->backColor().name());
    else if (auto *tm = dynamic_cast<ui::Timer *>(c))
        s += QStringLiteral(" timer %1 ms").arg(tm->interval());
    return s;
}

// Everything a child could see of a window, control by control.
inline QStringList snapshot(ui::Form *f)
{
    QStringList out{QStringLiteral("window %1").arg(f->backColor().name())};
    for (QObject *o : f->findChildren<QObject *>())
        if (auto *c = dynamic_cast<ui::Control *>(o))
            out << describe(c);
    return out;
}

// A drill's snapshot as it stands after a printout: the counts turn from
// white to yellow.
inline QStringList withYellowCounts(QStringList lines)
{
    for (QString &s : lines)
        if (s.startsWith("Label5 ") || s.startsWith("Label6 "))
            s.replace("fore=#ffffff", "fore=#ffff00");
    return lines;
}

// Pixels of exactly this colour on a printed page.
inline int pixelsOf(const QImage &page, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

// A control's box on its window's printed page.
inline QRect onPage(const QImage &page, const ui::Control *c)
{
    const double scale = page.width() / double(c->form()->width());
    return QRect(int(ui::px(c->leftTw()) * scale), int(ui::px(c->topTw()) * scale),
                 int(ui::px(c->widthTw()) * scale), int(ui::px(c->heightTw()) * scale));
}

// Pixels of exactly this colour in a control's box on the printed page.
inline int pixelsIn(const QImage &page, QRgb colour, const ui::Control *c)
{
    const QRect box = onPage(page, c).intersected(page.rect());
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += (page.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// Pixels in a control's box on its window's printed page: dark ones, or
// with anyColour every one that is not white.
inline int inkIn(const QImage &page, const ui::Control *c, bool anyColour = false)
{
    const QRect box = onPage(page, c);
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += anyColour ? QColor(page.pixel(x, y)) != QColor(Qt::white) : qGray(page.pixel(x, y)) < 96;
    return n;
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
