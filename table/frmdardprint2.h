#pragma once

#include "table/tablesheet.h"

// The multiplication square: a 10 × 10 grid of products under a header
// row and beside a header column, on one of two page borders.
class frmdardprint2 : public TableSheet
{
public:
    frmdardprint2();
};
