#pragma once

#include "horizontal/problemrows.h"

// The horizontal drill, form frmdarb2: five rows multiplying a number of two
// or three digits by a one-digit factor, written on one line; four levels
// and general exercises, answers typed or entered with the digit pad from
// the last digit to the first. It opens on its opening set and runs no action.
class HorizontalDrill : public problemrows::Window
{
public:
    HorizontalDrill();

private:
    void newProblems() override;
    void chooseLesson(int k) override;
};
