#include "drill/pad.h"

#include "app/form.h"

using namespace ui;

namespace drill {

void DigitPad::bind(PadSetup setup)
{
    m_setup = std::move(setup);
    m_form.on(Event::Click, "Label8", [this](int d) { click(d); });
    for (const char *array : m_setup.boxes) {
        const QString name = QString::fromLatin1(array);
        m_form.on(Event::GotFocus, name, [this, name](int i) { gotFocus(m_form.find<TextBox>(name, i)); });
        m_form.on(Event::LostFocus, name, [this, name](int i) { lostFocus(m_form.find<TextBox>(name, i)); });
    }
}

std::vector<TextBox *> DigitPad::boxes() const
{
    std::vector<TextBox *> out;
    for (const char *array : m_setup.boxes)
        for (Control *c : m_form.array(QString::fromLatin1(array)))
            if (auto *t = dynamic_cast<TextBox *>(c))
                out.push_back(t);
    return out;
}

TextBox *DigitPad::activeBox() const
{
    // The red box is the active one: the colour is the state.
    for (TextBox *t : boxes())
        if (t->backColor() == rgb(activeColour))
            return t;
    return nullptr;
}

void DigitPad::click(int digit)
{
    const Label *key = m_form.find<Label>("Label8", digit);
    TextBox *box = activeBox();
    if (!key || !box)
        return;
    box->setText(padEntry(m_setup.mode, key->caption(), box->text()));
    // The box scrolls to keep its caret in sight. A digit written in front
    // is the number's first, so the caret goes there: past the box's
    // length the newest digit stays in view, not the oldest.
    if (m_setup.mode == PadMode::Prepend)
        box->setCursorPosition(0);
    if (m_setup.mode == PadMode::ReplaceAndAdvance && m_setup.next)
        if (TextBox *next = m_setup.next(box))
            next->setFocus(Qt::OtherFocusReason);
}

void DigitPad::gotFocus(TextBox *box)
{
    if (box)
        box->setBackColor(rgb(activeColour));
}

void DigitPad::lostFocus(TextBox *box)
{
    if (box && m_setup.normalColour)
        box->setBackColor(m_setup.normalColour());
}

} // namespace drill
