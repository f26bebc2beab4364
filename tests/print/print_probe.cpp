// Prints the main menu through the real printer path, with no sink: exit
// status 0 only when printPage() reports that the job went to the default
// printer. Driven by e2e.sh against a private CUPS queue.

#include "app/application.h"
#include "app/form.h"
#include "app/lifecycle.h"

#include <QApplication>
#include <QPrinterInfo>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);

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

    ui::Windows::destroyAll();
    return printed ? 0 : 1;
}
