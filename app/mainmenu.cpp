/*
 * Builds the menu window from one table and hands each click to Windows, which opens the window
 * the row names or, for the row without one, ends the program. A row's position sets its button's
 * place and is the index its focus handlers carry back to find the button again. The registration
 * at the end lets Windows::open() build the menu by its form name.
 */
#include "app/mainmenu.h"

#include "app/lifecycle.h"

using namespace ui;

namespace {

constexpr unsigned menuButton = 0xC000C0;

// Each button and the window it opens; the column runs down in this order.
struct MenuEntry {
    const char *button;
    const char *caption;
    const char *window;   // nullptr: exit
};

constexpr MenuEntry menu[] = {
    {"Command8", "شرح الجدول (1)", "frmaldarb1"},
    {"Command9", "شرح الجدول (2)", "frmaldarb2"},
    {"Command1", "جدول الضرب", "Frmgadwal"},
    {"Command6", "الضرب × 10أ 100أو 1000", "frmdarb1"},
    {"Command2", "الضرب بالطريقة الأفقية", "frmdarb2"},
    {"Command3", "الضرب بالطريقة الرأسية (1)", "frmdarb3"},
    {"Command4", "الضرب بالطريقة الرأسية (2)", "frmdarb4"},
    {"Command5", "اكتب الاسئلة بنفسك", "frmdarb5"},
    {"Command7", "خروج", nullptr},
};

} // namespace

MainMenu::MainMenu()
    : Form({.name = "frmdarb0",
            .caption = "زنبلار         إعداد الاستاذ/ سندار زرنوفي",
            .back = 0x800080,
            .width = 7050,
            .height = 7200})
{
    build({
        {.kind = Kind::Shape, .name = "Shape1", .left = 1560, .top = 360, .width = 3495, .height = 6615,
         .back = 0x400040, .shape = ShapeKind::Rounded, .borderColor = 0xFFFFFF, .borderWidth = 3},
        {.kind = Kind::Label, .name = "Label1", .left = 720, .top = 360, .width = 615, .height = 615,
         .caption = "Label1", .back = 0xFF80FF, .visible = false, .opaque = true},
        {.kind = Kind::Label, .name = "Label2", .left = 360, .top = 1320, .width = 615, .height = 495,
         .caption = "Label2", .back = 0xC000C0, .visible = false, .opaque = true},
        {.kind = Kind::Label, .name = "Label3", .left = 2040, .top = 6540, .width = 2715, .height = 315,
         .caption = "teacher@school.example", .fore = 0xFFFFFF, .font = msSans(12), .align = Align::Right},
    });
    // Tops step by 660 against a height of 615, which leaves a gap of 45 twips: row 0 stands at
    // 660, row 8 at 660 + 660 * 8 = 5940.
    for (int k = 0; k < int(std::size(menu)); ++k)
        add({.kind = Kind::Button, .name = menu[k].button, .left = 1920, .top = 660 + 660 * k,
             .width = 2895, .height = 615, .caption = menu[k].caption, .back = menuButton});

    // Repeats the table's names by hand, so a renamed button must change here too: a key the
    // window lacks is fatal. The buttons must already be added.
    setTabOrder({"Command8", "Command9", "Command1", "Command6", "Command2", "Command3", "Command4",
                 "Command5", "Command7"});
    setCancel(button("Command7"));

    for (int k = 0; k < int(std::size(menu)); ++k) {
        const MenuEntry entry = menu[k];
        const QString name = QString::fromLatin1(entry.button);
        on(Event::Click, name, [entry](int) {
            if (entry.window)
                Windows::open(QString::fromLatin1(entry.window));
            else
                Windows::endProgram();
        });
        on(Event::GotFocus, name, [this, k](int) { paintFocus(k, true); });
        on(Event::LostFocus, name, [this, k](int) { paintFocus(k, false); });
    }
}

// The colours are read from the two hidden labels each time.
void MainMenu::paintFocus(int k, bool focused)
{
    // Label2's background equals menuButton, so a button that loses the focus returns to the
    // colour it was built with. Change the two together.
    const QColor colour = label(focused ? "Label1" : "Label2")->backColor();
    button(QString::fromLatin1(menu[k].button))->setBackColor(colour);
}

// Must match the name given to Form: Windows::find() compares it with formName() to bring an open
// menu forward instead of building a second.
ZANBALAR_REGISTER_FORM(MainMenu, "frmdarb0");
