#include "shell/HelpWindow.h"

#include "pages/Icons.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mordak {

namespace {
constexpr int kTopicBase = 0x20000;
constexpr int kContentsTopic = kTopicBase + 102;
} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    InitResources();
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Теория расчетов"));
    setWindowIcon(ProgramIcon());
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenLinks(true);
    m_browser->setSearchPaths({QStringLiteral(":/mordak/help")});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 560);
}

void HelpWindow::showTopic(int topic)
{
    QString page = QStringLiteral("qrc:/mordak/help/%1.html").arg(topic);
    if (!QFile::exists(QStringLiteral(":/mordak/help/%1.html").arg(topic))) {
        topic = kContentsTopic;
        page = QStringLiteral("qrc:/mordak/help/%1.html").arg(topic);
    }
    m_topic = topic;
    m_browser->setSource(QUrl(page));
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

} // namespace mordak
