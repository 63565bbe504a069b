// Prints the path of each look-up table as the calculator would open it from the working folder.
#include <QCoreApplication>

#include <cstdio>

#include "ProFun/Errors.h"
#include "ProFun/TDivisionList.h"
#include "pages/lookup/LookupTable.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    for (const QString& folder : LookupFallbackFolders())
        std::printf("fallback folder: %s\n", qPrintable(folder));
    int status = 0;
    for (const char* name : {"Baase/SMD.db", "Baase\\Tranzistor.db", "Baase\\Mikrosxem.db"}) {
        try {
            const auto table = OpenLookupTable(QString::fromLatin1(name));
            std::printf("%s -> %d lines\n", name, table->Count());
        } catch (const ECalcError& error) {
            std::printf("%s -> %s\n", name, error.what());
            status = 1;
        }
    }
    return status;
}
