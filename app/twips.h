#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <cmath>
#include <functional>

// Windows place their controls in twips: 15 twips to a pixel at 96 dpi. Fonts are
// given in points and turned into pixels (pt x 4/3) so that nothing moves
// with the screen's dpi.
namespace ui {

constexpr int twipsPerPixel = 15;

inline int px(int twips) { return static_cast<int>(std::lround(twips / double(twipsPerPixel))); }

inline QRect pxRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

inline QColor rgb(unsigned value) { return QColor::fromRgb(QRgb(0xFF000000u | value)); }

// A font as a window names it.
struct Font {
    const char *family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

inline QFont qfont(const Font &f)
{
    QFont font(QString::fromLatin1(f.family));
    font.setPixelSize(static_cast<int>(std::lround(f.points * 4.0 / 3.0)));
    font.setBold(f.bold);
    return font;
}

// The stand-ins for Arial and MS Sans Serif put an Arabic face first, whose
// Latin digits and signs differ in width from Arial's, for which the
// control lists size their controls. Text without an Arabic letter is
// therefore set in Arial's metric twin.
inline bool hasArabicLetters(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) || (u >= 0x08A0 && u <= 0x08FF)
            || (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF))
            return true;
    }
    return false;
}

inline QFont faceFor(QFont font, const QString &text)
{
    // Both names stand for the same faces; a font already set to them is
    // still the named one.
    const QStringList standIns = QFont::substitutes(QStringLiteral("Arial"));
    const QString named = font.families().value(0, font.family());
    if (named != QLatin1String("Arial") && named != QLatin1String("MS Sans Serif")
        && (standIns.isEmpty() || font.families() != standIns))
        return font;
    // The faces themselves: looking up a name no face has costs a font search.
    if (hasArabicLetters(text))
        font.setFamilies(standIns.isEmpty() ? QStringList{named} : standIns);
    else
        font.setFamilies({QStringLiteral("Liberation Sans")});   // Arial's twin alone
    return font;
}

// The largest font, up to `font` itself, at which `fits` holds: the face's
// own width at the caption's own point size first, then the same size
// semi-condensed, then smaller sizes; never below `smallest` pixels.
inline QFont fitFont(QFont font, const std::function<bool(const QFontMetrics &)> &fits, int smallest = 8)
{
    if (font.pixelSize() <= 0 || fits(QFontMetrics(font)))
        return font;
    font.setStretch(QFont::SemiCondensed);
    while (font.pixelSize() > smallest && !fits(QFontMetrics(font)))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

inline Font arial(double points, bool bold = false) { return Font{"Arial", points, bold}; }
inline Font msSans(double points, bool bold = false) { return Font{"MS Sans Serif", points, bold}; }

} // namespace ui
