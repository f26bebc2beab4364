/*
 * Drives the shared steps of a drill window by looking up the form's controls by name on each call
 * and skipping those that are not found. The object itself holds only the form reference and the
 * Setup; timer counts, scores and key answers live in label captions, which are read back as text
 * whenever they are needed. bind() has to run first, since the key and mark lists are empty until
 * then. A grading writes the score captions, and the star rule then works from those same
 * captions.
 */
#include "drill/drill.h"

#include "app/form.h"
#include "app/lifecycle.h"
#include "app/numtext.h"
#include "app/printing.h"

#include <QPointer>

using namespace ui;

namespace drill {

namespace {

const QColor white = rgb(0xFFFFFF);
const QColor black = rgb(0x000000);
const QColor yellow = rgb(0xFFFF00);

// Entries are dereferenced unchecked, so lists passed here must hold no nulls; printPage adds only
// buttons it has found.
void setShown(const QList<Control *> &controls, bool shown)
{
    for (Control *c : controls)
        c->setVisible(shown);
}

} // namespace

void Drill::bind(Setup setup)
{
    // Stored before any handler is connected: the handlers capture this and read m_setup on every
    // tick, so the Drill must live as long as the form can still fire them.
    m_setup = std::move(setup);

    if (m_setup.fast)
        m_form.on(Event::Tick, "Timer1", [this](int) {
            // The caption is the counter's only state: each tick reads it, applies the rule and
            // writes the result back.
            if (Label *l = m_form.find<Label>("Label3"))
                l->setCaption(tick(*m_setup.fast, l->caption()));
        });
    if (m_setup.slow)
        m_form.on(Event::Tick, "Timer2", [this](int) {
            if (Label *l = m_form.find<Label>("Label4"))
                l->setCaption(tick(*m_setup.slow, l->caption()));
        });

    const QString backName = QString::fromLatin1(m_setup.back);
    m_form.on(Event::Click, backName, [this](int) { back(); });
    m_form.setCancel(m_form.find<Button>(backName));
    m_form.on(Event::Click, "Command7", [this](int) { exit(); });

    if (OptionButton *first = m_form.find<OptionButton>("Option1", 0))
        first->setChecked(true);   // the opening state: no lesson action runs
}

namespace {
long long countOf(const Label *counter)
{
    // A window without the counter label reads as 0.
    return counter ? numtext::roundHalfEven(numtext::value(counter->caption())) : 0;
}
} // namespace

long long Drill::fastCount() const { return countOf(m_form.find<Label>("Label3")); }
long long Drill::slowCount() const { return countOf(m_form.find<Label>("Label4")); }

int Drill::chosenLesson() const
{
    for (Control *c : m_form.array("Option1"))
        if (static_cast<OptionButton *>(c)->value())
            return c->index();
    return -1;
}

// Only moves the marker and enables grading; it does not check the option. Grading is enabled even
// when the marker or the option is missing.
void Drill::chooseLesson(int k)
{
    Image *marker = m_form.find<Image>("Image2");
    OptionButton *option = m_form.find<OptionButton>("Option1", k);
    if (marker && option)
        marker->setTopTw(option->topTw());
    setGradeEnabled(true);
}

Label *Drill::keyLabel(int item) const
{
    // Items are positions in Setup::key, not Label1 indexes: with key {10, 11, 12}, item 2 is
    // Label1(12) and item 3 gives null.
    if (item < 0 || item >= int(m_setup.key.size()))
        return nullptr;
    return m_form.find<Label>("Label1", m_setup.key[size_t(item)]);
}

void Drill::writeKey(int item, const QString &text)
{
    if (Label *l = keyLabel(item))
        l->setCaption(text);
}

QString Drill::key(int item) const
{
    const Label *l = keyLabel(item);
    return l ? l->caption() : QString();
}

void Drill::showKey()
{
    for (int i = 0; i < int(m_setup.key.size()); ++i)
        if (Label *l = keyLabel(i))
            l->QWidget::setVisible(true);
}

void Drill::hideKey()
{
    for (int i = 0; i < int(m_setup.key.size()); ++i)
        if (Label *l = keyLabel(i))
            l->QWidget::setVisible(false);
}

void Drill::setGradeEnabled(bool enabled)
{
    if (Button *b = m_form.find<Button>("Command6"))
        b->QWidget::setEnabled(enabled);
}

void Drill::addToCounts(double weight, bool right)
{
    Label *rightCount = m_form.find<Label>("Label5");
    Label *graded = m_form.find<Label>("Label6");
    // Both labels or neither: with one missing, nothing is added, so the two totals cannot drift
    // apart.
    if (!rightCount || !graded)
        return;
    // The weight always goes to Label6, and to Label5 only for a right answer. From 3 right of 4,
    // a wrong item of weight 0.5 makes the sums 3 and 4.5.
    graded->setCaption(countText(numtext::value(graded->caption()) + weight));
    if (right)
        rightCount->setCaption(countText(numtext::value(rightCount->caption()) + weight));
}

void Drill::grade(const std::vector<Item> &items)
{
    if (!m_setup.keyButton)
        showKey();
    // Scores accumulate, so grading the same answers twice would count them twice; the button
    // stays off until something such as chooseLesson() enables it.
    setGradeEnabled(false);
    for (const Item &item : items) {
        addToCounts(item.weight, item.right);
        // Checked after scoring, so an item without a mark pair still counts.
        if (item.marks < 0 || item.marks >= int(m_setup.marks.size()))
            continue;
        // Pairs are stored wrong first: with marks {{0, 5}, {1, 6}}, a right item with marks 1
        // shows Image1(6) and hides Image1(1).
        const MarkPair pair = m_setup.marks[size_t(item.marks)];
        if (Image *shown = m_form.find<Image>("Image1", item.right ? pair.right : pair.wrong))
            shown->QWidget::setVisible(true);
        if (Image *hidden = m_form.find<Image>("Image1", item.right ? pair.wrong : pair.right))
            hidden->QWidget::setVisible(false);
    }
    // Runs after the loop so that it sees the totals of the whole grading; at most one star
    // appears per call, however many items were right.
    applyStarRule();
    if (m_setup.keyButton)
        if (Button *b = m_form.find<Button>(QString::fromLatin1(m_setup.keyButton)))
            b->press();
}

void Drill::applyStarRule()
{
    const Label *rightCount = m_form.find<Label>("Label5");
    const Label *graded = m_form.find<Label>("Label6");
    if (!rightCount || !graded)
        return;
    std::vector<bool> shown;
    std::vector<Control *> stars;
    for (int k = 0; k < starCount; ++k) {
        Control *star = m_form.find<Image>("Image7", k);
        stars.push_back(star);
        shown.push_back(!star || star->visible());   // a missing star counts as shown
    }
    // The result indexes stars without a null check, so starToShow must return either a negative
    // number or an index whose entry in shown is false.
    const int k = starToShow(shown, numtext::value(rightCount->caption()), numtext::value(graded->caption()));
    if (k >= 0)
        stars[size_t(k)]->setVisible(true);
}

void Drill::clearMarks()
{
    hideKey();
    setShown(m_form.array("Image1"), false);
}

void Drill::clearScores(bool clearMarksFirst)
{
    for (const char *count : {"Label5", "Label6"})
        if (Label *l = m_form.find<Label>(count))
            l->setCaption(QStringLiteral("0"));
    setShown(m_form.array("Image7"), false);
    // Pressed through the buttons, so the window's own click actions run rather than just
    // clearMarks(); the old marks go before Command1 asks for new problems.
    if (clearMarksFirst)
        if (Button *b = m_form.find<Button>("Command4"))
            b->press();
    if (Button *b = m_form.find<Button>("Command1"))
        b->press();
}

void Drill::setCountColour(const QColor &c)
{
    for (const char *count : {"Label5", "Label6"})
        if (Label *l = m_form.find<Label>(count))
            l->setForeColor(c);
}

bool Drill::printPage(const PrintPage &page)
{
    // The focus leaves the window's controls while they hide, so that it
    // does not jump into an answer box and paint it red on paper. It comes
    // back where it was, but never to an answer box: after a printout no
    // box is the active one until the child clicks or tabs into it.
    QPointer<QWidget> focus = m_form.focusWidget();
    if (focus)
        focus->clearFocus();

    // Collected once so that the same controls are hidden and restored. The restore shows them all
    // without recalling their earlier state, so a button that was already hidden would come back
    // visible.
    QList<Control *> buttons;
    for (const char *name : page.buttons)
        if (Control *c = m_form.find(QString::fromLatin1(name)))
            buttons.append(c);
    Frame *frame = m_form.find<Frame>("Frame1");
    Shape *scoreBox = m_form.find<Shape>("Shape2");
    Label *nameLine = m_form.find<Label>("Label7");
    const QList<Control *> pad = m_form.array("Label8");

    setShown(buttons, false);
    if (frame)
        frame->QWidget::setVisible(false);
    setShown(pad, false);
    if (page.blackOnWhite)
        page.blackOnWhite();
    // Set after the window's callback, so the background is white whatever blackOnWhite did. The
    // old colour is not saved here; screenColours has to put it back.
    m_form.setBackColor(white);
    if (scoreBox)
        scoreBox->setFillSolid(false);
    setCountColour(black);
    if (nameLine)
        nameLine->QWidget::setVisible(true);

    // The page is taken now; the printer gets it once the window is back.
    const print::Page sheet(&m_form);

    // The one restore, after a printout and after a failure alike.
    setShown(buttons, true);
    if (frame)
        frame->QWidget::setVisible(true);
    setShown(pad, true);
    if (page.screenColours)
        page.screenColours();
    if (scoreBox)
        scoreBox->setFillSolid(true);
    setCountColour(yellow);
    if (nameLine)
        nameLine->QWidget::setVisible(false);

    // Must follow the restore, because a button hidden for the page would fail the visibility
    // test. The QPointer reads null if the widget was destroyed meanwhile.
    if (focus && focus->isVisible() && focus->isEnabled() && !dynamic_cast<TextBox *>(focus.data()))
        focus->setFocus(Qt::OtherFocusReason);
    return print::send(sheet, &m_form);
}

void Drill::back()
{
    // The menu opens before this window closes, so that this one is not the last window, whose
    // closing ends the program.
    if (m_setup.backBringsMenu)
        Windows::open(QStringLiteral("frmdarb0"));
    Windows::close(&m_form);
}

void Drill::exit()
{
    if (m_setup.exitClosesFirst) {
        Windows::close(&m_form);
        if (Windows::openForms().isEmpty())
            return;   // that was the last window: the program has ended
    }
    Windows::endProgram();
}

} // namespace drill
