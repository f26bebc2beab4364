#pragma once

#include "app/form.h"
#include "drill/drill.h"
#include "drill/pad.h"
#include "vertical/twodigitrules.h"

// The two-digit column drill, form frmdarb4: four problems of a two-digit
// multiplier under a multiplicand of two, three or four digits, each with
// both partial-product rows and the product row in one-digit boxes, filled
// with the digit pad along a focus chain or typed.
class TwoDigitDrill : public ui::Form
{
public:
    TwoDigitDrill();

private:
    void newProblems();
    void chooseLesson(int k);
    void clearMarks();
    void grade();
    void printPage();

    // Factors, keys and hidden boxes of a set; the boxes are shown and empty before.
    void showSet(int lesson, const twodigit::Set &set);
    void boxChanged(ui::TextBox *box);
    ui::TextBox *nextBox(ui::TextBox *from) const;

    ui::TextBox *boxOf(twodigit::Box b) const;
    QList<ui::TextBox *> allBoxes() const;
    std::vector<QString> rowTexts(int problem, twodigit::Row r) const;

    drill::Drill m_drill{*this};
    drill::DigitPad m_pad{*this};
};
