#pragma once

#include "table/tablesheet.h"

// The ten-table sheet, form frmdarbprint: the tables 1 to 10 as lines such as "2×5 =10" in
// ten blue frames, on one of three page borders.
class TenTableSheet : public TableSheet
{
public:
    TenTableSheet();
};
