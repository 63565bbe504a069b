#include "TestSupport.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ProFun/Fields.h"

void AddLocaleRows()
{
    AddLocaleColumns();
    QTest::newRow("comma") << CommaLocale();
    QTest::newRow("point") << PointLocale();
}

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QColor BaseColour(QLineEdit* e, QPalette::ColorGroup group) { return e->palette().color(group, QPalette::Base); }

bool IsResult(QLineEdit* e) { return e->isReadOnly() && BaseColour(e) == kResultColor; }

bool IsInput(QLineEdit* e, QPalette::ColorGroup group)
{
    return !e->isReadOnly() && BaseColour(e, group) == WindowColor();
}

bool IsRed(QLabel* label) { return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
bool IsRed(QLineEdit* e) { return BaseColour(e) == QColor(255, 0, 0); }

bool ShowsNumber(const QString& text)
{
    const QString separator = QRegularExpression::escape(QLocale().decimalPoint());
    const QRegularExpression number(QStringLiteral("^-?\\d+(%1\\d+)?(E-?\\d+)?$").arg(separator));
    return number.match(text).hasMatch();
}

QString NotAFloat(const QString& text) { return QStringLiteral("'%1' is not a valid floating point value.").arg(text); }

bool IsNotAFloatError(const QString& shown)
{
    return shown.startsWith(u'\'') && shown.endsWith(QStringLiteral("' is not a valid floating point value."));
}

bool IsKnownError(const QString& shown)
{
    return shown == kOverflow || shown == kDivZero || shown == kInvalidOp || IsNotAFloatError(shown);
}

int InkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 128;
    return ink;
}

namespace {
// Every test program of the calculator keeps its settings apart from the user's and from the
// other test programs that run beside it: a main form built in a test reads and writes a store
// of this run only, removed when the program ends.
void UseTestSettings()
{
    QStandardPaths::setTestModeEnabled(true);
    static const QTemporaryDir store;
    if (store.isValid())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, store.path());
}
} // namespace
Q_CONSTRUCTOR_FUNCTION(UseTestSettings)

namespace {
// Inside a scroll area's viewport: scrolled, never cut off.
bool Scrolled(const QWidget* w, const QWidget* page)
{
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    return false;
}
} // namespace

QStringList CutOff(QWidget* page)
{
    QStringList cut;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (!child->isVisible() || child->window() != page->window() || Scrolled(child, page))
            continue;
        const QRect onPage(child->mapTo(page, QPoint(0, 0)), child->size());
        if (!page->rect().contains(onPage) || !child->parentWidget()->rect().contains(child->geometry()))
            cut << QStringLiteral("%1 (%2)").arg(child->objectName(), QLatin1String(child->metaObject()->className()));
    }
    return cut;
}

void SaveRender(const QPixmap& pixmap, const QString& name)
{
    const QString dir = qEnvironmentVariable("SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY2(pixmap.save(path), qPrintable(path));
}

void CheckFitsAndSave(QWidget* page, QWidget* shown, const QString& name)
{
    const QStringList cut = CutOff(page);
    QVERIFY2(cut.isEmpty(),
             qPrintable(page->objectName() + QStringLiteral(": cut off: ") + cut.join(QStringLiteral(", "))));
    SaveRender(shown, name);
}
