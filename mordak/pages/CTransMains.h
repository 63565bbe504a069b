// Mains transformer page (template 134): a single-phase 50 Hz transformer with
// up to twelve secondary windings, recalculated on every keystroke.
#pragma once

#include "pages/TransPage.h"

class CTransMains : public TransPage {
    Q_OBJECT
public:
    explicit CTransMains(QWidget* parent = nullptr);

    void CalculateMains();

    static const QString& HelpText();

private:
    void OnInitDialog();
};
