#include "pages/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

static void InitMordakResources() { Q_INIT_RESOURCE(mordak); }

void InitResources()
{
    static const bool done = (InitMordakResources(), true);
    (void)done;
}

QPixmap IconPixmap(int id, const QSize& size, qreal devicePixelRatio)
{
    InitResources();
    QSvgRenderer renderer(QStringLiteral(":/mordak/icons/%1.svg").arg(id));
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int side : {16, 32, 48, 64})
        icon.addPixmap(IconPixmap(137, QSize(side, side)));
    return icon;
}
