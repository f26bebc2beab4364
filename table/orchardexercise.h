#pragma once

#include "app/form.h"
#include "table/orchard.h"
#include "table/orchardrules.h"

#include <QtGlobal>

// The orchard exercise, form frmaldarb2: the child types the number of trees, of fruits on
// each tree and of all fruits, then the equation; two counters on timers
// pick the next orchard.
class OrchardExercise : public ui::Form
{
public:
    OrchardExercise();

    void opening() override;

    const Orchard &orchard() const { return m_orchard; }

private:
    void newOrchard();                  // "جديد"
    void confirm();                     // "موافق"
    void tickCounter(int counter);
    void checkTyped(int box);
    void leaving(int box);

    ui::TextBox *answerBox(int box) const;
    // The answer key as the hidden labels hold it.
    orchard::AnswerKey heldKey() const;

    Orchard m_orchard;
    qint16 m_treesMinusOne = 0;
    qint16 m_fruitsMinusOne = 0;
    bool m_takingFocusBack = false;
};
