#include "uitest.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPrinterInfo>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <atomic>

using namespace ui;

namespace {

// A small window with a print of its own.
class Sheet : public Form
{
public:
    Sheet()
        : Form({.name = "Sheet", .caption = "sheet", .back = 0x004000, .width = 3000, .height = 1500})
    {
        build({{.kind = Kind::Label, .name = "Label1", .left = 120, .top = 120, .width = 1500, .height = 400,
                .caption = "sheet"}});
    }
};

ZANBALAR_REGISTER_FORM(Sheet, "Sheet");

// Stands for the printer on the printer's thread: draws each page it takes
// there, after a delay, or once the test lets it through.
struct FakePrinter {
    QMutex mutex;
    QList<QImage> pages;
    QStringList log;   // "page" as each page is done; tests add their own
    QSemaphore gate;
    bool gated = false;
    int delayMs = 0;
    bool refuse = false;

    print::Printer printer()
    {
        return [this](const print::Page &page) {
            if (gated)
                gate.tryAcquire(1, 5000);
            QThread::msleep(delayMs);
            const QImage drawn = page.image(96);
            QMutexLocker lock(&mutex);
            pages.append(drawn);
            log << QStringLiteral("page");
            return !refuse;
        };
    }
    qsizetype taken()
    {
        QMutexLocker lock(&mutex);
        return pages.size();
    }
};

// A widget of one colour, of its own size.
std::unique_ptr<QWidget> plain(QSize size, QColor colour)
{
    auto w = std::make_unique<QWidget>();
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, colour);
    w->setPalette(pal);
    w->resize(size);
    return w;
}

// Draws with what a page must not share with its window: a pixmap, a brush
// of a pixmap, a path, text.
class Drawing : public QWidget
{
public:
    Drawing()
    {
        resize(120, 80);
        m_tile = QPixmap(8, 8);
        m_tile.fill(Qt::blue);
        m_picture = QPixmap(30, 20);
        m_picture.fill(Qt::red);
        m_path.addEllipse(QRectF(60, 40, 50, 30));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawPixmap(5, 5, m_picture);
        p.fillRect(QRect(40, 5, 30, 20), QBrush(m_tile));
        p.setBrush(Qt::darkGreen);
        p.drawPath(m_path);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(5, 60), QStringLiteral("7 × 8 = ٥٦"));
    }

private:
    QPixmap m_tile;
    QPixmap m_picture;
    QPainterPath m_path;
};

} // namespace

class tst_printing : public QObject
{
    Q_OBJECT

    FakePrinter *m_printer = nullptr;

    FakePrinter &fake()
    {
        m_printer = new FakePrinter;
        print::setSink({});
        print::setPrinter(m_printer->printer());
        return *m_printer;
    }

private slots:
    void cleanup()
    {
        if (m_printer) {
            m_printer->gate.release(100);
            QVERIFY(print::finishSending(10000));
        }
        print::setPrinter({});
        delete m_printer;
        m_printer = nullptr;
        Windows::setEndHook([] { ++uitest::ends(); });
        uitest::capturePages();
        uitest::reset();
    }

    // A print while another is with the printer waits behind it; both come
    // back to the window at once.
    void pagesGoInTheOrderPrinted()
    {
        FakePrinter &printer = fake();
        printer.gated = true;
        const auto a = plain({100, 50}, Qt::red);
        const auto b = plain({60, 80}, Qt::blue);
        const auto c = plain({70, 70}, Qt::green);
        for (QWidget *w : {a.get(), b.get(), c.get()})
            QVERIFY(print::send(print::Page(w)));
        QCOMPARE(printer.taken(), 0);
        printer.gate.release(3);
        QVERIFY(print::finishSending(10000));
        QList<QSize> sizes;
        for (const QImage &page : std::as_const(printer.pages))
            sizes << page.size();
        QCOMPARE(sizes, (QList<QSize>{{100, 50}, {60, 80}, {70, 70}}));
        QCOMPARE(QColor(printer.pages[1].pixel(30, 40)), QColor(Qt::blue));
    }

    // The page keeps what it draws: on the printer's thread, its window
    // gone, it comes out as the window showed it.
    void aPageOutlivesItsWindow()
    {
        auto w = std::make_unique<Drawing>();
        const print::Page page(w.get());
        const QImage shown = page.image(96);
        w.reset();
        FakePrinter &printer = fake();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QVERIFY(print::send(page));
        QVERIFY(print::finishSending(10000));
        QCOMPARE(printer.pages.size(), 1);
        QCOMPARE(printer.pages.first(), shown);
        QCOMPARE(QColor(shown.pixel(10, 10)), QColor(Qt::red));
        QCOMPARE(QColor(shown.pixel(50, 10)), QColor(Qt::blue));
        QCOMPARE(QColor(shown.pixel(85, 55)), QColor(Qt::darkGreen));
    }

    // The window's event loop runs on while a slow printer takes its page.
    void aSlowPrinterDoesNotHoldTheWindow()
    {
        FakePrinter &printer = fake();
        printer.delayMs = 500;
        Form *f = uitest::open("Sheet");
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        tick.start();
        QTimer::singleShot(10, f, [f] { f->printPage(); });
        QTRY_COMPARE_WITH_TIMEOUT(printer.taken(), 1, 5000);
        QTest::qWait(50);   // ticks after the page too: a stall at its end counts
        // Well under the printer's 500 ms, with room for a busy machine.
        QCOMPARE_LT(longest, 100);
    }

    // Ending the program, or closing its last window, waits for the page
    // with the printer before the program ends.
    void theEndWaitsForThePage_data()
    {
        QTest::addColumn<bool>("endProgram");
        QTest::newRow("end the program") << true;
        QTest::newRow("close the last window") << false;
    }
    void theEndWaitsForThePage()
    {
        QFETCH(bool, endProgram);
        FakePrinter &printer = fake();
        printer.delayMs = 300;
        Windows::setEndHook([&printer] {
            QMutexLocker lock(&printer.mutex);
            printer.log << QStringLiteral("end");
        });
        Form *f = uitest::open("Sheet");
        QVERIFY(f->printPage());
        QVERIFY(f->printPage());
        if (endProgram)
            Windows::endProgram();
        else
            Windows::close(f);
        QMutexLocker lock(&printer.mutex);
        QCOMPARE(printer.log, (QStringList{QStringLiteral("page"), QStringLiteral("page"), QStringLiteral("end")}));
    }

    // A printer that never answers is waited for only as long as asked;
    // its page still goes once it does answer.
    void aHungPrinterIsWaitedForOnlySoLong()
    {
        FakePrinter &printer = fake();
        printer.gated = true;
        const auto w = plain({40, 40}, Qt::red);
        QVERIFY(print::send(print::Page(w.get())));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!print::finishSending(200));
        QCOMPARE_GE(clock.elapsed(), 190);
        QCOMPARE_LT(clock.elapsed(), 2000);
        printer.gate.release();
        QVERIFY(print::finishSending(10000));
        QCOMPARE(printer.taken(), 1);
    }

    // A refused page, or no printer at all, says nothing to the child and
    // does not stop the pages after it.
    void failuresAreSilent_data()
    {
        QTest::addColumn<bool>("noPrinter");
        QTest::newRow("refused") << false;
        QTest::newRow("no printer") << true;
    }
    void failuresAreSilent()
    {
        QFETCH(bool, noPrinter);
        FakePrinter &printer = fake();
        printer.refuse = true;
        std::atomic<int> answers = 0;
        if (noPrinter) {
            if (!QPrinterInfo::defaultPrinter().isNull())
                QSKIP("a default printer is installed here");
            print::setPrinter([&](const print::Page &page) {
                // The real printer first, then one that takes the page.
                if (answers++ == 0)
                    return print::sendToDefaultPrinter(page);
                return printer.printer()(page);
            });
        }
        Form *f = uitest::open("Sheet");
        const QWidgetList before = QApplication::topLevelWidgets();
        QVERIFY(f->printPage());
        QVERIFY(print::finishSending(10000));
        printer.refuse = false;
        QVERIFY(f->printPage());
        QVERIFY(print::finishSending(10000));
        QCOMPARE(printer.taken(), noPrinter ? 1 : 2);
        QCOMPARE(QApplication::topLevelWidgets(), before);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::activeWindow(), f);
    }
};

UITEST_MAIN(tst_printing)
#include "tst_printing.moc"
