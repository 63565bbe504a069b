#include "TCalcPage.h"

#include <QLabel>
#include <QVBoxLayout>

TCalcPage::TCalcPage(const QString& pageName, QWidget* parent) : QWidget(parent) { setObjectName(pageName); }

TPendingPage::TPendingPage(const QString& pageName, QWidget* parent) : TCalcPage(pageName, parent)
{
    auto* note = new QLabel(QStringLiteral("Эта страница ещё не готова."), this);
    note->setAlignment(Qt::AlignCenter);
    note->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
}
