/*
 * Takes the typed factors of four column multiplications and writes out their partial products and
 * sums. A change in a factor box goes through boxChanged, which normalises the text and wipes the
 * results of all four questions. Command4 runs solve, which computes the complete questions, sets
 * which rows show and ends in placeEquals. Choosing a lesson presses the hidden Command1, whose
 * handler empties the page and sets the multipliers' length. Row visibility is the shared state:
 * placeEquals reads it, so it has to run after rows are shown or hidden.
 */
#include "vertical/ownquestions.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "drill/rows.h"
#include "vertical/columnwork.h"

using namespace ui;
namespace rows = drill::rows;

namespace {

constexpr unsigned green = 0x008000;
constexpr unsigned darkGreen = 0x004000;
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned black = 0x000000;
constexpr unsigned yellow = 0xFFFF00;
constexpr unsigned paleYellow = 0xFFFF80;

// Eight is also the number of Line1 rules and of Label2 signs, and half the number of result
// labels; recolour in printPage relies on this.
constexpr int boxes = 2 * columnwork::questions;     // Text1(0..3) over Text1(4..7)
constexpr int resultLabels = 4 * columnwork::questions;

// Question k, read from the top: panel Shape1(k); multiplicand Text1(k) over
// multiplier Text1(4 + k) with "×" Label2(k) at its right; rule Line1(k);
// rows Label1(k), Label1(4 + k), Label1(8 + k); rule Line1(4 + k) over the
// product Label1(12 + k); "=" Label2(4 + k) beside the first row or the product.
Ctl panel(int k, int left, int top)
{
    return {.kind = Kind::Shape, .name = "Shape1", .index = k, .left = left, .top = top, .width = 2415,
            .height = 3255, .back = black, .shape = ShapeKind::Rounded, .borderColor = 0xFFC080, .borderWidth = 3};
}

Ctl factorBox(int i, int left, int top, int height, int maxLength)
{
    return {.kind = Kind::Text, .name = "Text1", .index = i, .left = left, .top = top, .width = 1455,
            .height = height, .fore = yellow, .back = darkGreen, .font = arial(20.25, true), .align = Align::Right,
            .border = true, .maxLength = maxLength};
}

// For a line, width and height carry the far end point and not a size. The rules are given from
// right to left, for instance from 7800 to 6000, at one height.
Ctl rule(int i, int from, int to, int at, bool visible = true)
{
    return {.kind = Kind::Line, .name = "Line1", .index = i, .left = from, .top = at, .width = to, .height = at,
            .fore = paleYellow, .visible = visible, .borderWidth = 2};
}

// Read left to right like the boxes: a negative row keeps its units digit
// at the right edge, under the units of the factors.
Ctl result(int i, int left, int top, int width, int height)
{
    return {.kind = Kind::Label, .name = "Label1", .index = i, .left = left, .top = top, .width = width,
            .height = height, .fore = white, .font = arial(20.25, true), .align = Align::Right, .ltr = true};
}

Ctl pushButton(const char *name, int left, int top, int width, int height, const char *caption,
               std::optional<Font> font, bool visible = true)
{
    return rows::button(name, left, top, width, height, caption, green, font, visible);
}

} // namespace

OwnQuestions::OwnQuestions()
    : Form({.name = "frmdarb5",
            .caption = "اكتب الاسئلة بنفسك",
            .back = 0x004040,
            .width = 11880,
            .height = 8490})
{
    using columnwork::multiplicandLength;
    // Lesson 0 allows one character; lessonReset sets the length anew whenever a lesson is chosen.
    const int multiplierLength = columnwork::multiplierLength(0);
    // The rules over the products, Line1(4 + k), start hidden and those under the factors shown,
    // which is also how clearResults leaves them. Command1 is built hidden as well and serves as
    // the route from chooseLesson to lessonReset.
    build({
        // question 0, top right
        panel(0, 5760, 840),
        factorBox(0, 6240, 960, 525, multiplicandLength), factorBox(4, 6240, 1560, 525, multiplierLength),
        rows::times(0, 7680, 1680, 450, 525), rows::equals(4, 7680, 2280), rule(0, 7800, 6000, 2280),
        result(0, 5880, 2280, 1875, 480), result(4, 5880, 2640, 1935, 495), result(8, 5760, 3000, 2055, 495),
        rule(4, 7800, 6000, 3480, false), result(12, 5880, 3480, 1935, 495),

        // question 1, top left
        panel(1, 2280, 840),
        factorBox(1, 2760, 960, 525, multiplicandLength), factorBox(5, 2760, 1560, 525, multiplierLength),
        rows::times(1, 4200, 1680, 435, 615), rows::equals(5, 4200, 2400), rule(1, 4440, 2640, 2280),
        result(1, 2280, 2280, 1815, 495), result(5, 2280, 2640, 1815, 555), result(9, 2280, 3000, 1815, 555),
        rule(5, 4320, 2520, 3480, false), result(13, 2400, 3480, 1935, 555),

        // question 2, bottom right
        panel(2, 5760, 4560),
        factorBox(2, 6240, 4680, 570, multiplicandLength), factorBox(6, 6240, 5340, 600, multiplierLength),
        rows::times(2, 7680, 5400, 435, 615), rows::equals(6, 7680, 6000), rule(2, 7800, 6000, 6120),
        result(2, 5880, 6120, 1815, 435), result(6, 5880, 6480, 1815, 375), result(10, 5880, 6840, 1815, 375),
        rule(6, 7800, 6000, 7200, false), result(14, 5880, 7200, 1815, 495),

        // question 3, bottom left
        panel(3, 2280, 4560),
        factorBox(3, 2760, 4680, 570, multiplicandLength), factorBox(7, 2760, 5340, 600, multiplierLength),
        rows::times(3, 4200, 5520, 435, 615), rows::equals(7, 4200, 6120), rule(3, 4320, 2520, 6120),
        result(3, 2400, 6120, 1815, 375), result(7, 2400, 6480, 1815, 360), result(11, 2400, 6840, 1815, 360),
        rule(7, 4200, 2400, 7200, false), result(15, 2400, 7320, 1815, 480),

        pushButton("Command10", 8640, 1320, 2775, 555, "طباعة الصفحة", arial(18, true)),
        {.kind = Kind::Frame, .name = "Frame1", .left = 8640, .top = 2040, .width = 2835, .height = 2055,
         .caption = "اختر احد الدروس   ", .fore = white, .back = green},
        rows::lesson(0, "الضرب × عدد من رقم", 2295, darkGreen, Align::Right),
        rows::lesson(1, "الضرب × عدد من رقمين", 2295, darkGreen, Align::Right),
        rows::lesson(2, "الضرب × عدد من 3 أرقام", 2295, darkGreen, Align::Right),
        rows::marker(rows::Marker::Arrow),
        pushButton("Command4", 8640, 4320, 2775, 435, "الحل", std::nullopt),
        pushButton("Command1", 8760, 6960, 2835, 495, "مسائل جديدة", arial(12, true), false),
        pushButton("Command2", 120, 6480, 1875, 495, "رجوع", arial(12, true)),
        pushButton("Command7", 120, 7200, 1875, 495, "خروج", arial(12, true)),

        rows::nameLine(7920, 360, 2775, 375, arial(14.25)),
    });

    setTabOrder({"Command10", "Command2", "Command7", "Command1", "Command4", "Text1(0)", "Text1(1)", "Text1(2)",
                 "Text1(3)", "Text1(4)", "Frame1", "Text1(5)", "Text1(6)", "Text1(7)"});

    // No counters, keys or marks are bound, because nothing is graded here; the drill is used for
    // the chosen lesson, the way back and printing.
    m_drill.bind({.back = "Command2", .backBringsMenu = true});

    on(Event::Change, "Text1", [this](int i) { boxChanged(i); });
    // The next key typed replaces what stands there.
    on(Event::Click, "Text1", [this](int i) { box("Text1", i)->selectAll(); });
    on(Event::GotFocus, "Text1", [this](int i) { box("Text1", i)->selectAll(); });
    on(Event::GotFocus, "Command4", [this](int) { trimBoxes(); });
    on(Event::Click, "Command4", [this](int) { solve(); });
    on(Event::Click, "Option1", [this](int k) { chooseLesson(k); });
    on(Event::Click, "Command1", [this](int) { lessonReset(); });
    on(Event::Click, "Command10", [this](int) { printPage(); });
}

TextBox *OwnQuestions::multiplicand(int k) const { return box("Text1", k); }
TextBox *OwnQuestions::multiplier(int k) const { return box("Text1", columnwork::questions + k); }
// r is 0 for the units row, 1 for tens, 2 for hundreds and 3 for the product, so row(3, 2) is
// Label1(12 + 2), the product of the bottom right question.
Label *OwnQuestions::row(int r, int k) const { return label("Label1", columnwork::questions * r + k); }

void OwnQuestions::boxChanged(int i)
{
    TextBox *b = box("Text1", i);
    // A typed 07 becomes 7, and text that is no number becomes empty, so solve later meets nothing
    // but whole numbers and empty boxes.
    const QString normal = columnwork::normalised(b->text());
    if (normal != b->text())
        b->setText(normal);   // changes the box once more, to a text that stays
    // If setText ran above, the inner call has already cleared the results, and this repeats it
    // with the same outcome. If the text was normal from the start, this is the one clearing.
    clearResults();
}

// Any change in any box: every question's results go.
void OwnQuestions::clearResults()
{
    for (int i = 0; i < resultLabels; ++i) {
        // Hiding alone would not do: in lesson 0 solve shows the first row of half-written
        // questions too, and an old number left in the caption would reappear there.
        label("Label1", i)->setCaption(QString());
        label("Label1", i)->QWidget::setVisible(false);
    }
    for (int k = 0; k < columnwork::questions; ++k)
        line("Line1", 4 + k)->QWidget::setVisible(false);
    // With the product rows now hidden, this brings each "=" back beside its first row.
    placeEquals();
}

void OwnQuestions::placeEquals()
{
    for (int k = 0; k < columnwork::questions; ++k) {
        // The sign stands beside the line that holds the answer: the product row if it shows,
        // otherwise the first partial product. Only its height changes.
        const Label *beside = row(3, k)->visible() ? row(3, k) : row(0, k);
        label("Label2", 4 + k)->setTopTw(beside->topTw());
    }
}

void OwnQuestions::solve()
{
    struct Question {
        int k;
        int n;
    };
    // Complete questions are remembered with their multiplier, because their layout can be applied
    // only after the lesson 0 step below has reset all four.
    std::vector<Question> complete;
    for (int k = 0; k < columnwork::questions; ++k) {
        const std::optional<int> m = columnwork::factor(multiplicand(k)->text());
        const std::optional<int> n = columnwork::factor(multiplier(k)->text());
        if (!m || !n)
            continue;   // half written: left out
        // For 12 x 34 the captions become 48, 360, 0 and 408. All four are written, the 0
        // included, and the layout decides later which are seen. The local name rows hides the
        // namespace alias within this loop.
        const columnwork::Rows rows = columnwork::work(*m, *n);
        row(0, k)->setCaption(numtext::text(rows.units));
        row(1, k)->setCaption(numtext::text(rows.tens));
        row(2, k)->setCaption(numtext::text(rows.hundreds));
        row(3, k)->setCaption(numtext::text(rows.product));
        complete.push_back({k, *n});
    }
    // In lesson 0 even a half-written question gets its first row, blank, and its upper rule. In
    // the other lessons such a question keeps the visibility it had.
    if (m_drill.chosenLesson() == 0)
        for (int k = 0; k < columnwork::questions; ++k) {
            row(0, k)->QWidget::setVisible(true);
            line("Line1", k)->QWidget::setVisible(true);
            line("Line1", 4 + k)->QWidget::setVisible(false);
            for (int r = 1; r < 4; ++r)
                row(r, k)->QWidget::setVisible(false);
        }
    for (const Question &q : complete) {
        // The layout follows the multiplier itself and not the lesson, so a one-digit multiplier
        // typed in lesson 2 is laid out as it would be in lesson 0.
        const columnwork::Layout shows = columnwork::layout(q.n);
        row(0, q.k)->QWidget::setVisible(true);
        line("Line1", q.k)->QWidget::setVisible(true);
        row(1, q.k)->QWidget::setVisible(shows.tens);
        row(2, q.k)->QWidget::setVisible(shows.hundreds);
        line("Line1", 4 + q.k)->QWidget::setVisible(shows.product);
        row(3, q.k)->QWidget::setVisible(shows.product);
    }
    // Comes last, since it tests whether the product rows set just above are visible.
    placeEquals();
}

// Changes nothing in practice: a box never keeps blanks.
void OwnQuestions::trimBoxes()
{
    for (int i = 0; i < boxes; ++i) {
        TextBox *b = box("Text1", i);
        const QString trimmed = numtext::trim(b->text());
        // A box is written only if trimming altered it. A write would pass through boxChanged and
        // wipe the results merely because Command4 took the focus.
        if (trimmed != b->text())
            b->setText(trimmed);
    }
}

void OwnQuestions::chooseLesson(int k)
{
    m_drill.chooseLesson(k);
    // lessonReset, reached by this press, reads the chosen lesson for the length, so the drill
    // must know it beforehand.
    button("Command1")->press();
}

// The page empties and the multipliers take the lesson's length.
void OwnQuestions::lessonReset()
{
    for (int i = 0; i < boxes; ++i)
        box("Text1", i)->setText(QString());
    // The labels are hidden here as well and not left to boxChanged alone: after solving a blank
    // page in lesson 0 the first rows show although every box is already empty.
    for (int i = 0; i < resultLabels; ++i)
        label("Label1", i)->QWidget::setVisible(false);
    // The limit changes once the boxes are empty, so a shorter one meets no longer text. Lesson 2
    // gives 3 characters, and a minus sign takes up one of them.
    const int length = columnwork::multiplierLength(m_drill.chosenLesson());
    for (int k = 0; k < columnwork::questions; ++k)
        multiplier(k)->setMaxLength(length);
}

void OwnQuestions::printPage()
{
    const auto recolour = [this](unsigned rules, unsigned results, unsigned signs) {
        // One loop of eight covers Line1(0..7) and Label2(0..7) whole, and the sixteen result
        // labels in two halves, i and 8 + i. Hidden rows and rules are coloured too.
        for (int i = 0; i < boxes; ++i) {
            line("Line1", i)->setColor(rgb(rules));
            label("Label1", i)->setForeColor(rgb(results));
            label("Label1", 8 + i)->setForeColor(rgb(results));
            label("Label2", i)->setForeColor(rgb(signs));
        }
    };
    // screen chooses between two looks: the last two arguments of setLook are opposites, and the
    // question panels are filled solid on the screen but not on paper.
    const auto boxLook = [this](bool screen, const QColor &text, const QColor &back) {
        for (int i = 0; i < boxes; ++i) {
            box("Text1", i)->setLook(text, back, !screen, screen);
        }
        for (int k = 0; k < columnwork::questions; ++k)
            shape("Shape1", k)->setFillSolid(screen);
    };
    // The callbacks hold copies of recolour and boxLook, so they do not refer to locals of this
    // function.
    m_drill.printPage({
        .buttons = {"Command1", "Command10", "Command4", "Command2", "Command7"},
        .blackOnWhite =
            [=] {
                recolour(black, black, black);
                boxLook(false, rgb(black), rgb(white));
            },
        // The page's colour is read back from the first lesson; the typed
        // text comes back white, the rules full yellow.
        .screenColours =
            [=, this] {
                // Read when the callback runs, this one colour serves both as the background of
                // the factor boxes and as that of the page.
                const QColor screen = option("Option1", 0)->backColor();
                recolour(yellow, white, yellow);
                boxLook(true, rgb(white), screen);
                setBackColor(screen);
            },
    });
}

ZANBALAR_REGISTER_FORM(OwnQuestions, "frmdarb5");
