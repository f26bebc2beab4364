/*
 * Lays out the horizontal drill's window and fills its five rows with new problems. The
 * constructor builds the controls with a fixed opening set, then sets the tab order and binds the
 * actions. Later sets take one path: the chosen lesson and the two counters go into
 * horizontalrules::problemSet, and its numbers are handed to m_rows. Choosing a lesson leads into
 * that same path, so the lesson has to be stored before the problems are drawn.
 */
#include "horizontal/horizontaldrill.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "drill/rows.h"
#include "horizontal/horizontalrules.h"

#include <algorithm>

using namespace ui;
using drill::rows::equals;
using problemrows::factor;
using problemrows::keyLabel;
using drill::rows::times;
namespace rows = drill::rows;

namespace {

// Colours are written as 0xRRGGBB. Navy is the window's ground and also the lesson options'
// background, blue backs the lesson frame and the digit pad.
constexpr unsigned navy = 0x000040;
constexpr unsigned blue = 0x000080;
// Passed to the base window as its button colour.
constexpr unsigned lilac = 0x8080FF;

} // namespace

// The opening numbers are literals in the control list and do not come from problemSet, so the
// window shows a complete set before any counter is read.
HorizontalDrill::HorizontalDrill()
    : Window({.name = "frmdarb2",
              .caption = "الضرب بالطريقة الافقية",
              .back = navy,
              .width = 11880,
              .height = 8490},
             {.buttons = lilac, .ruleLeft = 2760, .ruleRight = 8640})
{
    // Row r, from 0 to 4, ties its controls together by index: first factor r, second factor r +
    // 5, times sign r, equals sign r + 5, answer r, key r + 10, wrong mark r and right mark r + 5.
    // Row 1 is thus factors 1 and 6, answer 1 and key 11, with 22 x 3 = 66. An opening key is a
    // literal too and must be changed along with its factors. Five lessons fit the frame: the last
    // option ends at 2340 + 435 = 2775 of 3135, while a sixth would end at 3255. The stars run
    // from 0 to 37, matching drill::starCount.
    build({
        {.kind = Kind::Shape, .name = "Shape1", .left = 2640, .top = 2400, .width = 6135, .height = 3735,
         .back = 0x000000, .shape = ShapeKind::Rounded, .borderColor = 0xFFC080, .borderWidth = 3},
        {.kind = Kind::Shape, .name = "Shape2", .left = 360, .top = 1680, .width = 1635, .height = 1395,
         .back = 0x004040, .shape = ShapeKind::Rounded, .borderColor = 0x00C000, .borderWidth = 3},
        rule(0, 3120), rule(4, 3840), rule(3, 4560), rule(2, 5280),
        {.kind = Kind::Line, .name = "Line1", .index = 5, .left = 1860, .top = 2340, .width = 480, .height = 2340,
         .fore = 0x00C000, .borderWidth = 3},
        rows::count("Label5", 540, 1680),
        rows::count("Label6", 540, 2340),

        // The opening set: 34 x 2, 22 x 3, 12 x 4, 3 x 13, 2 x 24.
        // first factor, "x", second factor, "=", answer, key, wrong and right marks
        factor(0, 7560, 2520, 1155, 435, "34"), times(0, 7080, 2520, 450, 660), factor(5, 6000, 2520, 1335, 435, "2"),
        equals(5, 5520, 2460), answerBox(0, 4080, 2520), keyLabel(10, 2670, 2520, 1395, 480, "68"),
        rows::wrongMark(0, 2160, 2520), rows::rightMark(5, 2160, 2520),

        factor(1, 7440, 3360, 1335, 435, "22"), times(1, 7080, 3360), factor(6, 6000, 3360, 1335, 435, "3"),
        equals(6, 5520, 3240), answerBox(1, 4080, 3240), keyLabel(11, 2820, 3240, 1335, 495, "66"),
        rows::wrongMark(1, 2160, 3240), rows::rightMark(6, 2160, 3180),

        factor(2, 7440, 4080, 1335, 435, "12"), times(2, 7080, 4080), factor(7, 6000, 4080, 1335, 435, "4"),
        equals(7, 5520, 3960), answerBox(2, 4080, 3960, 570), keyLabel(12, 2760, 3960, 1335, 555, "48"),
        rows::wrongMark(2, 2160, 4080), rows::rightMark(7, 2160, 4020),

        factor(3, 7440, 4800, 1335, 435, "3", false), times(3, 7080, 4800), factor(8, 6000, 4800, 1335, 555, "13"),
        equals(8, 5520, 4680), answerBox(3, 4080, 4680, 570), keyLabel(13, 2640, 4680, 1455, 495, "39"),
        rows::wrongMark(3, 2160, 4740), rows::rightMark(8, 2160, 4740),

        factor(4, 7440, 5520, 1215, 495, "2"), times(4, 7080, 5520), factor(9, 6000, 5520, 1335, 435, "24"),
        equals(9, 5520, 5400), answerBox(4, 4080, 5400), keyLabel(14, 2640, 5400, 1455, 495, "48"),
        rows::wrongMark(4, 2160, 5520), rows::rightMark(9, 2160, 5520),

        pushButton("Command10", 8880, 1740, 2775, 555, "طباعة الصفحة", 18),
        {.kind = Kind::Frame, .name = "Frame1", .left = 8880, .top = 2640, .width = 2835, .height = 3135,
         .caption = "اختر احد الدروس   ", .fore = 0xFFFFFF, .back = blue},
        rows::lesson(0, "المستوى الاول", 2295, navy, Align::Right),
        rows::lesson(1, "المستوى الثاني", 2295, navy, Align::Right),
        rows::lesson(2, "المستوى الثالث", 2295, navy, Align::Right),
        rows::lesson(3, "المستوى الرابع", 2295, navy, Align::Right),
        rows::lesson(4, "تمارين عامة", 2295, navy, Align::Right),
        rows::marker(rows::Marker::Arrow),
        pushButton("Command1", 8880, 6240, 2835, 495, "مسائل جديدة", 12),
        pushButton("Command6", 8880, 6720, 2835, 495, "الدرجة", 12),
        pushButton("Command3", 480, 3120, 1395, 495, "مسح الدرجات", 12),
        pushButton("Command2", 0, 6120, 2595, 495, "رجوع", 12),
        pushButton("Command7", 0, 6600, 2595, 495, "خروج", 12),
        rows::clearMarksButton(3480, 1920),

        rows::nameLine(6720, 1440, 2775, 375, arial(14.25)),
        rows::padDigit(0, 8760, 240, blue), rows::padDigit(1, 8760, 240, blue),
        rows::padDigit(2, 8760, 240, blue), rows::padDigit(3, 8760, 240, blue),
        rows::padDigit(4, 8760, 240, blue), rows::padDigit(5, 8760, 240, blue),
        rows::padDigit(6, 8760, 240, blue), rows::padDigit(7, 8760, 240, blue),
        rows::padDigit(8, 8760, 240, blue), rows::padDigit(9, 8760, 240, blue),

        rows::counter("Label3", 4440, 1920, "0", arial(9.75, true)),
        rows::counter("Label4", 5400, 1920, "7", arial(9.75, true)),
        {.kind = Kind::Timer, .name = "Timer1", .interval = 300},
        {.kind = Kind::Timer, .name = "Timer2", .interval = 1000},

        // beside and below the score box, above it, and in a row under the problems
        rows::star(0, 720, 4320), rows::star(1, 1140, 4320), rows::star(2, 6000, 6360),
        rows::star(3, 5520, 6360), rows::star(4, 5040, 6360), rows::star(5, 4080, 6360),
        rows::star(6, 7440, 6360), rows::star(7, 3600, 6360), rows::star(8, 6480, 6360),
        rows::star(9, 600, 4680), rows::star(10, 600, 5760), rows::star(11, 1320, 4680),
        rows::star(12, 960, 5760), rows::star(13, 1320, 3960), rows::star(14, 6960, 6360),
        rows::star(15, 1320, 5760), rows::star(16, 480, 600), rows::star(17, 840, 600),
        rows::star(18, 1380, 960), rows::star(19, 1020, 960), rows::star(20, 480, 1320),
        rows::star(21, 360, 4320), rows::star(22, 660, 960), rows::star(23, 1740, 960),
        rows::star(24, 300, 960), rows::star(25, 1560, 1320), rows::star(26, 1200, 1320),
        rows::star(27, 840, 1320), rows::star(28, 1560, 4320), rows::star(29, 4560, 6360),
        rows::star(30, 1560, 600), rows::star(31, 1200, 600), rows::star(32, 960, 4680),
        rows::star(33, 1140, 5400), rows::star(34, 780, 5400), rows::star(35, 600, 3960),
        rows::star(36, 960, 3960), rows::star(37, 960, 5040),
    });

    // The answer boxes come first and in row order, so Tab leads down the problems before it
    // reaches the buttons. The names must match those in the control list above.
    setTabOrder({"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Command3", "Command10", "Command2",
                 "Command7", "Command1", "Command4", "Command6", "Frame1"});

    // Hands over this drill's own rules for the fast and the slow counter, the two counts that
    // newProblems() draws from.
    bindActions(horizontalrules::fastCounter, horizontalrules::slowCounter, false);
}

// Draws a set for the current lesson, puts it into the rows and then clears the marks. It serves
// the lesson choice as well, so it takes the lesson from m_drill and not from an argument.
void HorizontalDrill::newProblems()
{
    // Both counters are read once, so the set comes from one moment.
    const int lesson = std::max(m_drill.chosenLesson(), 0);
    // The fast count picks the big numbers and the slow count the one-digit factors. A negative
    // lesson has already been raised to 0, so the first level is drawn then.
    const horizontalrules::Problems p =
        horizontalrules::problemSet(lesson, m_drill.fastCount(), m_drill.slowCount());
    // Both halves must come from the same p: the reduction in problemSet fits each big number to
    // the factor of its own row, and mixing two sets could bring carrying back into the first two
    // levels.
    m_rows.setBigNumbers(p.big);
    m_rows.setFactors(p.factor);
    // Command4 is hidden and is pressed from code here, so that marks given to the previous set do
    // not stand beside the new problems.
    button("Command4")->press();
}

// The lesson must be stored before newProblems() runs, because that reads it back through
// chosenLesson(); the other way round, the set would belong to the lesson chosen before.
void HorizontalDrill::chooseLesson(int k)
{
    m_drill.hideKey();
    m_drill.chooseLesson(k);
    newProblems();
}

// The name repeats the one given to the base window in the constructor; keep the two the same.
ZANBALAR_REGISTER_FORM(HorizontalDrill, "frmdarb2");
