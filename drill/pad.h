#pragma once

#include "drill/rules.h"

#include <QColor>
#include <functional>
#include <vector>

namespace ui {
class Form;
class TextBox;
}

namespace drill {

// The digit pad Label8(0..9) and the active box: the answer box with the
// focus is red; a pad click writes its digit into the red box, in the
// window's mode, and never takes the focus. With no red box a click does
// nothing.
//
//   m_pad.bind({.mode = PadMode::Prepend, .boxes = {"Text1"},
//               .normalColour = [this] { return backColor(); }});
//
// bind() handles Label8 clicks and the boxes' focus events. A window that
// needs its own focus handlers for the boxes binds them after and calls
// gotFocus()/lostFocus() from them.
struct PadSetup {
    PadMode mode = PadMode::Prepend;
    std::vector<const char *> boxes;             // answer box arrays
    std::function<QColor()> normalColour;        // a box's colour once it loses the focus
    // Replace-and-advance: the box the focus moves to after a digit went
    // into this one; nullptr keeps it where it is.
    std::function<ui::TextBox *(ui::TextBox *)> next;
};

class DigitPad
{
public:
    static constexpr unsigned activeColour = 0xFF0000;

    explicit DigitPad(ui::Form &form) : m_form(form) {}
    DigitPad(const DigitPad &) = delete;
    DigitPad &operator=(const DigitPad &) = delete;

    void bind(PadSetup setup);

    // A click on Label8(digit).
    void click(int digit);
    // The red box, or nullptr.
    ui::TextBox *activeBox() const;

    void gotFocus(ui::TextBox *box);
    void lostFocus(ui::TextBox *box);

private:
    std::vector<ui::TextBox *> boxes() const;

    ui::Form &m_form;
    PadSetup m_setup;
};

} // namespace drill
