#pragma once

#include "app/form.h"

// The main menu: opens every activity and ends the program.
class frmdarb0 : public ui::Form
{
public:
    frmdarb0();

private:
    void paintFocus(int index, bool focused);
};
