#include "app/printing.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>
#include <QWaitCondition>
#include <QWidget>

#include <climits>
#include <deque>
#include <vector>

namespace ui::print {

namespace {

Sink &sink()
{
    static Sink s;
    return s;
}

CaptureHook &captureHook()
{
    static CaptureHook h;
    return h;
}

// Screen pixels are 96 to the inch; the page keeps them as its unit.
constexpr int screenDpi = 96;

// A page is drawn on the printer thread while its window goes on: it keeps
// nothing it shares with the window that the two threads could touch at
// once. Pixmaps belong to the GUI thread and become images; paths and
// fonts keep caches in their shared data and get data of their own.
QBrush ownBrush(const QBrush &brush)
{
    if (brush.style() != Qt::TexturePattern)
        return brush;
    QBrush own(brush.textureImage());
    own.setTransform(brush.transform());
    return own;
}

QPen ownPen(QPen pen)
{
    if (pen.brush().style() == Qt::TexturePattern)
        pen.setBrush(ownBrush(pen.brush()));
    return pen;
}

QPainterPath ownPath(const QPainterPath &path)
{
    QPainterPath own;
    own.setFillRule(path.fillRule());
    own.addPath(path);
    return own;
}

// Sized in pixels: points would count twice under the page's scale.
QFont ownFont(QFont font)
{
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize()
                                           : qMax(1, qRound(font.pointSizeF() * screenDpi / 72.0)));
    return font;
}

} // namespace

// The drawing of a page, step by step: each step puts one state change or
// one drawing call on a painter, whose own transform maps the page onto
// its device.
struct Page::Recording {
    using Step = std::function<void(QPainter &p, const QTransform &base)>;
    QSize size;
    std::vector<Step> steps;
};

namespace {

using Recording = std::vector<std::function<void(QPainter &, const QTransform &)>>;

// A paint engine that keeps what is drawn instead of drawing it. Text is
// kept as the runs the layout made, each with its font and direction, so
// that a printer gets text (small, sharp) laid out as the screen had it.
class Recorder : public QPaintEngine
{
public:
    explicit Recorder(Recording &steps) : QPaintEngine(AllFeatures), m_steps(steps) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &s) override
    {
        const DirtyFlags f = s.state();
        if (f & DirtyPen)
            add([pen = ownPen(s.pen())](QPainter &p, const QTransform &) { p.setPen(pen); });
        if (f & DirtyBrush)
            add([brush = ownBrush(s.brush())](QPainter &p, const QTransform &) { p.setBrush(brush); });
        if (f & DirtyBrushOrigin)
            add([o = s.brushOrigin()](QPainter &p, const QTransform &) { p.setBrushOrigin(o); });
        if (f & DirtyBackground)
            add([b = ownBrush(s.backgroundBrush())](QPainter &p, const QTransform &) { p.setBackground(b); });
        if (f & DirtyBackgroundMode)
            add([m = s.backgroundMode()](QPainter &p, const QTransform &) { p.setBackgroundMode(m); });
        if (f & DirtyFont)
            add([font = ownFont(s.font())](QPainter &p, const QTransform &) { p.setFont(font); });
        // The transform before the clip: a clip is given in the transform
        // that holds when it is set.
        if (f & DirtyTransform)
            add([t = s.transform()](QPainter &p, const QTransform &base) { p.setTransform(t * base); });
        if (f & DirtyClipEnabled)
            add([on = s.isClipEnabled()](QPainter &p, const QTransform &) { p.setClipping(on); });
        if (f & DirtyClipRegion)
            add([r = s.clipRegion(), op = s.clipOperation()](QPainter &p, const QTransform &) {
                p.setClipRegion(r, op);
            });
        if (f & DirtyClipPath)
            add([path = ownPath(s.clipPath()), op = s.clipOperation()](QPainter &p, const QTransform &) {
                p.setClipPath(path, op);
            });
        if (f & DirtyHints)
            add([h = s.renderHints()](QPainter &p, const QTransform &) {
                p.setRenderHints(QPainter::RenderHints(~0), false);
                p.setRenderHints(h, true);
            });
        if (f & DirtyCompositionMode)
            add([m = s.compositionMode()](QPainter &p, const QTransform &) { p.setCompositionMode(m); });
        if (f & DirtyOpacity)
            add([o = s.opacity()](QPainter &p, const QTransform &) { p.setOpacity(o); });
    }

    void drawRects(const QRectF *rects, int n) override
    {
        add([r = std::vector<QRectF>(rects, rects + n)](QPainter &p, const QTransform &) {
            p.drawRects(r.data(), int(r.size()));
        });
    }
    void drawRects(const QRect *rects, int n) override
    {
        add([r = std::vector<QRect>(rects, rects + n)](QPainter &p, const QTransform &) {
            p.drawRects(r.data(), int(r.size()));
        });
    }
    void drawLines(const QLineF *lines, int n) override
    {
        add([l = std::vector<QLineF>(lines, lines + n)](QPainter &p, const QTransform &) {
            p.drawLines(l.data(), int(l.size()));
        });
    }
    void drawLines(const QLine *lines, int n) override
    {
        add([l = std::vector<QLine>(lines, lines + n)](QPainter &p, const QTransform &) {
            p.drawLines(l.data(), int(l.size()));
        });
    }
    void drawEllipse(const QRectF &r) override
    {
        add([r](QPainter &p, const QTransform &) { p.drawEllipse(r); });
    }
    void drawEllipse(const QRect &r) override
    {
        add([r](QPainter &p, const QTransform &) { p.drawEllipse(r); });
    }
    void drawPath(const QPainterPath &path) override
    {
        add([path = ownPath(path)](QPainter &p, const QTransform &) { p.drawPath(path); });
    }
    void drawPoints(const QPointF *points, int n) override
    {
        add([pts = std::vector<QPointF>(points, points + n)](QPainter &p, const QTransform &) {
            p.drawPoints(pts.data(), int(pts.size()));
        });
    }
    void drawPoints(const QPoint *points, int n) override
    {
        add([pts = std::vector<QPoint>(points, points + n)](QPainter &p, const QTransform &) {
            p.drawPoints(pts.data(), int(pts.size()));
        });
    }
    void drawPolygon(const QPointF *points, int n, PolygonDrawMode mode) override
    {
        add([poly = QPolygonF(QList<QPointF>(points, points + n)), mode](QPainter &p, const QTransform &) {
            drawPolygonAs(p, poly, mode);
        });
    }
    void drawPolygon(const QPoint *points, int n, PolygonDrawMode mode) override
    {
        add([poly = QPolygonF(QPolygon(QList<QPoint>(points, points + n))), mode](QPainter &p, const QTransform &) {
            drawPolygonAs(p, poly, mode);
        });
    }
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override
    {
        add([r, image = pm.toImage(), sr](QPainter &p, const QTransform &) { p.drawImage(r, image, sr); });
    }
    void drawTiledPixmap(const QRectF &r, const QPixmap &pm, const QPointF &offset) override
    {
        add([r, tile = QBrush(pm.toImage()), offset](QPainter &p, const QTransform &) {
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(tile);
            p.setBrushOrigin(r.topLeft() - offset);
            p.drawRect(r);
            p.restore();
        });
    }
    // The image itself is kept, not a copy: a printer stores a picture that
    // shows many times once.
    void drawImage(const QRectF &r, const QImage &image, const QRectF &sr, Qt::ImageConversionFlags flags) override
    {
        add([r, image, sr, flags](QPainter &p, const QTransform &) { p.drawImage(r, image, sr, flags); });
    }
    // One run of the layout: one script, one direction. Laid out again alone
    // in its own direction it gives the same glyphs in the same order.
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QFont font = ownFont(item.font());
        const Qt::LayoutDirection direction =
            item.renderFlags() & QTextItem::RightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        add([at, text = item.text(), font, direction](QPainter &p, const QTransform &) {
            const QFont before = p.font();
            const Qt::LayoutDirection was = p.layoutDirection();
            p.setFont(font);
            p.setLayoutDirection(direction);
            p.drawText(at, text);
            p.setLayoutDirection(was);
            p.setFont(before);
        });
    }

private:
    template <class F> void add(F &&f) { m_steps.emplace_back(std::forward<F>(f)); }

    static void drawPolygonAs(QPainter &p, const QPolygonF &poly, PolygonDrawMode mode)
    {
        switch (mode) {
        case PolylineMode: p.drawPolyline(poly); break;
        case ConvexMode: p.drawConvexPolygon(poly); break;
        case OddEvenMode: p.drawPolygon(poly, Qt::OddEvenFill); break;
        case WindingMode: p.drawPolygon(poly, Qt::WindingFill); break;
        }
    }

    Recording &m_steps;
};

// A page-sized surface at the screen's resolution that records.
class PageDevice : public QPaintDevice
{
public:
    PageDevice(QSize size, Recording &steps) : m_size(size), m_engine(steps) {}
    ~PageDevice() override = default;
    QPaintEngine *paintEngine() const override { return const_cast<Recorder *>(&m_engine); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return qRound(m_size.width() * 25.4 / screenDpi);
        case PdmHeightMM: return qRound(m_size.height() * 25.4 / screenDpi);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return screenDpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    Recorder m_engine;
};

} // namespace

Page::Page() = default;
Page::~Page() = default;
Page::Page(const Page &) = default;
Page &Page::operator=(const Page &) = default;

Page::Page(QWidget *widget)
{
    if (!widget)
        return;
    if (captureHook())
        captureHook()(widget);
    auto recording = std::make_shared<Recording>();
    recording->size = widget->size();
    {
        PageDevice device(recording->size, recording->steps);
        QPainter p(&device);
        widget->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    m_recording = std::move(recording);
}

bool Page::isNull() const { return !m_recording || m_recording->size.isEmpty(); }

QSize Page::size() const { return m_recording ? m_recording->size : QSize(); }

void Page::paint(QPainter &p) const
{
    if (isNull())
        return;
    p.save();
    const QTransform base = p.transform();
    for (const Recording::Step &step : m_recording->steps)
        step(p, base);
    p.restore();
}

QImage Page::image(int dpi) const
{
    if (isNull())
        return QImage();
    const double scale = dpi / double(screenDpi);
    QImage page(QSize(qRound(size().width() * scale), qRound(size().height() * scale)), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    paint(p);
    p.end();
    return page;
}

QImage renderPage(QWidget *widget, int dpi) { return Page(widget).image(dpi); }

bool sendToDefaultPrinter(const Page &page)
{
    if (page.isNull())
        return false;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    const QSize size = page.size();
    printer.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("zanbalar"));
    QPainter p;
    if (!p.begin(&printer))
        return false;
    // Fit to the printable area, centred across its width, at its top.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(area.width() / double(size.width()), area.height() / double(size.height()));
    p.translate((area.width() - size.width() * scale) / 2, 0);
    p.scale(scale, scale);
    page.paint(p);
    const bool ended = p.end();
    return ended && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

namespace {

// The pages on their way to the printer, taken one at a time, in the order
// they came, by a thread of their own: the printer's lookup, its spooling
// and the page's drawing for it never hold the window. Only that thread
// touches the printer support, which Qt loads lazily without a lock.
class Spooler
{
public:
    void add(const Page &page)
    {
        QMutexLocker lock(&m_mutex);
        m_pages.push_back(page);
        if (!m_thread) {
            m_thread.reset(QThread::create([this] { run(); }));
            m_thread->setObjectName(QStringLiteral("printer"));
            m_thread->start();
        }
        m_changed.wakeAll();
    }

    bool finish(int ms)
    {
        const QDeadlineTimer deadline(ms);
        QMutexLocker lock(&m_mutex);
        while (m_busy || !m_pages.empty())
            if (!m_changed.wait(&m_mutex, deadline) && (m_busy || !m_pages.empty()))
                return false;
        if (!m_thread)
            return true;
        m_stop = true;
        m_changed.wakeAll();
        lock.unlock();
        m_thread->wait();
        lock.relock();
        m_thread.reset();
        m_stop = false;
        return true;
    }

    void setPrinter(Printer printer)
    {
        QMutexLocker lock(&m_mutex);
        m_printer = std::move(printer);
    }

private:
    void run()
    {
        QMutexLocker lock(&m_mutex);
        for (;;) {
            while (m_pages.empty() && !m_stop)
                m_changed.wait(&m_mutex);
            if (m_pages.empty())
                return;
            Page page = std::move(m_pages.front());
            m_pages.pop_front();
            m_busy = true;
            const Printer printer = m_printer;
            lock.unlock();
            // A refused page is dropped without a word, as the child asked
            // for no more than the printout.
            if (printer)
                printer(page);
            else
                sendToDefaultPrinter(page);
            page = Page();
            lock.relock();
            m_busy = false;
            m_changed.wakeAll();
        }
    }

    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Page> m_pages;
    bool m_busy = false;   // a page is with the printer
    bool m_stop = false;
    Printer m_printer;
    std::unique_ptr<QThread> m_thread;
};

// Never destroyed: a printer that hangs keeps its thread to the end.
Spooler &spooler()
{
    static Spooler *const s = new Spooler;
    return *s;
}

} // namespace

bool send(const Page &page, QWidget *window)
{
    if (sink()) {
        if (window && window->isVisible())
            window->repaint();
        return sink()(page.image());
    }
    if (page.isNull())
        return false;
    spooler().add(page);
    return true;
}

bool printWidget(QWidget *widget)
{
    if (!widget)
        return false;
    return send(Page(widget));
}

bool finishSending(int ms) { return spooler().finish(ms); }

void setPrinter(Printer printer) { spooler().setPrinter(std::move(printer)); }

void setSink(Sink s) { sink() = std::move(s); }

void setCaptureHook(CaptureHook h) { captureHook() = std::move(h); }

} // namespace ui::print
