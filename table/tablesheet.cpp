/*
 * Gives both table sheets their eight buttons and what these do: print the page, go back to the
 * drill, end the program or choose one of five layouts. The derived constructor builds its own
 * page and then calls addButtons, which also connects the clicks. A layout click asks the sheets
 * rules for a list of steps and runs them in order, either changing the border here or handing
 * over to the other sheet by pressing the button of the same name there.
 */
#include "table/tablesheet.h"

#include "app/lifecycle.h"
#include "app/printing.h"

using namespace ui;
using sheets::Sheet;
using sheets::Step;

namespace {

constexpr unsigned buttonColour = 0xC0C0FF;

// The layout buttons, top to bottom; "شكل2" is Command6 and "شكل3" Command5.
struct LayoutButton {
    const char *name;
    const char *caption;
    int layout;
};
// The one place that ties a button to its layout. addButtons places the buttons in this order, and
// chooseLayout looks up the name to press on the other sheet.
constexpr LayoutButton layoutButtons[] = {
    {"Command4", "شكل1", 1}, {"Command6", "شكل2", 2}, {"Command5", "شكل3", 3},
    {"Command7", "شكل4", 4}, {"Command8", "شكل5", 5},
};

// Hidden for printing, and shown again, in this order.
constexpr const char *printOrder[] = {"Command2", "Command3", "Command1", "Command4",
                                      "Command5", "Command6", "Command7", "Command8"};

// These must equal the names the two sheets are registered under.
QString windowOf(Sheet sheet)
{
    return sheet == Sheet::Tens ? QStringLiteral("frmdarbprint") : QStringLiteral("frmdardprint2");
}

QString imageName(int number) { return QStringLiteral("Image%1").arg(number); }

} // namespace

TableSheet::TableSheet(const char *name, const char *caption, Sheet sheet)
    : Form({.name = name, .caption = caption, .back = 0xFFFFFF, .width = 11880, .height = 8490}),
      m_sheet(sheet)
{
}

void TableSheet::addButtons(const ButtonPlaces &p, std::initializer_list<const char *> tabOrder)
{
    build({
        {.kind = Kind::Button, .name = "Command1", .left = p.print.left, .top = p.print.top,
         .width = p.print.width, .height = p.print.height, .caption = "طبــاعة", .back = buttonColour},
        {.kind = Kind::Button, .name = "Command2", .left = p.back.left, .top = p.back.top,
         .width = p.back.width, .height = p.back.height, .caption = "رجوع", .back = buttonColour},
        {.kind = Kind::Button, .name = "Command3", .left = p.exit.left, .top = p.exit.top,
         .width = p.exit.width, .height = p.exit.height, .caption = "خروج", .back = buttonColour},
    });
    // The buttons are 480 apart but 495 high, so each overlaps the next by 15.
    for (int k = 0; k < int(std::size(layoutButtons)); ++k)
        add({.kind = Kind::Button, .name = layoutButtons[k].name, .left = 10440, .top = 3480 + 480 * k,
             .width = 615, .height = 495, .caption = layoutButtons[k].caption, .back = buttonColour});
    setTabOrder(tabOrder);

    on(Event::Click, "Command1", [this](int) { print(); });
    on(Event::Click, "Command2", [this](int) {
        Windows::open(QStringLiteral("Frmgadwal"));
        Windows::close(this);
    });
    on(Event::Click, "Command3", [](int) { Windows::endProgram(); });
    // The layout number is captured by value, so each button keeps its own.
    for (const LayoutButton &b : layoutButtons)
        on(Event::Click, QString::fromLatin1(b.name), [this, layout = b.layout](int) { chooseLayout(layout); });
}

void TableSheet::print()
{
    for (const char *name : printOrder)
        find(QString::fromLatin1(name))->setVisible(false);
    // Must stay between the two loops: the page is made while the buttons are hidden, which keeps
    // them off the paper.
    const print::Page page(this);
    for (const char *name : printOrder)
        find(QString::fromLatin1(name))->setVisible(true);
    print::send(page, this);   // a refused page is not reported: the buttons are back all the same
}

// The layout must be one of this sheet's own, so that one of its pictures matches and the rest are
// hidden.
void TableSheet::showBorder(int layout)
{
    const int shown = sheets::borderImage(layout);
    for (int number : sheets::borderImages(m_sheet))
        find(imageName(number))->setVisible(number == shown);
}

// On the other sheet's layouts this window may close itself halfway; it is
// destroyed only once the event loop is back, so the steps after the close
// still run on a live object.
void TableSheet::chooseLayout(int layout)
{
    const Sheet other = m_sheet == Sheet::Tens ? Sheet::Square : Sheet::Tens;
    const char *buttonName = nullptr;
    // The name is always found, since the layouts that arrive here come from the same table.
    for (const LayoutButton &b : layoutButtons)
        if (b.layout == layout)
            buttonName = b.name;

    Form *otherSheet = nullptr;
    // From the ten-table sheet layout 4 opens the square, closes this sheet and then presses; from
    // the square layout 2 opens, presses and then closes.
    for (Step step : sheets::layoutSteps(m_sheet, layout)) {
        switch (step) {
        case Step::ShowBorder:
            showBorder(layout);
            break;
        case Step::OpenOther:
            otherSheet = Windows::open(windowOf(other));
            break;
        case Step::PressOther:
            // The press runs chooseLayout on the other sheet, where the layout is its own and just
            // shows a border. If no window was opened, nothing is pressed.
            if (otherSheet)
                otherSheet->button(QString::fromLatin1(buttonName))->press();
            break;
        case Step::CloseSelf:
            Windows::close(this);
            break;
        }
    }
}
