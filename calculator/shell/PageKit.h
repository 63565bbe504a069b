#pragma once
// The page kit: what every calculating page has in common, built from one table of its number
// fields. A page declares its fields once (name, caption, unit box, quantity letter, start unit);
// the kit creates the controls, wires them to the page routine, reads them in base units, shows
// a result in its field's unit and clears them. Radio groups, modes, labels and pictures stay in
// the page's own code. Every control gets its name as objectName; a caption label is the buddy
// of its field and the field's accessible name is the caption.
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

#include "shell/Routing.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// One number field of a page's table.
struct FieldRow {
    const char* name;                   // objectName of the edit ("LCFC")
    const char16_t* caption;            // caption label; nullptr: a plain edit without one
    const char* unitBox = nullptr;      // objectName of its unit box; nullptr: the field has none
    char letter = 0;                    // quantity letter of the unit table ('C', 'L', ...)
    int startIndex = 0;                 // unit selected at start and by the clear routine
    const QStringList* items = nullptr; // the box's items when they differ from the table's texts
    // The hint the box shows at start and after clearing when the page gives another one than the
    // unit table's ("Вольт" where the table says "Воль"); reading through the box writes the
    // table's hint as always.
    const char16_t* startHint = nullptr;
};

struct LabeledField {
    QLabel* caption;
    QLineEdit* edit;
};

// The number fields of one group of a page (one clear button's worth), built from its table.
class FieldGroup {
public:
    FieldGroup(QWidget* page, std::span<const FieldRow> table);

    int size() const { return static_cast<int>(rows_.size()); }
    std::span<const FieldRow> Rows() const { return rows_; }
    const FieldRow& Row(int i) const { return rows_[i]; }
    QLineEdit* edit(int i) const { return fields_[i].edit; }
    QLabel* caption(int i) const { return fields_[i].caption; }
    QComboBox* box(int i) const { return boxes_[i]; }
    // The items a unit box of this field carries (its row's own list or the letter's table).
    QStringList UnitItemsOf(int i) const;
    // The hint a field's box shows at start and after clearing.
    QString StartHintOf(int i) const;

    // Every edit runs the routine through EditChange, every unit box on a user's pick.
    void Connect(const PageRoutine& routine) const;

    // The field's number in base units through its unit box (ReadScaled); the factor is kept.
    double Read(int i);
    // Reads every field in table order.
    std::vector<double> ReadAll();
    // The factor last read or stored for a field (1 for a field without a unit box).
    double Factor(int i) const { return factors_[i]; }
    // Pages whose unit boxes have a routine of their own: store the box's factor on a pick,
    // read with the stored one.
    void StoreFactor(int i);
    double ReadStored(int i, double multiplier = 1) const;
    // A page that switches a box to another quantity (inductance <-> resistance) says so here.
    void SetLetter(int i, char letter);
    char Letter(int i) const { return letters_[i]; }

    // Shows a value in base units in field i, divided by its unit factor: yellow, read-only.
    void Show(int i, double base) const;
    // Every field "0", editable, window colour; every box at its start unit with that unit's
    // hint; factors and letters back to their start.
    void Clear();

    // The fields in a column as the LC page shows them: caption above, edit and unit box side
    // by side, a gap between fields, then the clear button when there is one.
    QGridLayout* Column(QPushButton* clearButton = nullptr, int editWidth = 150) const;

private:
    std::span<const FieldRow> rows_;
    std::vector<LabeledField> fields_;
    std::vector<QComboBox*> boxes_;
    std::vector<double> factors_;
    std::vector<char> letters_;
};

// A number field showing "0", with its caption.
LabeledField MakeNumberField(QWidget* page, const QString& name, const QString& caption);
// A unit box for a quantity letter with the table's items (or the given ones), at an index, with
// the unit's hint.
QComboBox* MakeUnitBox(QWidget* page, const QString& name, char letter, int index, const QStringList& items = {});
// The "Очистить" button.
QPushButton* MakeClearButton(QWidget* page, const QString& name);
// A group box of a page, by name.
QGroupBox* MakeGroup(QWidget* parent, const QString& name, const QString& title);
// A label of a page, by name.
QLabel* MakeLabel(QWidget* page, const QString& name, const QString& text = {});
// Changes a caption and the accessible name of its field together.
void SetCaption(const LabeledField& field, const QString& caption);
void SetCaption(QLabel* caption, QLineEdit* field, const QString& text);
