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
    : TCalcPage(QStringLiteral("TS21"), parent), fields_(this, kFields), RabcRab(fields_.edit(Rab)),
      RabcRbc(fields_.edit(Rbc)), RabcRca(fields_.edit(Rca)), RabcRa(fields_.edit(Ra)), RabcRb(fields_.edit(Rb)),
      RabcRc(fields_.edit(Rc)), RabcRabCB(fields_.box(Rab)), RabcRbcCB(fields_.box(Rbc)), RabcRcaCB(fields_.box(Rca)),
      RabcRaCB(fields_.box(Ra)), RabcRbCB(fields_.box(Rb)), RabcRcCB(fields_.box(Rc)),
      RabcGB1(new QGroupBox(QStringLiteral("Треугольник"), this)),
      RabcGB2(new QGroupBox(QStringLiteral("Звезда"), this)), RabcImage1(MakeLabel(this, QStringLiteral("RabcImage1"))),
      RabcImage2(MakeLabel(this, QStringLiteral("RabcImage2"))),
      RabcButton(MakeClearButton(this, QStringLiteral("RabcButton")))
{
    RabcGB1->setObjectName(QStringLiteral("RabcGB1"));
    RabcGB2->setObjectName(QStringLiteral("RabcGB2"));
    LoadPicture(RabcImage1, QStringLiteral("RabcImage1"), kPictureSize);
    LoadPicture(RabcImage2, QStringLiteral("RabcImage2"), kPictureSize);

    // Each group box: its drawing on top, its three fields below in the LC page's field style.
    const auto fill = [this](QGroupBox* group, QLabel* picture, int from) {
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(12, 12, 12, 12);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(3);
        int row = 0;
        grid->addWidget(picture, row++, 0, 1, 2, Qt::AlignHCenter);
        for (int i = from; i < from + 3; ++i) {
            grid->setRowMinimumHeight(row++, 10);
            grid->addWidget(fields_.caption(i), row++, 0, 1, 2);
            grid->addWidget(fields_.edit(i), row, 0);
            grid->addWidget(fields_.box(i), row++, 1);
            fields_.edit(i)->setMinimumWidth(150);
            fields_.box(i)->setMinimumWidth(72);
        }
        grid->setRowStretch(row, 1);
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
    const auto put = [this](int field, double& value, XFloat result) {
        value = ToDouble(result);
        fields_.Show(field, value);
    };
    switch (s.target) {
    case 1: {
        const XFloat sum = XFloat(s.Rab) + s.Rbc + s.Rca;
        put(Ra, s.Ra, StarArm(s.Rab, s.Rca, sum));
        put(Rb, s.Rb, StarArm(s.Rbc, s.Rab, sum));
        put(Rc, s.Rc, StarArm(s.Rca, s.Rbc, sum));
        break;
    }
    case 2:
        put(Rab, s.Rab, DeltaSide(s.Ra, s.Rb, s.Rc));
        put(Rbc, s.Rbc, DeltaSide(s.Rb, s.Rc, s.Ra));
        put(Rca, s.Rca, DeltaSide(s.Rc, s.Ra, s.Rb));
        break;
    default: break;
    }
}

void TRabcPage::ClearRabc()
{
    state_.target = 0;
    fields_.Clear();
}
