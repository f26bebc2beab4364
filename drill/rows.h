#pragma once

#include "app/form.h"

// Rows for a drill window's control list: the template's controls with
// their common properties, so that a window gives only its own places and
// colours.
namespace drill::rows {

// The name line's caption in every drill window but the table drill.
inline constexpr const char *nameCaption = "الاسم/    ...    ...   ...   ...";

// Option1(k) in Frame1: push-button look, white caption, one per lesson.
ui::Ctl lesson(int k, const char *caption, int width, unsigned back, ui::Align align = ui::Align::Center);

// Image2 in Frame1, at its opening place, at the icon's natural size.
enum class Marker { Arrow, Sun };
ui::Ctl marker(Marker kind);

// Label2(index): a problem's sign, yellow, right-aligned; "×" in 20.25-point
// Arial, "=" in 24-point.
ui::Ctl times(int index, int left, int top, int width = 435, int height = 615);
ui::Ctl equals(int index, int left, int top, int width = 435, int height = 615);

// A graphical push button in the window's button colour. No font: the window's.
ui::Ctl button(const char *name, int left, int top, int width, int height, const char *caption, unsigned back,
               std::optional<ui::Font> font, bool visible = true);

// Command4 "مسح": clear marks, hidden, in the standard look, run only by other actions.
ui::Ctl clearMarksButton(int left, int top);

// Label3 or Label4: a hidden counter.
ui::Ctl counter(const char *name, int left, int top, const char *caption, std::optional<ui::Font> font = {});

// Label5 or Label6: a count in the score box.
ui::Ctl count(const char *name, int left, int top);

// Image1(index): a mark, hidden, stretched to 375 x 390.
ui::Ctl mark(int index, int left, int top, QImage (*picture)());
ui::Ctl wrongMark(int index, int left, int top);
ui::Ctl rightMark(int index, int left, int top);

// Image7(k): a reward star, hidden, stretched to its box.
ui::Ctl star(int k, int left, int top, int size = 285);

// Label8(d): a pad digit; "0" stands at right, each further digit 600 to its left.
ui::Ctl padDigit(int d, int right, int top, unsigned back);

// Label7: the hidden name line on white. No font: the window's.
ui::Ctl nameLine(int left, int top, int width, int height, std::optional<ui::Font> font,
                 const char *caption = nameCaption);

} // namespace drill::rows
