#pragma once

// A seeded stream of real input events over whatever windows are open.

#include "tests/soak/checks.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <cstdint>

namespace soak {

// Small and fixed here, so a seed replays alike on every machine.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % std::uint64_t(n)); }
    bool percent(int p) { return below(100) < p; }

private:
    std::uint64_t m_state;
};

// Every window of the program, by form name; those not built are skipped.
const QStringList &windowNames();

struct RunResult {
    long long events = 0;
    QStringList findings;   // empty: the run kept every rule
    QStringList recent;     // the events before a finding
    bool timedOut = false;
};

class Driver
{
public:
    Driver(std::uint64_t seed, Checker &checker, bool trace);
    ~Driver();

    // Runs until `events` events, a finding, or the deadline. Going on after
    // findings reports each distinct one once, with its event number.
    RunResult run(long long events, const QElapsedTimer &clock, qint64 deadlineMs, bool keepGoing = false);
    long long current() const { return m_event; }
    int ends() const { return m_ends; }

private:
    QString step();
    void settle();
    void startProgram();
    ui::Form *activeForm();
    bool activate(ui::Form *form);

    QString clickControl(ui::Form *form);
    QString clickPoint(ui::Form *form);
    QString key(ui::Form *form);
    QString paste(ui::Form *form);
    QString compose(ui::Form *form);
    QString tick();
    QString print(ui::Form *form);
    QString closeBox();
    QString openFromMenu();
    QString switchWindow();
    QString resize(ui::Form *form);
    QString solve(ui::Form *form);
    QString solveDrill(ui::Form *form);
    QString solveColumns(ui::Form *form);
    QString solveOrchard(ui::Form *form);
    QString solveQuestions(ui::Form *form);
    QString stretchStep();
    QString reach(const QString &window, int depth = 0);
    bool staying() const { return m_calm || m_stretchLeft > 0; }
    // How often a button is clicked: less when it leaves its window (by its
    // caption, or, while the child stays, because a click on it did before).
    int buttonWeight(ui::Button *button, int usual) const;

    QString randomText(int length);
    QChar randomChar();
    QString describe(QWidget *w) const;

    Rng m_rng;
    Checker &m_checker;
    bool m_trace;
    long long m_event = 0;
    bool m_ended = false;
    bool m_calm = false;
    int m_ends = 0;
    bool m_pagePrints = true;        // the printer's answer to the page being taken
    QStringList m_recent;            // the last events, for a finding's report
    QStringList m_eventFindings;     // found inside the event itself
    QList<QPointer<ui::Form>> m_touched;   // windows the event worked in
    QList<QPointer<ui::Form>> m_ticked;    // windows whose clock it ran
    // Each window's share: events worked in it this run, the button whose
    // click first opened it, and a stretch of events aimed at the one
    // worked in least.
    QHash<QString, long long> m_worked;
    QHash<QString, std::pair<QString, QString>> m_opener;   // window -> (window, button key)
    QSet<QString> m_closers;               // "window/button key" whose click closed its window
    QPointer<QWidget> m_aimed;             // the control the event's input went to
    QString m_stretch;
    int m_stretchLeft = 0;
    void touch(ui::Form *form) { m_touched.append(form); }
    QStringList checkOthersUnchanged(const QList<Snapshot> &before);
};

} // namespace soak
