// Prints through the real printer path, with no sink: first the main menu,
// whose job must reach the default printer, then the page of every window
// that has a print button, as its button prints it; exit status 0 only when
// the printer took every page. One line per page on stdout names the
// window, in the order the jobs go out; stderr says how long each print held
// the event loop. Driven by e2e.sh against a private CUPS queue.

#include "app/application.h"
#include "app/form.h"
#include "app/lifecycle.h"
#include "app/printing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

const char *const windows[] = {"Frmgadwal", "frmdarbprint", "frmdardprint2", "frmdarb1", "frmdarb2",
                               "frmdarb3",  "frmdarb4",     "frmdarb5"};

// The button that prints the window's own page, not one that opens a sheet.
ui::Button *printButton(ui::Form *f)
{
    for (QObject *o : f->findChildren<QObject *>())
        if (auto *b = dynamic_cast<ui::Button *>(o)) {
            QString c = b->caption();
            c.remove(QChar(0x0640));   // tatweel
            if (b->isVisible() && c.contains(QStringLiteral("طباعة")) && !c.contains(QStringLiteral("الجدول")))
                return b;
        }
    return nullptr;
}

struct Stall {
    double longest = 0;   // ms between two ticks, at most
    double at = 0;        // ms from the action's start to that gap's start
    double action = 0;    // ms the action itself took
};

// Runs `action` from the event loop while a 1 ms timer ticks there, and
// finds the longest time between two ticks from 20 ms before the action
// to `after` ms past it: the longest the event loop was held.
Stall longestStall(const std::function<void()> &action, int after = 600)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 started = 0;
    Stall stall;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if ((now - last) / 1e6 > stall.longest) {
            stall.longest = (now - last) / 1e6;
            stall.at = (last - started) / 1e6;
        }
        last = now;
    });
    QEventLoop loop;
    QTimer::singleShot(20, Qt::PreciseTimer, &loop, [&] {
        started = clock.nsecsElapsed();
        action();
        stall.action = (clock.nsecsElapsed() - started) / 1e6;
    });
    QTimer::singleShot(20 + after, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    last = clock.nsecsElapsed();
    tick.start();
    loop.exec();
    return stall;
}

void report(const char *what, const Stall &s)
{
    std::fprintf(stderr, "print_probe: %s; the event loop held at most %.1f ms (from %+.1f ms), the click %.1f ms\n",
                 what, s.longest, s.at, s.action);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::Windows::setEndHook([] {});

    ui::Form *menu = ui::Windows::open(QStringLiteral("frmdarb0"));
    if (!menu) {
        std::fprintf(stderr, "print_probe: the main menu did not open\n");
        return 2;
    }
    QCoreApplication::processEvents();

    // The real printer, its answers counted: on the printer's thread.
    std::atomic<int> taken = 0;
    ui::print::setPrinter([&taken](const ui::print::Page &page) {
        const bool ok = ui::print::sendToDefaultPrinter(page);
        taken += ok;
        return ok;
    });
    constexpr int printerWait = 60000;

    std::fprintf(stderr, "print_probe: default printer \"%s\"\n",
                 qPrintable(QPrinterInfo::defaultPrinterName()));
    bool printed = false;
    const Stall menuStall = longestStall([&] { printed = menu->printPage(); });
    printed = printed && ui::print::finishSending(printerWait) && taken == 1;
    report(printed ? "the menu's page reached the printer" : "the menu's page did not reach the printer", menuStall);
    if (!printed) {
        ui::Windows::destroyAll();
        return 1;
    }
    std::printf("page frmdarb0\n");

    int pages = 1;
    for (const char *name : windows) {
        ui::Form *f = ui::Windows::open(QString::fromLatin1(name));
        if (!f)
            continue;
        QCoreApplication::processEvents();
        if (ui::Button *b = printButton(f)) {
            const Stall stall = longestStall([b] { b->press(); });
            std::printf("page %s\n", name);
            ++pages;
            report(qPrintable(QStringLiteral("%1 printed").arg(QLatin1String(name))), stall);
        }
        ui::Windows::close(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::fflush(stdout);
    ui::Windows::destroyAll();
    const bool sent = ui::print::finishSending(printerWait);
    std::fprintf(stderr, "print_probe: the printer took %d of %d pages\n", taken.load(), pages);
    return sent && taken == pages ? 0 : 1;
}
