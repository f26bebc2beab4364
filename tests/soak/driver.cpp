/*
 * Drives the program's windows with random input as a child might give it, and collects what the
 * checker finds wrong. run() is the loop: for each event it calls step(), which picks one action,
 * and the action returns a line of text for the log. Actions also leave notes in m_aimed,
 * m_touched, m_ticked and m_eventFindings; run() clears these before an event and reads them after
 * it. From the notes it learns which button opens or closes which window, and stretchStep(),
 * reach() and buttonWeight() steer later events by that. The order within an event matters:
 * snapshots, the action, the bookkeeping, settle(), then the checker.
 */
#include "tests/soak/driver.h"

#include "app/lifecycle.h"
#include "app/printing.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWindow>
#include <limits>

using namespace ui;

namespace soak {

namespace {

const QString menuName = QStringLiteral("frmdarb0");

// Captions of the buttons that end or leave a window: clicked less often, so
// that windows live long enough to reach their deeper states.
bool leaves(const QString &caption)
{
    // A substring test, so a caption with other words around either of these counts too.
    return caption.contains(QStringLiteral("خروج")) || caption.contains(QStringLiteral("رجوع"));
}

bool printsPage(const QString &caption)
{
    QString c = caption;
    // The tatweel only stretches a word on the line, so a caption spelled طبـاعة would otherwise
    // miss the search below.
    c.remove(QChar(0x0640));   // tatweel
    return c.contains(QStringLiteral("طباعة"));
}

// One key press per character, as a keyboard of its script gives it.
void type(QWidget *target, const QString &text)
{
    for (QChar c : text) {
        // Stays unknown for characters from 128 up to 0x05FF, such as the no-break space; the
        // event's text still carries the character itself.
        Qt::Key code = Qt::Key_unknown;
        // Qt numbers the digit and letter keys as ASCII does with capitals, so '7' gives Key_7 and
        // both 'a' and 'A' give Key_A. The case travels in the text alone, since no Shift is sent.
        if (c >= u'0' && c <= u'9')
            code = Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
        else if (c.unicode() < 128 && c.isLetter())
            code = Qt::Key(c.toUpper().unicode());
        else if (c == u' ')
            code = Qt::Key_Space;
        else if (c == u'\t')
            code = Qt::Key_Tab;
        else if (c == u'\n')
            code = Qt::Key_Return;
        else if (c.unicode() < 128)
            code = Qt::Key(c.unicode());
        else if (c.unicode() >= 0x0600)
            code = Qt::Key(c.unicode());
        QTest::sendKeyEvent(QTest::Click, target, code, QString(c), Qt::NoModifier);
    }
}

// Picks an entry with a chance in proportion to its weight. With weights 8, 0 and 1 the roll runs
// from 0 to 8: 0 to 7 take the first entry, 8 becomes 0 after the two subtractions and takes the
// third. An entry of weight 0 is never picked, because no roll is below 0.
template <class T> T *pickWeighted(Rng &rng, const QList<std::pair<T *, int>> &list)
{
    int total = 0;
    for (const auto &p : list)
        total += p.second;
    int roll = rng.below(total);
    for (const auto &p : list) {
        if (roll < p.second)
            return p.first;
        roll -= p.second;
    }
    // No entry took the roll; the callers test for null and do something else.
    return nullptr;
}

QPoint somewhereIn(Rng &rng, const QWidget *w)
{
    // At least 1 each way, so that a widget without width or height still gives a valid range and
    // the point 0,0.
    const int width = std::max(1, w->width()), height = std::max(1, w->height());
    return QPoint(rng.below(width), rng.below(height));
}

} // namespace

// The order settles ties: stretchStep() looks for the least worked window with a strict less-than,
// so of two equal ones the earlier name wins.
const QStringList &windowNames()
{
    static const QStringList names{"frmdarb0", "frmaldarb1", "frmaldarb2", "Frmgadwal", "frmdarbprint",
                                   "frmdardprint2", "frmdarb1", "frmdarb2", "frmdarb3", "frmdarb4", "frmdarb5"};
    return names;
}

Driver::Driver(std::uint64_t seed, Checker &checker, bool trace)
    : m_rng(seed), m_checker(checker), m_trace(trace)
{
    // "End the program" starts it again instead, after the event.
    Windows::setEndHook([this] {
        // Only noted here, because startProgram() destroys every window while step() may still be
        // working in one. run() acts on the flag once the event has settled and been checked.
        m_ended = true;
        ++m_ends;
    });
    // The page is checked as it is taken; the printer's answer comes later.
    print::setCaptureHook([this](QWidget *window) {
        // One roll per page, made at the capture and kept, so that the checker is told the same
        // outcome the sink gives afterwards. 60 pages in 100 succeed.
        m_pagePrints = m_rng.percent(60);
        m_checker.onPage(dynamic_cast<Form *>(window), m_pagePrints);
    });
    print::setSink([this](const QImage &) { return m_pagePrints; });
}

Driver::~Driver()
{
    // The hooks hold this driver's address, so they must go before it does.
    Windows::setEndHook({});
    print::setCaptureHook({});
    print::setSink({});
}

// Between two inputs the event loop runs as it would for a child: closed
// windows are destroyed, activations land and windows repaint.
void Driver::settle()
{
    // processEvents() does not by itself carry out deferred deletes when no event loop runs around
    // it, so they are sent by hand. The second round catches the windows whose deletion was only
    // asked for while the events were processed. The checker relies on this being done before
    // afterEvent().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool Driver::activate(Form *form)
{
    // Marked even if the window was active already: coming forward may change how it looks, and
    // checkOthersUnchanged() must not count that against the event.
    touch(form);
    if (QApplication::activeWindow() == form)
        return true;
    form->activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() == form)
        return true;
    // The costly way comes last: a wait of up to a second, for a window system that answers late.
    return QTest::qWaitForWindowActive(form, 1000);
}

void Driver::startProgram()
{
    Windows::destroyAll();
    // Forgotten between the old windows and the new menu, so that a new window is never compared
    // with one of the last start. Only the windows seen are dropped; the checker's coverage and
    // first-opening fingerprints, and this driver's openers and work counts, live on through a
    // restart.
    m_checker.forgetAll();
    if (Form *menu = Windows::open(menuName))
        activate(menu);
    settle();
}

Form *Driver::activeForm()
{
    // Gives null only when even a fresh start leaves no window open. Since step() calls this
    // before choosing an action, closeBox() and switchWindow() can pick from the open windows
    // without testing for an empty list.
    QList<Form *> open = Windows::openForms();
    if (open.isEmpty()) {
        startProgram();
        open = Windows::openForms();
        if (open.isEmpty())
            return nullptr;
    }
    auto *active = dynamic_cast<Form *>(QApplication::activeWindow());
    if (active && open.contains(active))
        return active;
    // The active window is none of the open ones, or there is none, so any open one is brought
    // forward.
    Form *f = open[m_rng.below(int(open.size()))];
    activate(f);
    return f;
}

QString Driver::describe(QWidget *w) const
{
    // A window gives its own name, a control the name of its window, a slash and its own. Without
    // an object name the class name stands in.
    if (!w)
        return QStringLiteral("nothing");
    const QString window = w->window() ? w->window()->objectName() : QString();
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return w->isWindow() ? name : QStringLiteral("%1/%2").arg(window, name);
}

QString Driver::step()
{
    // Now and then a calm stretch, in which the child stays in the windows
    // and works at them: the only way to the deep states (all the stars).
    if (m_event % 1500 == 1)
        m_calm = m_rng.percent(40);
    // A text means the event was spent on a click toward the stretch's window. An empty one leaves
    // the choice to the roll below, whether a stretch runs or not.
    if (const QString reached = stretchStep(); !reached.isEmpty())
        return reached;
    Form *f = activeForm();
    if (!f)
        return QStringLiteral("no window opens");
    touch(f);
    // The bounds are thousandths, each branch taking the rolls from the last bound up to its own:
    // 330 for a click on a control, 60 for a point, 210 for a key and so on. The rest, from 880
    // up, solves. In a calm block the rolls below 500 solve too, which makes 620 in 1000 and
    // leaves no share to the two click branches.
    const int roll = m_rng.below(1000);
    if (m_calm && roll < 500)
        return solve(f);
    if (roll < 330)
        return clickControl(f);
    if (roll < 390)
        return clickPoint(f);
    if (roll < 600)
        return key(f);
    if (roll < 620)
        return paste(f);
    if (roll < 630)
        return compose(f);
    if (roll < 730)
        return tick();
    if (roll < 740)
        return print(f);
    // The close box would take the child out of the window, so while it must stay a tick takes its
    // place.
    if (roll < 760)
        return staying() ? tick() : closeBox();
    if (roll < 830)
        return openFromMenu();
    if (roll < 870)
        return switchWindow();
    if (roll < 880)
        return resize(f);
    return solve(f);
}

// Now and then a stretch of events in the window worked in least so far,
// among those the run has reached, while it has less than half its share:
// so each gets enough however deep it lies, and the costly ones no more.
// An event opens it again through the button that first opened it, and
// while in it the child stays.
QString Driver::stretchStep()
{
    // Considered at events 1, 201, 401 and so on, and not while a stretch still runs.
    if (m_stretchLeft <= 0 && m_event % 200 == 1) {
        m_stretch.clear();
        int built = 0;
        long long fewest = std::numeric_limits<long long>::max();
        for (const QString &name : windowNames()) {
            if (!Windows::isRegistered(name))
                continue;
            ++built;
            // A window that is closed and has no known opener could not be reached by a click, so
            // choosing it would waste the stretch.
            const bool reachable = Windows::find(name) || m_opener.contains(name);
            if (reachable && m_worked.value(name) < fewest) {
                fewest = m_worked.value(name);
                m_stretch = name;
            }
        }
        // An equal share would be m_event / built, so this is half of it. With 11 windows built,
        // at event 2201 the bound is 2201 / 22 = 100, and a window worked in 99 times gets a
        // stretch of 100 to 199 events. The empty name is tested first: it is what remains when
        // nothing is built, and the division must not run then.
        if (!m_stretch.isEmpty() && fewest < m_event / (2 * built))
            m_stretchLeft = 100 + m_rng.below(100);
    }
    if (m_stretchLeft <= 0)
        return QString();
    // Clicks on the way to the window count as well, so a stretch ends even if the window keeps
    // closing.
    --m_stretchLeft;
    if (Form *target = Windows::find(m_stretch)) {
        if (QApplication::activeWindow() != target)
            activate(target);
        return QString();
    }
    const QString reached = reach(m_stretch);
    // Ends the stretch; the event itself goes on with the usual roll, and another window may be
    // chosen at the next multiple.
    if (reached.isEmpty())
        m_stretchLeft = 0;   // out of reach now
    return reached;
}

// One click toward a closed window, through the window whose button opened it.
QString Driver::reach(const QString &window, int depth)
{
    const auto it = m_opener.constFind(window);
    // Depths 0 to 4 are looked up, then the search gives up. The bound is needed because openers
    // can form a ring: the menu opened a window, and a button of that window once opened the menu.
    if (it == m_opener.constEnd() || depth > 4)
        return QString();
    Form *via = Windows::find(it->first);
    // The opener is closed too, so the click goes to the window that opened it. Only one button is
    // clicked per event; the next event finds the nearer window open and goes on from there.
    if (!via)
        return reach(it->first, depth + 1);
    auto *b = dynamic_cast<Button *>(via->find(it->second));
    // A child could not press it now, so there is no way through here and the caller ends the
    // stretch.
    if (!b || !b->isVisible() || !b->isEnabled())
        return QString();
    activate(via);
    // Lets run() credit this button with the window it opens or closes.
    m_aimed = b;
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    return QStringLiteral("toward %1: click %2").arg(window, describe(b));
}

int Driver::buttonWeight(Button *b, int usual) const
{
    // The same spelling run() uses when it notes a button whose window was closed after the click.
    const bool closes = m_closers.contains(b->form()->formName() + u'/' + b->key());
    // Weight 0 while the child stays, for captions that leave and for buttons known to close their
    // window. Otherwise a leaving caption weighs 1 against the usual 8 or 12, and a button known
    // only from experience keeps its usual weight.
    if (leaves(b->caption()) || (staying() && closes))
        return staying() ? 0 : 1;
    return usual;
}

QString Driver::clickControl(Form *f)
{
    // A kind first, then one of that kind: a sheet's hundred labels must not
    // drown its eight buttons.
    enum { Buttons, Options, Boxes, Labels, Pictures, Kinds };
    // Only kinds the window has take part. With buttons and labels alone the total is 40 + 23 =
    // 63, so a button is chosen 40 times in 63 however many labels there are.
    static const int kindWeight[Kinds] = {40, 12, 20, 23, 5};
    QList<std::pair<QWidget *, int>> byKind[Kinds];
    for (Control *c : controlsOf(f)) {
        QWidget *w = c->widget();
        // Hidden controls are left out, but disabled ones stay in: a child clicks on those too.
        if (!w || !w->isVisible())
            continue;
        if (auto *b = dynamic_cast<Button *>(c))
            byKind[Buttons].append({w, buttonWeight(b, 8)});
        else if (dynamic_cast<OptionButton *>(c))
            byKind[Options].append({w, 1});
        else if (dynamic_cast<TextBox *>(c))
            byKind[Boxes].append({w, 1});
        else if (dynamic_cast<Label *>(c))
            byKind[Labels].append({w, 1});
        else if (dynamic_cast<Image *>(c) || dynamic_cast<Frame *>(c))
            byKind[Pictures].append({w, 1});
    }
    // Holds pointers into byKind, which must stay unchanged until the second pick is done.
    QList<std::pair<QList<std::pair<QWidget *, int>> *, int>> kinds;
    for (int k = 0; k < Kinds; ++k)
        if (!byKind[k].isEmpty())
            kinds.append({&byKind[k], kindWeight[k]});
    QList<std::pair<QWidget *, int>> *targets = pickWeighted(m_rng, kinds);
    if (!targets)
        return clickPoint(f);
    QWidget *w = pickWeighted(m_rng, *targets);
    if (!w)
        return clickPoint(f);
    const QPoint at = somewhereIn(m_rng, w);
    const int kind = m_rng.below(100);
    // Taken before the click, which may close the window.
    const QString what = describe(w);
    m_aimed = w;
    // Of 100 clicks 4 are double, 3 use the right button and 93 are plain; only the plain ones go
    // through the digit pad check.
    if (kind < 4) {
        QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        return QStringLiteral("double-click %1").arg(what);
    }
    if (kind < 7) {
        QTest::mouseClick(w, Qt::RightButton, {}, at);
        return QStringLiteral("right-click %1").arg(what);
    }
    auto *control = dynamic_cast<Control *>(w);
    // Label8 is the digit pad, an array whose index is the digit. A lone control of that name has
    // a negative index and is no pad.
    const bool pad = control && control->name() == QLatin1String("Label8") && control->index() >= 0;
    // The boxes must be read before the click, since checkPadClick() judges the click by what
    // changed in them.
    const Checker::Boxes before = pad ? Checker::boxes(f) : Checker::Boxes();
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    if (pad)
        m_eventFindings << m_checker.checkPadClick(f, control->index(), before);
    return QStringLiteral("click %1").arg(what);
}

// Through the window itself, so the toolkit finds the control under the
// pointer and holds the press where it began, as with a real mouse.
QString Driver::clickPoint(Form *f)
{
    QWindow *window = f->windowHandle();
    if (!window)
        return clickControl(f);
    // The window's own size: a maximised window may be larger than the form says yet.
    const auto inWindow = [&] {
        // Each bound is at least 1, so a window without a size yet still yields a point.
        return QPoint(m_rng.below(std::max(1, window->width())), m_rng.below(std::max(1, window->height())));
    };
    const QPoint at = inWindow();
    // Null on the bare form, in which case the text below names the form itself.
    m_aimed = f->childAt(at);
    const QString what = describe(m_aimed ? m_aimed.data() : f);
    if (m_rng.percent(20)) {
        // Pressed on one control, let go over another.
        const QPoint to = inWindow();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        return QStringLiteral("drag from %1,%2 on %3 to %4,%5").arg(at.x()).arg(at.y()).arg(what).arg(to.x()).arg(to.y());
    }
    // A pad digit hit by a click at a point is a pad click like any other.
    auto *control = dynamic_cast<Control *>(f->childAt(at));
    const bool pad = control && control->name() == QLatin1String("Label8") && control->index() >= 0;
    const Checker::Boxes before = pad ? Checker::boxes(f) : Checker::Boxes();
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    if (pad)
        m_eventFindings << m_checker.checkPadClick(f, control->index(), before);
    return QStringLiteral("click at %1,%2 on %3").arg(at.x()).arg(at.y()).arg(what);
}

QChar Driver::randomChar()
{
    const int roll = m_rng.below(100);
    // The ranges give 40 plain digits in 100, 10 Arabic ones, 12 Arabic letters, 10 Latin letters
    // and 28 from the list of others.
    if (roll < 40)
        return QChar(u'0' + m_rng.below(10));
    // Two sets of digits: 0x0660 to 0x0669, and the extended ones of Persian and Urdu from 0x06F0.
    // They are digits to a reader but not to a test for '0' to '9'.
    if (roll < 50)
        return QChar(char16_t((m_rng.percent(70) ? 0x0660 : 0x06F0) + m_rng.below(10)));   // Arabic-Indic digits
    if (roll < 62)
        return QChar(char16_t(0x0621 + m_rng.below(0x064A - 0x0621 + 1)));                  // Arabic letters
    if (roll < 72)
        return QChar(char16_t((m_rng.percent(50) ? u'a' : u'A') + m_rng.below(26)));
    // The space stands twice among the eleven, so it comes up twice as often as each other entry.
    static const char16_t others[] = {u'-', u'.', u',', u' ', u' ', u'\u00A0', u'+', u'e', u'\t', u'\n', u'0'};
    return QChar(others[m_rng.below(int(std::size(others)))]);
}

QString Driver::randomText(int length)
{
    QString s;
    for (int i = 0; i < length; ++i)
        s += randomChar();
    return s;
}

QString Driver::key(Form *f)
{
    QWidget *target = QApplication::focusWidget();
    // Focus may lie in another window or nowhere; the key then goes to the form itself.
    if (!target || target->window() != f)
        target = f;
    const QString what = describe(target);
    const int roll = m_rng.below(100);
    m_aimed = target;
    // With the text a keyboard gives each key.
    struct Special {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *text;
        const char *name;
    };
    // Tab and Backspace are listed twice to double their odds: each is 2 in 17.
    static const Special specials[] = {
        {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
        {Qt::Key_Tab, Qt::NoModifier, "\t", "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", "Shift+Tab"},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", "Esc"},
        {Qt::Key_Return, Qt::NoModifier, "\r", "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", "keypad Enter"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete"},
        {Qt::Key_Home, Qt::NoModifier, "", "Home"},
        {Qt::Key_End, Qt::ShiftModifier, "", "Shift+End"},
        {Qt::Key_Left, Qt::NoModifier, "", "Left"},
        {Qt::Key_Right, Qt::NoModifier, "", "Right"},
        {Qt::Key_A, Qt::ControlModifier, "\x01", "Ctrl+A"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a", "Ctrl+Z"},
        {Qt::Key_X, Qt::ControlModifier, "\x18", "Ctrl+X"},
        {Qt::Key_Space, Qt::NoModifier, " ", "Space"},
    };
    if (roll < 45) {
        const Special &s = specials[m_rng.below(int(std::size(specials)))];
        // Esc is treated as a way out, so while the child stays a tick takes its place, and the
        // log shows the tick.
        if (staying() && s.key == Qt::Key_Escape)
            return tick();
        QTest::sendKeyEvent(QTest::Click, target, s.key, QString::fromLatin1(s.text), s.mods);
        return QStringLiteral("key %1 into %2").arg(QString::fromLatin1(s.name), what);
    }
    const QChar c = randomChar();
    type(target, QString(c));
    // The code in four hex digits, as U+0663 for an Arabic three, keeps the log readable for tabs,
    // line ends and right-to-left letters.
    return QStringLiteral("type U+%1 into %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(what);
}

// Arabic is often typed through an input method: composed text, then
// committed in one piece, which bypasses the key events.
QString Driver::compose(Form *f)
{
    QWidget *target = QApplication::focusWidget();
    // A widget that takes no input method would never get such events from a real one, so a plain
    // key is sent instead.
    if (!target || target->window() != f || !target->testAttribute(Qt::WA_InputMethodEnabled))
        return key(f);
    const QString preedit = randomText(1 + m_rng.below(3));
    // One commit in five is 8 to 47 characters long, arriving as a single piece rather than key by
    // key.
    const QString commit = m_rng.percent(80) ? randomText(1 + m_rng.below(3)) : randomText(8 + m_rng.below(40));
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(target, &composing);
    QInputMethodEvent committed;
    // The two numbers are where replacement starts, relative to the cursor, and how many
    // characters it takes. With -1 and 1 the commit replaces the character before the cursor; with
    // 0 and 0 it is a plain insertion. An empty commit is a composition given up.
    committed.setCommitString(m_rng.percent(90) ? commit : QString(), m_rng.percent(20) ? -1 : 0, m_rng.percent(20) ? 1 : 0);
    QApplication::sendEvent(target, &committed);
    return QStringLiteral("compose %1 characters into %2").arg(commit.size()).arg(describe(target));
}

QString Driver::paste(Form *f)
{
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != f)
        target = f;
    // Mostly 0 to 4 characters, so an empty paste occurs as well; otherwise 7 to 306.
    const int length = m_rng.percent(60) ? m_rng.below(5) : 7 + m_rng.below(300);
    const QString text = randomText(length);
    QGuiApplication::clipboard()->setText(text);
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    return QStringLiteral("paste %1 characters into %2").arg(length).arg(describe(target));
}

QString Driver::tick()
{
    // Timers of all open windows take part, not only the active one's, as they would run on behind
    // it.
    QList<std::pair<Form *, Timer *>> timers;
    for (Form *f : Windows::openForms())
        for (Control *c : controlsOf(f))
            if (auto *t = dynamic_cast<Timer *>(c))
                timers.append({f, t});
    // Like every text from here, it starts with "tick": run() reads that prefix to tell the
    // checker what kind of event it was.
    if (timers.isEmpty())
        return QStringLiteral("tick: no timer runs");
    const auto [form, timer] = timers[m_rng.below(int(timers.size()))];
    // Noted apart from the touched windows: a tick excuses changed counters in its window, but
    // nothing else there.
    m_ticked.append(form);
    const int roll = m_rng.below(100);
    // Of 100 rolls 70 give one tick, 25 give 2 to 21 and 5 give 20 to 619. The long runs reach
    // what happens only after a timer has gone on for a while, without waiting for real time.
    const int ticks = roll < 70 ? 1 : roll < 95 ? 2 + m_rng.below(20) : 20 + m_rng.below(600);
    const QString name = timer->key();
    const QString what = QStringLiteral("tick %1/%2 x%3").arg(form->formName(), name).arg(ticks);
    // A tick may close its own window, and the timer must not be driven after that.
    for (int i = 0; i < ticks && !form->isClosed(); ++i) {
        // Read anew for each tick, because checkTick() judges a single step.
        const QHash<QString, QString> before = m_checker.counters(form);
        timer->tick();
        // The run of ticks stops at the first finding, so that the windows stay as they were when
        // it was made.
        m_eventFindings << m_checker.checkTick(form, name, before);
        if (!m_eventFindings.isEmpty())
            break;
    }
    return what;
}

QString Driver::print(Form *f)
{
    QList<Button *> buttons;
    for (Control *c : controlsOf(f))
        if (auto *b = dynamic_cast<Button *>(c); b && b->isVisible() && b->isEnabled() && printsPage(b->caption())
                                                  && buttonWeight(b, 1) > 0)
            buttons << b;
    if (buttons.isEmpty())
        return clickControl(f);
    Button *b = buttons[m_rng.below(int(buttons.size()))];
    // Visibility and background are read before the click; the window may change both for the page
    // and must put them back.
    const QHash<QString, bool> before = Checker::visibility(f);
    const QColor back = f->backColor();
    // Either total rising shows that the click really took a page, printed or failed. Without a
    // page there is nothing to restore and no check is made.
    const int pages = m_checker.coverage().pagesOk + m_checker.coverage().pagesFailed;
    const QString what = QStringLiteral("print with %1").arg(describe(b));
    m_aimed = b;
    // The click may close the window or even destroy it, so the raw pointer is not used for the
    // check afterwards.
    QPointer<Form> form(f);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    if (form && !form->isClosed() && m_checker.coverage().pagesOk + m_checker.coverage().pagesFailed > pages)
        m_eventFindings << m_checker.checkPrintRestore(form, before, back);
    return what;
}

QString Driver::closeBox()
{
    const QList<Form *> open = Windows::openForms();
    // In 70 of 100 cases the active window, otherwise any open one, so that windows behind another
    // are closed as well.
    Form *f = m_rng.percent(70) ? dynamic_cast<Form *>(QApplication::activeWindow()) : nullptr;
    if (!f || !open.contains(f))
        f = open[m_rng.below(int(open.size()))];
    touch(f);
    const QString what = QStringLiteral("close box of %1").arg(f->formName());
    f->close();
    return what;
}

QString Driver::openFromMenu()
{
    Form *menu = Windows::find(menuName);
    // Opening the menu is then the whole event; a click in it waits for a later one.
    if (!menu) {
        menu = Windows::open(menuName);
        if (menu)
            activate(menu);
        return QStringLiteral("open the main menu again");
    }
    activate(menu);
    QList<std::pair<Button *, int>> buttons;
    // A usual button weighs 12 here and a leaving one 1, so the program is seldom ended from the
    // menu.
    for (Control *c : controlsOf(menu))
        if (auto *b = dynamic_cast<Button *>(c); b && b->isVisible())
            buttons.append({b, buttonWeight(b, 12)});
    Button *b = pickWeighted(m_rng, buttons);
    if (!b)
        return QStringLiteral("menu without buttons");
    const QString what = QStringLiteral("menu: click %1").arg(describe(b));
    m_aimed = b;
    QTest::mouseClick(b, Qt::LeftButton, {}, somewhereIn(m_rng, b));
    return what;
}

QString Driver::switchWindow()
{
    const QList<Form *> open = Windows::openForms();
    Form *f = open[m_rng.below(int(open.size()))];
    // May be the window that is already in front; the event then changes nothing.
    activate(f);
    return QStringLiteral("bring %1 forward").arg(f->formName());
}

QString Driver::resize(Form *f)
{
    // Equal limits mean a window of fixed size, which a child could not resize.
    if (f->minimumSize() == f->maximumSize())
        return key(f);
    const int roll = m_rng.below(3);
    if (roll == 0)
        f->showMaximized();
    else if (roll == 1)
        f->showNormal();
    else
        f->resize(200 + m_rng.below(1400), 150 + m_rng.below(1000));
    activate(f);
    // The size is read back rather than taken from the roll, since the form's own limits may have
    // bounded it.
    return QStringLiteral("resize %1 to %2x%3").arg(f->formName()).arg(f->width()).arg(f->height());
}

namespace {
bool drillRows(Form *f)
{
    const QList<Control *> boxes = f->array("Text1");
    // Three labels for each answer box, the last third holding the keys; solveDrill() counts on
    // that layout when it looks up a key. Windows are recognised by this shape, not by name.
    return f->find<Button>("Command6") && !boxes.isEmpty() && f->array("Label1").size() == 3 * boxes.size();
}
bool ownQuestions(Form *f) { return f->formName() == QLatin1String("frmdarb5"); }
bool solvable(Form *f)
{
    return drillRows(f) || !digitRows(f).isEmpty() || f->formName() == QLatin1String("frmaldarb2") || ownQuestions(f);
}
} // namespace

QString Driver::solve(Form *f)
{
    // From a window with nothing to solve the child usually moves to one that has; in the
    // remaining 30 of 100 cases, or when no such window is open, the event ends as an ordinary
    // click.
    if (!solvable(f) && m_rng.percent(70)) {
        QList<Form *> others;
        for (Form *o : Windows::openForms())
            if (solvable(o))
                others << o;
        if (!others.isEmpty()) {
            f = others[m_rng.below(int(others.size()))];
            activate(f);
        }
    }
    // The two windows known by name come first, before the tests that go by the controls.
    if (f->formName() == QLatin1String("frmaldarb2"))
        return solveOrchard(f);
    if (ownQuestions(f))
        return solveQuestions(f);
    if (drillRows(f))
        return solveDrill(f);
    if (!digitRows(f).isEmpty())
        return solveColumns(f);
    return clickControl(f);
}

// Right answers, typed or entered on the digit pad, then often a grading:
// the only way a random child reaches the star rule.
QString Driver::solveDrill(Form *f)
{
    const QList<Control *> boxes = f->array("Text1");
    const int rows = int(boxes.size());
    // The pad is used only when all ten digits are there, so that any answer can be entered on it.
    const bool pad = f->array("Label8").size() == 10;
    int right = 0;
    // A graded set is graded once: new problems first, as an event of its own.
    if (Button *grade = f->find<Button>("Command6"), *fresh = f->find<Button>("Command1");
        grade && !grade->isEnabled() && fresh && fresh->isVisible()) {
        QTest::mouseClick(fresh, Qt::LeftButton, {}, fresh->rect().center());
        return QStringLiteral("new problems in %1 to solve them").arg(f->formName());
    }
    for (int r = 0; r < rows; ++r) {
        auto *box = dynamic_cast<TextBox *>(boxes[r]);
        // With 10 rows there are 30 labels and the keys are 20 to 29, so row 3 finds its key at
        // 23. One row in ten is left as it is, which lets incomplete sets be graded too.
        Label *key = f->find<Label>("Label1", 2 * rows + r);
        if (!box || !key || !box->isVisible() || m_rng.percent(10))
            continue;
        QString answer = key->caption();
        // The count of right rows is of answers meant to be right; a random text that happens to
        // fit is not counted.
        if (m_rng.percent(8))
            answer = randomText(1 + m_rng.below(3));
        else
            ++right;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        // Everything is selected and deleted first, or the old answer would mix with the new one.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
        bool allDigits = !answer.isEmpty();
        for (QChar c : answer)
            allDigits = allDigits && c >= u'0' && c <= u'9';
        // The pad has only the digits 0 to 9, so other texts are typed. For 56 the pad gets 6 and
        // then 5, each put in front of what is there: 6, then 56.
        if (pad && allDigits && m_rng.percent(50)) {
            // Prepend mode: the last digit first.
            for (qsizetype i = answer.size() - 1; i >= 0; --i)
                if (Label *d = f->find<Label>("Label8", answer.at(i).unicode() - u'0'); d && d->isVisible())
                    QTest::mouseClick(d, Qt::LeftButton, {}, d->rect().center());
        } else {
            if (m_rng.percent(10))
                answer = QStringLiteral(" ") + answer + QStringLiteral(" ");
            type(box, answer);
        }
        // An input may have closed the window, and the other boxes must then be left alone.
        if (f->isClosed())
            break;
    }
    QString what = QStringLiteral("solve %1 of %2 rows in %3").arg(right).arg(rows).arg(f->formName());
    if (Button *grade = f->find<Button>("Command6"); !f->isClosed() && grade && grade->isVisible() && m_rng.percent(70)) {
        QTest::mouseClick(grade, Qt::LeftButton, {}, grade->rect().center());
        what += QStringLiteral(" and grade");
    }
    return what;
}

// The products digit by digit from the units up, each box clicked and
// then filled from the pad or typed, then often a grading.
QString Driver::solveColumns(Form *f)
{
    // As in solveDrill(): a disabled grading button means the set is graded, and asking for new
    // problems is the whole event.
    if (Button *grade = f->find<Button>("Command6"), *fresh = f->find<Button>("Command1");
        grade && !grade->isEnabled() && fresh && fresh->isVisible()) {
        QTest::mouseClick(fresh, Qt::LeftButton, {}, fresh->rect().center());
        return QStringLiteral("new problems in %1 to solve them").arg(f->formName());
    }
    const QList<DigitRow> rows = digitRows(f);
    int right = 0;
    for (const DigitRow &row : rows) {
        if (m_rng.percent(10))
            continue;
        QString digits = row.key->caption();
        // Matches the order of the boxes: a key of 408 becomes 8, 0, 4.
        std::reverse(digits.begin(), digits.end());   // units first
        if (m_rng.percent(8))
            digits = randomText(row.boxes.size());
        else
            ++right;
        for (qsizetype place = 0; place < row.boxes.size() && !f->isClosed(); ++place) {
            TextBox *box = row.boxes[place];
            if (!box->isVisible())
                continue;
            // Places above the key's highest digit get a 0, so 56 in three boxes is entered as 6,
            // 5, 0.
            const QChar c = place < digits.size() ? digits.at(place) : QChar(u'0');
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            // Only '0' to '9' have a pad label; other characters of a random text are typed.
            Label *pad = c >= u'0' && c <= u'9' ? f->find<Label>("Label8", c.unicode() - u'0') : nullptr;
            if (pad && pad->isVisible() && m_rng.percent(50)) {
                // Read after the box was clicked, so that the change of the active box is not put
                // down to the pad.
                const Checker::Boxes before = Checker::boxes(f);
                QTest::mouseClick(pad, Qt::LeftButton, {}, pad->rect().center());
                m_eventFindings << m_checker.checkPadClick(f, pad->index(), before);
            } else {
                // No Backspace is needed here: the typed character replaces the selection.
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
                type(box, QString(c));
            }
        }
        // Stops at the first finding, so that further digits do not blur the state it was made in.
        if (f->isClosed() || !m_eventFindings.isEmpty())
            break;
    }
    QString what = QStringLiteral("solve %1 of %2 rows in %3").arg(right).arg(rows.size()).arg(f->formName());
    if (Button *grade = f->find<Button>("Command6"); !f->isClosed() && grade && grade->isVisible() && m_rng.percent(70)) {
        QTest::mouseClick(grade, Qt::LeftButton, {}, grade->rect().center());
        what += QStringLiteral(" and grade");
    }
    return what;
}

QString Driver::solveOrchard(Form *f)
{
    // Indexed by the number in the box's name, giving the index of the label with its answer:
    // Text1 and Text4 both use label 3. Entry 0 is never read, as numbers below 1 are turned away
    // first.
    static const char *const keyOf[] = {nullptr, "3", "4", "5", "3", "4", "5"};
    int typed = 0;
    for (int i = 0; i < 6 && !f->isClosed(); ++i) {
        // Asked anew each round, because the window may move the focus after a box is filled; the
        // child follows it there.
        auto *box = dynamic_cast<TextBox *>(QApplication::focusWidget());
        // The boxes meant here stand outside any array, hence the negative index. Otherwise a
        // random one is clicked, and that round types nothing.
        if (!box || box->window() != f || box->index() >= 0 || !box->name().startsWith(QLatin1String("Text"))) {
            TextBox *first = f->find<TextBox>(QStringLiteral("Text%1").arg(1 + m_rng.below(6)));
            if (!first)
                break;
            QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
            continue;
        }
        // "Text4" gives 4; a name without a number after the prefix gives 0 and ends the loop.
        const int n = box->name().mid(4).toInt();
        if (n < 1 || n > 6)
            break;
        Label *key = f->find<Label>("Label1", QString::fromLatin1(keyOf[n]).toInt());
        if (!key)
            break;
        type(box, m_rng.percent(90) ? key->caption() : randomText(1));
        ++typed;
    }
    QString what = QStringLiteral("solve %1 boxes in %2").arg(typed).arg(f->formName());
    if (Button *next = f->find<Button>("Command2"); !f->isClosed() && next && next->isEnabled() && next->isVisible()
                                              && m_rng.percent(60)) {
        QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
        what += QStringLiteral(" and draw a new orchard");
    }
    return what;
}

// One question written, or the page worked out: never both in one event,
// so that a change of a box is always followed by a check with no result.
QString Driver::solveQuestions(Form *f)
{
    Button *solve = f->find<Button>("Command4");
    if (solve && solve->isVisible() && m_rng.percent(35)) {
        QTest::mouseClick(solve, Qt::LeftButton, {}, solve->rect().center());
        return QStringLiteral("work out the questions in %1").arg(f->formName());
    }
    // The factors of a question lie four apart in one array: question 2 uses boxes 2 and 6.
    const int k = m_rng.below(4);
    QStringList written;
    for (int i : {k, 4 + k}) {
        TextBox *box = f->find<TextBox>(QStringLiteral("Text1"), i);
        if (!box || !box->isVisible() || f->isClosed())
            break;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        // Here the log gets the text as sent, whatever the box makes of it; the ordinary path
        // below logs what the box holds afterwards.
        if (m_rng.percent(8)) {
            const QString text = randomText(1 + m_rng.below(3));
            type(box, text);
            written << text;
            continue;
        }
        // A minus needs a place of its own: with a limit of 3 a negative number has 1 or 2 digits,
        // a positive one 1 to 3. A box of one character never gets one.
        const bool negative = box->maxLength() > 1 && m_rng.percent(10);
        const int length = 1 + m_rng.below(std::max(1, box->maxLength() - (negative ? 1 : 0)));
        QString digits;
        for (int d = 0; d < length; ++d)
            digits += QChar(u'0' + m_rng.below(10));
        type(box, digits);
        if (negative) {
            // A minus goes in front of digits already typed.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Home, QString(), Qt::NoModifier);
            type(box, QStringLiteral("-"));
        }
        written << box->text();
    }
    return QStringLiteral("write question %1 as %2 in %3").arg(k).arg(written.join(QStringLiteral(" x ")), f->formName());
}

QStringList Driver::checkOthersUnchanged(const QList<Snapshot> &before)
{
    QStringList out;
    // The event may have opened this window or brought it forward, so it is excused like one that
    // was worked in.
    if (auto *active = dynamic_cast<Form *>(QApplication::activeWindow()))
        touch(active);
    // The two table sheets hand over to each other.
    const auto isSheet = [](const QString &n) {
        return n == QLatin1String("frmdarbprint") || n == QLatin1String("frmdardprint2");
    };
    bool sheets = false;
    // Work in either sheet excuses both of them.
    for (const QPointer<Form> &t : std::as_const(m_touched))
        sheets = sheets || (t && isSheet(t->formName()));
    for (const Snapshot &snap : before) {
        Form *form = snap.form;
        // Windows that went away, were closed or were worked in have nothing to answer for. Those
        // opened by the event are not among the snapshots at all.
        if (!form || form->isClosed() || m_touched.contains(form))
            continue;
        const QString name = form->formName();
        if (sheets && isSheet(name))
            continue;
        const bool ticked = m_ticked.contains(form);
        // In a window whose timer ticked, only its counters may differ; any other change is still
        // reported.
        const QString change = firstChange(snap, [&](Control *c) { return ticked && Checker::isCounter(name, c->key()); });
        if (!change.isEmpty())
            out << QStringLiteral("%1: changed by an event in another window: %2").arg(name, change);
    }
    return out;
}

RunResult Driver::run(long long events, const QElapsedTimer &clock, qint64 deadlineMs, bool keepGoing)
{
    RunResult result;
    QSet<QString> known;
    startProgram();
    // A finding at the start ends the run before the first event, even with keepGoing.
    result.findings = m_checker.afterEvent(false);
    // Counts from 1, which the remainder tests in step() and stretchStep() rely on to fire at the
    // first event.
    for (m_event = 1; m_event <= events && result.findings.isEmpty(); ++m_event) {
        if (clock.elapsed() > deadlineMs) {
            result.timedOut = true;
            break;
        }
        m_eventFindings.clear();
        m_touched.clear();
        m_ticked.clear();
        // Now and then: windows the child did not work in stay as they were.
        QList<Snapshot> before;
        // At the other events the list stays empty and checkOthersUnchanged() compares nothing.
        if (m_event % 8 == 0)
            for (Form *f : Windows::openForms())
                before.append(snapshot(f));
        // Used only to tell by address which windows are new afterwards.
        const QList<Form *> openBefore = Windows::openForms();
        // Otherwise an event that aims at nothing, such as a close box, would be credited to the
        // button of the event before.
        m_aimed = nullptr;
        const QString what = step();
        m_eventFindings << checkOthersUnchanged(before);
        QSet<Form *> worked;
        for (const QPointer<Form> &t : std::as_const(m_touched))
            if (t && !worked.contains(t)) {
                // A window may be touched several times in one event but counts once. The driver's
                // own tally steers the stretches; the checker's goes into its coverage.
                worked.insert(t);
                ++m_worked[t->formName()];
                m_checker.countWorked(t->formName());
            }
        // A window this event opened: remember the first button that did it,
        // most often one of the menu's; and whether it closed its own window.
        if (auto *b = dynamic_cast<Button *>(m_aimed.data())) {
            // Only the first opener is kept, and a button never counts as the opener of its own
            // window; reach() follows these entries back.
            for (Form *opened : Windows::openForms())
                if (!openBefore.contains(opened) && opened != b->form() && !m_opener.contains(opened->formName()))
                    m_opener.insert(opened->formName(), {b->form()->formName(), b->key()});
            // Learned by watching, so that buttonWeight() also knows buttons whose caption does
            // not say that they leave.
            if (b->form()->isClosed())
                m_closers.insert(b->form()->formName() + u'/' + b->key());
        }
        m_recent.append(QStringLiteral("#%1 %2").arg(m_event).arg(what));
        if (m_recent.size() > 25)
            m_recent.removeFirst();
        if (m_trace)
            fprintf(stderr, "#%lld %s\n", m_event, qPrintable(what));
        // Must come after the bookkeeping above, which still uses the button and its form, and
        // before afterEvent(), which expects closed windows to be gone.
        settle();
        result.findings = m_eventFindings + m_checker.afterEvent(what.startsWith(QLatin1String("tick")));
        if (m_ended) {
            // The old windows have been checked by now, so the restart loses no finding; the new
            // menu is then checked as part of the same event.
            m_ended = false;
            startProgram();
            result.findings += m_checker.afterEvent(false);
        }
        result.events = m_event;
        if (keepGoing && !result.findings.isEmpty()) {
            for (const QString &f : std::as_const(result.findings)) {
                QString shape = f;
                // Findings that differ only in their numbers share a shape and are printed once:
                // "row 3 of 10" and "row 7 of 10" both become "row # of #".
                shape.replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("#"));
                if (!known.contains(shape)) {
                    known.insert(shape);
                    printf("  event %lld: %s\n", m_event, qPrintable(f));
                }
            }
            // The loop runs only while there are no findings, so they are dropped once printed.
            result.findings.clear();
            continue;
        }
        if (!result.findings.isEmpty()) {
            // The last 25 events, the one that led to the finding included, go along to show the
            // way there.
            result.recent = m_recent;
            break;
        }
    }
    return result;
}

} // namespace soak
