/*
 * Builds a quiz window in which the child counts a drawn orchard and types the numbers, and
 * carries it from one round to the next. Two timers step hidden counters; newOrchard turns their
 * captions into two fields, shows the orchard and writes the answer key into three hidden labels.
 * From then on a change of text goes through checkTyped and a loss of focus through leaving, and
 * both compare against that key. A right product presses the hidden Command1, whose handler
 * confirm enables Command2 for the next round. The key has to be in its labels before the boxes
 * are cleared or checked.
 */
#include "table/orchardexercise.h"

#include "app/lifecycle.h"
#include "app/numtext.h"
#include "assets/pictures.h"

using namespace ui;

namespace {

constexpr unsigned windowBack = 0x404000;
constexpr unsigned boxBack = 0x800080;
constexpr unsigned buttonBack = 0xC0C000;
constexpr unsigned white = 0xFFFFFF;

// Hidden labels of the Label1 array: the two counters, then the answer key.
constexpr int treeCounter = 1;
constexpr int fruitCounter = 2;
constexpr int keyTrees = 3;
constexpr int keyFruits = 4;
constexpr int keyProduct = 5;

// Boxes are numbered from 1, so loops run from 1 to boxCount inclusive. The number has to agree
// with the Text controls built below and with orchard::nextBox, which ends the chain at box 6.
constexpr int boxCount = 6;

const Font question = arial(12, true);
const Font sign = arial(15.75, true);
const Font typed = arial(18);
const Font buttonFont = msSans(12, true);

// Box 1 gives "Text1". The names must match the build list, since both the event hooks and
// answerBox find the boxes through them.
QString boxName(int box) { return QStringLiteral("Text%1").arg(box); }

} // namespace

OrchardExercise::OrchardExercise()
    : Form({.name = "frmaldarb2",
            .caption = "تمرين مبسط على الجدول        اعداد / سندار زرنوفي",
            .back = windowBack,
            .width = 11880,
            .height = 8490,
            .sizable = true})
{
    m_orchard.build(*this,
        {   // Four fences at their natural size along the foot of the bottom row.
            {.kind = Kind::Picture, .name = "Image7", .left = 120, .top = 5700, .picture = assets::fence},
            {.kind = Kind::Picture, .name = "Image5", .left = 2160, .top = 5700, .picture = assets::fence},
            {.kind = Kind::Picture, .name = "Image1", .left = 4200, .top = 5700, .picture = assets::fence},
            {.kind = Kind::Picture, .name = "Image6", .left = 6240, .top = 5700, .picture = assets::fence},
        },
        {   // Where this orchard differs from the lesson's.
            {.name = "Image3", .index = 5, .left = 5940, .top = 1380, .width = 2370, .height = 3090},
            {.name = "Image2", .index = 1, .left = 420, .top = 4740, .width = 300, .height = 405},
            {.name = "Image2", .index = 4, .left = 1500, .top = 4860, .width = 300, .height = 405},
            {.name = "Image2", .index = 6, .left = 900, .top = 4200, .width = 300, .height = 405},
            {.name = "Image2", .index = 7, .left = 540, .top = 4080, .width = 300, .height = 405},
            {.name = "Image2", .index = 8, .left = 900, .top = 4800, .width = 300, .height = 405},
        });

    // The lengths allowed in the answer boxes follow from the range of the counters: trees and
    // fruits run from 1 to 9 and need one character, while the product goes up to 81 and needs
    // two.
    build({
        // Counters for the next orchard, and the answer key: never shown.
        {.kind = Kind::Label, .name = "Label1", .index = treeCounter, .left = 120, .top = 7440, .width = 495,
         .height = 375, .caption = "2", .visible = false},
        {.kind = Kind::Label, .name = "Label1", .index = fruitCounter, .left = 720, .top = 7440, .width = 495,
         .height = 375, .caption = "3", .visible = false},
        {.kind = Kind::Label, .name = "Label1", .index = keyTrees, .left = 1320, .top = 7440, .width = 495,
         .height = 375, .visible = false},
        {.kind = Kind::Label, .name = "Label1", .index = keyFruits, .left = 1920, .top = 7440, .width = 495,
         .height = 375, .visible = false},
        {.kind = Kind::Label, .name = "Label1", .index = keyProduct, .left = 2520, .top = 7440, .width = 495,
         .height = 375, .visible = false},
        {.kind = Kind::Timer, .name = "Timer1", .interval = 500},
        {.kind = Kind::Timer, .name = "Timer2", .interval = 200},

        // The question panel.
        {.kind = Kind::Shape, .name = "Shape2", .left = 8460, .top = 540, .width = 3375, .height = 2535,
         .back = 0x404040, .shape = ShapeKind::Rounded, .borderColor = white, .borderWidth = 3},
        {.kind = Kind::Label, .name = "Label3", .index = 0, .left = 9240, .top = 1080, .width = 2535,
         .height = 375, .caption = "عدد الشجرات في البستان هو ", .fore = white, .font = question,
         .align = Align::Right, .ltr = true},
        {.kind = Kind::Label, .name = "Label3", .index = 1, .left = 9420, .top = 1680, .width = 2295,
         .height = 375, .caption = "عدد الثمرات في كل شجرة هو", .fore = white, .font = question,
         .align = Align::Right, .ltr = true},
        {.kind = Kind::Label, .name = "Label3", .index = 2, .left = 8880, .top = 2280, .width = 2835,
         .height = 375, .caption = "عدد الثمرات في البستان هو", .fore = white, .font = question,
         .align = Align::Right, .ltr = true},
        // Built but kept hidden: it would sit on the third question and nothing reads it.
        {.kind = Kind::Label, .name = "Label10", .index = 0, .left = 9480, .top = 2280, .width = 2175,
         .height = 375, .caption = "0", .fore = 0xFFFF00, .font = sign, .align = Align::Center,
         .visible = false},

        // The equation, read from the right: Text4 × Text5 = Text6.
        {.kind = Kind::Shape, .name = "Shape1", .left = 8640, .top = 3180, .width = 3135, .height = 735,
         .shape = ShapeKind::Rounded, .borderColor = white, .borderWidth = 3},
        {.kind = Kind::Label, .name = "Label4", .index = 0, .left = 10560, .top = 3360, .width = 435,
         .height = 435, .caption = "×", .fore = white, .font = sign, .align = Align::Center},
        {.kind = Kind::Label, .name = "Label4", .index = 1, .left = 9600, .top = 3360, .width = 495,
         .height = 435, .caption = "=", .fore = white, .font = sign, .align = Align::Center},

        // The answer boxes: the three questions, then the equation.
        {.kind = Kind::Text, .name = "Text1", .left = 8640, .top = 960, .width = 675, .height = 495,
         .fore = white, .back = boxBack, .font = typed, .align = Align::Center, .border = true, .flat = true,
         .maxLength = 1},
        {.kind = Kind::Text, .name = "Text2", .left = 8640, .top = 1560, .width = 675, .height = 495,
         .fore = white, .back = boxBack, .font = typed, .align = Align::Center, .border = true, .flat = true,
         .maxLength = 1},
        {.kind = Kind::Text, .name = "Text3", .left = 8640, .top = 2160, .width = 675, .height = 495,
         .fore = white, .back = boxBack, .font = typed, .align = Align::Center, .border = true, .flat = true,
         .maxLength = 2},
        {.kind = Kind::Text, .name = "Text4", .left = 10980, .top = 3360, .width = 555, .height = 435,
         .fore = white, .back = boxBack, .font = typed, .align = Align::Center, .border = true, .flat = true,
         .maxLength = 1},
        {.kind = Kind::Text, .name = "Text5", .left = 10020, .top = 3360, .width = 555, .height = 435,
         .fore = white, .back = boxBack, .font = typed, .align = Align::Center, .border = true, .flat = true,
         .maxLength = 1},
        {.kind = Kind::Text, .name = "Text6", .left = 8940, .top = 3360, .width = 735, .height = 435,
         .fore = white, .back = boxBack, .font = typed, .align = Align::Center, .border = true, .flat = true,
         .maxLength = 2},

        {.kind = Kind::Button, .name = "Command2", .left = 9480, .top = 4680, .width = 1455, .height = 495,
         .caption = "جديد", .back = buttonBack, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command4", .left = 6180, .top = 6480, .width = 1455, .height = 495,
         .caption = "رجوع", .back = buttonBack, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command3", .left = 720, .top = 6480, .width = 1455, .height = 495,
         .caption = "خروج", .back = buttonBack, .font = buttonFont},
        {.kind = Kind::Button, .name = "Command1", .left = 9480, .top = 4080, .width = 1455, .height = 495,
         .caption = "موافق", .back = buttonBack, .font = buttonFont, .visible = false},
    });
    // Pairs each sentence with the right edge of the box that answers it. The controls are looked
    // up by name, so this has to follow the build call.
    fitQuestions({{label("Label3", 0), rightTw(answerBox(1))},
                  {label("Label3", 1), rightTw(answerBox(2))},
                  {label("Label3", 2), rightTw(answerBox(3))}});
    // No cancel button: Esc does nothing here.
    setTabOrder({"Command4", "Command3", "Command2", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6"});

    // Nothing here stops the timers, so the counters keep moving while the child answers, and the
    // moment Command2 is pressed decides the next pair. At intervals of 500 and 200 the fruit
    // counter takes five steps for every two of the tree counter, so the two do not move together.
    // The orchard on show is unaffected, because newOrchard copies the counters into fields.
    on(Event::Tick, "Timer1", [this](int) { tickCounter(treeCounter); });
    on(Event::Tick, "Timer2", [this](int) { tickCounter(fruitCounter); });
    on(Event::Click, "Command2", [this](int) { newOrchard(); });
    on(Event::Click, "Command1", [this](int) { confirm(); });
    on(Event::Click, "Command4", [this](int) { Windows::close(this); });
    on(Event::Click, "Command3", [](int) { Windows::endProgram(); });
    // The lambdas capture box by value, because the loop variable is gone by the time an event
    // arrives.
    for (int box = 1; box <= boxCount; ++box) {
        const QString name = boxName(box);
        on(Event::Change, name, [this, box](int) { checkTyped(box); });
        on(Event::LostFocus, name, [this, box](int) { leaving(box); });
        // The next keystroke replaces what stands there.
        on(Event::Click, name, [this, box](int) { answerBox(box)->selectAll(); });
        on(Event::GotFocus, name, [this, box](int) { answerBox(box)->selectAll(); });
    }
}

// Starts the first round through the same button the child uses later, so the first orchard and
// its key come about in newOrchard like those of later rounds.
void OrchardExercise::opening()
{
    button("Command2")->press();
}

// The parameter box hides the inherited function of the same name, so the call has to be written
// with its class.
TextBox *OrchardExercise::answerBox(int box) const { return ui::Form::box(boxName(box)); }

// Between events the key is kept in these captions, so it is put together again for each check.
// Until newOrchard has run, the three labels have no caption set.
orchard::AnswerKey OrchardExercise::heldKey() const
{
    return {.trees = label("Label1", keyTrees)->caption(),
            .fruits = label("Label1", keyFruits)->caption(),
            .product = label("Label1", keyProduct)->caption()};
}

// Both timers share this; counter is an index into Label1. The caption itself is the state: "7"
// becomes "8", and "8" wraps to "0".
void OrchardExercise::tickCounter(int counter)
{
    Label *l = label("Label1", counter);
    l->setCaption(orchard::counterTick(l->caption()));
}

// Starts a round. A tree counter of "2" and a fruit counter of "3" give 3 trees with 4 fruits
// each, and the key "3", "4", "12".
void OrchardExercise::newOrchard()
{
    // counterField returns 0 to 8, so narrowing to qint16 loses nothing.
    m_fruitsMinusOne = static_cast<qint16>(orchard::counterField(label("Label1", fruitCounter)->caption()));
    m_treesMinusOne = static_cast<qint16>(orchard::counterField(label("Label1", treeCounter)->caption()));
    m_orchard.hideTrees();
    m_orchard.hideFruits();
    m_orchard.nextFruitKind();
    m_orchard.show(m_treesMinusOne, m_fruitsMinusOne);

    // The new key goes in before the boxes are cleared. Clearing a filled box changes its text,
    // and checkTyped then compares an empty text with key parts that are never empty, so the focus
    // does not jump ahead.
    const orchard::AnswerKey key = orchard::answerKey(m_treesMinusOne, m_fruitsMinusOne);
    label("Label1", keyTrees)->setCaption(key.trees);
    label("Label1", keyFruits)->setCaption(key.fruits);
    label("Label1", keyProduct)->setCaption(key.product);

    for (int box = 1; box <= boxCount; ++box)
        answerBox(box)->clear();
    // A disabled button cannot keep the focus: the child goes on in the first box.
    if (focusWidget() == button("Command2"))
        answerBox(1)->setFocus();
    // Stays disabled until confirm finds the product right, so the child cannot press it to skip a
    // round.
    button("Command2")->QWidget::setEnabled(false);
}

// Reached through the hidden Command1 at the end of the chain. It compares the product box once
// more and looks at no other box.
void OrchardExercise::confirm()
{
    if (orchard::isRight(answerBox(6)->text(), label("Label1", keyProduct)->caption()))
        button("Command2")->QWidget::setEnabled(true);
}

// Runs on each change of text, so the focus moves on as soon as the answer is complete. With the
// key "12", typing "1" does nothing yet and "12" goes on. A wrong or half-typed text is left
// standing here; leaving deals with it.
void OrchardExercise::checkTyped(int box)
{
    const orchard::AnswerKey key = heldKey();
    if (!orchard::isRight(answerBox(box)->text(), orchard::keyFor(key, box)))
        return;
    // Moving the focus makes the box just filled lose it, so leaving runs for that box, finds the
    // text right and lets it go. Box 6 has no next box, and the hidden button is pressed instead.
    if (const auto next = orchard::nextBox(box))
        answerBox(*next)->setFocus();
    else
        button("Command1")->press();
}

// Holds the child at a wrong answer: a "5" where the key says "3" is erased and the focus comes
// back, while an empty box lets the child pass.
void OrchardExercise::leaving(int box)
{
    // Taking the focus back passes the focus through other boxes; only the
    // box that was left bounces, so two wrong boxes cannot pull at each other.
    if (m_takingFocusBack)
        return;
    TextBox *t = answerBox(box);
    const orchard::AnswerKey key = heldKey();
    if (!orchard::eraseOnLeaving(t->text(), orchard::keyFor(key, box)))
        return;
    // The flag must be up before setFocus and down after it, because setFocus takes the focus from
    // the box the child moved to, and that box then runs leaving too.
    m_takingFocusBack = true;
    t->clear();
    t->setFocus();
    m_takingFocusBack = false;
}

// The name is the same one the constructor gives the form; keep the two alike.
ZANBALAR_REGISTER_FORM(OrchardExercise, "frmaldarb2");
