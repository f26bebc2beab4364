/*
 * Turns a few arguments into complete control descriptions, which a window lists when it builds
 * itself. The functions return a fresh Ctl by value and keep nothing between calls, so their order
 * matters only to the list they are written into. Repeated controls share one name and differ by
 * index, so builders that use the same name need separate indexes. The lesson options and their
 * marker take their places from the frame constants in drill/rules.h.
 */
#include "drill/rows.h"

#include "assets/pictures.h"
#include "drill/rules.h"

#include <algorithm>

using namespace ui;

namespace drill::rows {

namespace {
constexpr const char *digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// The picture field is given a function without arguments, so these two wrappers fix the icon size
// at 32.
QImage arrow() { return assets::arrowMarker(32); }
QImage sun() { return assets::sunMarker(32); }
} // namespace

Ctl lesson(int k, const char *caption, int width, unsigned back, Align align)
{
    // Options stand 480 apart and are 435 high, which leaves a gap of 45: lesson 2 has its top at
    // 420 + 480 * 2 = 1380.
    return {.kind = Kind::Option, .name = "Option1", .index = k, .left = optionLeft, .top = optionTop(k),
            .width = width, .height = optionHeight, .caption = caption, .fore = 0xFFFFFF, .back = back,
            .align = align, .parent = "Frame1"};
}

Ctl marker(Marker kind)
{
    // The marker fills 0 to 480 across, exactly the strip left of the options, since optionLeft is
    // 480.
    return {.kind = Kind::Picture, .name = "Image2", .left = 0, .top = markerOpeningTop, .width = 480,
            .height = 480, .picture = kind == Marker::Arrow ? arrow : sun, .parent = "Frame1"};
}

Ctl times(int index, int left, int top, int width, int height)
{
    // Shares the Label2 array with equals(), so the two need different indexes within a window.
    return {.kind = Kind::Label, .name = "Label2", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = "×", .fore = 0xFFFF00, .font = arial(20.25), .align = Align::Right};
}

Ctl equals(int index, int left, int top, int width, int height)
{
    return {.kind = Kind::Label, .name = "Label2", .index = index, .left = left, .top = top, .width = width,
            .height = height, .caption = "=", .fore = 0xFFFF00, .font = arial(24), .align = Align::Right};
}

Ctl button(const char *name, int left, int top, int width, int height, const char *caption, unsigned back,
           std::optional<Font> font, bool visible)
{
    return {.kind = Kind::Button, .name = name, .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .back = back, .font = font, .visible = visible};
}

Ctl clearMarksButton(int left, int top)
{
    return {.kind = Kind::Button, .name = "Command4", .left = left, .top = top, .width = 615, .height = 435,
            .caption = "مسح", .visible = false, .graphical = false};
}

Ctl counter(const char *name, int left, int top, const char *caption, std::optional<Font> font)
{
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 675, .height = 435,
            .caption = caption, .font = font, .align = Align::Center, .visible = false};
}

Ctl count(const char *name, int left, int top)
{
    return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = 1155, .height = 615,
            .caption = "0", .fore = 0xFFFFFF, .font = arial(26.25, true), .align = Align::Center,
            .wholeGlyphs = true};
}

Ctl mark(int index, int left, int top, QImage (*picture)())
{
    // Wrong and right marks are both Image1, so a window must number them apart even where the two
    // lie on the same spot.
    return {.kind = Kind::Picture, .name = "Image1", .index = index, .left = left, .top = top, .width = 375,
            .height = 390, .visible = false, .picture = picture, .stretch = true};
}

Ctl wrongMark(int index, int left, int top) { return mark(index, left, top, assets::wrongMark); }
Ctl rightMark(int index, int left, int top) { return mark(index, left, top, assets::rightMark); }

Ctl star(int k, int left, int top, int size)
{
    return {.kind = Kind::Picture, .name = "Image7", .index = k, .left = left, .top = top, .width = size,
            .height = size, .visible = false, .picture = assets::rewardStar, .stretch = true};
}

Ctl padDigit(int d, int right, int top, unsigned back)
{
    // The argument right is the left edge of "0", not the pad's right edge: with 8760, digit 9
    // lands at 8760 - 5400 = 3360. The clamp only keeps the caption lookup inside the table; index
    // and place use d as given.
    return {.kind = Kind::Label, .name = "Label8", .index = d, .left = right - 600 * d, .top = top, .width = 495,
            .height = 495, .caption = digits[std::clamp(d, 0, 9)], .fore = 0xFFFFFF, .back = back, .font = arial(18, true),
            .align = Align::Center, .opaque = true};
}

Ctl nameLine(int left, int top, int width, int height, std::optional<Font> font, const char *caption)
{
    return {.kind = Kind::Label, .name = "Label7", .left = left, .top = top, .width = width, .height = height,
            .caption = caption, .fore = 0x000000, .back = 0xFFFFFF, .font = font, .align = Align::Right,
            .visible = false, .opaque = true};
}

} // namespace drill::rows
