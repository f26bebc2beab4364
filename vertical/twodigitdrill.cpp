/*
 * Builds the window of four column multiplications and joins it to the rules in twodigit, which
 * decide numbers, box positions, hidden places and focus order. A new set is drawn from the two
 * running counters and written into the labels and boxes by showSet(), which also puts the
 * expected row numbers into key labels. Grading reads both sides back from the controls, box texts
 * against key captions, so the window itself holds the current set and no copy is kept. Boxes must
 * be emptied and shown before showSet() runs, because it only fills and hides. Marks, scores,
 * counters and printing go through m_drill, and digit entry through m_pad.
 */
#include "vertical/twodigitdrill.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "drill/rows.h"

using namespace ui;
using namespace twodigit;
namespace rows = drill::rows;

namespace {

constexpr unsigned midnight = 0x000040;   // window and lessons
constexpr unsigned navy = 0x000080;       // lesson frame, boxes and pad
constexpr unsigned buttonBlue = 0x8080FF;
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned yellow = 0xFFFF00;
constexpr unsigned red = 0xFF0000;
constexpr unsigned black = 0x000000;

// Box columns by place, units first, 360 apart: right-hand problems (0, 2)
// and left-hand ones (1, 3). Box rows by answer row: upper problems (0, 1)
// and lower ones (2, 3).
constexpr int unitsColumn[2] = {8160, 4080};
// A box's left edge is its problem's units column less one step per place: the hundreds box (place
// 2) of problem 3 stands at 4080 - 2 * 360 = 3360.
constexpr int columnStep = 360;
// Indexed by p / 2, then by Row. The product row stands 720 below the second partial product
// instead of 480, which leaves room for the rule between them.
constexpr int rowTop[2][twodigit::answerRows] = {{2040, 2520, 3240}, {5640, 6120, 6840}};

Ctl pushButton(const char *name, int left, int top, int width, int height, const char *caption, Font font)
{
    return rows::button(name, left, top, width, height, caption, buttonBlue, font);
}

// The index is only the element number of Shape1 and does not follow the problem numbers: the
// layout puts panel 2 behind problem 1, panel 3 behind problem 2 and panel 1 behind problem 3.
Ctl panel(int index, int left, int top)
{
    return {.kind = Kind::Shape, .name = "Shape1", .index = index, .left = left, .top = top, .width = 2655,
            .height = 3015, .back = black, .shape = ShapeKind::Rounded, .borderColor = 0xFFC080, .borderWidth = 3};
}

Ctl factor(int index, int left, int top, int width, int height, bool bold = true)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .fore = white, .font = arial(20.25, bold), .align = Align::Right};
}

// Starts invisible, yet its caption is what grade() compares a row with, so it has to be filled
// even while nobody sees it. The name is shared with twodigit::keyLabel(problem, row), which gives
// the index of such a label; the argument list decides which of the two a call means.
Ctl keyLabel(int index, int left, int top, int width, int height)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .fore = red, .font = arial(15.75, true), .align = Align::Right, .visible = false};
}

// A Line takes its end point in width and height, not a size: this one runs from (x1, y) to (x2,
// y).
Ctl rule(int index, int x1, int x2, int y)
{
    return {.kind = Kind::Line, .name = "Line1", .index = index, .left = x1, .top = y, .width = x2, .height = y,
            .fore = white};
}

Ctl count(const char *name, int left, int top, int width)
{
    Ctl c = rows::count(name, left, top);
    c.width = width;
    c.height = 495;
    return c;
}

Ctl bigStar(int k, int left, int top, int height)
{
    Ctl c = rows::star(k, left, top, 525);
    c.height = height;
    return c;
}

// Digit boxes are 375 wide, the first rows' units boxes 15 shorter than the
// rest; leading digit boxes 360 wide.
Ctl answerBox(Box b, int left, int top, bool firstUnits)
{
    const bool digit = b.array == Box::Digit;
    return {.kind = Kind::Text, .name = digit ? "Text2" : "Text1", .index = b.index, .left = left, .top = top,
            .width = digit ? 375 : 360, .height = firstUnits ? 480 : 495, .fore = yellow, .back = navy,
            .font = arial(18, true), .align = Align::Center, .maxLength = 1};
}

} // namespace

// Controls come first, then the tab order and the bindings that refer to them by name and index,
// and last the opening set, which needs the boxes in place. The answer boxes are generated from
// the rules instead of being listed, so their indexes agree with boxAt().
TwoDigitDrill::TwoDigitDrill()
    : Form({.name = "frmdarb4",
            .caption = "ضرب عدد من رقمين × عدد من رقمين أو ثلاثة",
            .back = midnight,
            .width = 11880,
            .height = 8490,
            .font = arial(9.75, true)})
{
    // The Label1 indexes given here must agree with multiplicandLabel(), multiplierLabel() and
    // keyLabel(), through which the rest of the class finds the labels again. Problem 1, for
    // instance, owns 1 and 6 for its factors and 14, 15 and 11 for its keys.
    build({
        // The problems: 0 top right, 1 top left, 2 bottom right, 3 bottom left.
        panel(0, 6240, 960), panel(2, 2160, 960), panel(3, 6240, 4560), panel(1, 2160, 4560),
        {.kind = Kind::Shape, .name = "Shape2", .left = 120, .top = 3960, .width = 1515, .height = 1155,
         .back = 0x004040, .shape = ShapeKind::Rounded, .borderColor = 0x00C000, .borderWidth = 3},

        // multiplicand, multiplier, "x", "=", rules under the factors and over the product,
        // keys (first partial, second partial, product), wrong and right marks
        factor(0, 7200, 1080, 1155, 435), factor(5, 7680, 1440, 615, 435), rows::times(0, 8520, 1440, 330, 420),
        rows::equals(5, 8520, 3240, 315), rule(0, 6840, 8640, 1920), rule(1, 6480, 8520, 3120),
        keyLabel(4, 5040, 2040, 975, 360), keyLabel(9, 5040, 2520, 1035, 465), keyLabel(10, 5040, 3240, 1035, 360),
        rows::wrongMark(0, 7800, 4080), rows::rightMark(4, 7800, 4080),

        factor(1, 3240, 1080, 1095, 435), factor(6, 3600, 1440, 615, 435), rows::times(1, 4320, 1440, 315, 495),
        rows::equals(6, 4440, 3240, 315), rule(4, 2880, 4440, 1920), rule(6, 2640, 4560, 3120),
        keyLabel(14, 840, 2040, 1155, 465), keyLabel(15, 960, 2520, 1035, 360), keyLabel(11, 960, 3240, 1095, 375),
        rows::wrongMark(1, 3360, 4080), rows::rightMark(5, 3360, 3960),

        factor(2, 7080, 4680, 1215, 435), factor(7, 7680, 5040, 615, 435), rows::times(2, 8400, 5040, 315, 495),
        rows::equals(7, 8520, 6840, 375), rule(3, 6960, 8640, 5520), rule(7, 6480, 8520, 6720),
        keyLabel(16, 4920, 5640, 1155, 480), keyLabel(17, 4920, 6120, 1155, 480), keyLabel(12, 5040, 6840, 1095, 435),
        rows::wrongMark(2, 7440, 7680), rows::rightMark(6, 7440, 7680),

        factor(3, 3240, 4680, 975, 435, false), factor(8, 3240, 5040, 975, 435), rows::times(3, 4320, 5040, 435, 495),
        rows::equals(4, 4440, 6840, 375), rule(2, 2760, 4440, 5520), rule(8, 2640, 4560, 6720),
        keyLabel(18, 600, 5640, 1275, 465), keyLabel(19, 720, 6240, 1155, 360), keyLabel(13, 840, 6840, 1095, 495),
        rows::wrongMark(3, 3120, 7680), rows::rightMark(7, 3120, 7680),

        // The score: right count over graded count.
        count("Label5", 60, 4080, 1515), count("Label6", 180, 4560, 1275),
        rule(5, 120, 1560, 4560),

        pushButton("Command10", 9360, 1200, 2295, 555, "طباعة الصفحة", arial(18, true)),
        {.kind = Kind::Frame, .name = "Frame1", .left = 9000, .top = 2640, .width = 2715, .height = 2175,
         .caption = "اختر احد الدروس   ", .fore = white, .back = navy},
        rows::lesson(0, "عدد من رثمين×عددمن رقمين", 2175, midnight, Align::Right),
        rows::lesson(1, "عدد من رقمين×عدد من ثلاثة", 2175, midnight, Align::Right),
        rows::lesson(2, "عدد من رقمين× عدد من أربعة", 2175, midnight, Align::Right),
        rows::marker(rows::Marker::Sun),
        pushButton("Command1", 9000, 5880, 2775, 495, "مسائل جديدة", arial(12, true)),
        pushButton("Command6", 9000, 6480, 2775, 495, "الدرجة", arial(12, true)),
        pushButton("Command3", 240, 5160, 1155, 375, "مسح الدرجات", arial(11.25)),
        pushButton("Command2", 240, 7320, 1755, 375, "رجوع", arial(12, true)),
        pushButton("Command7", 240, 7800, 1755, 375, "خروج", arial(12, true)),
        rows::clearMarksButton(4920, 720),

        rows::nameLine(7920, 480, 3255, 375, arial(14.25)),
        rows::padDigit(0, 10560, 0, navy), rows::padDigit(1, 10560, 0, navy), rows::padDigit(2, 10560, 0, navy),
        rows::padDigit(3, 10560, 0, navy), rows::padDigit(4, 10560, 0, navy), rows::padDigit(5, 10560, 0, navy),
        rows::padDigit(6, 10560, 0, navy), rows::padDigit(7, 10560, 0, navy), rows::padDigit(8, 10560, 0, navy),
        rows::padDigit(9, 10560, 0, navy),

        rows::counter("Label3", 3720, 0, "0", arial(9.75, true)),
        rows::counter("Label4", 10200, 2040, "7", arial(9.75, true)),
        {.kind = Kind::Timer, .name = "Timer1", .interval = fastInterval(0)},
        {.kind = Kind::Timer, .name = "Timer2", .interval = 1000},

        // Left of the problems, over them, and the two large ones between them.
        rows::star(0, 120, 2160), rows::star(1, 600, 1200), rows::star(2, 120, 2640), rows::star(3, 600, 1680),
        rows::star(4, 360, 1920), rows::star(5, 600, 3600), rows::star(6, 360, 2400), rows::star(7, 2040, 600),
        rows::star(8, 360, 3360), rows::star(9, 840, 360), rows::star(10, 840, 840), rows::star(11, 1320, 360),
        rows::star(12, 2520, 600), rows::star(13, 360, 960), rows::star(14, 120, 3120), rows::star(15, 1800, 360),
        rows::star(16, 1080, 600), rows::star(17, 600, 600), rows::star(18, 600, 120), rows::star(19, 2760, 360),
        rows::star(20, 360, 2880), rows::star(21, 120, 720), rows::star(22, 1560, 120), rows::star(23, 360, 360),
        rows::star(24, 1560, 600), rows::star(25, 600, 3120), rows::star(26, 600, 2640),
        bigStar(27, 5160, 1080, 645), rows::star(28, 600, 2160), rows::star(29, 120, 1680),
        rows::star(30, 2280, 360), rows::star(31, 120, 3600), bigStar(32, 5280, 4080, 675),
        rows::star(33, 2040, 120), rows::star(34, 2520, 120), rows::star(35, 120, 1200), rows::star(36, 360, 1440),
        rows::star(37, 1080, 120),
    });

    // The answer boxes, by problem, row and place; a row's leading digit
    // box stands at its top place.
    for (int p = 0; p < problems; ++p)
        for (Row r : {First, Second, Product})
            for (int place = 0; place <= topPlace(r); ++place)
                add(answerBox(boxAt(p, r, place), unitsColumn[p % 2] - columnStep * place, rowTop[p / 2][r],
                              r == First && place == 0));

    // The upper problems' boxes, the controls, the lower problems' boxes,
    // then the leading digit boxes.
    QStringList tabOrder;
    // Appends the keys of elements from..to of a control array, both ends included.
    const auto boxes = [&tabOrder](const char *array, int from, int to) {
        for (int i = from; i <= to; ++i)
            tabOrder << Control::keyOf(QString::fromLatin1(array), i);
    };
    // With fourteen digit boxes a problem, 0 to 13 are problem 0's alone.
    boxes("Text2", 0, 13);
    tabOrder << "Command3" << "Command10" << "Command2" << "Command7" << "Command1" << "Command4" << "Command6"
             << "Frame1";
    // Problems 1 to 3, fourteen boxes each, up to the last index, 4 * 14 - 1 = 55.
    boxes("Text2", 14, 55);
    boxes("Text1", 0, 11);
    setTabOrder(tabOrder);

    // Each problem's rows in grading order: first partial, second partial, product.
    std::vector<int> key;
    // This gives the label indexes 4, 9, 10, then 14, 15, 11, then 16, 17, 12, then 18, 19, 13.
    // grade() builds its items in the same problem and row order, so change both together.
    for (int p = 0; p < problems; ++p)
        for (Row r : {First, Second, Product})
            key.push_back(keyLabel(p, r));
    // Each marks pair holds the wrong mark's index and then the right mark's, as laid out above: p
    // and 4 + p for problem p.
    m_drill.bind({.fast = fastCounter,
                  .slow = slowCounter,
                  .key = key,
                  .marks = {{0, 4}, {1, 5}, {2, 6}, {3, 7}},
                  .back = "Command2"});
    // A box gives back the lesson frame's colour as it is now.
    m_pad.bind({.mode = drill::PadMode::ReplaceAndAdvance,
                .boxes = {"Text2", "Text1"},
                .normalColour = [this] { return frame("Frame1")->backColor(); },
                .next = [this](TextBox *b) { return nextBox(b); }});
    // The handler captures the array name by value, since it runs long after this loop and its
    // variables are gone.
    for (const char *array : {"Text2", "Text1"}) {
        const QString name = QString::fromLatin1(array);
        on(Event::Change, name, [this, name](int i) { boxChanged(box(name, i)); });
    }

    on(Event::Click, "Command1", [this](int) { newProblems(); });
    on(Event::Click, "Option1", [this](int k) { chooseLesson(k); });
    on(Event::Click, "Command4", [this](int) { clearMarks(); });
    on(Event::Click, "Command6", [this](int) { grade(); });
    on(Event::Click, "Command3", [this](int) { m_drill.clearScores(); });
    on(Event::Click, "Command10", [this](int) { printPage(); });

    // The opening state: lesson 0's layout of the opening set.
    showSet(0, openingSet);
}

TextBox *TwoDigitDrill::boxOf(Box b) const
{
    return box(b.array == Box::Digit ? QStringLiteral("Text2") : QStringLiteral("Text1"), b.index);
}

// Digit boxes first, then leading ones, hidden boxes included. The cast relies on Text2 and Text1
// being used for text boxes only, as answerBox() makes them.
QList<TextBox *> TwoDigitDrill::allBoxes() const
{
    QList<TextBox *> out;
    for (const char *array : {"Text2", "Text1"})
        for (Control *c : this->array(QString::fromLatin1(array)))
            out.append(static_cast<TextBox *>(c));
    return out;
}

// Texts run from the units upwards and include hidden boxes: a first row of 68 in lesson 0 gives
// "8", "6", "0", "0", "0". The first row has five texts, the other two have six.
std::vector<QString> TwoDigitDrill::rowTexts(int problem, Row r) const
{
    std::vector<QString> texts;
    for (int place = 0; place <= topPlace(r); ++place)
        texts.push_back(boxOf(boxAt(problem, r, place))->text());
    return texts;
}

// For 34 x 22 in lesson 0 the keys become 68, 680 and 748. The first row then shows two boxes and
// the other two rows three each; the higher places are hidden. Nothing here shows a box again or
// empties one, so calling this over an earlier set would leave that set's digits and hidden boxes
// behind.
void TwoDigitDrill::showSet(int lesson, const Set &set)
{
    for (int p = 0; p < problems; ++p) {
        label("Label1", multiplicandLabel(p))->setCaption(numtext::text(set[size_t(p)].multiplicand));
        label("Label1", multiplierLabel(p))->setCaption(numtext::text(set[size_t(p)].multiplier));
    }
    for (int p = 0; p < problems; ++p)
        for (Row r : {First, Second, Product})
            for (int place = 0; place <= topPlace(r); ++place)
                if (hidden(lesson, r, place, set[size_t(p)])) {
                    TextBox *t = boxOf(boxAt(p, r, place));
                    // A hidden box still counts in grading, where every box must hold a digit. The
                    // zero satisfies that and, standing above the row's number, adds nothing to
                    // its value.
                    t->setText(QStringLiteral("0"));
                    t->hide();
                }
    // The second key includes its place value, 680 and not 68 for 34 x 22, so the row reads as its
    // key only with this zero in the units box. The box stays visible.
    for (int p = 0; p < problems; ++p)
        boxOf({Box::Digit, placeholderZero(p)})->setText(QStringLiteral("0"));
    for (int p = 0; p < problems; ++p) {
        // The captions are replaced together with the factors; an old key left here would have the
        // new answers graded against the previous set.
        const Keys k = keys(set[size_t(p)]);
        for (Row r : {Product, First, Second})
            label("Label1", keyLabel(p, r))->setCaption(numtext::text(k[r]));
    }
}

void TwoDigitDrill::newProblems()
{
    // Goes through the button's Click handler, clearMarks(), so the old marks are gone and grading
    // is enabled again before the new set appears.
    button("Command4")->press();
    // All boxes are reset, not just the visible ones: those hidden by the last set hold a "0" that
    // would otherwise turn up as an answer when another lesson shows them.
    for (TextBox *t : allBoxes()) {
        t->clear();
        t->show();
    }
    // A negative value, meaning no lesson is chosen, counts as lesson 0, the one the window opens
    // with.
    const int lesson = std::max(0, m_drill.chosenLesson());
    // The new speed only affects later draws; the set below takes the counters as they stand now.
    timer("Timer1")->setInterval(fastInterval(lesson));
    showSet(lesson, problemSet(lesson, m_drill.fastCount(), m_drill.slowCount()));
}

void TwoDigitDrill::chooseLesson(int k)
{
    // The choice must be stored first, because newProblems() asks m_drill for the lesson.
    m_drill.chooseLesson(k);
    newProblems();
}

void TwoDigitDrill::clearMarks()
{
    m_drill.clearMarks();
    // Clearing the marks also makes the present set gradable again, with its boxes and keys
    // untouched.
    m_drill.setGradeEnabled(true);
}

void TwoDigitDrill::grade()
{
    // A row is right when every box of it holds a digit and together, by
    // place value, they make its key; hidden boxes give their "0".
    const auto right = [this](int p, Row r) {
        return drill::rowReadsAsKey(rowTexts(p, r), label("Label1", keyLabel(p, r))->caption());
    };
    std::vector<drill::Item> items;
    // Three items a problem, weighing 1 + 1 + 0.5 = 2.5, so 10 for the whole set. Only the product
    // row names a mark, its problem's number; the partial products pass -1 and are judged without
    // one of their own.
    for (int p = 0; p < problems; ++p)
        for (Row r : {First, Second, Product})
            items.push_back({.right = right(p, r), .weight = weight(r), .marks = r == Product ? p : -1});
    m_drill.grade(items);
}

// A box keeps a digit; anything else typed or pasted is erased at once.
void TwoDigitDrill::boxChanged(TextBox *box)
{
    if (!box)
        return;
    // The text is written back only when it differs. Setting it can raise Change again, and that
    // second call then finds nothing left to correct and ends.
    const QString kept = drill::digitBoxText(box->text());
    if (kept != box->text())
        box->setText(kept);
}

// Translates between controls and the widget-free chain in twodigit::nextBox(): the control
// becomes a Box, visibility is passed in as a callback, and the answer becomes a control again.
// Null means the focus has nowhere to go.
TextBox *TwoDigitDrill::nextBox(TextBox *from) const
{
    if (!from)
        return nullptr;
    const Box at{from->name() == QLatin1String("Text2") ? Box::Digit : Box::Leading, from->index()};
    // Lesson 2 has its own chain, so the third option is asked here. There, the thousands box of
    // problem 0's first row (Text2 index 3) leads to its leading box when that is shown, and
    // otherwise straight to index 5, the second row's tens box.
    const std::optional<Box> next = twodigit::nextBox(at, option("Option1", 2)->value(), [this](Box b) {
        const TextBox *t = boxOf(b);
        return t && t->visible();
    });
    TextBox *to = next ? boxOf(*next) : nullptr;
    // The focus goes to shown boxes only.
    return to && to->visible() ? to : nullptr;
}

void TwoDigitDrill::printPage()
{
    // Product keys are recoloured with the factors; the partial-product
    // keys keep their red on paper and on screen.
    const auto recolour = [this](unsigned panelFill, unsigned lines, unsigned figures, unsigned signs) {
        // Running through all four indexes reaches every panel, so it does not matter here that
        // Shape1 is numbered differently from the problems.
        for (int p = 0; p < problems; ++p) {
            shape("Shape1", p)->setFillColor(rgb(panelFill));
            label("Label1", multiplicandLabel(p))->setForeColor(rgb(figures));
            label("Label1", multiplierLabel(p))->setForeColor(rgb(figures));
            label("Label1", keyLabel(p, Product))->setForeColor(rgb(figures));
        }
        // Covers the whole Line1 array, the line of the score fraction as well as the rules in the
        // problems.
        for (Control *c : array(QStringLiteral("Line1")))
            static_cast<Line *>(c)->setColor(rgb(lines));
        for (Control *c : array(QStringLiteral("Label2")))
            static_cast<Label *>(c)->setForeColor(rgb(signs));
    };
    // Both callbacks hold their own copy of recolour, so they do not depend on this function's
    // locals still existing when they run.
    m_drill.printPage({
        .buttons = {"Command1", "Command2", "Command3", "Command6", "Command7", "Command10"},
        .blackOnWhite =
            [=, this] {
                recolour(white, black, black, black);
                for (TextBox *t : allBoxes())
                    t->setColours(rgb(black), rgb(white));
            },
        .screenColours =
            [=, this] {
                recolour(black, white, white, yellow);
                // Read from the frame at the time of restoring, the same source the pad uses for a
                // box's normal colour, so the two stay in agreement.
                const QColor normal = frame("Frame1")->backColor();
                for (TextBox *t : allBoxes())
                    t->setColours(rgb(yellow), normal);
                // The window's colour is read back from the first lesson.
                setBackColor(option("Option1", 0)->backColor());
            },
    });
}

ZANBALAR_REGISTER_FORM(TwoDigitDrill, "frmdarb4");
