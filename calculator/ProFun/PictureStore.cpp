#include "PictureStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

namespace {
// The first bytes of a stored picture; a new way of storing or drawing takes a new one.
constexpr char kPictureStoreMagic[] = "RCPIC1";
} // namespace

QString StoredPicturePath(const QByteArray& svg, QSize pixels)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(svg);
    hash.addData(QByteArrayView(kPictureStoreMagic));
    hash.addData(QByteArrayView(QT_VERSION_STR));
    return QStringLiteral("%1/pictures/%2-%3x%4.bin")
        .arg(folder, QString::fromLatin1(hash.result().toHex().left(24)))
        .arg(pixels.width())
        .arg(pixels.height());
}

QImage StoredPicture(const QString& path, QSize pixels)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const QByteArray data = file.readAll();
    const qsizetype header = qsizetype(sizeof kPictureStoreMagic) - 1;
    if (!data.startsWith(kPictureStoreMagic) || data.size() < header + 4)
        return {};
    // The packed data begins with the unpacked length (4 bytes, most significant first): a file
    // made for another size is turned away before anything is unpacked.
    const auto* length = reinterpret_cast<const uchar*>(data.constData() + header);
    const qint64 unpacked = (qint64(length[0]) << 24) | (length[1] << 16) | (length[2] << 8) | length[3];
    if (unpacked != image.sizeInBytes())
        return {};
    const QByteArray bits = qUncompress(data.mid(header));
    if (bits.size() != image.sizeInBytes())
        return {};
    std::memcpy(image.bits(), bits.constData(), static_cast<std::size_t>(bits.size()));
    return image;
}

void StorePicture(const QString& path, const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(kPictureStoreMagic, qsizetype(sizeof kPictureStoreMagic) - 1);
    file.write(qCompress(reinterpret_cast<const uchar*>(image.constBits()), image.sizeInBytes(), 1));
    file.commit();
}
