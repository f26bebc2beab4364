#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace ui::print {

// One page as a window's client area showed it when the page was taken:
// its drawing recorded, so that the window can go back to the screen at
// once and the page goes to the printer afterwards. Text and lines stay
// vectors and pictures keep their own pixels, whatever the paper's
// resolution.
class Page
{
public:
    Page();
    explicit Page(QWidget *widget);
    ~Page();
    Page(const Page &);
    Page &operator=(const Page &);

    bool isNull() const;
    QSize size() const;   // in screen pixels
    // Draws the page with its top-left at the painter's origin, one screen
    // pixel to one unit of the painter.
    void paint(QPainter &p) const;
    // The page as an image of about `dpi` dots per inch: what tests see.
    QImage image(int dpi = 300) const;

private:
    struct Recording;
    std::shared_ptr<const Recording> m_recording;
};

// The widget's client area as it shows now, at about 300 dpi.
QImage renderPage(QWidget *widget, int dpi = 300);

// Sends the page to the system's default printer, scaled to fit one page.
// False, silently, when there is no printer or the job is refused.
bool sendToDefaultPrinter(const Page &page);

// To the sink when there is one, else to the default printer. The window
// the page was taken from is painted first, so that the child sees it back
// while the printer takes the page.
bool send(const Page &page, QWidget *window = nullptr);

// Takes the page and sends it at once.
bool printWidget(QWidget *widget);

// Where pages go instead of the printer; tests capture pages and make
// printing fail here. An empty sink restores the printer.
using Sink = std::function<bool(const QImage &page)>;
void setSink(Sink sink);

// Called as each page is taken, while its window still shows the page:
// tests look at the window's controls there.
using CaptureHook = std::function<void(QWidget *window)>;
void setCaptureHook(CaptureHook hook);

} // namespace ui::print
