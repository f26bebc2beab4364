#pragma once

#include "horizontal/problemrows.h"

// The powers-of-ten drill, form frmdarb1: five rows multiplying a number by 10, 100, 1000
// or a multiple of 10 or 100, six lessons, answers typed or entered with
// the digit pad from the last digit to the first.
class PowersDrill : public problemrows::Window
{
public:
    PowersDrill();

    void opening() override;

private:
    void newProblems() override;
    void chooseLesson(int k) override;
};
