/*
 * Runs the program from its first window to its exit code; leftover windows are destroyed while
 * the application object still exists.
 */
#include "app/application.h"
#include "app/lifecycle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ui::startFontConfiguration();   // while the display connection is made
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::Windows::open(QStringLiteral("frmdarb0"));
    ui::prepareWindows();
    const int rc = app.exec();
    ui::Windows::destroyAll();
    return rc;
}
