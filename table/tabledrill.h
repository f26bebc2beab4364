#pragma once

#include "app/form.h"
#include "drill/drill.h"

// The table drill, form Frmgadwal: ten rows on one chosen table or on mixed tables, graded
// with marks, a score fraction and stars; a dot array that pictures n x m;
// prints its questions as a worksheet.
class TableDrill : public ui::Form
{
public:
    TableDrill();

    void opening() override;

private:
    void layOut();
    void layOutDotArray();
    void bindActions();

    void newProblems();
    void generalProblems(int tablesUpTo);
    void chooseTable(int k);
    void clearMarks();
    void grade();
    void printQuestions();
    void blackOnWhite();
    void screenColours();
    void openTableSheet();
    void stepRows();
    void stepColumns();

    void writeKeys();
    double number(const char *name, int index = -1) const;

    drill::Drill m_drill{*this};
};
