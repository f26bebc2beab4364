/*
 * Runs five multiplication rows whose numbers live in the captions of their labels. A window
 * writes big numbers and factors into the labels, the key is computed by reading those captions
 * back, and grading compares each answer box with that key. Window ties these steps to the buttons
 * and leaves the drawing of problems to its subclass. The order matters: captions, then key, then
 * grading.
 */
#include "horizontal/problemrows.h"

#include "app/numtext.h"
#include "drill/rows.h"

using namespace ui;

namespace problemrows {

namespace {
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned black = 0x000000;
constexpr unsigned yellow = 0xFFFF00;
} // namespace

Ctl factor(int index, int left, int top, int width, int height, const char *caption, bool bold)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = caption, .fore = white, .font = arial(20.25, bold), .align = Align::Center};
}

Ctl keyLabel(int index, int left, int top, int width, int height, const char *caption)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = caption, .fore = white, .font = arial(20.25, true), .align = Align::Center, .visible = false};
}

// The label depends on which factor the row shows first: big[0] goes to Label1(0), but big[3] goes
// to Label1(8), because row 3 begins with the other factor.
void Rows::setBigNumbers(const Numbers &big)
{
    for (int r = 0; r < rows; ++r)
        m_form.label("Label1", bigLabel[r])->setCaption(numtext::text(big[size_t(r)]));
}

void Rows::setFactors(const Numbers &factors)
{
    for (int r = 0; r < rows; ++r)
        m_form.label("Label1", factorLabel[r])->setCaption(numtext::text(factors[size_t(r)]));
}

// Takes both factors from the screen, so the key agrees with what the child reads, whichever side
// holds the big number. Captions "26" and "10" give "260". Call it after any change to either
// factor.
void Rows::writeKey()
{
    for (int r = 0; r < rows; ++r)
        m_drill.writeKey(r, drill::productText(m_form.label("Label1", r)->caption(),
                                               m_form.label("Label1", 5 + r)->caption()));
}

void Rows::clearMarks()
{
    for (int r = 0; r < rows; ++r)
        m_form.box("Text1", r)->clear();
    m_drill.clearMarks();
    m_drill.setGradeEnabled(true);
    writeKey();
}

void Rows::grade()
{
    std::vector<drill::Item> items;
    // The item's marks value is the row number, which selects the wrong and right pair bound for
    // that row: row 2 selects marks 2 and 7.
    for (int r = 0; r < rows; ++r)
        items.push_back({.right = drill::sameAsKey(m_form.box("Text1", r)->text(), m_drill.key(r)), .marks = r});
    m_drill.grade(items);
}

void Rows::recolour(unsigned panel, unsigned labels, unsigned signs, unsigned text, const QColor &boxes)
{
    m_form.shape("Shape1")->setFillColor(rgb(panel));
    // Covers Label1(0) to Label1(14), both factors and the keys; the next loop covers the ten "x"
    // and "=" signs.
    for (int i = 0; i < 3 * rows; ++i)
        m_form.label("Label1", i)->setForeColor(rgb(labels));
    for (int i = 0; i < 2 * rows; ++i)
        m_form.label("Label2", i)->setForeColor(rgb(signs));
    for (int r = 0; r < rows; ++r)
        m_form.box("Text1", r)->setColours(rgb(text), boxes);
}

void Rows::printPage()
{
    m_drill.printPage({
        .buttons = {"Command1", "Command2", "Command3", "Command6", "Command7", "Command10"},
        .blackOnWhite = [this] { recolour(white, black, black, black, rgb(white)); },
        .screenColours =
            [this] {
                // The screen colour is read back from the first lesson.
                const QColor screen = m_form.option("Option1", 0)->backColor();
                // The boxes take the page colour and the panel goes back to black. Recolouring
                // leaves Option1(0) untouched, so it can supply the screen colour here.
                recolour(black, white, yellow, yellow, screen);
                m_form.setBackColor(screen);
            },
    });
}

// Call it from the subclass constructor once the controls exist. The virtual newProblems and
// chooseLesson are reached only when an event fires, not during binding. List positions are row
// numbers, and each marks pair is wrong, then right. With the pad in Prepend mode, 260 is entered
// as 0, 6, 2.
void Window::bindActions(drill::CounterRule fast, drill::CounterRule slow, bool backBringsMenu)
{
    m_drill.bind({.fast = fast,
                  .slow = slow,
                  .key = {10, 11, 12, 13, 14},
                  .marks = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}},
                  .back = "Command2",
                  .backBringsMenu = backBringsMenu});
    // An answer box gives back the window's colour as it is now.
    m_pad.bind({.mode = drill::PadMode::Prepend, .boxes = {"Text1"}, .normalColour = [this] { return backColor(); }});

    on(Event::Click, "Command1", [this](int) { newProblems(); });
    on(Event::Click, "Option1", [this](int k) { chooseLesson(k); });
    on(Event::Click, "Command4", [this](int) { m_rows.clearMarks(); });
    on(Event::Click, "Command6", [this](int) { m_rows.grade(); });
    on(Event::Click, "Command3", [this](int) { m_drill.clearScores(true); });
    on(Event::Click, "Command10", [this](int) { m_rows.printPage(); });
}

Ctl Window::answerBox(int r, int left, int top, int height) const
{
    return {.kind = Kind::Text, .name = "Text1", .index = r, .left = left, .top = top, .width = 1455,
            .height = height, .fore = yellow, .back = m_page, .font = arial(20.25, true), .align = Align::Center,
            .maxLength = 6};
}

Ctl Window::rule(int index, int top) const
{
    // For a line, width and height hold the second end point, so height equals top to keep the
    // rule level.
    return {.kind = Kind::Line, .name = "Line1", .index = index, .left = m_look.ruleLeft, .top = top,
            .width = m_look.ruleRight, .height = top, .fore = white};
}

Ctl Window::pushButton(const char *name, int left, int top, int width, int height, const char *caption,
                       double points) const
{
    return drill::rows::button(name, left, top, width, height, caption, m_look.buttons, arial(points, true));
}

} // namespace problemrows
