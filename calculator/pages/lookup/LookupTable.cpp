#include "LookupTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include "ProFun/TDivisionList.h"

#ifndef CALC_DATA_DIR
#define CALC_DATA_DIR "/usr/local/share/calculator"
#endif
#ifndef CALC_DATA_FROM_BIN
#define CALC_DATA_FROM_BIN "../share/calculator"
#endif

namespace {
std::optional<QStringList>& FallbackOverride()
{
    static std::optional<QStringList> folders;
    return folders;
}
} // namespace

QStringList LookupFallbackFolders()
{
    if (FallbackOverride())
        return *FallbackOverride();
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{programFolder, QDir::cleanPath(programFolder + QStringLiteral("/" CALC_DATA_FROM_BIN)),
                        QStringLiteral(CALC_DATA_DIR)};
    folders.removeDuplicates();
    return folders;
}

void SetLookupFallbackFolders(const QStringList* folders)
{
    FallbackOverride() = folders ? std::optional<QStringList>(*folders) : std::nullopt;
}

std::unique_ptr<TDivisionList> OpenLookupTable(const QString& writtenName)
{
    const QString relative = QString(writtenName).replace(u'\\', u'/');
    QStringList candidates{relative};
    for (const QString& folder : LookupFallbackFolders())
        candidates << QDir(folder).filePath(relative);
    QString reason;
    for (const QString& path : candidates) {
        QFile probe(path);
        if (QFileInfo(path).isDir() || !probe.open(QIODevice::ReadOnly)) {
            if (reason.isEmpty())
                reason = QFileInfo(path).isDir() ? QStringLiteral("Is a directory") : probe.errorString();
            continue;
        }
        probe.close();
        return std::make_unique<TDivisionList>(path);
    }
    throw EFOpenError(writtenName, reason);
}
