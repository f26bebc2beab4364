/*
 * Lays out the powers-of-ten window and supplies the two steps the shared rows leave to it:
 * drawing big numbers from the fast counter and lesson factors from the slow one. Opening presses
 * Command1, which leads to newProblems; choosing an option leads to chooseLesson. Both write
 * captions first and then press Command4, whose action empties the boxes and computes the key. The
 * captions of Label1 are the only place the current problem is kept, so a key written before the
 * captions would belong to the previous problem.
 */
#include "horizontal/powersdrill.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "drill/rows.h"
#include "horizontal/powers.h"
#include "horizontal/problemrows.h"

using namespace ui;
using drill::rows::equals;
using problemrows::keyLabel;
using drill::rows::times;
namespace rows = drill::rows;

namespace {

constexpr unsigned green = 0x008000;
// Serves as the page colour and is also handed to the lesson options. Printing restores the page
// from the colour of Option1(0), so the two uses have to stay equal.
constexpr unsigned darkGreen = 0x004000;

// The lesson factors open on lesson 0's; the opening action draws the rest.
Ctl factor(int index, int left, int top, int width, int height, bool bold = true)
{
    // Indexes 3 to 7 are exactly the entries of factorLabel; the big-number labels 0, 1, 2, 8 and
    // 9 start blank. The "10" is needed because newProblems does not write factors in lessons 0 to
    // 4: with a fast count of 0, row 0 opens as 26 x 10 and its key 260 is computed from these
    // captions.
    return problemrows::factor(index, left, top, width, height, index >= 3 && index <= 7 ? "10" : "", bold);
}

} // namespace

// The base constructor stores the page colour and the look before this body runs, and answerBox,
// rule and pushButton read them while the list is put together. The controls must be built before
// the tab order and the actions, which refer to them by name.
PowersDrill::PowersDrill()
    : Window({.name = "frmdarb1",
              .caption = "الضرب في عشرة و مئة  وألف",
              .back = darkGreen,
              .width = 11880,
              .height = 8490},
             {.buttons = green, .ruleLeft = 2880, .ruleRight = 8760})
{
    // The indexes carry the row structure, so a control may move on the page but must keep its
    // number. Row 3, for example, uses Label1(3) and Label1(8) as factors, Text1(3) for the
    // answer, Label1(13) for the key and marks 3 and 8.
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
        equals(5, 5640, 1980), answerBox(0, 4200, 2040), keyLabel(10, 2790, 2040, 1395, 480),
        rows::wrongMark(0, 2280, 2040), rows::rightMark(5, 2280, 2040),

        factor(1, 7560, 2880, 1335, 435), times(1, 7200, 2880), factor(6, 6120, 2880, 1335, 435),
        equals(6, 5640, 2760), answerBox(1, 4200, 2760), keyLabel(11, 2940, 2760, 1335, 495),
        rows::wrongMark(1, 2280, 2760), rows::rightMark(6, 2280, 2700),

        factor(2, 7560, 3600, 1335, 435), times(2, 7200, 3600), factor(7, 6120, 3540, 1335, 435),
        equals(7, 5640, 3480), answerBox(2, 4200, 3480, 570), keyLabel(12, 2880, 3480, 1335, 555),
        rows::wrongMark(2, 2280, 3600), rows::rightMark(7, 2280, 3540),

        factor(3, 7560, 4320, 1335, 435, false), times(3, 7200, 4320), factor(8, 6120, 4320, 1335, 555),
        equals(8, 5640, 4200), answerBox(3, 4200, 4200, 570), keyLabel(13, 2760, 4200, 1455, 495),
        rows::wrongMark(3, 2280, 4260), rows::rightMark(8, 2280, 4260),

        factor(4, 7560, 5040, 1215, 495), times(4, 7200, 5040), factor(9, 6120, 5040, 1335, 435),
        equals(9, 5640, 4920), answerBox(4, 4200, 4920), keyLabel(14, 2760, 4920, 1455, 495),
        rows::wrongMark(4, 2280, 5040), rows::rightMark(9, 2280, 5040),

        pushButton("Command10", 9000, 1260, 2775, 555, "طباعة الصفحة", 18),
        {.kind = Kind::Frame, .name = "Frame1", .left = 9000, .top = 1920, .width = 2835, .height = 3615,
         .caption = "اختر احد الدروس   ", .fore = 0xFFFFFF, .back = green},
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
        rows::clearMarksButton(3600, 1440),

        rows::nameLine(6840, 960, 2775, 375, arial(14.25)),
        rows::padDigit(0, 7920, 240, green), rows::padDigit(1, 7920, 240, green),
        rows::padDigit(2, 7920, 240, green), rows::padDigit(3, 7920, 240, green),
        rows::padDigit(4, 7920, 240, green), rows::padDigit(5, 7920, 240, green),
        rows::padDigit(6, 7920, 240, green), rows::padDigit(7, 7920, 240, green),
        rows::padDigit(8, 7920, 240, green), rows::padDigit(9, 7920, 240, green),

        rows::counter("Label3", 4560, 1440, "0"),
        rows::counter("Label4", 5520, 1440, "7"),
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

    // The answers come first, from the top row down, so Tab goes from one answer to the next
    // before it reaches the lessons and buttons.
    setTabOrder({"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Frame1", "Command6", "Command1",
                 "Command7", "Command2", "Command10", "Command3"});

    // The counter ranges and the box length depend on each other. At a fast count of 84, lesson 2
    // makes row 0 110 x 1000 = 110000, which just fills the six characters an answer box takes; a
    // larger modulus or factor could produce answers that cannot be typed.
    bindActions(powers::fastCounter, powers::slowCounter, true);
}

// Goes through the button, so the first problems are made by the same action as later ones. Until
// then the big-number labels are blank.
void PowersDrill::opening()
{
    button("Command1")->press();
}

// In lessons 0 to 4 only the big numbers change here; the factors left by the last chosen lesson
// stay in their labels.
void PowersDrill::newProblems()
{
    m_rows.setBigNumbers(powers::bigNumbers(m_drill.fastCount()));
    // Must follow the new captions, since clearing also recomputes the key from them.
    button("Command4")->press();
    // Lesson 5 draws its factors afresh: choosing it again runs its action.
    if (m_drill.chosenLesson() == 5) {
        // Option 5 is already on, so lesson 0 is chosen in between to make it a fresh choice.
        // Lesson 5 comes last, so its factors and key are the ones that remain.
        option("Option1", 0)->setValue(true);
        option("Option1", 5)->setValue(true);
    }
}

// Keeps the big numbers and changes what they are multiplied by. With big numbers 36, 25, 13, 21,
// 29 on show, choosing lesson 3 gives the keys 360, 2500, 130, 2100 and 290.
void PowersDrill::chooseLesson(int k)
{
    // Hidden first, so a key left showing by a grading does not change in view to the new answers.
    m_drill.hideKey();
    m_drill.chooseLesson(k);
    // Read at each choice, though only lesson 5 uses it; that is how choosing lesson 5 again can
    // bring other factors.
    const long long s = m_drill.slowCount();
    m_rows.setFactors(powers::lessonFactors(k, s));
    m_rows.writeKey();
    // Answers and marks given for the old factors no longer apply, so they go too, and grading is
    // enabled again.
    button("Command4")->press();
}

ZANBALAR_REGISTER_FORM(PowersDrill, "frmdarb1");
