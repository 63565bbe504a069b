#include "PageKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ProFun/Checked.h"
#include "ProFun/Fields.h"
#include "ProFun/Units.h"
#include "FieldMenu.h"

FieldGroup::FieldGroup(QWidget* page, std::span<const FieldRow> table) : rows_(table)
{
    for (const FieldRow& field : rows_) {
        const QString name = QString::fromLatin1(field.name);
        if (field.caption) {
            fields_.push_back(MakeNumberField(page, name, QString::fromUtf16(field.caption)));
        } else {
            auto* edit = new QLineEdit(QStringLiteral("0"), page);
            edit->setObjectName(name);
            fields_.push_back({nullptr, edit});
        }
        QComboBox* box = nullptr;
        if (field.unitBox)
            box = MakeUnitBox(page, QString::fromLatin1(field.unitBox), field.letter, field.startIndex,
                              field.items ? *field.items : QStringList());
        boxes_.push_back(box);
        if (box)
            BindUnitBox(fields_.back().edit, box, field.letter);
        if (box && field.startHint)
            box->setToolTip(QString::fromUtf16(field.startHint));
        factors_.push_back(field.unitBox ? LookupUnit(field.letter, field.startIndex).factor : 1.0);
        letters_.push_back(field.letter);
        const int index = static_cast<int>(letters_.size()) - 1;
        AddFieldMenu(fields_.back().edit, [this, index] {
            const QComboBox* unit = boxes_[index];
            return FieldQuantity{letters_[index],
                                 unit ? LookupUnit(letters_[index], unit->currentIndex()).factor : 1.0};
        });
    }
}

QStringList FieldGroup::UnitItemsOf(int i) const
{
    return rows_[i].items ? *rows_[i].items : UnitItems(rows_[i].letter);
}

QString FieldGroup::StartHintOf(int i) const
{
    const FieldRow& field = rows_[i];
    return field.startHint ? QString::fromUtf16(field.startHint) : LookupUnit(field.letter, field.startIndex).hint;
}

void FieldGroup::Connect(const PageRoutine& routine) const
{
    for (const LabeledField& field : fields_)
        ConnectEdit(field.edit, EditKind::Number, routine);
    for (QComboBox* box : boxes_)
        if (box)
            ConnectUnitBox(box, routine);
}

double FieldGroup::Read(int i)
{
    if (!boxes_[i]) {
        factors_[i] = 1;
        return ReadTimes(fields_[i].edit, 1);
    }
    return ReadScaled(fields_[i].edit, boxes_[i], letters_[i], factors_[i]);
}

std::vector<double> FieldGroup::ReadAll()
{
    std::vector<double> values;
    values.reserve(rows_.size());
    for (int i = 0; i < size(); ++i)
        values.push_back(Read(i));
    return values;
}

void FieldGroup::StoreFactor(int i)
{
    if (boxes_[i])
        factors_[i] = ComboFactor(boxes_[i], letters_[i]);
}

double FieldGroup::ReadStored(int i, double multiplier) const
{
    return ReadTimes(fields_[i].edit, ToDouble(XFloat(multiplier) * XFloat(factors_[i])), multiplier);
}

void FieldGroup::SetLetter(int i, char letter)
{
    letters_[i] = letter;
    if (boxes_[i])
        BindUnitBox(fields_[i].edit, boxes_[i], letter);
}

void FieldGroup::Show(int i, double base) const
{
    ShowResult(fields_[i].edit, ToDouble(XFloat(base) / XFloat(factors_[i])));
}

void FieldGroup::Clear()
{
    for (int i = 0; i < size(); ++i) {
        const FieldRow& field = rows_[i];
        SetLetter(i, field.letter);
        SetField(fields_[i].edit, WindowColor(), false, 0);
        if (boxes_[i]) {
            SelectUnit(boxes_[i], field.startIndex, StartHintOf(i));
            factors_[i] = LookupUnit(field.letter, field.startIndex).factor;
        } else {
            factors_[i] = 1;
        }
    }
}

QGridLayout* FieldGroup::Column(QPushButton* clearButton, int editWidth) const
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (int i = 0; i < size(); ++i) {
        if (row > 0)
            grid->setRowMinimumHeight(row++, 12);
        if (fields_[i].caption)
            grid->addWidget(fields_[i].caption, row++, 0, 1, 2);
        grid->addWidget(fields_[i].edit, row, 0);
        fields_[i].edit->setMinimumWidth(editWidth);
        if (boxes_[i]) {
            grid->addWidget(boxes_[i], row, 1);
            boxes_[i]->setMinimumWidth(72);
        }
        ++row;
    }
    if (clearButton) {
        grid->setRowMinimumHeight(row++, 16);
        grid->addWidget(clearButton, row++, 0, Qt::AlignLeft);
    }
    grid->setRowStretch(row, 1);
    return grid;
}

LabeledField MakeNumberField(QWidget* page, const QString& name, const QString& caption)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), page);
    edit->setObjectName(name);
    auto* label = new QLabel(caption, page);
    label->setBuddy(edit);
    edit->setAccessibleName(caption);
    return {label, edit};
}

QComboBox* MakeUnitBox(QWidget* page, const QString& name, char letter, int index, const QStringList& items)
{
    auto* box = new QComboBox(page);
    box->setObjectName(name);
    box->addItems(items.isEmpty() ? UnitItems(letter) : items);
    SelectUnit(box, index, LookupUnit(letter, index).hint);
    return box;
}

QPushButton* MakeClearButton(QWidget* page, const QString& name)
{
    auto* button = new QPushButton(QStringLiteral("Очистить"), page);
    button->setObjectName(name);
    return button;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    return box;
}

QLabel* MakeLabel(QWidget* page, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, page);
    label->setObjectName(name);
    return label;
}

void SetCaption(const LabeledField& field, const QString& caption) { SetCaption(field.caption, field.edit, caption); }

void SetCaption(QLabel* caption, QLineEdit* field, const QString& text)
{
    caption->setText(text);
    field->setAccessibleName(text);
}
