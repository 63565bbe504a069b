// "Теория расчетов": the program's help pages in a window of their own, opened
// at the topic of the dialog that has the focus. Topics are numbered 0x20000
// plus the dialog's template number: 131174 main dialog, 131206 mains page,
// 131207 pulse page.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace mordak {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of that topic (the contents page for an unknown one).
    void showTopic(int topic);
    int topic() const { return m_topic; }
    QTextBrowser* browser() const { return m_browser; }

    static int TopicFor(const QWidget* focus, int fallbackTemplate);

private:
    QTextBrowser* m_browser;
    int m_topic = 0;
};

} // namespace mordak
