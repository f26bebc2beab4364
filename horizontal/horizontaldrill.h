#pragma once

#include "app/form.h"
#include "drill/drill.h"
#include "drill/pad.h"
#include "horizontal/problemrows.h"

// The horizontal drill, form frmdarb2: five rows multiplying a number of two
// or three digits by a one-digit factor, written on one line; four levels
// and general exercises, answers typed or entered with the digit pad from
// the last digit to the first. It opens on a stored set and runs no action.
class HorizontalDrill : public ui::Form
{
public:
    HorizontalDrill();

private:
    void newProblems();
    void chooseLesson(int k);

    drill::Drill m_drill{*this};
    drill::DigitPad m_pad{*this};
    problemrows::Rows m_rows{*this, m_drill};
};
