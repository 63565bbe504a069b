#include "pages/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

namespace {

QFont FirstInstalled(const QStringList& families, int pixelSize)
{
    const QStringList installed = QFontDatabase::families();
    QString family = families.constLast();
    for (const QString& f : families) {
        if (installed.contains(f, Qt::CaseInsensitive)) {
            family = f;
            break;
        }
    }
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Rounded a × b ÷ c, as dialog-unit conversion does it.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

} // namespace

QFont DialogFont()
{
    // 10 pt at 96 dpi is 13 pixels.
    return FirstInstalled({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")}, 13);
}

QFont ShellDialogFont()
{
    // 8 pt at 96 dpi is 11 pixels.
    return FirstInstalled(
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")}, 11);
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseX_ = (width / 26 + 1) / 2;
    baseY_ = fm.height();
}

int DialogUnits::X(int units) const { return MulDiv(units, baseX_, 4); }
int DialogUnits::Y(int units) const { return MulDiv(units, baseY_, 8); }

QRect DialogUnits::Rect(int left, int top, int width, int height) const
{
    return QRect(X(left), Y(top), X(width), Y(height));
}

QSize DialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }
