#include "SingleLayerCoil.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Zeros.h"
#include "coils_formulas.h"
#include "shell/PageKit.h"

namespace {
// The winding length is an input with open winding and a result with close winding.
void SetLengthState(QLineEdit* field, bool result)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, result ? ResultColor : WindowColor());
    field->setPalette(palette);
    field->setReadOnly(result);
}
} // namespace

void SetLabelRed(QLabel* label, bool red)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     red ? QColor(255, 0, 0) : QApplication::palette().color(QPalette::WindowText));
    label->setPalette(palette);
}

QString SingleLayerCoil::StartRatioText() { return QStringLiteral("0.45 < ?? < 2.5"); }

SingleLayerCoil::SingleLayerCoil(Variant variant, FieldGroup& fields, QCheckBox* closeWinding, QLabel* ratio,
                                 QLabel* fit)
    : variant_(variant), fields_(fields), closeWinding_(closeWinding), ratio_(ratio), fit_(fit)
{
}

void SingleLayerCoil::Calc()
{
    const bool close = closeWinding_->isChecked();
    const bool extended = variant_ == Variant::Extended;
    s_.W = fields_.Read(W);
    s_.Dk = fields_.Read(Dk);
    s_.Dp = fields_.Read(Dp);
    if (extended) {
        s_.L = fields_.Read(L);
        if (close) {
            s_.J = ToDouble(XFloat(s_.W) * XFloat(s_.Dp));
            fields_.Show(J, s_.J);
        } else {
            s_.J = fields_.Read(J);
        }
    } else {
        s_.J = fields_.Read(J);
        s_.L = fields_.Read(L);
    }
    s_.D = ToDouble(XFloat(s_.Dk) + XFloat(s_.Dp));
    SetLengthState(fields_.edit(J), close);

    if (s_.target == 0)
        s_.target = FindOnlyZero({s_.W, s_.Dk, s_.Dp, extended && close ? 1.0 : s_.J, s_.L});
    if (s_.target == 0)
        return;

    const XFloat w = s_.W, dk = s_.Dk, dp = s_.Dp, j = s_.J, l = s_.L, d = s_.D;
    switch (s_.target) {
    case 1:
        s_.W = ToDouble(close ? CoilTurnsClose(l, d, dp) : CoilTurns(l, d, j));
        fields_.Show(W, s_.W);
        break;
    case 2:
        s_.Dk = ToDouble(CoilDiameter(w, l, close && !extended ? w * dp : j, dp));
        fields_.Show(Dk, s_.Dk);
        break;
    case 3:
        s_.Dp = ToDouble(close ? CoilWireClose(w, dk, l) : CoilDiameter(w, l, j, dk));
        fields_.Show(Dp, s_.Dp);
        break;
    case 4:
        if (!close) {
            s_.J = ToDouble(CoilLength(w, d, l));
            fields_.Show(J, s_.J);
        }
        break;
    case 5:
        s_.L = ToDouble(CoilInductance(w, d, close && !extended ? w * dp : j));
        fields_.Show(L, s_.L);
        break;
    default: break;
    }

    // Close winding: the length follows from the turns and the wire as they now stand (the
    // extended page keeps the length it read).
    if (close && !extended) {
        s_.J = ToDouble(XFloat(s_.W) * XFloat(s_.Dp));
        fields_.Show(J, s_.J);
    }
    ShowLabels();
}

void SingleLayerCoil::ShowLabels()
{
    const double ratio = ToDouble(XFloat(s_.J) / (XFloat(s_.Dk) + XFloat(s_.Dp)));
    ratio_->setText(QStringLiteral("0.45 < ") + FloatToText(ratio) + QStringLiteral(" < 2.5"));
    SetLabelRed(ratio_, ratio < 0.45 || ratio > 2.5);
    SetLabelRed(fit_, XFloat(s_.W) * XFloat(s_.Dp) > XFloat(s_.J));
}

std::vector<PageLine> SingleLayerCoil::LabelLines() const
{
    const auto red = [](const QLabel* label) {
        return label->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
    };
    const QString outside = QStringLiteral(" — вне пределов");
    return {
        {QStringLiteral("Отношение длины намотки к диаметру"), ratio_->text() + (red(ratio_) ? outside : QString()),
         true},
        {QStringLiteral("Витки на длине намотки"),
         red(fit_) ? QStringLiteral("не помещаются: ") + fit_->text() : QStringLiteral("помещаются"), true},
    };
}

void SingleLayerCoil::Clear()
{
    s_.target = 0;
    fields_.Clear();
    ratio_->setText(StartRatioText());
    SetLabelRed(ratio_, false);
    SetLabelRed(fit_, false);
    closeWinding_->setChecked(false); // when it was checked, the toggle runs Calc once more
}
