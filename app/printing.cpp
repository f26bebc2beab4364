#include "app/printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace ui::print {

namespace {
Sink &sink()
{
    static Sink s;
    return s;
}
} // namespace

QImage renderPage(QWidget *widget, int dpi)
{
    const double scale = dpi / 96.0;
    QImage page(QSize(qRound(widget->width() * scale), qRound(widget->height() * scale)),
                QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    widget->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    p.end();
    return page;
}

bool sendToDefaultPrinter(const QImage &page)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || page.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(page.width() > page.height() ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
    printer.setDocName(QStringLiteral("zanbalar"));
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    QSize fit = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((area.width() - fit.width()) / 2, 0), fit);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, page);
    const bool ended = p.end();
    return ended && printer.printerState() != QPrinter::Error
           && printer.printerState() != QPrinter::Aborted;
}

bool printWidget(QWidget *widget)
{
    if (!widget)
        return false;
    const QImage page = renderPage(widget);
    if (sink())
        return sink()(page);
    return sendToDefaultPrinter(page);
}

void setSink(Sink s) { sink() = std::move(s); }

} // namespace ui::print
