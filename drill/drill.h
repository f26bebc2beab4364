#pragma once

// The drill template: what every drill window does the same way, bound to
// that window's own controls by their names.
//
// How a window uses it:
//
//   class frmdarbN : public ui::Form {
//       drill::Drill m_drill{*this};
//       drill::DigitPad m_pad{*this};          // only windows with a pad
//   };
//
//   frmdarbN::frmdarbN() : Form({...}) {
//       build({... drill::rows::star(0, 840, 3840), ...});   // its control list
//       m_drill.bind({.fast = {1, 85}, .slow = {1, 5, true},
//                     .key = {10, 11, 12, 13, 14}, .marks = {{0, 5}, {1, 6}, ...}});
//       m_pad.bind({.mode = drill::PadMode::Prepend, .boxes = {"Text1"},
//                   .normalColour = [this] { return backColor(); }});
//       on(Event::Click, "Command6", [this](int) { m_drill.grade(items()); });
//       ...
//   }
//
// bind() ticks Label3 by Timer1 and Label4 by Timer2, makes the back button
// the Cancel button and binds it and exit (Command7), and chooses Option1(0).
// Everything else is a step the window's own actions call, in the order
// its rules give: chooseLesson(k) for the common part of choosing a lesson,
// grade(items) with the window's verdict and weight per item, clearMarks()
// and clearScores() with the window's extras around them, printPage() with
// the window's lists. The window keeps its generators, its keys' formulas
// and what its own clear marks does besides hiding.
//
// Names the template relies on: Label3/Label4 counters, Timer1/Timer2,
// Frame1 with Option1(k) and the marker Image2, grade Command6, new
// problems Command1, clear marks Command4, exit Command7, counts Label5 and
// Label6 in the score box Shape2, key elements of Label1, marks Image1,
// stars Image7(0..37), name line Label7, pad Label8(0..9). Controls a
// window lacks are skipped.

#include "drill/rules.h"

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

namespace ui {
class Button;
class Form;
class Label;
}

namespace drill {

// The Image1 elements of one marked item.
struct MarkPair {
    int wrong;
    int right;
};

struct Setup {
    std::optional<CounterRule> fast;   // Label3, advanced by Timer1
    std::optional<CounterRule> slow;   // Label4, advanced by Timer2
    std::vector<int> key;              // Label1 elements holding the answer key
    std::vector<MarkPair> marks;       // one pair per marked item
    const char *back = "Command2";     // closes the window; Esc presses it
    bool backBringsMenu = false;       // back brings the main menu forward first
    bool exitClosesFirst = false;      // exit closes this window, then ends
    // A hidden button whose action shows the key, pressed at the end of a
    // grading. None: grading shows the key first.
    const char *keyButton = nullptr;
};

// One graded item: the window's verdict, its weight in the score and the
// index of its pair in Setup::marks (-1: no marks).
struct Item {
    bool right = false;
    double weight = 1.0;
    int marks = -1;
};

// A window's lists for the printout.
struct PrintPage {
    std::vector<const char *> buttons;       // hidden while printing, print, back and exit among them
    std::function<void()> blackOnWhite;      // the window's panels, labels, boxes, lines
    std::function<void()> screenColours;     // back again, the window's background included
};

class Drill
{
public:
    explicit Drill(ui::Form &form) : m_form(form) {}
    Drill(const Drill &) = delete;
    Drill &operator=(const Drill &) = delete;

    // After build(): binds counters, back, Esc and exit; Option1(0) chosen.
    void bind(Setup setup);
    const Setup &setup() const { return m_setup; }

    // The fast and slow counters' captions as whole numbers, as a new
    // problem set reads them.
    long long fastCount() const;
    long long slowCount() const;

    // Lesson frame. The chosen option's index, -1 when none is.
    int chosenLesson() const;
    // The common part of choosing lesson k: the marker beside it, grade on.
    void chooseLesson(int k);

    // Answer key, by item.
    void writeKey(int item, const QString &text);
    QString key(int item) const;
    void showKey();
    void hideKey();

    void setGradeEnabled(bool enabled);
    // The grade skeleton: key shown (first, or at the end through the key
    // button), grade off, each item scored and marked in order, the star
    // rule once.
    void grade(const std::vector<Item> &items);
    void applyStarRule();

    // Key and every mark hidden; the window adds its extras.
    void clearMarks();
    // Counts to "0", every star hidden, clear marks if asked, new problems.
    void clearScores(bool clearMarksFirst = false);

    // Buttons, lesson frame and pad hidden, black on white, the name line,
    // the page taken; then the one restore, printed or not, and the page
    // goes to the printer. The counts come back yellow. False when the
    // page did not print.
    bool printPage(const PrintPage &page);

    void back();
    void exit();

private:
    ui::Label *keyLabel(int item) const;
    void addToCounts(double weight, bool right);
    void setCountColour(const QColor &c);

    ui::Form &m_form;
    Setup m_setup;
};

} // namespace drill
