#pragma once

#include "table/tablesheet.h"

// The multiplication square, form frmdardprint2: a 10 × 10 grid of products under a header
// row and beside a header column, on one of two page borders.
class SquareSheet : public TableSheet
{
public:
    SquareSheet();
};
