#include "horizontal/problemrows.h"

#include "app/numtext.h"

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

Ctl times(int index, int left, int top, int width, int height)
{
    return {.kind = Kind::Label, .name = "Label2", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = "×", .fore = yellow, .font = arial(20.25), .align = Align::Right};
}

Ctl equals(int index, int left, int top)
{
    return {.kind = Kind::Label, .name = "Label2", .index = index, .left = left, .top = top, .width = 435,
            .height = 615, .caption = "=", .fore = yellow, .font = arial(24), .align = Align::Right};
}

Ctl answerBox(int r, int left, int top, int width, int height, unsigned back)
{
    return {.kind = Kind::Text, .name = "Text1", .index = r, .left = left, .top = top, .width = width,
            .height = height, .fore = yellow, .back = back, .font = arial(20.25, true), .align = Align::Center,
            .maxLength = 6};
}

Ctl rule(int index, int left, int right, int top)
{
    return {.kind = Kind::Line, .name = "Line1", .index = index, .left = left, .top = top, .width = right,
            .height = top, .fore = white};
}

Ctl pushButton(const char *name, int left, int top, int width, int height, const char *caption, double points,
               unsigned back)
{
    return {.kind = Kind::Button, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .back = back, .font = arial(points, true)};
}

Ctl clearMarksButton(int left, int top)
{
    return {.kind = Kind::Button, .name = "Command4", .left = left, .top = top, .width = 615, .height = 435,
            .caption = "مسح", .visible = false, .graphical = false};
}

Ctl counter(const char *name, int left, int top, const char *caption, std::optional<Font> font)
{
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 675, .height = 435,
            .caption = caption, .font = font, .align = Align::Center, .visible = false};
}

drill::Setup setup(drill::CounterRule fast, drill::CounterRule slow, bool backBringsMenu)
{
    return {.fast = fast,
            .slow = slow,
            .key = {10, 11, 12, 13, 14},
            .marks = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}},
            .back = "Command2",
            .backBringsMenu = backBringsMenu};
}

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
    for (int r = 0; r < rows; ++r)
        items.push_back({.right = drill::sameAsKey(m_form.box("Text1", r)->text(), m_drill.key(r)), .marks = r});
    m_drill.grade(items);
}

void Rows::recolour(unsigned panel, unsigned labels, unsigned signs, unsigned text)
{
    m_form.shape("Shape1")->setFillColor(rgb(panel));
    for (int i = 0; i < 3 * rows; ++i)
        m_form.label("Label1", i)->setForeColor(rgb(labels));
    for (int i = 0; i < 2 * rows; ++i)
        m_form.label("Label2", i)->setForeColor(rgb(signs));
    for (int r = 0; r < rows; ++r)
        m_form.box("Text1", r)->setForeColor(rgb(text));
}

void Rows::printPage()
{
    m_drill.printPage({
        .buttons = {"Command1", "Command2", "Command3", "Command6", "Command7", "Command10"},
        .blackOnWhite =
            [this] {
                recolour(white, black, black, black);
                for (int r = 0; r < rows; ++r)
                    m_form.box("Text1", r)->setBackColor(rgb(white));
            },
        .screenColours =
            [this] {
                recolour(black, white, yellow, yellow);
                // The screen colour is read back from the first lesson.
                const QColor screen = m_form.option("Option1", 0)->backColor();
                for (int r = 0; r < rows; ++r)
                    m_form.box("Text1", r)->setBackColor(screen);
                m_form.setBackColor(screen);
            },
    });
}

} // namespace problemrows
