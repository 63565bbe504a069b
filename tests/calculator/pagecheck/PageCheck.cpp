#include "PageCheck.h"

std::vector<PageCheckRow>& PageCheckTable()
{
    static std::vector<PageCheckRow> table;
    return table;
}
