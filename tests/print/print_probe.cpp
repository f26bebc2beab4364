// Prints through the real printer path, with no sink: first the main menu,
// whose printPage() must report that the job went to the default printer
// (exit status 0 only then), then the page of every window that has a print
// button, as its button prints it. One line per page on stdout names the
// window, in the order the jobs go out. Driven by e2e.sh against a private
// CUPS queue.

#include "app/application.h"
#include "app/form.h"
#include "app/lifecycle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <cstdio>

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

    std::fprintf(stderr, "print_probe: default printer \"%s\"\n",
                 qPrintable(QPrinterInfo::defaultPrinterName()));
    const bool printed = menu->printPage();
    std::fprintf(stderr, "print_probe: printPage() returned %s\n", printed ? "true" : "false");
    if (!printed) {
        ui::Windows::destroyAll();
        return 1;
    }
    std::printf("page frmdarb0\n");

    for (const char *name : windows) {
        ui::Form *f = ui::Windows::open(QString::fromLatin1(name));
        if (!f)
            continue;
        QCoreApplication::processEvents();
        if (ui::Button *b = printButton(f)) {
            QElapsedTimer clock;
            clock.start();
            b->press();
            std::printf("page %s\n", name);
            std::fprintf(stderr, "print_probe: %s printed in %.1f ms\n", name, clock.nsecsElapsed() / 1e6);
        }
        ui::Windows::close(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::fflush(stdout);
    ui::Windows::destroyAll();
    return 0;
}
