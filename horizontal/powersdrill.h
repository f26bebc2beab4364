#pragma once

#include "app/form.h"
#include "drill/drill.h"
#include "drill/pad.h"
#include "horizontal/problemrows.h"

// The powers-of-ten drill, form frmdarb1: five rows multiplying a number by 10, 100, 1000
// or a multiple of 10 or 100, six lessons, answers typed or entered with
// the digit pad from the last digit to the first.
class PowersDrill : public ui::Form
{
public:
    PowersDrill();

    void opening() override;

private:
    void newProblems();
    void chooseLesson(int k);

    drill::Drill m_drill{*this};
    drill::DigitPad m_pad{*this};
    problemrows::Rows m_rows{*this, m_drill};
};
