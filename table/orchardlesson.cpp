/*
 * Builds a window that shows a multiplication as an orchard and lets the child choose both factors
 * from strips of digits. A click on the trees strip leads to chooseTrees, which swaps in the
 * fruits strip; chooseFruits swaps back and presses the hidden Command1. That starts a chain:
 * result fills in the product and presses the hidden Command5, and explain writes the repeated
 * addition. Label captions carry the numbers from step to step, so each step must write its
 * captions before it presses the next button.
 */
#include "table/orchardlesson.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "assets/pictures.h"

using namespace ui;

namespace {

constexpr unsigned windowBack = 0x404000;
constexpr unsigned stripBack = 0x808000;
constexpr unsigned buttonBack = 0xC0C000;
constexpr unsigned white = 0xFFFFFF;
constexpr unsigned yellow = 0xFFFF00;

// Entry k holds the text of k + 1, so a strip index equals the number minus one.
constexpr const char *digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Has to match the number of entries in digits, which stripDigit reads without a bounds check. The
// click handlers also use it to tell strip digits from the other labels of the same array.
constexpr int stripLength = 9;

// Indices above the strip are the numbers in the equation (9) and the panel (10).
constexpr int equationNumber = 9;
constexpr int panelNumber = 10;

const Font big = arial(24, true);
const Font question = arial(12, true);
const Font buttonFont = msSans(12, true);

// One digit of a number strip; the trees strip and the fruits strip share places.
Ctl stripDigit(const char *strip, int k, bool shown)
{
    // A step of 660 against a width of 615 leaves a gap of 45: digit 0 starts at 840 and digit 8
    // at 6120.
    return {.kind = Kind::Label, .name = strip, .index = k, .left = 840 + 660 * k, .top = 7500, .width = 615,
            .height = 555, .caption = digits[k], .fore = white, .back = stripBack, .font = big,
            .align = Align::Center, .visible = shown, .opaque = true};
}

} // namespace

OrchardLesson::OrchardLesson()
    : Form({.name = "frmaldarb1",
            .caption = "جدول الضرب اعداد /سندار زرنوفي",
            .back = windowBack,
            .width = 11880,
            .height = 8490,
            .sizable = true})
{
    m_orchard.build(*this, {
        {.kind = Kind::Picture, .name = "Image5", .left = 600, .top = 5520, .width = 3930, .height = 945,
         .picture = assets::fence, .stretch = true},
        {.kind = Kind::Picture, .name = "Image1", .left = 4440, .top = 5520, .width = 3450, .height = 945,
         .picture = assets::fence, .stretch = true},
    });

    // "1" at the left end, "9" at the right.
    for (int k = 0; k < stripLength; ++k) {
        // The trees strip starts visible because the number of trees is chosen first.
        add(stripDigit("Label1", k, true));    // trees
        add(stripDigit("Label2", k, false));   // fruits
    }

    build({
        // The equation, read from the right: n × m = p.
        {.kind = Kind::Shape, .name = "Shape1", .left = 2580, .top = 6480, .width = 3555, .height = 735,
         .shape = ShapeKind::Rounded, .borderColor = white, .borderWidth = 3},
        {.kind = Kind::Label, .name = "Label1", .index = equationNumber, .left = 5400, .top = 6600,
         .width = 615, .height = 555, .fore = white, .back = windowBack, .font = big, .align = Align::Center,
         .opaque = true},
        {.kind = Kind::Label, .name = "Label4", .index = 0, .left = 4800, .top = 6600, .width = 615,
         .height = 555, .caption = "×", .fore = white, .back = windowBack, .font = big,
         .align = Align::Center, .opaque = true},
        {.kind = Kind::Label, .name = "Label2", .index = equationNumber, .left = 4200, .top = 6600,
         .width = 615, .height = 555, .fore = white, .back = windowBack, .font = big, .align = Align::Center,
         .opaque = true},
        {.kind = Kind::Label, .name = "Label4", .index = 1, .left = 3600, .top = 6600, .width = 615,
         .height = 555, .caption = "=", .fore = white, .back = windowBack, .font = big,
         .align = Align::Center, .opaque = true},
        {.kind = Kind::Label, .name = "Label4", .index = 2, .left = 2640, .top = 6600, .width = 975,
         .height = 555, .caption = " ", .fore = white, .back = windowBack, .font = big,
         .align = Align::Center, .opaque = true},

        // The question panel; each answer stands where its sentence ends.
        {.kind = Kind::Shape, .name = "Shape2", .left = 8280, .top = 840, .width = 3555, .height = 2655,
         .back = 0x000000, .shape = ShapeKind::Rounded, .borderColor = white, .borderWidth = 3},
        {.kind = Kind::Label, .name = "Label3", .index = 0, .left = 9120, .top = 1080, .width = 2535,
         .height = 375, .caption = "عدد الشجرات في البستان هو ", .fore = white, .font = question,
         .align = Align::Right, .ltr = true},
        {.kind = Kind::Label, .name = "Label1", .index = panelNumber, .left = 8760, .top = 960, .width = 555,
         .height = 555, .fore = yellow, .font = arial(20.25, true), .align = Align::Center},
        {.kind = Kind::Label, .name = "Label3", .index = 1, .left = 9420, .top = 1560, .width = 2295,
         .height = 375, .caption = "عدد الثمرات في كل شجرة هو", .fore = white, .font = question,
         .align = Align::Right, .ltr = true},
        {.kind = Kind::Label, .name = "Label2", .index = panelNumber, .left = 8760, .top = 1440, .width = 495,
         .height = 555, .fore = yellow, .font = arial(20.25, true), .align = Align::Center},
        {.kind = Kind::Label, .name = "Label3", .index = 2, .left = 8760, .top = 1980, .width = 2835,
         .height = 495, .caption = "فيكون عدد الثمرات في البستان هو", .fore = white, .font = question,
         .align = Align::Right, .ltr = true},
        {.kind = Kind::Label, .name = "Label10", .index = 0, .left = 8520, .top = 2400, .width = 3135,
         .height = 855, .caption = "0", .fore = yellow, .font = arial(15.75, true), .align = Align::Center},

        // Never seen: the result tail and the two buttons other actions press.
        {.kind = Kind::Label, .name = "Label4", .index = 3, .left = 8520, .top = 4080, .width = 855,
         .height = 495, .caption = " ", .fore = yellow, .font = arial(14.25, true), .visible = false},
        {.kind = Kind::Button, .name = "Command1", .left = 9360, .top = 4320, .width = 1455, .height = 495,
         .caption = "الناتج", .back = buttonBack, .font = buttonFont, .visible = false},
        {.kind = Kind::Button, .name = "Command5", .left = 9360, .top = 3840, .width = 1455, .height = 495,
         .caption = "توضيح", .back = buttonBack, .font = buttonFont, .visible = false},

        {.kind = Kind::Button, .name = "Command2", .left = 6360, .top = 6600, .width = 1455, .height = 495,
         .caption = "جديد", .back = buttonBack, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command3", .left = 8280, .top = 6600, .width = 1455, .height = 495,
         .caption = "خروج", .back = buttonBack, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command4", .left = 9840, .top = 6600, .width = 1455, .height = 495,
         .caption = "رجوع", .back = buttonBack, .font = buttonFont},
    });
    // The first two sentences are fitted to the right edge of their answers. The third gets 0, as
    // its answer, Label10, stands below it and not at its end.
    fitQuestions({{label("Label3", 0), rightTw(label("Label1", panelNumber))},
                  {label("Label3", 1), rightTw(label("Label2", panelNumber))},
                  {label("Label3", 2), 0}});
    // No cancel button: Esc does nothing here.
    setTabOrder({"Command2", "Command3", "Command4"});

    // One handler serves the whole array, so k can also be equationNumber or panelNumber; both
    // choose methods test for that.
    on(Event::Click, "Label1", [this](int k) { chooseTrees(k); });
    on(Event::Click, "Label2", [this](int k) { chooseFruits(k); });
    // Command1 and Command5 are hidden, so their clicks come from the presses in chooseFruits and
    // result.
    on(Event::Click, "Command1", [this](int) { result(); });
    on(Event::Click, "Command5", [this](int) { explain(); });
    on(Event::Click, "Command2", [this](int) { clearOrchard(); });
    on(Event::Click, "Command3", [](int) { Windows::endProgram(); });
    on(Event::Click, "Command4", [this](int) { Windows::close(this); });
}

// Exactly one strip shows; the fruits strip only between the two choices.
void OrchardLesson::showStrip(bool trees)
{
    // Covers indices 0 to 8 only, so the equation and panel numbers, which sit in the same arrays
    // at 9 and 10, stay visible.
    for (int k = 0; k < stripLength; ++k) {
        label("Label2", k)->QWidget::setVisible(!trees);
        label("Label1", k)->QWidget::setVisible(trees);
    }
}

// First choice. Strip index 2 reads "3", so the field becomes 2 and "3" goes into the equation and
// the panel.
void OrchardLesson::chooseTrees(int k)
{
    label("Label10", 0)->setCaption(QString());
    if (k >= stripLength)
        return;   // the equation's or the panel's n only clears the text
    const QString n = label("Label1", k)->caption();
    m_treesMinusOne = static_cast<qint16>(numtext::value(n) - 1);
    // The previous trees and fruits are hidden before the new trees are shown, so going from a
    // larger number to a smaller one leaves no extra trees standing.
    m_orchard.hideTrees();
    showStrip(false);
    m_orchard.hideFruits();
    m_orchard.showTrees(m_treesMinusOne);
    label("Label1", equationNumber)->setCaption(n);
    label("Label1", panelNumber)->setCaption(n);
    // The fruit number and the product belong to the previous choice, so they stay blank until
    // chooseFruits fills them again. The hidden Label4 3 is included because explain reads it as
    // the end of the sum.
    for (Label *l : {label("Label2", equationNumber), label("Label2", panelNumber), label("Label4", 2),
                     label("Label4", 3)})
        l->setCaption(QString());
}

// Second choice. It relies on the m_treesMinusOne that chooseTrees stored, which holds because the
// fruits strip is brought up nowhere else.
void OrchardLesson::chooseFruits(int k)
{
    // A click on the equation's or the panel's fruit number changes nothing, not even the text of
    // the sum.
    if (k >= stripLength)
        return;
    const QString m = label("Label2", k)->caption();
    m_fruitsMinusOne = static_cast<qint16>(numtext::value(m) - 1);
    showStrip(true);
    m_orchard.hideFruits();
    m_orchard.showFruits(m_treesMinusOne, m_fruitsMinusOne);
    label("Label2", equationNumber)->setCaption(m);
    label("Label2", panelNumber)->setCaption(m);
    label("Label10", 0)->setCaption(QString());
    // Comes last because result reads both factors back from the equation labels. With 3 trees and
    // 4 fruits the chain ends with "4 + 4 + 4 = 12" in Label10.
    button("Command1")->press();
}

// Multiplies the two equation numbers. If either caption does not read as a number, both result
// labels keep their text, and Command5 is pressed all the same.
void OrchardLesson::result()
{
    if (const auto p = orchard::product(label("Label2", equationNumber)->caption(),
                                        label("Label1", equationNumber)->caption())) {
        label("Label4", 2)->setCaption(*p);
        // Must be stored before Command5 is pressed, since explain appends this caption to the
        // sum.
        label("Label4", 3)->setCaption(orchard::resultTail(*p));
    }
    button("Command5")->press();
}

// The order of the arguments matters: the trees give the number of terms and the fruits the term
// itself. Swapped, 3 trees with 4 fruits would read "3 + 3 + 3 + 3".
void OrchardLesson::explain()
{
    if (const auto text = orchard::repeatedAddition(label("Label1", panelNumber)->caption(),
                                                    label("Label2", panelNumber)->caption(),
                                                    label("Label4", 3)->caption()))
        label("Label10", 0)->setCaption(*text);
}

// Returns the window to its first step. The two number fields keep their old values, which the
// next choices overwrite.
void OrchardLesson::clearOrchard()
{
    m_orchard.hideTrees();
    m_orchard.hideFruits();
    for (Label *l : {label("Label2", equationNumber), label("Label2", panelNumber), label("Label4", 2),
                     label("Label4", 3), label("Label1", equationNumber), label("Label1", panelNumber),
                     label("Label10", 0)})
        l->setCaption(QString());
    showStrip(true);
    // The choose methods do not ask for another kind, so the child can try several numbers with
    // the same fruit until this button is pressed.
    m_orchard.nextFruitKind();
}

ZANBALAR_REGISTER_FORM(OrchardLesson, "frmaldarb1");
