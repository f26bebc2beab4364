// The soak: a long seeded stream of real input over every window that is
// built, with the windows' rules checked after each event.
//
//   soak [--seeds 1,2,3] [--seed S]... [--events N] [--time-limit SECONDS]
//        [--stall SECONDS] [--trace] [--keep-going]
//
// --events is per seed. A finding prints its seed and event number; running
// again with --seed S --events N --trace replays it event by event.

#include "app/application.h"
#include "app/lifecycle.h"
#include "tests/soak/driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace {

// Counts by message text, filled by countMessages and listed by main at the end. The map sorts by
// text, so the twelve shown in the summary are the first in text order, not the most frequent.
std::map<QString, int> &warnings()
{
    static std::map<QString, int> w;
    return w;
}

// Qt's own warnings are counted, not printed one by one: random input makes
// many harmless ones.
void countMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // This handler replaces Qt's own output, so a fatal message has to be printed here before the
    // program goes down, or its text would be lost.
    if (type == QtFatalMsg) {
        fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
    if (message.startsWith(QLatin1String("Keyboard event not accepted")))
        return;
    // The text is cut to 160 characters, so long messages that differ only further on share one
    // count.
    ++warnings()[message.left(160)];
}

// Ends the run with a finding when one event does not come back: a hang or
// an endless loop of actions.
class Watchdog
{
public:
    explicit Watchdog(int stallSeconds) : m_stall(stallSeconds), m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            // The flag is set under the watcher's mutex. Otherwise the change could fall between
            // its test of m_stop and its wait, and the wake-up would be missed. The lock is
            // released before join(), since the watcher needs it to get out of its wait.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    // Called from the thread under watch. Seed and event are stored before the count goes up, so a
    // watcher that sees the new count also sees values at least that new.
    void beat(std::uint64_t seed, long long event)
    {
        m_seed = seed;
        m_event = event;
        m_beats.fetch_add(1);
    }

private:
    // Wakes about once a second and counts the wakes in a row that found no new beat. With a stall
    // of 3, the wake that first sees a count sets still to 0, and three more wakes with the same
    // count end the program. One beat in between starts the counting over.
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        long long last = -1;
        int still = 0;
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            const long long beats = m_beats.load();
            still = beats == last ? still + 1 : 0;
            last = beats;
            if (still >= m_stall) {
                fprintf(stderr, "FINDING seed %llu event %lld: the event has not returned for %d s\n"
                                "replay: soak --seed %llu --events %lld --trace\n",
                        (unsigned long long)m_seed.load(), m_event.load(), m_stall,
                        (unsigned long long)m_seed.load(), m_event.load());
                fflush(stderr);
                // The main thread is stuck, so nothing can be unwound: _Exit leaves without
                // destructors or exit handlers, hence the flush just before. Status 3 tells a
                // stall from findings (1) and bad arguments (2).
                std::_Exit(3);
            }
        }
    }

    int m_stall;
    std::atomic<std::uint64_t> m_seed{0};
    std::atomic<long long> m_event{0};
    std::atomic<long long> m_beats{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    // Must stay the last member. The thread starts running watch() while the constructor
    // initialises it, and by then the mutex, the condition variable and the counters must exist.
    std::thread m_thread;
};

struct Options {
    QList<std::uint64_t> seeds;
    long long events = 20000;
    double timeLimit = 0;   // seconds over all seeds; 0: none
    int stall = 120;
    bool trace = false;
    bool keepGoing = false;
};

// Fills `o` from the arguments and returns false when main should print the usage. An option given
// without its value matches no branch and ends in the last else, so a closing "--seed" is refused
// by name. Seeds from --seed and --seeds add up in the order given.
bool parse(const QStringList &args, Options &o)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--seed") && hasValue)
            o.seeds << args[++i].toULongLong(&ok);
        else if (a == QLatin1String("--seeds") && hasValue) {
            // Once one number fails the rest are passed over, so that a later good one cannot set
            // ok back to true.
            for (const QString &s : args[++i].split(u',', Qt::SkipEmptyParts))
                if (ok)
                    o.seeds << s.toULongLong(&ok);
        } else if (a == QLatin1String("--events") && hasValue)
            o.events = args[++i].toLongLong(&ok);
        else if (a == QLatin1String("--time-limit") && hasValue)
            o.timeLimit = args[++i].toDouble(&ok);
        else if (a == QLatin1String("--stall") && hasValue)
            o.stall = args[++i].toInt(&ok);
        else if (a == QLatin1String("--trace"))
            o.trace = true;
        else if (a == QLatin1String("--keep-going"))
            o.keepGoing = true;
        else
            ok = false;
        if (!ok) {
            fprintf(stderr, "soak: cannot read '%s'\n", qPrintable(a));
            return false;
        }
    }
    // Also reached by a list with nothing in it, such as "--seeds ,".
    if (o.seeds.isEmpty())
        o.seeds = {1, 2, 3, 4, 5};
    return o.events > 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::setUpApplication(app);
    ui::Timer::setAutoStart(false);   // the driver is the clock
    qInstallMessageHandler(countMessages);

    Options o;
    if (!parse(app.arguments(), o)) {
        fprintf(stderr, "usage: soak [--seeds a,b,c] [--seed S]... [--events N] [--time-limit SECONDS] "
                        "[--stall SECONDS] [--trace] [--keep-going]\n");
        return 2;
    }

    // Kept for the summary, whose table has a row for each of these, with zeros where the run
    // never came.
    QStringList built;
    for (const QString &n : soak::windowNames())
        if (ui::Windows::isRegistered(n))
            built << n;
    printf("soak: windows built: %s\n", qPrintable(built.join(u' ')));
    fflush(stdout);

    // One checker serves all the seeds, so the coverage printed at the end is their sum.
    soak::Checker checker;
    Watchdog watchdog(o.stall);
    QElapsedTimer clock;
    clock.start();
    // In milliseconds on `clock`, which runs over all seeds: 1.5 seconds become 1500. Without a
    // limit the largest value stands in, which elapsed time does not pass.
    const qint64 deadline = o.timeLimit > 0 ? qint64(o.timeLimit * 1000) : std::numeric_limits<qint64>::max();

    long long total = 0;
    int failed = 0;
    QStringList seedsRun;
    bool timedOut = false;
    for (std::uint64_t seed : std::as_const(o.seeds)) {
        if (clock.elapsed() > deadline) {
            timedOut = true;
            break;
        }
        const qint64 start = clock.elapsed();
        soak::Driver driver(seed, checker, o.trace);
        // Beats come from the event loop of the run itself.
        QTimer beat;
        // The timer fires only while the event loop is being served, so an event that blocks it
        // also stops the beats. `beat` is declared after `driver` and so destroyed before it,
        // which keeps the captured reference valid.
        QObject::connect(&beat, &QTimer::timeout, [&] { watchdog.beat(seed, driver.current()); });
        beat.start(200);
        // A first beat by hand, so that a stall before the timer fires is reported under this seed
        // and not the one before.
        watchdog.beat(seed, 0);
        const soak::RunResult r = driver.run(o.events, clock, deadline, o.keepGoing);
        beat.stop();
        total += r.events;
        seedsRun << QString::number(seed);
        timedOut = timedOut || r.timedOut;
        const double seconds = (clock.elapsed() - start) / 1000.0;
        printf("seed %llu: %lld events in %.1f s (%.0f events/s), %d program ends%s\n", (unsigned long long)seed,
               r.events, seconds, seconds > 0 ? r.events / seconds : 0.0, driver.ends(),
               r.timedOut ? ", stopped at the time limit" : "");
        if (!r.findings.isEmpty()) {
            // Counts seeds with findings, not single findings; a seed with three lines adds one.
            ++failed;
            printf("FINDING seed %llu event %lld:\n", (unsigned long long)seed, r.events);
            for (const QString &f : r.findings)
                printf("  %s\n", qPrintable(f));
            printf("  last events:\n");
            for (const QString &e : r.recent)
                printf("    %s\n", qPrintable(e));
            printf("  replay: soak --seed %llu --events %lld --trace\n", (unsigned long long)seed, r.events);
        }
        fflush(stdout);
    }

    const double seconds = clock.elapsed() / 1000.0;
    const soak::Coverage &c = checker.coverage();
    printf("soak: %lld events over seeds %s in %.1f s: %.0f events/s; %d finding%s%s\n", total,
           qPrintable(seedsRun.join(u' ')), seconds, seconds > 0 ? total / seconds : 0.0, failed,
           failed == 1 ? "" : "s", timedOut ? "; stopped at the time limit" : "");
    // Every window built, also one the run never reached.
    const auto count = [](const auto &map, const QString &name) { return map.count(name) ? map.at(name) : 0; };
    printf("  windows:\n");
    for (const QString &name : std::as_const(built))
        printf("    %-13s opened %5d, worked in %6lld events, checked %7lld times\n", qPrintable(name),
               count(c.openings, name), (long long)count(c.worked, name), (long long)count(c.checks, name));
    QStringList graded;
    for (const auto &[name, n] : c.gradings)
        graded << QStringLiteral("%1 %2 (stars up to %3)").arg(name).arg(n).arg(c.maxStars.count(name) ? c.maxStars.at(name) : 0);
    printf("  gradings: %s\n  pages printed %d, refused %d\n",
           qPrintable(graded.isEmpty() ? QStringLiteral("none") : graded.join(QStringLiteral(", "))), c.pagesOk,
           c.pagesFailed);
    printf("  window checks with an active box %lld, with a drawn orchard %lld, with a right product %lld, "
           "with a worked question %lld\n",
           c.activeBoxes, c.orchardsDrawn, c.productsRight, c.questionsWorked);
    if (!warnings().empty()) {
        printf("  Qt warnings (distinct %zu):\n", warnings().size());
        int shown = 0;
        for (const auto &[text, n] : warnings())
            if (shown++ < 12)
                printf("    %dx %s\n", n, qPrintable(text));
    }
    fflush(stdout);

    // The watchdog is still running here and gets no more beats, so the summary and this teardown
    // must together finish within the stall time.
    ui::Windows::destroyAll();
    // Reaching the time limit is no failure: a run cut short without findings still returns 0.
    return failed ? 1 : 0;
}
