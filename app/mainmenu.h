#pragma once

#include "app/form.h"

// The main menu, form frmdarb0: opens every activity and ends the program.
class MainMenu : public ui::Form
{
public:
    MainMenu();

private:
    void paintFocus(int index, bool focused);
};
