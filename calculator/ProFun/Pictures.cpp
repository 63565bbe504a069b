#include "Pictures.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <optional>
#include <utility>

#include "Errors.h"
#include "PictureStore.h"
#include "Units.h"

QSize NamedPictureSize(const QString& name)
{
    if (!name.startsWith(QLatin1String("PIC")))
        return {};
    bool ok = false;
    const int n = name.mid(3).toInt(&ok);
    if (!ok)
        return {};
    if (n >= 1 && n <= 12)
        return {146, 74};
    if (n == 13 || n == 15)
        return {190, 89};
    if (n == 14 || n == 16)
        return {221, 94};
    if (n >= 17 && n <= 30)
        return {21, 67};
    if (n == 31)
        return {112, 136};
    if (n == 32)
        return {121, 136};
    if (n == 33)
        return {17, 67};
    if (n == 34)
        return {47, 79};
    if (n == 35)
        return {50, 63};
    return {};
}

QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> cache;
    const QString key =
        QStringLiteral("%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(devicePixelRatio);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;

    QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw EResNotFound(name.toStdString());
    const QByteArray svg = file.readAll();
    QSize target = size.isValid() ? size : NamedPictureSize(name);
    std::optional<QSvgRenderer> renderer;
    if (!target.isValid()) {
        renderer.emplace(svg);
        target = renderer->defaultSize();
    }

    const QSize pixels = target * devicePixelRatio;
    const QString stored = StoredPicturePath(svg, pixels);
    QImage image = StoredPicture(stored, pixels);
    if (image.isNull()) {
        if (!renderer)
            renderer.emplace(svg);
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(target)));
        painter.end();
        StorePicture(stored, image);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image)); // in place, no copy of the pixels
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

void LoadPicture(QLabel* label, const QString& name, QSize size)
{
    const QPixmap pixmap = RenderPicture(name, size, label->devicePixelRatioF());
    label->setPixmap(pixmap);
    label->setProperty("picture", name);
}

void ResetBandImages(QWidget* form, const QString& prefix)
{
    for (int k = 1; k <= 18; ++k)
        if (auto* image = form->findChild<QLabel*>(prefix + QString::number(k)))
            LoadPicture(image, QString::fromLatin1(kBandImageDefaults[k - 1]));
}
