#pragma once

// Helpers for the tests of the two drills with five problem rows, read from
// the right: Label1(r) x Label1(5 + r) = Text1(r), key Label1(10 + r).

#include "uitest.h"

namespace rowdrills {

// The five rows as the child reads them.
inline QStringList problems(ui::Form *f)
{
    QStringList out;
    for (int r = 0; r < 5; ++r)
        out << f->label("Label1", r)->caption() + " × " + f->label("Label1", 5 + r)->caption();
    return out;
}

inline QStringList keys(ui::Form *f)
{
    QStringList out;
    for (int r = 0; r < 5; ++r)
        out << f->label("Label1", 10 + r)->caption();
    return out;
}

inline void answer(ui::Form *f, const QStringList &texts)
{
    for (int r = 0; r < 5; ++r)
        f->box("Text1", r)->setText(texts.value(r));
}

inline QString score(ui::Form *f) { return f->label("Label5")->caption() + "/" + f->label("Label6")->caption(); }

// Grades a set with `right` of its five answers right, then asks for the next set.
inline void gradeWith(ui::Form *f, int right)
{
    QStringList texts = keys(f);
    for (int r = right; r < 5; ++r)
        texts[r] = "x";
    answer(f, texts);
    f->button("Command6")->press();
    f->button("Command1")->press();
}

// Snapshots and printed pages, as every window test reads them.
using uitest::inkIn;
using uitest::pixelsOf;
using uitest::snapshot;
using uitest::withYellowCounts;

} // namespace rowdrills
