#pragma once

#include "app/form.h"
#include "drill/drill.h"
#include "drill/pad.h"
#include "vertical/onedigitrules.h"

// The one-digit column drill, form frmdarb3: six column multiplications of
// a two- or three-digit multiplicand by one digit, five lessons, the product
// written digit by digit into four boxes per problem, units at the right,
// with the digit pad climbing from box to box.
class OneDigitDrill : public ui::Form
{
public:
    OneDigitDrill();

private:
    void writeSet(const onedigit::Set &set, int lesson);
    void newProblems();
    void chooseLesson(int k);
    void clearMarks();
    void grade();
    void printPage();
    void boxChanged(int i);

    ui::Label *multiplicand(int p) const;
    ui::Label *multiplier(int p) const;
    ui::TextBox *digitBox(int p, int place) const;
    ui::TextBox *nextBox(ui::TextBox *box) const;
    QColor normalBoxColour() const;

    drill::Drill m_drill{*this};
    drill::DigitPad m_pad{*this};
};
