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

// Everything a child could see of the window, control by control.
inline QStringList snapshot(ui::Form *f)
{
    QStringList out{QStringLiteral("window %1").arg(f->backColor().name())};
    for (QObject *o : f->findChildren<QObject *>())
        if (auto *c = dynamic_cast<ui::Control *>(o))
            out << uitest::describe(c);
    return out;
}

// A snapshot as it stands after a printout: the counts turn from white to yellow.
inline QStringList withYellowCounts(QStringList lines)
{
    for (QString &s : lines)
        if (s.startsWith("Label5 ") || s.startsWith("Label6 "))
            s.replace("fore=#ffffff", "fore=#ffff00");
    return lines;
}

inline int pixelsOf(const QImage &page, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

// Dark pixels in a control's box on the printed page.
inline int inkIn(const QImage &page, const ui::Control *c)
{
    const double scale = page.width() / double(ui::px(11880));
    const QRect box(int(ui::px(c->leftTw()) * scale), int(ui::px(c->topTw()) * scale),
                    int(ui::px(c->widthTw()) * scale), int(ui::px(c->heightTw()) * scale));
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += qGray(page.pixel(x, y)) < 96;
    return n;
}

} // namespace rowdrills
