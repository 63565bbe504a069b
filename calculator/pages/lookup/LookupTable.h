#pragma once
// Finding and opening the look-up table files.
//
// A table is named as "Baase/SMD.db" or "Baase\Tranzistor.db": a path below the working folder
// (either slash separates folders). When the working folder has no such file, the folder of the
// executable and then the installed data folder are tried, so an installed program started from
// elsewhere still finds its tables. When none has it, the file-open error names the path as
// written.
#include <QString>
#include <QStringList>

#include <memory>

class TDivisionList;

std::unique_ptr<TDivisionList> OpenLookupTable(const QString& writtenName);

// The folders tried after the working folder (default: the executable's, the installed one).
QStringList LookupFallbackFolders();
// Replaces them; an empty optional restores the default (tests use this).
void SetLookupFallbackFolders(const QStringList* folders);
