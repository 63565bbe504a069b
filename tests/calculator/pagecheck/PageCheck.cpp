#include "PageCheck.h"

std::vector<PageCheckRow>& PageCheckTable()
{
    static std::vector<PageCheckRow> table;
    return table;
}

QString PageCheckFamily(const char* file)
{
    QString name = QString::fromLocal8Bit(file).section(u'/', -1).section(u'\\', -1);
    name = name.section(u'.', 0, 0);
    return name.startsWith(QLatin1String("rows_")) ? name.mid(5) : name;
}
