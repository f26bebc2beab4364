#pragma once

#include "app/form.h"
#include "table/orchard.h"

#include <QtGlobal>

// The orchard lesson, form frmaldarb1: the child clicks a number of trees, then a number of
// fruits on each tree, and sees the orchard, the equation and the repeated
// addition.
class OrchardLesson : public ui::Form
{
public:
    OrchardLesson();

    const Orchard &orchard() const { return m_orchard; }
    int treesMinusOne() const { return m_treesMinusOne; }
    int fruitsMinusOne() const { return m_fruitsMinusOne; }

private:
    void chooseTrees(int index);
    void chooseFruits(int index);
    void result();        // "الناتج"
    void explain();       // "توضيح"
    void clearOrchard();  // "جديد"
    void showStrip(bool trees);

    Orchard m_orchard;
    qint16 m_treesMinusOne = 0;
    qint16 m_fruitsMinusOne = 0;
};
