#include "shell/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "pages/DialogUnits.h"
#include "pages/Icons.h"

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("100"));
    setProperty("templateId", 100);
    setWindowTitle(QStringLiteral("О программе Mordak"));
    const QFont dialogFont = ShellDialogFont();
    setFont(dialogFont);
    const DialogUnits du(dialogFont);
    setFixedSize(du.Size(235, 43));

    auto* icon = new QLabel(this);
    icon->setGeometry(du.Rect(7, 4, 20, 20));
    icon->setPixmap(IconPixmap(140, icon->size(), devicePixelRatioF()));

    const struct {
        const char16_t* text;
        QRect dlu;
    } lines[] = {
        {u"Mordak    Версия 1.0 ", QRect(38, 7, 73, 8)},
        {u"Автор: команда Mordak", QRect(38, 18, 101, 8)},
        {u"Программа для расчета трансформаторов", QRect(38, 28, 148, 8)},
    };
    for (const auto& line : lines) {
        auto* l = new QLabel(QString::fromUtf16(line.text), this);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(du.Rect(line.dlu.x(), line.dlu.y(), line.dlu.width(), line.dlu.height()));
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(du.Rect(200, 4, 28, 12));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
