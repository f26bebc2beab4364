/*
 * Works out the texts, colours and window steps for two multiplication sheets, one of lines and
 * one a square grid. Layouts 1 to 3 belong to Tens and higher ones to Square, and layoutSteps uses
 * that split to choose between a new border and a change of window.
 */
#include "table/sheetrules.h"

#include "app/numtext.h"

namespace sheets {

// Spaces stand in for missing digits so lines stay aligned: "3×2 = 6", "3×4 =12", "3×10=30".
QString tableLine(int a, int b)
{
    const int product = a * b;
    QString line = numtext::text(a) + QChar(0x00D7) + numtext::text(b);
    if (b < 10)
        line += QLatin1Char(' ');
    line += QLatin1Char('=');
    if (product < 10)
        line += QLatin1Char(' ');
    return line + numtext::text(product);
}

QString squareCaption(int i)
{
    if (i < 0 || i >= squareLabels)
        return {};
    if (i < 10)
        return numtext::text(i + 1);
    if (i < 20)
        return numtext::text(i - 9);
    if (i == cornerLabel)
        return QString(QChar(0x00D7));
    // Cells count from 21, ten to a row: 34 is row 2, column 4, so 8.
    const int r = (i - 21) / 10 + 1;
    const int c = (i - 21) % 10 + 1;
    return numtext::text(r * c);
}

unsigned squareTextColour(int i)
{
    if (i < 20)
        return headerColour;
    if (i == cornerLabel)
        return squareColour;
    const int r = (i - 21) / 10 + 1;
    const int c = (i - 21) % 10 + 1;
    // The diagonal, where a number is multiplied by itself, gets its own colour.
    return r == c ? squareColour : cellColour;
}

Sheet sheetOf(int layout) { return layout <= 3 ? Sheet::Tens : Sheet::Square; }

int openingLayout(Sheet sheet) { return sheet == Sheet::Tens ? 1 : 5; }

// Image numbers start again on each sheet, so layouts 1 and 4 both give 2; an unknown layout gives
// 0.
int borderImage(int layout)
{
    switch (layout) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 5: return 1;
    }
    return 0;
}

std::vector<int> borderImages(Sheet sheet)
{
    return sheet == Sheet::Tens ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2};
}

std::vector<Step> layoutSteps(Sheet on, int layout)
{
    if (sheetOf(layout) == on)
        return {Step::ShowBorder};
    if (on == Sheet::Tens)
        return {Step::OpenOther, Step::CloseSelf, Step::PressOther};
    if (layout == openingLayout(Sheet::Tens))
        return {Step::OpenOther, Step::CloseSelf};
    return {Step::OpenOther, Step::PressOther, Step::CloseSelf};
}

} // namespace sheets
