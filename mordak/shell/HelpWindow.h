// "Теория расчетов": the program's help pages in a window of their own, opened
// at the topic of the dialog that has the focus. Topics are numbered 0x20000
// plus the dialog's template number: 131174 main dialog, 131206 mains page,
// 131207 pulse page.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page of that topic (the contents page for an unknown one).
    void ShowTopic(int topic);
    int Topic() const { return topic_; }
    QTextBrowser* Browser() const { return browser_; }

    static int TopicFor(const QWidget* focus, int fallbackTemplate);

private:
    QTextBrowser* browser_;
    int topic_ = 0;
};
