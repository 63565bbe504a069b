#include "TForm2.h"

#include <QDesktopServices>

#include "ProFun/Pictures.h"
#include "BuildSettings.h"
#include "TClickLabel.h"

namespace {
const QColor LinkGreen(0, 128, 0);
const QColor LinkRed(255, 0, 0);
} // namespace

TForm2::TForm2(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Калькулятор Ver. 2.0.9.29"));
    // Fixed border with only the system menu (and its close button).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(448, 93);

    VerImg1 = new QLabel(this);
    VerImg1->setObjectName(QStringLiteral("VerImg1"));
    VerImg1->setGeometry(3, 3, 100, 85);
    LoadPicture(VerImg1, QStringLiteral("VerImg1"), QSize(100, 85));

    VerLabel1 = MakeLink(QStringLiteral("VerLabel1"), 7, QStringLiteral("По всем вопросам писать сюда"), MailTarget());
    VerLabel2 =
        MakeLink(QStringLiteral("VerLabel2"), 37,
                 QStringLiteral("Обсудить на форуме сайта ") + QString::fromUtf8(CALC_FORUM_NAME), ForumTarget());
    VerLabel3 = MakeLink(QStringLiteral("VerLabel3"), 66, QStringLiteral("Домашняя страница"), HomeTarget());

    FormCreate(mainWindow);
}

void TForm2::FormCreate(QWidget* mainWindow)
{
    if (mainWindow)
        move(mainWindow->window()->pos()); // opens at the main window's top left corner
}

QUrl TForm2::MailTarget()
{
    return QUrl(QStringLiteral("mailto:") + QString::fromUtf8(CALC_AUTHOR_MAIL)
                + QStringLiteral("?subject=Калькулятор"));
}

QUrl TForm2::ForumTarget()
{
    return QUrl(QString::fromUtf8(CALC_FORUM_URL) + QStringLiteral("/index.php?showtopic=4613"));
}

QUrl TForm2::HomeTarget() { return QUrl(QString::fromUtf8(CALC_HOME_URL)); }

TClickLabel* TForm2::MakeLink(const QString& name, int top, const QString& caption, const QUrl& target)
{
    auto* label = new TClickLabel(caption, this);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    label->setProperty("target", target);
    QFont font;
    font.setFamilies(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setUnderline(true);
    font.setPointSize(12);
    label->setFont(font);
    label->move(109, top);
    RedGreen(label, LinkGreen, 12);
    connect(label, &TClickLabel::entered, this, [label] { RedGreen(label, LinkRed, 13); });       // VerLabelEnter
    connect(label, &TClickLabel::left, this, [label] { RedGreen(label, LinkGreen, 12); });        // VerLabelLeave
    connect(label, &TClickLabel::clicked, this, [target] { QDesktopServices::openUrl(target); }); // VerLabelClick
    return label;
}

void TForm2::RedGreen(QLabel* label, const QColor& colour, int pointSize)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->adjustSize();
}
