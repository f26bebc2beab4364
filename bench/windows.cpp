// Window benchmark: for every window the main menu opens (and the two table
// sheets, reached from the table drill), the time from the click on its
// button to the window shown (created, its opening action run) and to the
// end of its first painted frame, beside a bare Qt
// window of the same size opened from a plain button in the same way. The
// first opening of each window is timed in a fresh process a second after
// the menu shows, later openings (closed and opened again) in the same
// process. Also the freeze of a
// printout: click to the window back in its screen colours, the page taken
// by a sink that holds it.
//
//   build/bench/bench_windows [runs]      # default 7 fresh processes per window, offscreen
//   QT_QPA_PLATFORM=xcb DISPLAY=:N build/bench/bench_windows
//   build/bench/bench_windows one NAME frmdarb0:Command1 [later]   # one process, a line an opening
//   valgrind --tool=callgrind --collect-atstart=no build/bench/bench_windows one NAME ROUTE 0
//                                          # the cost of opening it, the click to its first frame
//
// Build with optimisation (RelWithDebInfo) before reading the numbers. Not
// a test: the figures are for reading, and a busy machine moves them.

#include "bench/child.h"

#include "app/application.h"
#include "app/form.h"
#include "app/lifecycle.h"
#include "app/printing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr const char *menuName = "frmdarb0";
constexpr const char *bareName = "bare";
constexpr int laterOpenings = 10;
constexpr int windowWidth = 792;    // 11880 x 8490 twips
constexpr int windowHeight = 566;

// How a window is reached: buttons clicked in turn, each in the window the
// previous one opened; the last click is the one timed.
struct Step {
    QString window, button;
};

// "frmdarb0:Command1,Frmgadwal:Command11"
std::vector<Step> parseRoute(const QString &text)
{
    std::vector<Step> out;
    for (const QString &step : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = step.split(u':');
        if (parts.size() == 2)
            out.push_back({parts[0], parts[1]});
    }
    return out;
}

bool printsPage(const QString &caption)
{
    QString c = caption;
    c.remove(QChar(0x0640));   // tatweel
    return c.contains(QStringLiteral("طباعة")) && !c.contains(QStringLiteral("الجدول"));
}

// The end of a window's first frame: its paint is followed, in the same
// pass, by its children's and the flush, so a zero timer queued from it
// runs once the whole frame is out.
class FrameWatch : public QObject
{
public:
    void arm(QElapsedTimer *clock, const QString &window = QString())
    {
        m_clock = clock;
        m_window = window;
        m_shown = m_paint = m_frame = -1;
    }
    bool done() const { return m_frame >= 0; }
    double shown() const { return m_shown; }
    double paint() const { return m_paint; }
    double frame() const { return m_frame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool show = event->type() == QEvent::Show, paint = event->type() == QEvent::Paint;
        if (m_clock && m_paint < 0 && (show || paint) && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->isWindow() || w->objectName() != m_window)
                return false;
            if (show && m_shown < 0)
                m_shown = m_clock->nsecsElapsed() / 1e6;
            if (paint) {
                m_paint = m_clock->nsecsElapsed() / 1e6;
                QTimer::singleShot(0, this, [this] { m_frame = m_clock->nsecsElapsed() / 1e6; });
            }
        }
        return false;
    }

private:
    QElapsedTimer *m_clock = nullptr;
    QString m_window;
    double m_shown = -1, m_paint = -1, m_frame = -1;
};

bool waitFor(const std::function<bool()> &done, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

ui::Form *waitShown(const QString &name)
{
    ui::Form *f = nullptr;
    waitFor([&] { return (f = ui::Windows::find(name)) && f->isVisible(); });
    return f;
}

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

struct Opening {
    double shown = 0, frame = 0, print = -1;
};

// Prints the page of a window that has a print button and returns the time
// from the click to the window back in its screen colours, -1 without one.
double timePrint(ui::Form *f)
{
    ui::Button *print = nullptr;
    for (QObject *o : f->findChildren<QObject *>())
        if (auto *b = dynamic_cast<ui::Button *>(o); b && b->isVisible() && printsPage(b->caption()))
            print = b;
    if (!print)
        return -1;
    QElapsedTimer clock;
    double back = -1;
    ui::print::setSink([&](const QImage &) {
        if (print->isVisible())   // the window is back before the page goes
            back = clock.nsecsElapsed() / 1e6;
        return true;
    });
    clock.start();
    click(print);
    const double returned = clock.nsecsElapsed() / 1e6;
    ui::print::setSink({});
    return back >= 0 ? back : returned;
}

// One fresh process: the first opening of `name`, then later ones.
int runOne(const QString &name, const QString &routeText, int later, int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::Windows::setEndHook([] {});
    ui::print::setSink([](const QImage &) { return true; });

    FrameWatch watch;
    app.installEventFilter(&watch);

    // The menu, or for the baseline a plain window with a plain button, is
    // up and painted before anything is timed.
    std::unique_ptr<QWidget> launcher;
    std::unique_ptr<QWidget> bare;
    QPushButton *bareButton = nullptr;
    if (name == QLatin1String(bareName)) {
        launcher = std::make_unique<QWidget>();
        launcher->resize(470, 480);
        bareButton = new QPushButton(QStringLiteral("جدول الضرب"), launcher.get());
        bareButton->setGeometry(128, 132, 193, 41);
        QObject::connect(bareButton, &QPushButton::clicked, [&] {
            bare = std::make_unique<QWidget>();
            bare->setObjectName(QString::fromLatin1(bareName));
            bare->resize(windowWidth, windowHeight);
            bare->show();
        });
        launcher->show();
    } else if (!ui::Windows::open(QString::fromLatin1(menuName))) {
        std::fprintf(stderr, "bench_windows: no main menu\n");
        return 2;
    } else {
        ui::prepareWindows();   // as the program does
    }
    // The first click a second after the menu shows, as a child's at the
    // earliest.
    settle();
    QTest::qWait(1000);
    settle();

    const std::vector<Step> route = parseRoute(routeText);
    if (route.empty() && name != QLatin1String(bareName)) {
        std::fprintf(stderr, "bench_windows: no way to %s\n", qPrintable(name));
        return 2;
    }

    for (int k = 0; k <= later; ++k) {
        QWidget *target = bareButton;
        for (size_t s = 0; s + 1 < route.size(); ++s) {   // untimed steps
            ui::Form *f = waitShown(route[s].window);
            if (!f)
                return 3;
            click(f->button(route[s].button));
            settle();
        }
        if (!route.empty()) {
            ui::Form *from = waitShown(route.back().window);
            if (!from)
                return 3;
            target = from->button(route.back().button);
            QTest::qWait(20);
        }

        QElapsedTimer clock;
        watch.arm(&clock, name);
        // Under valgrind --tool=callgrind --collect-atstart=no, only this is collected.
        CALLGRIND_TOGGLE_COLLECT;
        clock.start();
        click(target);
        Opening o;
        const bool painted = waitFor([&] { return watch.done(); });
        CALLGRIND_TOGGLE_COLLECT;
        if (!painted) {
            std::fprintf(stderr, "bench_windows: %s did not paint\n", qPrintable(name));
            return 4;
        }
        o.shown = watch.shown();
        o.frame = watch.frame();
        watch.arm(nullptr);
        settle();
        if (ui::Form *f = ui::Windows::find(name))
            o.print = timePrint(f);
        std::printf("%s %s shown=%.3f frame=%.3f print=%.3f\n", qPrintable(name), k == 0 ? "first" : "later",
                    o.shown, o.frame, o.print);
        std::fflush(stdout);

        if (bare)
            bare.reset();
        for (ui::Form *f : ui::Windows::openForms())
            if (f->formName() != QLatin1String(menuName))
                ui::Windows::close(f);
        settle();
        if (!ui::Windows::find(QString::fromLatin1(menuName)))
            ui::Windows::open(QString::fromLatin1(menuName));
        settle();
    }
    app.removeEventFilter(&watch);
    ui::Windows::destroyAll();
    return 0;
}

// --- driver -----------------------------------------------------------------

bool spawnChild(const std::string &self, const std::string &name, const std::string &route, std::string &text)
{
    bench::ChildResult r = bench::runChild({self, "one", name, route}, environ);
    text = std::move(r.out);
    return r.ok;
}

using bench::median;

struct Samples {
    std::vector<double> firstShown, firstFrame, laterShown, laterFrame, print;
};

void parse(const std::string &text, Samples &s)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        const std::string line = text.substr(pos, end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        char kind[16] = {};
        double shown = 0, frame = 0, print = -1;
        if (std::sscanf(line.c_str(), "%*s %15s shown=%lf frame=%lf print=%lf", kind, &shown, &frame, &print) != 4)
            continue;
        const bool first = std::strcmp(kind, "first") == 0;
        (first ? s.firstShown : s.laterShown).push_back(shown);
        (first ? s.firstFrame : s.laterFrame).push_back(frame);
        if (print >= 0)
            s.print.push_back(print);
    }
}

struct Target {
    std::string name, route;
    std::vector<std::string> points;   // "X,Y" of each click, in its window's client area
};

// Where each click of a route lands: its button's centre, from the
// button's place in its window's control table. Presses them in turn.
std::vector<std::string> routePoints(const std::string &route)
{
    std::vector<std::string> out;
    if (!ui::Windows::find(QString::fromLatin1(menuName)))
        ui::Windows::open(QString::fromLatin1(menuName));
    for (const Step &s : parseRoute(QString::fromStdString(route))) {
        ui::Form *f = ui::Windows::find(s.window);
        ui::Button *b = f ? f->button(s.button) : nullptr;
        if (!b)
            return {};
        const QPoint p = b->mapTo(f, b->rect().center());
        out.push_back(std::to_string(p.x()) + ',' + std::to_string(p.y()));
        b->press();
    }
    for (ui::Form *f : ui::Windows::openForms())
        if (f->formName() != QLatin1String(menuName))
            ui::Windows::close(f);
    return out;
}

// Every window the main menu opens, in its order, and the two sheets, which
// the table drill opens.
std::vector<Target> windowsToTime(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::Windows::setEndHook([] {});
    std::vector<Target> out;
    ui::Form *menu = ui::Windows::open(QString::fromLatin1(menuName));
    if (!menu)
        return out;
    QList<ui::Button *> buttons;
    for (QObject *o : menu->findChildren<QObject *>())
        if (auto *b = dynamic_cast<ui::Button *>(o))
            buttons.append(b);
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->topTw() < b->topTw(); });
    for (ui::Button *b : buttons) {
        const QList<ui::Form *> before = ui::Windows::openForms();
        b->press();
        for (ui::Form *f : ui::Windows::openForms())
            if (!before.contains(f)) {
                out.push_back({f->formName().toStdString(),
                               std::string(menuName) + ':' + b->name().toStdString()});
                ui::Windows::close(f);
            }
        if (!ui::Windows::find(QString::fromLatin1(menuName)))
            break;   // exit
    }
    const std::string drill = std::string(menuName) + ":Command1,Frmgadwal:Command11";
    if (ui::Windows::isRegistered(QStringLiteral("frmdarbprint")))
        out.push_back({"frmdarbprint", drill});
    if (ui::Windows::isRegistered(QStringLiteral("frmdardprint2")))
        out.push_back({"frmdardprint2", drill + ",frmdarbprint:Command8"});
    for (Target &t : out)
        t.points = routePoints(t.route);
    ui::Windows::destroyAll();
    return out;
}

int runDriver(int runs, int argc, char *argv[])
{
    const std::string self = bench::selfForChildren();
    if (self.empty())
        return 1;

    std::vector<Target> targets = windowsToTime(argc, argv);
    targets.insert(targets.begin(), {bareName, ""});

    std::map<std::string, Samples> samples;
    std::string text;
    spawnChild(self, bareName, "", text);   // fills the page and font caches
    for (int i = 0; i < runs; ++i)
        for (const Target &t : targets) {   // round after round, so drift hits all alike
            if (!spawnChild(self, t.name, t.route, text)) {
                std::fprintf(stderr, "bench_windows: %s failed\n", t.name.c_str());
                return 1;
            }
            parse(text, samples[t.name]);
        }

    std::printf("bench_windows: %d fresh processes per window, %d later openings each, QT_QPA_PLATFORM=%s\n",
                runs, laterOpenings, std::getenv("QT_QPA_PLATFORM"));
    std::printf("medians in ms from the click: shown, and the end of the first frame painted; x bare: frame over\n"
                "the bare window's; print: click to the window back in its screen colours\n");
    std::printf("%-14s %8s %8s %7s %8s %8s %7s %8s\n", "", "first", "", "", "later", "", "", "");
    std::printf("%-14s %8s %8s %7s %8s %8s %7s %8s\n", "window", "shown", "frame", "x bare", "shown", "frame",
                "x bare", "print");
    const Samples &b = samples[bareName];
    const double bf = median(b.firstFrame), bl = median(b.laterFrame);
    for (const Target &t : targets) {
        const std::string &name = t.name;
        const Samples &s = samples[name];
        const double ff = median(s.firstFrame), lf = median(s.laterFrame);
        std::printf("%-14s %8.2f %8.2f %7.2f %8.2f %8.2f %7.2f", name.c_str(), median(s.firstShown), ff, ff / bf,
                    median(s.laterShown), lf, lf / bl);
        if (s.print.empty())
            std::printf(" %8s\n", "-");
        else
            std::printf(" %8.2f\n", median(s.print));
    }
    return 0;
}

// --- at the screen ----------------------------------------------------------

constexpr int screenLater = 3;   // later openings per process

// For every window, a fresh program under bench_screen: its menu up, a
// second after its first full frame the route's clicks, the window timed
// from the last click to its first full frame and final look; then closed
// and opened again. The baseline: bench_plain opener, in the same rounds.
int runScreen(int runs, int argc, char *argv[])
{
    const std::string harness = bench::besideSelf("bench_screen"), plain = bench::besideSelf("bench_plain"),
                      program = bench::besideSelf("../zanbalar");
    if (harness.empty() || plain.empty() || program.empty()) {
        std::fprintf(stderr, "bench_windows: needs zanbalar, bench_screen and bench_plain built"
                             " (bench_screen needs the X11, Xext and Xtst headers)\n");
        return 1;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_windows: screen needs DISPLAY, an X server with no window manager\n");
        return 1;
    }
    // The routes are read offscreen, in this process; the children run on X.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<Target> targets = windowsToTime(argc, argv);
    unsetenv("QT_QPA_PLATFORM");
    targets.insert(targets.begin(), {bareName, "", {"224,152"}});   // bench_plain opener's button

    struct Times {
        std::vector<double> first, final, laterFirst, laterFinal;
    };
    std::map<std::string, Times> times;
    for (int i = -1; i < runs; ++i)   // round -1 fills the caches, untimed
        for (const Target &t : targets) {
            if (t.points.empty())
                continue;
            std::vector<std::string> args{harness, "--after", "1000"};
            for (const std::string &p : t.points) {
                args.push_back("--click");
                args.push_back(p);
            }
            args.insert(args.end(), {"--repeat", std::to_string(screenLater), "--"});
            if (t.name == bareName)
                args.insert(args.end(), {plain, "opener"});
            else
                args.push_back(program);
            const bench::ChildResult r = bench::runChild(args, environ);
            if (!r.ok) {
                std::fprintf(stderr, "bench_windows: %s failed at the screen\n", t.name.c_str());
                return 1;
            }
            if (i < 0)
                continue;
            Times &m = times[t.name];
            for (const auto &line : bench::screenLines(r.out, "open")) {
                m.first.push_back(line.at("first"));
                m.final.push_back(line.at("final"));
            }
            for (const auto &line : bench::screenLines(r.out, "again")) {
                m.laterFirst.push_back(line.at("first"));
                m.laterFinal.push_back(line.at("final"));
            }
        }

    std::printf("bench_windows at the screen: %d fresh processes per window, %d later openings each, interleaved\n",
                runs, screenLater);
    std::printf("medians in ms from the click to the window's first full frame and to its final look; x bare:\n"
                "first full frame over the bare window's (bench_plain opener)\n");
    std::printf("%-14s %8s %8s %7s %8s %8s %7s\n", "", "first", "", "", "later", "", "");
    std::printf("%-14s %8s %8s %7s %8s %8s %7s\n", "window", "frame", "final", "x bare", "frame", "final", "x bare");
    const Times &b = times[bareName];
    const double bf = median(b.first), bl = median(b.laterFirst);
    for (const Target &t : targets) {
        const Times &m = times[t.name];
        const double ff = median(m.first), lf = median(m.laterFirst);
        std::printf("%-14s %8.2f %8.2f %7.2f %8.2f %8.2f %7.2f\n", t.name.c_str(), ff, median(m.final), ff / bf, lf,
                    median(m.laterFinal), lf / bl);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "screen") == 0)
        return runScreen(argc > 2 ? std::atoi(argv[2]) : 7, argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "one") == 0)
        return runOne(QString::fromLocal8Bit(argv[2]), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString(),
                      argc > 4 ? std::atoi(argv[4]) : laterOpenings, argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs] | screen [runs] | one NAME\n", argv[0]);
        return 2;
    }
    return runDriver(runs, argc, argv);
}
