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

// Sends the page to the system's default printer, scaled to fit one page,
// and returns once the printer has it: the printer's thread calls this.
// False, silently, when there is no printer or the job is refused.
bool sendToDefaultPrinter(const Page &page);

// To the sink when there is one, at once, its answer returned; the window
// the page was taken from is painted first, so that it shows back while
// the sink takes the page. Else the page joins the printer's queue, behind
// the pages before it, and true comes back at once: the printer takes it
// on a thread of its own, and a refusal there goes unreported.
bool send(const Page &page, QWidget *window = nullptr);

// Takes the page and sends it at once.
bool printWidget(QWidget *widget);

// Waits up to `ms` for every queued page to reach the printer, then ends
// the printer's thread (the next page starts it again). False, the thread
// left as it is, when a page is still waiting or with the printer.
bool finishSending(int ms);

// What takes each queued page on the printer's thread in place of
// sendToDefaultPrinter(); tests put a slow or refusing printer here. An
// empty one restores the default printer.
using Printer = std::function<bool(const Page &page)>;
void setPrinter(Printer printer);

// Where pages go instead of the printer's queue; tests capture pages and
// make printing fail here. An empty sink restores the queue.
using Sink = std::function<bool(const QImage &page)>;
void setSink(Sink sink);

// Called as each page is taken, while its window still shows the page:
// tests look at the window's controls there.
using CaptureHook = std::function<void(QWidget *window)>;
void setCaptureHook(CaptureHook hook);

} // namespace ui::print
