#include "horizontal/powersdrill.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "drill/rows.h"
#include "horizontal/powers.h"

using namespace ui;
namespace rows = drill::rows;

namespace {

constexpr unsigned green = 0x008000;
constexpr unsigned darkGreen = 0x004000;
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned yellow = 0xFFFF00;

// Row r reads from the right: Label1(r) x Label1(5 + r) = Text1(r). Rows 0
// to 2 have the big number first, rows 3 and 4 the lesson factor.
constexpr int bigLabel[powers::rows] = {0, 1, 2, 8, 9};
constexpr int factorLabel[powers::rows] = {5, 6, 7, 3, 4};

Ctl factor(int index, int left, int top, int width, int height, bool bold = true)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = index >= 3 && index <= 7 ? "10" : "", .fore = white,
            .font = arial(20.25, bold), .align = Align::Center};
}

Ctl keyLabel(int index, int left, int top, int width, int height)
{
    return {.kind = Kind::Label, .name = "Label1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .fore = white, .font = arial(20.25, true), .align = Align::Center, .visible = false};
}

Ctl times(int index, int left, int top, int width = 435, int height = 615)
{
    return {.kind = Kind::Label, .name = "Label2", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = "×", .fore = yellow, .font = arial(20.25), .align = Align::Right};
}

Ctl equals(int index, int left, int top)
{
    return {.kind = Kind::Label, .name = "Label2", .index = index, .left = left, .top = top, .width = 435,
            .height = 615, .caption = "=", .fore = yellow, .font = arial(24), .align = Align::Right};
}

Ctl answerBox(int r, int left, int top, int width, int height)
{
    return {.kind = Kind::Text, .name = "Text1", .index = r, .left = left, .top = top, .width = width,
            .height = height, .fore = yellow, .back = darkGreen, .font = arial(20.25, true),
            .align = Align::Center, .maxLength = 6};
}

Ctl rule(int index, int top)
{
    return {.kind = Kind::Line, .name = "Line1", .index = index, .left = 2880, .top = top, .width = 8760,
            .height = top, .fore = white};
}

Ctl pushButton(const char *name, int left, int top, int width, int height, const char *caption, double points)
{
    return {.kind = Kind::Button, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .back = green, .font = arial(points, true)};
}

} // namespace

PowersDrill::PowersDrill()
    : Form({.name = "frmdarb1",
            .caption = "الضرب في عشرة و مئة  وألف",
            .back = darkGreen,
            .width = 11880,
            .height = 8490})
{
    build({
        {.kind = Kind::Shape, .name = "Shape1", .left = 2760, .top = 1920, .width = 6135, .height = 3735,
         .back = 0x000000, .shape = ShapeKind::Rounded, .borderColor = 0xFFC080, .borderWidth = 3},
        {.kind = Kind::Shape, .name = "Shape2", .left = 480, .top = 1200, .width = 1635, .height = 1395,
         .back = 0x004040, .shape = ShapeKind::Rounded, .borderColor = 0x00C000, .borderWidth = 3},
        rule(0, 2640), rule(4, 3360), rule(3, 4080), rule(2, 4800),
        {.kind = Kind::Line, .name = "Line1", .index = 5, .left = 1980, .top = 1860, .width = 600, .height = 1860,
         .fore = 0x00C000, .borderWidth = 3},
        rows::count("Label5", 660, 1200),
        rows::count("Label6", 660, 1860),

        // first factor, "x", second factor, "=", answer, key, wrong and right marks
        factor(0, 7680, 2040, 1155, 435), times(0, 7200, 2040, 450, 660), factor(5, 6120, 2040, 1335, 435),
        equals(5, 5640, 1980), answerBox(0, 4200, 2040, 1455, 525), keyLabel(10, 2790, 2040, 1395, 480),
        rows::wrongMark(0, 2280, 2040), rows::rightMark(5, 2280, 2040),

        factor(1, 7560, 2880, 1335, 435), times(1, 7200, 2880), factor(6, 6120, 2880, 1335, 435),
        equals(6, 5640, 2760), answerBox(1, 4200, 2760, 1455, 525), keyLabel(11, 2940, 2760, 1335, 495),
        rows::wrongMark(1, 2280, 2760), rows::rightMark(6, 2280, 2700),

        factor(2, 7560, 3600, 1335, 435), times(2, 7200, 3600), factor(7, 6120, 3540, 1335, 435),
        equals(7, 5640, 3480), answerBox(2, 4200, 3480, 1455, 570), keyLabel(12, 2880, 3480, 1335, 555),
        rows::wrongMark(2, 2280, 3600), rows::rightMark(7, 2280, 3540),

        factor(3, 7560, 4320, 1335, 435, false), times(3, 7200, 4320), factor(8, 6120, 4320, 1335, 555),
        equals(8, 5640, 4200), answerBox(3, 4200, 4200, 1455, 570), keyLabel(13, 2760, 4200, 1455, 495),
        rows::wrongMark(3, 2280, 4260), rows::rightMark(8, 2280, 4260),

        factor(4, 7560, 5040, 1215, 495), times(4, 7200, 5040), factor(9, 6120, 5040, 1335, 435),
        equals(9, 5640, 4920), answerBox(4, 4200, 4920, 1455, 525), keyLabel(14, 2760, 4920, 1455, 495),
        rows::wrongMark(4, 2280, 5040), rows::rightMark(9, 2280, 5040),

        pushButton("Command10", 9000, 1260, 2775, 555, "طباعة الصفحة", 18),
        {.kind = Kind::Frame, .name = "Frame1", .left = 9000, .top = 1920, .width = 2835, .height = 3615,
         .caption = "اختر احد الدروس   ", .fore = white, .back = green},
        rows::lesson(0, "الضرب × 10", 2295, darkGreen),
        rows::lesson(1, "الضرب × 100", 2295, darkGreen),
        rows::lesson(2, "الضرب ×1000", 2295, darkGreen),
        rows::lesson(3, "الضرب × 10 أو 100", 2295, darkGreen),
        rows::lesson(4, "تمارين عامة", 2295, darkGreen),
        rows::lesson(5, "الضرب في مضاعفات 10 أو 100", 2295, darkGreen),
        rows::marker(rows::Marker::Arrow),
        pushButton("Command1", 9000, 5880, 2835, 495, "مسائل جديدة", 12),
        pushButton("Command6", 9000, 6360, 2835, 495, "الدرجة", 12),
        pushButton("Command3", 600, 2640, 1395, 495, "مسح الدرجات", 12),
        pushButton("Command2", 120, 5760, 2595, 495, "رجوع", 12),
        pushButton("Command7", 120, 6240, 2595, 495, "خروج", 12),
        {.kind = Kind::Button, .name = "Command4", .left = 3600, .top = 1440, .width = 615, .height = 435,
         .caption = "مسح", .visible = false, .graphical = false},

        rows::nameLine(6840, 960, 2775, 375, arial(14.25)),
        rows::padDigit(0, 7920, 240, green), rows::padDigit(1, 7920, 240, green),
        rows::padDigit(2, 7920, 240, green), rows::padDigit(3, 7920, 240, green),
        rows::padDigit(4, 7920, 240, green), rows::padDigit(5, 7920, 240, green),
        rows::padDigit(6, 7920, 240, green), rows::padDigit(7, 7920, 240, green),
        rows::padDigit(8, 7920, 240, green), rows::padDigit(9, 7920, 240, green),

        {.kind = Kind::Label, .name = "Label3", .left = 4560, .top = 1440, .width = 675, .height = 435,
         .caption = "0", .visible = false},
        {.kind = Kind::Label, .name = "Label4", .left = 5520, .top = 1440, .width = 675, .height = 435,
         .caption = "7", .visible = false},
        {.kind = Kind::Timer, .name = "Timer1", .interval = 300},
        {.kind = Kind::Timer, .name = "Timer2", .interval = 1000},

        // above the score box, below it, and in a row under the problems
        rows::star(0, 840, 3840), rows::star(1, 1260, 3840), rows::star(2, 6000, 5880),
        rows::star(3, 5520, 5880), rows::star(4, 5160, 5880), rows::star(5, 4440, 5880),
        rows::star(6, 7440, 5880), rows::star(7, 4080, 5880), rows::star(8, 6480, 5880),
        rows::star(9, 720, 4200), rows::star(10, 720, 5160), rows::star(11, 1440, 4200),
        rows::star(12, 1080, 5160), rows::star(13, 1440, 3480), rows::star(14, 6960, 5880),
        rows::star(15, 1440, 5160), rows::star(16, 600, 120), rows::star(17, 960, 120),
        rows::star(18, 1500, 480), rows::star(19, 1140, 480), rows::star(20, 600, 840),
        rows::star(21, 480, 3840), rows::star(22, 780, 480), rows::star(23, 1860, 480),
        rows::star(24, 420, 480), rows::star(25, 1680, 840), rows::star(26, 1320, 840),
        rows::star(27, 960, 840), rows::star(28, 1680, 3840), rows::star(29, 4800, 5880),
        rows::star(30, 1680, 120), rows::star(31, 1320, 120), rows::star(32, 1080, 4200),
        rows::star(33, 1260, 4800), rows::star(34, 900, 4800), rows::star(35, 720, 3480),
        rows::star(36, 1080, 3480), rows::star(37, 1080, 4440),
    });

    setTabOrder({"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Frame1", "Command6", "Command1",
                 "Command7", "Command2", "Command10", "Command3"});

    m_drill.bind({.fast = powers::fastCounter,
                  .slow = powers::slowCounter,
                  .key = {10, 11, 12, 13, 14},
                  .marks = {{0, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}},
                  .back = "Command2",
                  .backBringsMenu = true});
    // An answer box gives back the window's colour as it is now.
    m_pad.bind({.mode = drill::PadMode::Prepend, .boxes = {"Text1"}, .normalColour = [this] { return backColor(); }});

    on(Event::Click, "Command1", [this](int) { newProblems(); });
    on(Event::Click, "Option1", [this](int k) { chooseLesson(k); });
    on(Event::Click, "Command4", [this](int) { clearMarks(); });
    on(Event::Click, "Command6", [this](int) { grade(); });
    on(Event::Click, "Command3", [this](int) { m_drill.clearScores(true); });
    on(Event::Click, "Command10", [this](int) { printPage(); });
}

void PowersDrill::opening()
{
    button("Command1")->press();
}

Label *PowersDrill::bigNumber(int row) const { return label("Label1", bigLabel[row]); }
Label *PowersDrill::lessonFactor(int row) const { return label("Label1", factorLabel[row]); }

void PowersDrill::newProblems()
{
    const powers::Row big = powers::bigNumbers(numtext::roundHalfEven(numtext::value(label("Label3")->caption())));
    for (int r = 0; r < powers::rows; ++r)
        bigNumber(r)->setCaption(numtext::text(big[size_t(r)]));
    button("Command4")->press();
    // Lesson 5 draws its factors afresh: choosing it again runs its action.
    if (m_drill.chosenLesson() == 5) {
        option("Option1", 0)->setValue(true);
        option("Option1", 5)->setValue(true);
    }
}

void PowersDrill::chooseLesson(int k)
{
    m_drill.hideKey();
    m_drill.chooseLesson(k);
    const long long s = numtext::roundHalfEven(numtext::value(label("Label4")->caption()));
    const powers::Row factors = powers::lessonFactors(k, s);
    for (int r = 0; r < powers::rows; ++r)
        lessonFactor(r)->setCaption(numtext::text(factors[size_t(r)]));
    writeKey();
    button("Command4")->press();
}

void PowersDrill::writeKey()
{
    for (int r = 0; r < powers::rows; ++r)
        m_drill.writeKey(r, drill::productText(label("Label1", r)->caption(), label("Label1", 5 + r)->caption()));
}

void PowersDrill::clearMarks()
{
    for (int r = 0; r < powers::rows; ++r)
        box("Text1", r)->clear();
    m_drill.clearMarks();
    m_drill.setGradeEnabled(true);
    writeKey();
}

void PowersDrill::grade()
{
    std::vector<drill::Item> items;
    for (int r = 0; r < powers::rows; ++r)
        items.push_back({.right = drill::sameAsKey(box("Text1", r)->text(), m_drill.key(r)), .marks = r});
    m_drill.grade(items);
}

void PowersDrill::printPage()
{
    const auto recolour = [this](unsigned panel, unsigned factors, unsigned signs, unsigned text) {
        shape("Shape1")->setFillColor(rgb(panel));
        for (int i = 0; i < 15; ++i)
            label("Label1", i)->setForeColor(rgb(factors));
        for (int i = 0; i < 10; ++i)
            label("Label2", i)->setForeColor(rgb(signs));
        for (int r = 0; r < powers::rows; ++r)
            box("Text1", r)->setForeColor(rgb(text));
    };
    m_drill.printPage({
        .buttons = {"Command1", "Command2", "Command3", "Command6", "Command7", "Command10"},
        .blackOnWhite =
            [=, this] {
                recolour(0xFFFFFF, 0x000000, 0x000000, 0x000000);
                for (int r = 0; r < powers::rows; ++r)
                    box("Text1", r)->setBackColor(rgb(0xFFFFFF));
            },
        .screenColours =
            [=, this] {
                recolour(0x000000, white, yellow, yellow);
                // The screen colour is read back from the first lesson.
                const QColor screen = option("Option1", 0)->backColor();
                for (int r = 0; r < powers::rows; ++r)
                    box("Text1", r)->setBackColor(screen);
                setBackColor(screen);
            },
    });
}

ZANBALAR_REGISTER_FORM(PowersDrill, "frmdarb1");
