#pragma once

#include "app/form.h"
#include "table/sheetrules.h"

#include <initializer_list>

// What the ten-table sheet and the multiplication square share: white
// fixed pages with the same eight buttons, print, back, exit and the five
// layout buttons that show a border here or hand over to the other sheet.
class TableSheet : public ui::Form
{
public:
    // The page with its buttons hidden, on the default printer; the buttons
    // come back before the printer takes it, and whether or not it does.
    void print();

protected:
    struct Place {
        int left, top, width, height;
    };
    // Print, back and exit stand in different places on the two sheets; the
    // layout column is the same on both.
    struct ButtonPlaces {
        Place print, back, exit;
    };

    TableSheet(const char *name, const char *caption, sheets::Sheet sheet);

    // Called last, so the buttons lie in front of everything the sheet built.
    void addButtons(const ButtonPlaces &places, std::initializer_list<const char *> tabOrder);

private:
    void chooseLayout(int layout);
    void showBorder(int layout);

    sheets::Sheet m_sheet;
};
