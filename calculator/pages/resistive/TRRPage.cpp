#include "TRRPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Pictures.h"
#include "resistive_formulas.h"

namespace {
enum : int { R1, R2, R };
constexpr FieldRow kFields[] = {
    {"RRR1", u"R1", "RRCBR1", 'R', 0},
    {"RRR2", u"R2", "RRCBR2", 'R', 0},
    {"RRR12", u"R", "RRCBR12", 'R', 0},
};
} // namespace

TRRPage::TRRPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS16"), parent), fields_(this, kFields), RRR1(fields_.Edit(R1)), RRR2(fields_.Edit(R2)),
      RRR12(fields_.Edit(R)), RRCBR1(fields_.Box(R1)), RRCBR2(fields_.Box(R2)), RRCBR12(fields_.Box(R)),
      RRButton(MakeClearButton(this, QStringLiteral("RRButton"))), RRImage1(MakeLabel(this, QStringLiteral("RRImage1")))
{
    LoadPicture(RRImage1, QStringLiteral("RRImage1"), QSize(400, 250));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(32);
    layout->addWidget(RRImage1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(fields_.Column(RRButton));
    layout->addStretch(1);

    fields_.Connect([this] { CalcRR(); });
    ConnectClick(RRButton, [this] { ClearRR(); });
}

void TRRPage::CalcRR()
{
    State& s = state_;
    fields_.ReadSolved({&s.R1, &s.R2, &s.R}, s.target);
    switch (s.target) {
    case 1:
        // A combined resistance not below the other resistor has no answer: refused silently.
        if (s.R >= s.R2)
            return;
        fields_.Put(R1, s.R1, ParallelOther(s.R2, s.R));
        break;
    case 2:
        if (s.R >= s.R1)
            return;
        fields_.Put(R2, s.R2, ParallelOther(s.R1, s.R));
        break;
    case 3: fields_.Put(R, s.R, ParallelTotal(s.R1, s.R2)); break;
    default: break;
    }
}

void TRRPage::ClearRR()
{
    state_.target = 0;
    fields_.Clear();
}
