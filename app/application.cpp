#include "app/application.h"

#include "app/form.h"
#include "app/lifecycle.h"
#include "app/numtext.h"
#include "app/twips.h"
#include "assets/pictures.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>

namespace ui {

namespace {
std::thread &fontConfiguration()
{
    static std::thread t;
    return t;
}
} // namespace

void startFontConfiguration()
{
    if (!fontConfiguration().joinable())
        fontConfiguration() = std::thread([] { FcInit(); });
}

void setUpApplication(QApplication &app)
{
    if (fontConfiguration().joinable())
        fontConfiguration().join();

    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setLayoutDirection(Qt::RightToLeft);
    app.setQuitOnLastWindowClosed(false);   // the window lifecycle decides

    // The windows name Arial and MS Sans Serif. Their Arabic is set in a
    // Naskh, the hand children learn to read, whose UI cut is narrow enough
    // to keep the captions at their sizes (semi-condensed where a caption is
    // long); the Latin signs fall to Arial's metric twin.
    const QStringList faces{QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), faces);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), faces);
    // The dialog font, for controls whose window names none: a little
    // larger than the classic 8 points, so that Arabic stays legible.
    app.setFont(qfont(msSans(9.75)));

    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1)
        numtext::setDecimalSeparator(point.at(0));

    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(assets::pencilIcon(32)));
    icon.addPixmap(QPixmap::fromImage(assets::pencilIcon(16)));
    app.setWindowIcon(icon);
}

namespace {

// The builds wait this long after the first window's first frame, so that
// a child's first click meets no build, and stop at the child's first
// press or key: from then on a window is built when it is opened.
constexpr int startAfterMs = 250;

class Preparation : public QObject
{
public:
    explicit Preparation(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (!m_started && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                m_started = true;
                QTimer::singleShot(startAfterMs, this, [this] {
                    m_names = Windows::names();
                    next();
                });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
            stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // One window per turn of the event loop.
    void next()
    {
        if (m_stopped)
            return;
        while (!m_names.isEmpty()) {
            const QString name = m_names.takeFirst();
            if (Windows::find(name))
                continue;
            {
                std::unique_ptr<Form> f(Windows::createUnopened(name));
                if (!f)
                    continue;
                f->markClosed();   // its timers stop; nothing it holds may run
                QImage sink(f->size(), QImage::Format_ARGB32_Premultiplied);
                f->render(&sink);
            }
            break;
        }
        if (m_names.isEmpty())
            stop();
        else
            QTimer::singleShot(0, this, [this] { next(); });
    }

    void stop()
    {
        if (m_stopped)
            return;
        m_stopped = true;   // a build already queued does not run
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QStringList m_names;
    bool m_started = false, m_stopped = false;
};

} // namespace

void prepareWindows()
{
    qApp->installEventFilter(new Preparation(qApp));
}

} // namespace ui
