// Start-up benchmark: time from process start to the first painted frame,
// and peak memory, for the main menu beside two plain Qt programs measured
// alternately in the same run: a bare window of the menu's size, and a
// window of that size with the menu's nine captions as plain Qt buttons in
// its places, set in the Arabic face (the same content, without this
// program's layer).
//
//   cmake --build build --target bench_startup   (also built with the rest)
//   build/bench/bench_startup [runs]        # default 10 runs of each, offscreen
//   QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/bench_startup
//   build/bench/bench_startup menu|plain|bare   # one run, one line of key=value
//
// Build with optimisation (RelWithDebInfo, as ./test.sh does) before reading
// anything into the numbers. Times are milliseconds from process start: the
// driver passes its clock just before it spawns the child; a child run by
// hand falls back to the kernel's start time (10 ms steps).

#include "bench/child.h"

#include "app/application.h"
#include "app/lifecycle.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int windowWidth = 470;    // the main menu's client area, in pixels
constexpr int windowHeight = 480;
constexpr const char *t0Variable = "BENCH_STARTUP_T0_NS";

double nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// --- child ------------------------------------------------------------------

// Milliseconds since this process started.
class Clock
{
public:
    Clock()
    {
        if (const char *t0 = std::getenv(t0Variable)) {
            m_clock = CLOCK_MONOTONIC;
            m_t0 = std::strtod(t0, nullptr);
            return;
        }
        // Field 22 of /proc/self/stat, in ticks since boot; the command
        // field before it may hold spaces, so count from its closing ')'.
        std::ifstream in("/proc/self/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const char *p = std::strrchr(stat.c_str(), ')');
        unsigned long long ticks = 0;
        if (p && std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                             &ticks) == 1)
            m_t0 = double(ticks) * 1e9 / double(sysconf(_SC_CLK_TCK));
        m_clock = CLOCK_BOOTTIME;
    }
    double ms() const { return (nowNs(m_clock) - m_t0) / 1e6; }

private:
    clockid_t m_clock = CLOCK_MONOTONIC;
    double m_t0 = 0;
};

// Notes the end of the first frame: the paint of the first window is
// followed, in the same pass, by its children's and the flush, so a zero
// timer queued from it runs once the whole frame is out.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> done) : m_done(std::move(done)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            QTimer::singleShot(0, this, m_done);
        }
        return false;
    }

private:
    std::function<void()> m_done;
    bool m_seen = false;
};

long peakRssKb()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

// The menu's captions, top to bottom.
const char *const captions[] = {
    "شرح الجدول (1)", "شرح الجدول (2)", "جدول الضرب", "الضرب × 10أ 100أو 1000", "الضرب بالطريقة الأفقية",
    "الضرب بالطريقة الرأسية (1)", "الضرب بالطريقة الرأسية (2)", "اكتب الاسئلة بنفسك", "خروج",
};

enum class Mode { Menu, Plain, Bare };

const char *modeName(Mode m) { return m == Mode::Menu ? "menu" : m == Mode::Plain ? "plain" : "bare"; }

int runChild(Mode mode, int argc, char *argv[])
{
    const Clock clock;
    const bool menu = mode == Mode::Menu;
    if (menu)
        ui::startFontConfiguration();   // as main() does
    const double atMain = clock.ms();

    QApplication app(argc, argv);
    const double atApp = clock.ms();

    if (menu)
        ui::setUpApplication(app);
    const double atSetUp = clock.ms();

    double atShown = 0;
    FirstPaint firstPaint([&] {
        std::printf("%s main=%.2f app=%.2f setup=%.2f shown=%.2f paint=%.2f rss_kb=%ld\n",
                    modeName(mode), atMain, atApp, atSetUp, atShown, clock.ms(), peakRssKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    app.installEventFilter(&firstPaint);
    QTimer::singleShot(20000, &app, [] {
        std::fprintf(stderr, "bench_startup: no paint within 20 s\n");
        QCoreApplication::exit(3);
    });

    std::unique_ptr<QWidget> bare;
    if (menu) {
        if (!ui::Windows::open(QStringLiteral("frmdarb0"))) {
            std::fprintf(stderr, "bench_startup: the main menu did not open\n");
            return 2;
        }
    } else {
        bare = std::make_unique<QWidget>();
        bare->resize(windowWidth, windowHeight);
        if (mode == Mode::Plain) {
            QFont face(QStringLiteral("Noto Sans Arabic UI"));
            face.setPixelSize(13);   // the dialog font, 9.75 points
            bare->setLayoutDirection(Qt::RightToLeft);
            for (int k = 0; k < int(std::size(captions)); ++k) {
                auto *b = new QPushButton(QString::fromUtf8(captions[k]), bare.get());
                b->setFont(face);
                b->setGeometry(128, 44 + 44 * k, 193, 41);
            }
        }
        bare->show();
    }
    atShown = clock.ms();

    const int rc = app.exec();
    app.removeEventFilter(&firstPaint);
    ui::Windows::destroyAll();
    return rc;
}

// --- driver -----------------------------------------------------------------

using Sample = std::map<std::string, double>;

bool spawnChild(const std::string &self, const char *mode, Sample &out)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, t0Variable, std::strlen(t0Variable)) != 0)
            env.emplace_back(*e);
    const size_t t0Slot = env.size();
    env.emplace_back();
    std::vector<char *> envp;
    for (std::string &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    // The clock is read as late as possible before the child exists.
    env[t0Slot] = std::string(t0Variable) + '=' + std::to_string((long long)nowNs(CLOCK_MONOTONIC));
    envp[t0Slot] = env[t0Slot].data();
    const bench::ChildResult r = bench::runChild({self, mode}, envp.data());
    if (r.spawnError != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", self.c_str(), std::strerror(r.spawnError));
        return false;
    }
    if (!r.ok) {
        std::fprintf(stderr, "bench_startup: %s run failed\n", mode);
        return false;
    }
    const std::string &text = r.out;

    out.clear();
    size_t pos = text.find(' ');
    while (pos != std::string::npos && pos < text.size()) {
        const size_t end = text.find_first_of(" \n", pos + 1);
        const std::string field = text.substr(pos + 1, end - pos - 1);
        const size_t eq = field.find('=');
        if (eq != std::string::npos)
            out[field.substr(0, eq)] = std::strtod(field.c_str() + eq + 1, nullptr);
        pos = end;
    }
    if (!out.count("paint")) {
        std::fprintf(stderr, "bench_startup: %s printed no result: %s\n", mode, text.c_str());
        return false;
    }
    return true;
}

double median(std::vector<Sample> &samples, const std::string &key)
{
    std::vector<double> v;
    for (const Sample &s : samples)
        v.push_back(s.at(key));
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runDriver(int runs)
{
    const std::string self = bench::selfForChildren();
    if (self.empty())
        return 1;

    std::map<std::string, std::vector<Sample>> samples;
    Sample s;
    // One untimed run of each fills the page cache and font caches.
    if (!spawnChild(self, "bare", s) || !spawnChild(self, "plain", s) || !spawnChild(self, "menu", s))
        return 1;
    for (int i = 0; i < runs; ++i) {
        // Turn the order round, so drift hits all alike.
        const char *order[3] = {"menu", "plain", "bare"};
        std::rotate(order, order + i % 3, order + 3);
        for (const char *mode : order) {
            if (!spawnChild(self, mode, s))
                return 1;
            samples[mode].push_back(s);
        }
    }

    std::printf("bench_startup: %d runs of each, QT_QPA_PLATFORM=%s, medians\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-32s %10s %10s %10s %8s %8s\n", "", "bare", "plain", "menu", "x bare", "x plain");
    const struct {
        const char *key, *label;
    } rows[] = {
        {"main", "start -> main()              ms"},
        {"app", "start -> QApplication        ms"},
        {"setup", "start -> app set-up          ms"},
        {"shown", "start -> window shown        ms"},
        {"paint", "start -> first paint         ms"},
    };
    for (const auto &row : rows) {
        const double b = median(samples["bare"], row.key), p = median(samples["plain"], row.key),
                     m = median(samples["menu"], row.key);
        std::printf("%-32s %10.2f %10.2f %10.2f %8.2f %8.2f\n", row.label, b, p, m, m / b, m / p);
    }
    const double b = median(samples["bare"], "rss_kb") / 1024, p = median(samples["plain"], "rss_kb") / 1024,
                 m = median(samples["menu"], "rss_kb") / 1024;
    std::printf("%-32s %10.1f %10.1f %10.1f %8.2f %8.2f\n", "peak RSS at first paint      MiB", b, p, m, m / b, m / p);
    return 0;
}

// --- at the screen ----------------------------------------------------------

// The centre of the menu button in row k of the menu's column, in pixels
// from the menu's client origin (the button table: 1920 twips from the left,
// 660 + 660 k from the top, 2895 x 615).
constexpr int menuButtonX(int) { return (1920 + 2895 / 2) / 15; }
constexpr int menuButtonY(int k) { return (660 + 660 * k + 615 / 2) / 15; }

std::string harness;

// One run of bench_screen; its output, empty when it failed.
std::string atScreen(std::vector<std::string> args)
{
    args.insert(args.begin(), harness);
    bench::ChildResult r = bench::runChild(args, environ);
    if (!r.ok) {
        std::string cmd;
        for (const std::string &a : args)
            cmd += ' ' + a;
        std::fprintf(stderr, "bench_startup: failed:%s\n", cmd.c_str());
        return {};
    }
    return r.out;
}

int runScreen(int runs)
{
    harness = bench::besideSelf("bench_screen");
    const std::string plain = bench::besideSelf("bench_plain"), program = bench::besideSelf("../zanbalar"),
                      unprepared = bench::besideSelf("bench_unprepared");
    if (harness.empty() || plain.empty() || program.empty() || unprepared.empty()) {
        std::fprintf(stderr, "bench_startup: needs zanbalar, bench_screen, bench_plain and bench_unprepared built"
                             " (bench_screen needs the X11, Xext and Xtst headers)\n");
        return 1;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_startup: screen needs DISPLAY, an X server with no window manager\n");
        return 1;
    }
    unsetenv("QT_QPA_PLATFORM");   // xcb, as a child's

    // Start-up: fork to the first full frame and to the final look.
    struct Subject {
        const char *name;
        std::vector<std::string> cmd;
    };
    const Subject subjects[] = {{"bare", {plain, "bare"}}, {"captions", {plain, "captions"}}, {"menu", {program}}};
    std::map<std::string, std::map<std::string, std::vector<double>>> start;
    for (int i = -1; i < runs; ++i) {   // run -1 fills the caches, untimed
        for (int j = 0; j < 3; ++j) {
            const Subject &sub = subjects[(i + 3 + j) % 3];   // the order turns round
            std::vector<std::string> args{"--"};
            args.insert(args.end(), sub.cmd.begin(), sub.cmd.end());
            const auto lines = bench::screenLines(atScreen(args), "start");
            if (lines.empty())
                return 1;
            if (i >= 0)
                for (const char *key : {"map", "first", "final"})
                    start[sub.name][key].push_back(lines[0].at(key));
        }
    }
    std::printf("bench_startup at the screen: %d runs of each, interleaved, medians in ms from the fork\n", runs);
    std::printf("%-26s %9s %9s %9s %8s %10s\n", "", "bare", "captions", "menu", "x bare", "x captions");
    const struct {
        const char *key, *label;
    } rows[] = {{"map", "window mapped"}, {"first", "first full frame"}, {"final", "final look"}};
    for (const auto &row : rows) {
        const double b = bench::median(start["bare"][row.key]), c = bench::median(start["captions"][row.key]),
                     m = bench::median(start["menu"][row.key]);
        std::printf("%-26s %9.2f %9.2f %9.2f %8.2f %10.2f\n", row.label, b, c, m, m / b, m / c);
    }
    const bench::PairedRatio look = bench::pairedRatio(start["menu"]["final"], start["captions"]["final"]);
    std::printf("final look, menu / captions run by run: median %.2f, 95%% interval %.2f-%.2f,"
                " the menu first in %d of %d\n",
                look.median, look.low, look.high, look.faster, look.pairs);

    // A click right after the menu's first frame, with the out-of-sight
    // builds and without them: click to the window's first full frame.
    const struct {
        const char *window;
        int row;
    } targets[] = {{"Frmgadwal", 2}, {"frmdarb4", 6}};
    const int delays[] = {0, 50, 100};
    std::map<std::string, std::vector<double>> early;
    for (int i = -1; i < runs; ++i)
        for (const auto &t : targets)
            for (int d : delays)
                for (int v = 0; v < 2; ++v) {
                    const bool with = (v + i) % 2 == 0;
                    const std::string click =
                        std::to_string(menuButtonX(t.row)) + ',' + std::to_string(menuButtonY(t.row));
                    const auto lines = bench::screenLines(
                        atScreen({"--after", std::to_string(d), "--click", click, "--", with ? program : unprepared}),
                        "open");
                    if (lines.empty())
                        return 1;
                    if (i >= 0) {
                        const std::string key = std::string(t.window) + ' ' + std::to_string(d) + (with ? " with" : " without");
                        early[key + " first"].push_back(lines[0].at("first"));
                        early[key + " final"].push_back(lines[0].at("final"));
                    }
                }
    std::printf("\na click D ms after the menu's first full frame: ms from the click to the window's first full\n"
                "frame and final look, with the out-of-sight builds and without them (bench_unprepared)\n");
    std::printf("%-18s %19s %19s\n", "", "with builds", "without");
    std::printf("%-12s %5s %9s %9s %9s %9s %8s\n", "window", "D ms", "first", "final", "first", "final", "x first");
    for (const auto &t : targets)
        for (int d : delays) {
            const std::string key = std::string(t.window) + ' ' + std::to_string(d);
            const double wf = bench::median(early[key + " with first"]), wl = bench::median(early[key + " with final"]),
                         of = bench::median(early[key + " without first"]),
                         ol = bench::median(early[key + " without final"]);
            std::printf("%-12s %5d %9.2f %9.2f %9.2f %9.2f %8.2f\n", t.window, d, wf, wl, of, ol, wf / of);
        }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "screen") == 0)
        return runScreen(argc > 2 ? std::atoi(argv[2]) : 15);
    if (argc > 1 && std::strcmp(argv[1], "menu") == 0)
        return runChild(Mode::Menu, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "plain") == 0)
        return runChild(Mode::Plain, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0)
        return runChild(Mode::Bare, argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs] | screen [runs] | menu | plain | bare\n", argv[0]);
        return 2;
    }
    return runDriver(runs);
}
