/*
 * Lays out six column multiplications from one table, takes each product digit by digit in text
 * boxes and marks it against a hidden key. The constructor adds the controls, binds the drill and
 * the digit pad to them by name and index, connects the events and writes an opening set. Choosing
 * a lesson or pressing Command1 ends in newProblems, which clears and shows the boxes, then lets
 * writeSet fill in factors and keys and hide the boxes not needed. Box visibility is shared state:
 * writeSet sets it, nextBox and grade read it. Indexes in the table, key list and mark pairs must
 * agree.
 */
#include "vertical/onedigitdrill.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "drill/rows.h"
#include "vertical/onedigitrules.h"

using namespace ui;
namespace rows = drill::rows;
using onedigit::problems;

namespace {

// Colours are written 0xRRGGBB, so yellow is full red plus full green. After printing, page and
// navy are not reused by name: the page colour is read from the first lesson option and the box
// colour from the lesson frame.
constexpr unsigned page = 0x000040;
constexpr unsigned navy = 0x000080;
constexpr unsigned buttonBack = 0x8080FF;
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned black = 0x000000;
constexpr unsigned yellow = 0xFFFF00;
constexpr unsigned green = 0x00C000;

struct Place {
    int left, top, width, height;
};

// One column problem: its panel, factors, signs, rule, product row, key
// and marks. The boxes stand units first, right to left.
struct Column {
    // Plain int members such as panel, multiplicand, times, rule and key are indexes into the
    // control arrays Shape1, Label1, Label2 and Line1. Label1 holds factors and keys alike, so
    // their numbers must differ across the whole table: multiplicands take 0, 1, 2, 8, 9, 16,
    // multipliers 5, 6, 7, 3, 4, 17 and keys 10 to 15.
    int panel;
    int panelLeft, panelTop;
    int multiplicand;
    Place top;
    int multiplier;
    Place bottom;
    int times;
    Place timesPlace;
    int rule;
    // Horizontal positions of the two ends of the line, both at the height ruleTop.
    int ruleFrom, ruleTo, ruleTop;
    int equals;
    Place equalsPlace;
    // Indexed by place, units first, so the values fall: 8040, 7680, 7320, 6960 in the first
    // problem. The step is 360 while a box is 375 wide, so neighbours overlap by 15.
    int boxLeft[onedigit::places];
    int boxTop;
    int key;
    Place keyPlace;
    int wrongLeft, wrongTop, rightLeft, rightTop;
};

// Problems 1 to 3 in the top row from the right, 4 to 6 below them.
constexpr Column columns[problems] = {
    {4, 6840, 1200, 0, {7200, 1320, 1155, 435}, 5, {7920, 1680, 615, 435}, 0, {8400, 1680, 330, 420},
     0, 6960, 8520, 2160, 5, {8280, 2280, 435, 615}, {8040, 7680, 7320, 6960}, 2280,
     10, {7020, 3000, 1395, 480}, 6360, 2760, 6360, 2640},
    {2, 3960, 1200, 1, {4200, 1320, 1095, 435}, 6, {4920, 1680, 615, 435}, 1, {5400, 1560, 315, 495},
     4, 4200, 5520, 2160, 6, {5400, 2160, 435, 615}, {5160, 4800, 4440, 4080}, 2280,
     11, {4140, 3000, 1335, 495}, 3360, 2640, 3360, 2520},
    {3, 960, 1200, 2, {1320, 1320, 975, 435}, 7, {1920, 1680, 615, 435}, 2, {2520, 1560, 315, 495},
     3, 1080, 2640, 2160, 7, {2400, 2160, 435, 615}, {2160, 1800, 1440, 1080}, 2280,
     12, {1140, 2880, 1335, 435}, 480, 2760, 480, 2640},
    {1, 6840, 4080, 8, {7320, 4200, 975, 435}, 3, {7800, 4560, 735, 435}, 3, {8280, 4440, 435, 615},
     2, 6960, 8640, 5040, 8, {8280, 5160, 435, 615}, {8040, 7680, 7320, 6960}, 5160,
     13, {6960, 5760, 1335, 495}, 6360, 5640, 6360, 5640},
    {0, 3960, 4080, 9, {4080, 4200, 1335, 435}, 4, {4920, 4560, 615, 495}, 4, {5520, 4560, 315, 495},
     1, 4200, 5640, 5040, 9, {5400, 5160, 435, 495}, {5160, 4800, 4440, 4080}, 5160,
     14, {4320, 5760, 1095, 495}, 3480, 5520, 3480, 5640},
    {5, 960, 4080, 16, {1080, 4200, 1335, 435}, 17, {1920, 4560, 615, 375}, 10, {2520, 4560, 315, 495},
     6, 1200, 2640, 5040, 11, {2400, 5160, 435, 495}, {2160, 1800, 1440, 1080}, 5160,
     15, {1320, 5760, 975, 495}, 480, 5640, 480, 5640},
};

// The position in this list is the star's index. star() enlarges numbers 27 and 32, here the ones
// at 3240, 3240 and 5400, 6840, so inserting or reordering entries would move the larger size to
// other stars.
constexpr struct {
    int left, top;
} stars[drill::starCount] = {
    {3480, 4680}, {6480, 1800}, {8400, 7080}, {11040, 6360}, {10560, 6360}, {120, 4560},  {8640, 7440},
    {7800, 840},  {240, 4200},  {1800, 840},  {3000, 1560},  {2280, 840},   {3480, 1560}, {3240, 1200},
    {8160, 7440}, {6240, 4200}, {120, 1680},  {600, 1680},   {360, 1320},   {8160, 840},  {9480, 6000},
    {3240, 4200}, {6240, 2160}, {8520, 840},  {3240, 1920},  {9240, 6360},  {9720, 6360}, {3240, 3240},
    {3000, 4680}, {10800, 6000}, {7440, 840}, {480, 4560},   {5400, 6840},  {6000, 4560}, {6480, 4560},
    {6240, 1440}, {6000, 1800}, {1320, 840},
};

Ctl number(int index, const Place &at, unsigned fore, const Font &font, Align align)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = at.left, .top = at.top,
            .width = at.width, .height = at.height, .fore = fore, .font = font, .align = align};
}

Ctl pushButton(const char *name, int left, int top, int width, int height, const char *caption, double points)
{
    return rows::button(name, left, top, width, height, caption, buttonBack, arial(points, true));
}

// Two of the stars are larger, and not square.
Ctl star(int k)
{
    Ctl c = rows::star(k, stars[k].left, stars[k].top);
    if (k == 27 || k == 32) {
        c.width = 525;
        c.height = k == 27 ? 645 : 675;
    }
    return c;
}

} // namespace

// The order inside matters twice: controls added earlier lie behind later ones, and the writeSet
// call at the end looks up labels and boxes that must exist by then.
OneDigitDrill::OneDigitDrill()
    : Form({.name = "frmdarb3",
            .caption = "ضرب رقم في عدد من رقمين او  3ارقام  بالطريقة الرأسية",
            .back = page,
            .width = 11880,
            .height = 8490})
{
    // Graphic controls from the back to the front: panels, then what stands on them.
    for (const Column &c : columns)
        add({.kind = Kind::Shape, .name = "Shape1", .index = c.panel, .left = c.panelLeft, .top = c.panelTop,
             .width = 1935, .height = 1695, .back = black, .shape = ShapeKind::Rounded, .borderColor = 0xFFC080,
             .borderWidth = 3});
    for (int p = 0; p < problems; ++p) {
        const Column &c = columns[p];
        add(number(c.multiplicand, c.top, white, arial(20.25, true), Align::Right));
        // Problem 4's multiplier alone is not bold.
        add(number(c.multiplier, c.bottom, white, arial(20.25, c.multiplier != 3), Align::Center));
        add(rows::times(c.times, c.timesPlace.left, c.timesPlace.top, c.timesPlace.width, c.timesPlace.height));
        // For a line, width and height carry the far end point and not a size: the first problem's
        // rule runs from 6960, 2160 to 8520, 2160.
        add({.kind = Kind::Line, .name = "Line1", .index = c.rule, .left = c.ruleFrom, .top = c.ruleTop,
             .width = c.ruleTo, .height = c.ruleTop, .fore = white});
        add(rows::equals(c.equals, c.equalsPlace.left, c.equalsPlace.top, c.equalsPlace.width,
                         c.equalsPlace.height));
        // The key is built hidden because it carries the right product from the first writeSet on,
        // while the child is still working.
        Ctl key = number(c.key, c.keyPlace, white, arial(20.25, true), Align::Right);
        key.visible = false;
        add(key);
        add(rows::wrongMark(p, c.wrongLeft, c.wrongTop));
        // Right marks are numbered after the six wrong ones, as 6 + p; the mark pairs bound to the
        // drill further down use the same sum.
        add(rows::rightMark(6 + p, c.rightLeft, c.rightTop));
    }
    build({
        {.kind = Kind::Shape, .name = "Shape2", .left = 3240, .top = 6480, .width = 1635, .height = 1395,
         .back = 0x004040, .shape = ShapeKind::Rounded, .borderColor = green, .borderWidth = 3},
        rows::count("Label5", 3420, 6480),
        rows::count("Label6", 3420, 7140),
        {.kind = Kind::Line, .name = "Line1", .index = 5, .left = 4740, .top = 7140, .width = 3360, .height = 7140,
         .fore = green, .borderWidth = 3},
        rows::nameLine(4320, 600, 2775, 375, arial(14.25)),
        rows::counter("Label3", 3480, 600, "0", arial(9.75, true)),
        rows::counter("Label4", 10320, 1920, "7", arial(9.75, true)),
        {.kind = Kind::Timer, .name = "Timer1", .interval = 300},
        {.kind = Kind::Timer, .name = "Timer2", .interval = 1000},
    });
    for (int k = 0; k < drill::starCount; ++k)
        add(star(k));
    for (int d = 0; d < 10; ++d)
        add(rows::padDigit(d, 7560, 120, navy));

    // Problem 1, place 2 becomes Text2(6), since 4 x 1 + 2 = 6; its left edge is boxLeft[2], the
    // third box from the right.
    for (int p = 0; p < problems; ++p)
        for (int place = 0; place < onedigit::places; ++place)
            add({.kind = Kind::Text, .name = "Text2", .index = onedigit::boxOf(p, place),
                 .left = columns[p].boxLeft[place], .top = columns[p].boxTop, .width = 375, .height = 555,
                 .fore = yellow, .back = navy, .font = arial(20.25, true), .align = Align::Center, .maxLength = 1});

    // The back colour does double duty: normalBoxColour reads it as the ordinary colour of the
    // digit boxes, which are built with the same navy. Changing one without the other would
    // recolour the boxes after printing.
    add({.kind = Kind::Frame, .name = "Frame1", .left = 9000, .top = 2520, .width = 2715, .height = 3015,
         .caption = "اختر احد الدروس   ", .fore = white, .back = navy});
    add(rows::lesson(0, "المستوى الاول", 2175, page));
    add(rows::lesson(1, "المستوى الثاني", 2175, page));
    add(rows::lesson(2, "المستوى الثالث", 2175, page));
    add(rows::lesson(3, "المستوى الرابع", 2175, page));
    add(rows::lesson(4, "تمارين عامة", 2175, page));
    add(rows::marker(rows::Marker::Sun));

    build({
        pushButton("Command1", 9000, 6720, 2775, 495, "مسائل جديدة", 12),
        pushButton("Command6", 9000, 7200, 2775, 495, "الدرجة", 12),
        pushButton("Command3", 6120, 7200, 1395, 495, "مسح الدرجات", 12),
        pushButton("Command10", 9000, 1080, 2775, 555, "طباعة الصفحة", 18),
        pushButton("Command2", 360, 6600, 2595, 495, "رجوع", 12),
        pushButton("Command7", 360, 7200, 2595, 495, "خروج", 12),
        rows::clearMarksButton(840, 120),
    });

    // The first box, the controls, then the other boxes in index order.
    QStringList tabOrder{"Text2(0)", "Frame1", "Command6", "Command1", "Command7", "Command2", "Command10", "Command3"};
    // Starts at 1 because Text2(0) already heads the list, and runs to Text2(23).
    for (int i = 1; i < problems * onedigit::places; ++i)
        tabOrder << Control::keyOf(QStringLiteral("Text2"), i);
    setTabOrder(tabOrder);

    std::vector<drill::MarkPair> marks;
    for (int p = 0; p < problems; ++p)
        marks.push_back({.wrong = p, .right = 6 + p});
    // Entry p of .key is the Label1 index of problem p's key and has to match the key member in
    // the columns table; writeSet and grade address keys by p alone.
    m_drill.bind({.fast = onedigit::fastCounter,
                  .slow = onedigit::slowCounter,
                  .key = {10, 11, 12, 13, 14, 15},
                  .marks = marks,
                  .back = "Command2"});
    m_pad.bind({.mode = drill::PadMode::ReplaceAndAdvance,
                .boxes = {"Text2"},
                .normalColour = [this] { return normalBoxColour(); },
                .next = [this](TextBox *b) { return nextBox(b); }});

    on(Event::Click, "Command1", [this](int) { newProblems(); });
    on(Event::Click, "Option1", [this](int k) { chooseLesson(k); });
    on(Event::Click, "Command4", [this](int) { clearMarks(); });
    on(Event::Click, "Command6", [this](int) { grade(); });
    on(Event::Click, "Command3", [this](int) { m_drill.clearScores(); });
    on(Event::Click, "Command10", [this](int) { printPage(); });
    on(Event::Change, "Text2", [this](int i) { boxChanged(i); });

    // The opening set, in lesson 0's layout; the window runs no action at opening.
    writeSet(onedigit::openingSet(), 0);
}

Label *OneDigitDrill::multiplicand(int p) const { return label("Label1", columns[p].multiplicand); }
Label *OneDigitDrill::multiplier(int p) const { return label("Label1", columns[p].multiplier); }
TextBox *OneDigitDrill::digitBox(int p, int place) const { return box("Text2", onedigit::boxOf(p, place)); }

// The lesson frame's colour as it is now.
QColor OneDigitDrill::normalBoxColour() const { return frame("Frame1")->backColor(); }

TextBox *OneDigitDrill::nextBox(TextBox *from) const
{
    const int i = from->index();
    // Visibility is asked at the moment of the move, so the walk follows whatever the last
    // writeSet hid. A box that cannot be found counts as hidden.
    const int n = onedigit::nextBox(i, [this](int j) {
        const TextBox *t = box("Text2", j);
        return t && t->visible();
    });
    // The rules report a focus that stays by returning i itself; here that becomes null.
    return n == i ? nullptr : box("Text2", n);
}

// Factors, the boxes the products cannot need, keys.
void OneDigitDrill::writeSet(const onedigit::Set &set, int lesson)
{
    // Captions come before keys, because the last loop multiplies what the labels show and not the
    // numbers in set.
    for (int p = 0; p < problems; ++p)
        multiplicand(p)->setCaption(numtext::text(set[size_t(p)].multiplicand));
    for (int p = 0; p < problems; ++p)
        multiplier(p)->setCaption(numtext::text(set[size_t(p)].multiplier));
    // Boxes are only hidden here, never shown, so they must all be visible beforehand; newProblems
    // sees to that, and the opening call finds them as built. In lesson 0 places 2 and 3 go for
    // every problem, so 34 x 2 = 68 keeps two boxes.
    for (int p = 0; p < problems; ++p)
        for (int place = 0; place < onedigit::places; ++place)
            if (!onedigit::boxShown(lesson, place, set[size_t(p)].product())) {
                digitBox(p, place)->setText(QStringLiteral("0"));
                digitBox(p, place)->Control::setVisible(false);
            }
    for (int p = 0; p < problems; ++p)
        m_drill.writeKey(p, drill::productText(multiplicand(p)->caption(), multiplier(p)->caption()));
}

// The click that got here took the focus from the active box; the focus
// stays where it is.
void OneDigitDrill::newProblems()
{
    // Goes through the Command4 click to clearMarks, so the old keys and marks are hidden before
    // new numbers arrive, and grading is enabled again.
    button("Command4")->press();
    for (Control *c : array("Text2")) {
        static_cast<TextBox *>(c)->clear();
        c->setVisible(true);
    }
    const int lesson = m_drill.chosenLesson();
    // The set depends on the lesson and on where the two counters stand at this moment.
    writeSet(onedigit::problemSet(lesson, m_drill.fastCount(), m_drill.slowCount()), lesson);
}

void OneDigitDrill::chooseLesson(int k)
{
    m_drill.hideKey();
    m_drill.chooseLesson(k);
    // The press leads to newProblems, which asks the drill for the chosen lesson, so the choice
    // has to be stored first.
    button("Command1")->press();
}

// Keys and marks hidden, grade on; the boxes and the keys' captions stay.
void OneDigitDrill::clearMarks()
{
    m_drill.clearMarks();
    m_drill.setGradeEnabled(true);
}

// A whole product by place value; a hidden box is a 0, an empty shown box
// makes the product wrong.
void OneDigitDrill::grade()
{
    std::vector<drill::Item> items;
    for (int p = 0; p < problems; ++p) {
        std::vector<QString> digits;
        for (int place = 0; place < onedigit::places; ++place) {
            const TextBox *b = digitBox(p, place);
            // For 34 x 2 in lesson 0 with 8 and 6 typed, the row collected is 8, 6, 0, 0, units
            // first. All four places are passed on, whatever the lesson shows.
            digits.push_back(b->visible() ? b->text() : QStringLiteral("0"));
        }
        // The comparison is with the key that writeSet stored, not with a fresh multiplication;
        // .marks = p refers to the pair bound at position p.
        items.push_back({.right = drill::rowReadsAsKey(digits, m_drill.key(p)), .marks = p});
    }
    m_drill.grade(items);
}

// Typing keeps a digit only, and never moves the focus.
void OneDigitDrill::boxChanged(int i)
{
    TextBox *b = box("Text2", i);
    const QString kept = drill::digitBoxText(b->text());
    // Writing only on a difference ends the recursion: setText raises Change again, and that inner
    // call finds the text already reduced to what digitBoxText keeps.
    if (kept != b->text())
        b->setText(kept);
}

void OneDigitDrill::printPage()
{
    // Works on whole control arrays, so the Label1 pass also colours the answer keys and the Line1
    // pass the fraction bar between the counts. Shape2, the panel behind them, is not touched.
    const auto recolour = [this](unsigned panels, unsigned lines, unsigned factors, unsigned signs) {
        for (Control *c : array("Shape1"))
            static_cast<Shape *>(c)->setFillColor(rgb(panels));
        for (Control *c : array("Line1"))
            static_cast<Line *>(c)->setColor(rgb(lines));
        for (Control *c : array("Label1"))
            static_cast<Label *>(c)->setForeColor(rgb(factors));
        for (Control *c : array("Label2"))
            static_cast<Label *>(c)->setForeColor(rgb(signs));
    };
    const auto boxes = [this](const QColor &text, const QColor &back) {
        for (Control *c : array("Text2"))
            static_cast<TextBox *>(c)->setColours(text, back);
    };
    // Both callbacks capture recolour and boxes by value, so they do not refer to locals of this
    // function.
    m_drill.printPage({
        .buttons = {"Command1", "Command2", "Command3", "Command6", "Command7", "Command10"},
        .blackOnWhite =
            [=, this] {
                recolour(white, black, black, black);
                boxes(rgb(black), rgb(white));
            },
        // The fraction bar comes back white with the rules; the page colour
        // is read back from the first lesson.
        .screenColours =
            [=, this] {
                recolour(black, white, white, yellow);
                boxes(rgb(yellow), normalBoxColour());
                // The page colour is set here alone; blackOnWhite changes only the controls
                // standing on the page.
                setBackColor(option("Option1", 0)->backColor());
            },
    });
}

ZANBALAR_REGISTER_FORM(OneDigitDrill, "frmdarb3");
