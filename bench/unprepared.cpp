// The program without its out-of-sight builds: what a click right after
// start-up is set beside. Otherwise app/main.cpp line for line.

#include "app/application.h"
#include "app/lifecycle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ui::startFontConfiguration();
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::Windows::open(QStringLiteral("frmdarb0"));
    const int rc = app.exec();
    ui::Windows::destroyAll();
    return rc;
}
