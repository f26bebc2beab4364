#pragma once

#include "app/form.h"
#include "drill/drill.h"
#include "drill/pad.h"

#include <array>

// The five problem rows that the powers-of-ten drill and the horizontal
// drill share. Row r reads from the right: Label1(r) x Label1(5 + r) =
// Text1(r), with its key in Label1(10 + r) and its marks Image1(r) (wrong)
// and Image1(5 + r) (right). The control rows give what every such row has
// in common; the actions are the two windows' clear marks, grade and print
// page, which differ only in data.
namespace problemrows {

constexpr int rows = 5;
using Numbers = std::array<long long, rows>;

// In rows 0 to 2 the big number comes first, in rows 3 and 4 the other factor.
constexpr int bigLabel[rows] = {0, 1, 2, 8, 9};
constexpr int factorLabel[rows] = {5, 6, 7, 3, 4};

// Factors: white bold 20.25-point Arial, centred; Label1(3) is regular in both windows.
ui::Ctl factor(int index, int left, int top, int width, int height, const char *caption = "", bool bold = true);
// Label1(10 + r): the key, hidden until a grading.
ui::Ctl keyLabel(int index, int left, int top, int width, int height, const char *caption = "");

// The window's actions over its five rows.
class Rows
{
public:
    Rows(ui::Form &form, drill::Drill &drill) : m_form(form), m_drill(drill) {}

    // The rows' big numbers and their other factors, by row, as plain decimal text.
    void setBigNumbers(const Numbers &big);
    void setFactors(const Numbers &factors);

    // Label1(10 + r) = Label1(r) x Label1(5 + r), as plain decimal text.
    void writeKey();
    // Boxes emptied, key and marks hidden, grade enabled, the key written.
    void clearMarks();
    // Each row right when its trimmed answer is the key's text.
    void grade();
    // The print lists of both windows; the screen colour comes back from Option1(0).
    void printPage();

private:
    void recolour(unsigned panel, unsigned labels, unsigned signs, unsigned text, const QColor &boxes);

    ui::Form &m_form;
    drill::Drill &m_drill;
};

// What sets one of the two windows apart in the rows it shares, besides
// its colour, which the answer boxes take.
struct Look {
    unsigned buttons;
    int ruleLeft, ruleRight;
};

// A window of five problem rows: the drill template, a digit pad that puts
// each digit in front, and the same actions on the same buttons. The window
// builds its controls, binds, and draws its own problems.
class Window : public ui::Form
{
protected:
    Window(const ui::WindowProperties &props, const Look &look) : Form(props), m_page(props.back), m_look(look) {}

    // After build(): counters, back and exit, the pad, and new problems
    // (Command1), a lesson (Option1), clear marks (Command4), grade
    // (Command6), clear scores (Command3) and print (Command10).
    void bindActions(drill::CounterRule fast, drill::CounterRule slow, bool backBringsMenu);

    virtual void newProblems() = 0;
    virtual void chooseLesson(int k) = 0;

    // Text1(r): yellow on the window's colour, 1455 wide, six characters at most.
    ui::Ctl answerBox(int r, int left, int top, int height = 525) const;
    // Line1(index): a white rule between two rows.
    ui::Ctl rule(int index, int top) const;
    // A bold push button in the window's button colour.
    ui::Ctl pushButton(const char *name, int left, int top, int width, int height, const char *caption,
                       double points) const;

    drill::Drill m_drill{*this};
    drill::DigitPad m_pad{*this};
    Rows m_rows{*this, m_drill};

private:
    unsigned m_page;
    Look m_look;
};

} // namespace problemrows
