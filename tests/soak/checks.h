#pragma once

// Invariants of the windows, checked after every event of the soak. Each is a
// rule the windows must keep whatever the child does; a window that is not
// built is simply never seen.

#include "app/form.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>

namespace soak {

// What the checker remembers of a window between two events.
struct Seen {
    QPointer<ui::Form> form;
    QString name;
    double right = 0, graded = 0;
    int stars = 0;
    int markedRows = 0;
    QHash<QString, QString> counters;   // counter key -> caption
    QHash<QString, qsizetype> boxLengths;   // answer box key -> length of its text
    QStringList factors;                // the write-your-own-questions page's boxes
};

struct Coverage {
    std::map<QString, int> openings;
    std::map<QString, int> gradings;
    std::map<QString, int> maxStars;
    int pagesOk = 0, pagesFailed = 0;
    long long activeBoxes = 0;      // checks that found a red active box
    long long orchardsDrawn = 0;    // checks that found a complete orchard lesson
    long long productsRight = 0;    // checks that found the exercise's product right
    long long questionsWorked = 0;  // checks that found a worked question on the own-questions page
    std::map<QString, long long> worked;   // events that worked in a window
    std::map<QString, long long> checks;   // checks of a window after an event
};

class Checker
{
public:
    Checker();
    ~Checker();
    Checker(const Checker &) = delete;   // the open hook holds it
    Checker &operator=(const Checker &) = delete;

    // After every event, with deferred deletes done. Findings are returned.
    QStringList afterEvent(bool tickEvent);
    // One tick of `timer` in `form`, with the counters' captions before it.
    QStringList checkTick(ui::Form *form, const QString &timer, const QHash<QString, QString> &before) const;
    QHash<QString, QString> counters(ui::Form *form) const;
    static bool isCounter(const QString &window, const QString &key);
    // While a page prints: the window as it goes onto paper.
    void onPage(ui::Form *form, bool printed);
    // Visibility of every control, to compare across a printout.
    static QHash<QString, bool> visibility(ui::Form *form);
    QStringList checkPrintRestore(ui::Form *form, const QHash<QString, bool> &before, const QColor &back) const;
    // Every answer box's text, and the red one, around a digit pad click.
    struct Boxes {
        QHash<QString, QString> texts;
        QString red;
    };
    static Boxes boxes(ui::Form *form);
    QStringList checkPadClick(ui::Form *form, int digit, const Boxes &before) const;

    // Forget every window, as when the program starts again.
    void forgetAll() { m_seen.clear(); }
    QStringList takePending();
    const Coverage &coverage() const { return m_coverage; }
    // One event worked in this window.
    void countWorked(const QString &window) { ++m_coverage.worked[window]; }

private:
    void onShown(ui::Form *form);
    void checkWindow(ui::Form *form, Seen *prev, bool tickEvent, QStringList &out);
    void checkOwnQuestions(ui::Form *form, const Seen *prev, QStringList &out);

    QList<Seen> m_seen;
    QList<QPointer<ui::Form>> m_shown;   // every window shown, until destroyed
    QStringList m_pending;   // found outside afterEvent: at a show or a page
    QHash<QString, QStringList> m_openingState;   // window name -> fingerprint of its first opening
    Coverage m_coverage;
    mutable bool m_padEvent = false;   // the event was a digit pad click
};

// An answer row of a column drill: its factors (none where the key is no
// product of two labels), its key, its digit boxes units first, its marks.
struct DigitRow {
    ui::Label *multiplicand = nullptr, *multiplier = nullptr;
    ui::Label *key = nullptr;
    QList<ui::TextBox *> boxes;
    ui::Image *wrong = nullptr, *right = nullptr;
};
// Empty for a window that has none.
QList<DigitRow> digitRows(ui::Form *form);

// Every control of a window, in a stable order.
QList<ui::Control *> controlsOf(ui::Form *form);
QString fingerprint(ui::Form *form);
QString describeControl(ui::Control *control);

// A window's state in brief, to tell cheaply whether anything changed.
struct Snapshot {
    QPointer<ui::Form> form;
    QRgb back = 0;
    QList<ui::Control *> controls;
    QList<char> kinds;
    QList<size_t> digests;
};
Snapshot snapshot(ui::Form *form);
// The first control that differs now, as it is now; empty when none does.
QString firstChange(const Snapshot &before, const std::function<bool(ui::Control *)> &skip = {});

} // namespace soak
