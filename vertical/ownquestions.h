#pragma once

#include "app/form.h"
#include "drill/drill.h"

// The write-your-own-questions page, form frmdarb5: the child writes the
// factors of up to four questions, multiplicand over multiplier, and "الحل"
// works each complete one out in columns, one partial-product row per digit
// of the multiplier and then their sum. The lesson sets how many digits the
// multiplier may have.
class OwnQuestions : public ui::Form
{
public:
    OwnQuestions();

private:
    void boxChanged(int i);
    void clearResults();
    void placeEquals();
    void solve();
    void trimBoxes();
    void chooseLesson(int k);
    void lessonReset();
    void printPage();

    ui::TextBox *multiplicand(int k) const;
    ui::TextBox *multiplier(int k) const;
    // Question k's rows: 0 to 2 the partial products of the units, tens and
    // hundreds digits, 3 the product.
    ui::Label *row(int r, int k) const;

    drill::Drill m_drill{*this};
};
