#include "shell/HelpWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "pages/Icons.h"

namespace {
constexpr int kTopicBase = 0x20000;
constexpr int kContentsTopic = kTopicBase + 102;
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this))
{
    InitResources();
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Теория расчетов"));
    setWindowIcon(ProgramIcon());
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/mordak/help")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
}

void HelpWindow::ShowTopic(int topic)
{
    QString page = QStringLiteral("qrc:/mordak/help/%1.html").arg(topic);
    if (!QFile::exists(QStringLiteral(":/mordak/help/%1.html").arg(topic))) {
        topic = kContentsTopic;
        page = QStringLiteral("qrc:/mordak/help/%1.html").arg(topic);
    }
    topic_ = topic;
    browser_->setSource(QUrl(page));
    show();
    raise();
    activateWindow();
}

int HelpWindow::TopicFor(const QWidget* focus, int fallbackTemplate)
{
    // The first dialog on the way from the focused control up to the window
    // answers with its own topic.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        const QVariant id = w->property("templateId");
        if (id.isValid())
            return kTopicBase + id.toInt();
    }
    return kTopicBase + fallbackTemplate;
}
