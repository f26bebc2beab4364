#pragma once

#include <QImage>
#include <functional>

class QWidget;

namespace ui::print {

// The page as it will print: the widget's client area rendered at about
// 300 dpi, so a printed page stays sharp and small.
QImage renderPage(QWidget *widget, int dpi = 300);

// Sends the page to the system's default printer, scaled to fit one page.
// False, silently, when there is no printer or the job is refused.
bool sendToDefaultPrinter(const QImage &page);

// Renders and sends. All printing goes through here.
bool printWidget(QWidget *widget);

// Where pages go instead of the printer; tests capture pages and make
// printing fail here. An empty sink restores the printer.
using Sink = std::function<bool(const QImage &page)>;
void setSink(Sink sink);

} // namespace ui::print
