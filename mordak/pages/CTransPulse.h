// Pulse transformer page (template 135): the transformer of a half-bridge
// switching supply on a ferrite ring, recalculated on every keystroke.
#pragma once

#include "pages/TransPage.h"

class CTransPulse : public TransPage {
    Q_OBJECT
public:
    explicit CTransPulse(QWidget* parent = nullptr);

    void CalculateOverallPower();
    void CalculatePulse();

    static const QString& HelpText();

private:
    void OnInitDialog();
    RingInput ReadRingInput() const;
};
