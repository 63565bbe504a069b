#include "pages/TransPage.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "pages/Filters.h"
#include "pages/Messages.h"
#include "pages/NumberText.h"

namespace {

// A group frame drawn the classic dialog way: an etched rectangle whose top
// line runs through the middle of the title.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QRect frame = rect().adjusted(0, fm.height() / 2, -1, -1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(frame.adjusted(1, 1, 0, 0));
        if (title().isEmpty())
            return;
        const QRect text(6, 0, fm.horizontalAdvance(title()) + 4, fm.height());
        p.fillRect(text, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(text, Qt::AlignCenter, title());
    }
};

// Longest texts the fields accept. Whole numbers stay far inside 32 bits and
// no product of the calculations can leave the float range.
int MaxLength(int input)
{
    switch (input) {
    case 0: return 6; // volts
    case 1: return 7; // hertz
    case 2: return 4; // millimetres
    default: return 10;
    }
}

} // namespace

TransPage::TransPage(int templateId, const QColor& textColour, QWidget* parent)
    : QWidget(parent), templateId_(templateId), units_(DialogFont()), commaToPoint_(new CommaToPoint(this))
{
    setObjectName(QString::number(templateId));
    setFont(DialogFont());
    setProperty("templateId", templateId);
    QPalette pal = palette();
    for (auto role : {QPalette::WindowText, QPalette::Text}) {
        pal.setColor(QPalette::Active, role, textColour);
        pal.setColor(QPalette::Inactive, role, textColour);
    }
    setPalette(pal);
    // A page covers the main dialog's prompt while it is shown.
    setAutoFillBackground(true);
    setFixedSize(units_.Size(448, 215));
    hide();
}

QLineEdit* TransPage::Field(int id) const
{
    return findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

QLabel* TransPage::Label(int id) const { return findChild<QLabel*>(QString::number(id), Qt::FindDirectChildrenOnly); }

QLabel* TransPage::AddLabel(int id, const QString& text, const QRect& dlu, Qt::Alignment align)
{
    auto* l = new QLabel(text, this);
    if (id > 0)
        l->setObjectName(QString::number(id));
    l->setGeometry(units_.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
    l->setAlignment(align | Qt::AlignTop);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* TransPage::AddEdit(int id, const QRect& dlu, Input input)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::number(id));
    e->setGeometry(units_.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(MaxLength(static_cast<int>(input)));
    if (input != Input::Real) {
        static const QRegularExpression digits(QStringLiteral("[0-9]*"));
        e->setValidator(new QRegularExpressionValidator(digits, e));
    }
    if (input == Input::Voltage)
        e->installEventFilter(new WholeVoltsHint(e));
    return e;
}

QGroupBox* TransPage::AddGroup(int id, const QString& title, const QRect& dlu)
{
    auto* g = new GroupFrame(title, this);
    if (id > 0)
        g->setObjectName(QString::number(id));
    g->setGeometry(units_.Rect(dlu.x(), dlu.y(), dlu.width(), dlu.height()));
    g->lower(); // frames stay beneath the controls they surround
    return g;
}

void TransPage::AddWindingRows()
{
    for (int r = 0; r < 12; ++r) {
        const WindingRowIds& ids = kWindingRowIds[r];
        WindingRow& row = rows_[r];
        row.voltage = AddEdit(ids.voltage, QRect(154, 41 + 14 * r, 35, 12), Input::Voltage);
        row.current = AddEdit(ids.current, QRect(208, 41 + 14 * r, 35, 12), Input::Real);
        row.wire = AddLabel(ids.wire, NoValueText(), QRect(248, 43 + 14 * r, 50, 8), Qt::AlignHCenter);
        row.turns = AddLabel(ids.turns, NoValueText(), QRect(300, 43 + 14 * r, 34, 8), Qt::AlignHCenter);
        UseCommaAsPoint(row.voltage);
        UseCommaAsPoint(row.current);
    }
    // Keyboard order: across each row, then down.
    for (int r = 0; r < 12; ++r) {
        setTabOrder(rows_[r].voltage, rows_[r].current);
        if (r + 1 < 12)
            setTabOrder(rows_[r].current, rows_[r + 1].voltage);
    }
}

void TransPage::FitLabels()
{
    for (QLabel* l : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : 0;
        if (needed > l->height())
            l->resize(l->width(), needed);
    }
}

void TransPage::WatchField(QLineEdit* field, bool filtered, std::function<void()> calculate)
{
    const bool commaIsPoint = field->property("commaIsPoint").toBool();
    connect(field, &QLineEdit::textChanged, this, [this, field, filtered, commaIsPoint, calculate] {
        // A write-back of the filter comes here again, nested, and calculates
        // on the clean text.
        if (filtered && FilterNumberText(field, commaIsPoint))
            return;
        calculate();
    });
}

void TransPage::UseCommaAsPoint(QLineEdit* field)
{
    field->setProperty("commaIsPoint", true);
    field->installEventFilter(commaToPoint_);
}

WindingInputs TransPage::ReadWindingInputs() const
{
    WindingInputs in;
    for (int r = 0; r < 12; ++r) {
        in[r].voltage = rows_[r].voltage->text().toStdString();
        in[r].current = rows_[r].current->text().toStdString();
        // Rows take part only while they are on screen (not while the page is
        // hidden, as during its creation).
        in[r].takesPart = rows_[r].voltage->isVisible();
    }
    return in;
}

void TransPage::ShowWindings(const WindingOutputs& outputs)
{
    for (int r = 0; r < 12; ++r) {
        if (!outputs[r])
            continue;
        SetLabelText(rows_[r].wire, outputs[r]->wire);
        SetLabelText(rows_[r].turns, outputs[r]->turns);
    }
}

void TransPage::EnforcePowerLimit(int limit, const QString& message)
{
    const float power = ReadReal(Label(CtlPower)->text().toStdString());
    if (!(power > limit))
        return;
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!focused || focused->text().isEmpty())
        return;
    ShowWarningMessage(window(), message);
    QString text = focused->text();
    text.chop(1);
    // Raises the field's notifications at once: filter and calculation run
    // again, and take the next character too while the power stays too high.
    focused->setText(text);
}

void TransPage::MoveCaretToEnd()
{
    if (auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        focused->setCursorPosition(focused->text().size());
}

void SetLabelText(QLabel* label, const std::string& text) { label->setText(QString::fromStdString(text)); }
