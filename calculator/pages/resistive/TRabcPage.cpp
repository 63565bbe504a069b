#include "TRabcPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ProFun/Pictures.h"
#include "ProFun/Zeros.h"
#include "resistive_formulas.h"

namespace {
enum : int { Rab, Rbc, Rca, Ra, Rb, Rc };
constexpr FieldRow kFields[] = {
    {"RabcRab", u"Rab", "RabcRabCB", 'R', 0}, {"RabcRbc", u"Rbc", "RabcRbcCB", 'R', 0},
    {"RabcRca", u"Rca", "RabcRcaCB", 'R', 0}, {"RabcRa", u"Ra", "RabcRaCB", 'R', 0},
    {"RabcRb", u"Rb", "RabcRbCB", 'R', 0},    {"RabcRc", u"Rc", "RabcRcCB", 'R', 0},
};
const QSize kPictureSize(240, 170);
} // namespace

TRabcPage::TRabcPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS21"), parent), fields_(this, kFields), RabcRab(fields_.Edit(Rab)),
      RabcRbc(fields_.Edit(Rbc)), RabcRca(fields_.Edit(Rca)), RabcRa(fields_.Edit(Ra)), RabcRb(fields_.Edit(Rb)),
      RabcRc(fields_.Edit(Rc)), RabcRabCB(fields_.Box(Rab)), RabcRbcCB(fields_.Box(Rbc)), RabcRcaCB(fields_.Box(Rca)),
      RabcRaCB(fields_.Box(Ra)), RabcRbCB(fields_.Box(Rb)), RabcRcCB(fields_.Box(Rc)),
      RabcGB1(MakeGroup(this, QStringLiteral("RabcGB1"), QStringLiteral("Треугольник"))),
      RabcGB2(MakeGroup(this, QStringLiteral("RabcGB2"), QStringLiteral("Звезда"))),
      RabcImage1(MakeLabel(this, QStringLiteral("RabcImage1"))),
      RabcImage2(MakeLabel(this, QStringLiteral("RabcImage2"))),
      RabcButton(MakeClearButton(this, QStringLiteral("RabcButton")))
{
    LoadPicture(RabcImage1, QStringLiteral("RabcImage1"), kPictureSize);
    LoadPicture(RabcImage2, QStringLiteral("RabcImage2"), kPictureSize);

    // Each group box: its drawing on top, its three fields below in the LC page's field style.
    const auto fill = [this](QGroupBox* group, QLabel* picture, int from) {
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(12, 12, 12, 12);
        ColumnGrid column(grid, {.gap = 10});
        column.AddWide(picture, Qt::AlignHCenter);
        fields_.AddTo(column, from, from + 3);
        column.Finish();
    };
    fill(RabcGB2, RabcImage2, Ra);
    fill(RabcGB1, RabcImage1, Rab);

    // The star at left, the delta at right, the clear button below them.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(24);
    groups->addWidget(RabcGB2);
    groups->addWidget(RabcGB1);
    groups->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addLayout(groups);
    layout->addWidget(RabcButton, 0, Qt::AlignLeft);
    layout->addStretch(1);

    fields_.Connect([this] { CalcRabc(); });
    ConnectClick(RabcButton, [this] { ClearRabc(); });
}

void TRabcPage::CalcRabc()
{
    State& s = state_;
    s.Rab = fields_.Read(Rab);
    s.Rbc = fields_.Read(Rbc);
    s.Rca = fields_.Read(Rca);
    s.Ra = fields_.Read(Ra);
    s.Rb = fields_.Read(Rb);
    s.Rc = fields_.Read(Rc);
    if (s.target == 0)
        s.target = static_cast<std::uint8_t>(CompareZeroGroups({s.Rab, s.Rbc, s.Rca}, {s.Ra, s.Rb, s.Rc}));
    // Each result is written before the next is worked out, so a failing one leaves those before.
    switch (s.target) {
    case 1: {
        const XFloat sum = XFloat(s.Rab) + s.Rbc + s.Rca;
        fields_.Put(Ra, s.Ra, StarArm(s.Rab, s.Rca, sum));
        fields_.Put(Rb, s.Rb, StarArm(s.Rbc, s.Rab, sum));
        fields_.Put(Rc, s.Rc, StarArm(s.Rca, s.Rbc, sum));
        break;
    }
    case 2:
        fields_.Put(Rab, s.Rab, DeltaSide(s.Ra, s.Rb, s.Rc));
        fields_.Put(Rbc, s.Rbc, DeltaSide(s.Rb, s.Rc, s.Ra));
        fields_.Put(Rca, s.Rca, DeltaSide(s.Rc, s.Ra, s.Rb));
        break;
    default: break;
    }
}

void TRabcPage::ClearRabc()
{
    state_.target = 0;
    fields_.Clear();
}
