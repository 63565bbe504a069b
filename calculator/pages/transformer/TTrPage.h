#pragma once
// Mains transformer page: a small 50 Hz transformer of up to 1 kW estimated from its core type,
// steel thickness and core sizes and a grid of windings (primary voltage, voltage and current of
// up to five secondaries): required power, the power the core can carry, and turns and wire of
// every winding, the primary's current too.
#include <array>

#include "pages/transformer/transformer_formulas.h"
#include "shell/GridInputs.h"
#include "shell/PageKit.h"
#include "shell/PageText.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTrStringGrid;

class TTrPage final : public TCalcPage, public TGridInputs {
    Q_OBJECT
public:
    explicit TTrPage(QWidget* parent = nullptr);

    // Cell coordinates of the windings grid: column 0 the winding numbers, row 0 the titles,
    // row 1 the primary, rows 2 to 6 the secondaries 1 to 5.
    static constexpr int kGridColumns = 5;
    static constexpr int kGridRows = 7;

    void PageOpened() override { SetupTr(); }
    // None: the size fields are inputs only; the page computes into labels and grid cells, never
    // into a field of its own.
    std::vector<const FieldGroup*> FieldGroups() const override { return {}; }
    std::vector<const FieldGroup*> ExportGroups() const override { return {&sizes_}; }
    std::vector<PageLine> ResultLines() const override { return LabelLines(this, {TrN, TrNn}); }
    // The primary's voltage and the secondaries' voltages and currents, named "column_row".
    std::vector<std::pair<QString, QString>> GridInputs() const override;
    void EnterGridInput(const QString& name, const QString& text) override;

    void SetupTr();
    // Cells the editor may open on: voltages of every winding, currents of the secondaries.
    static bool TrCellEditable(int column, int row)
    {
        return (column == 1 || column == 2) && !(column == 2 && row == 1);
    }
    void OpenTrCell(int column, int row, bool& maySelect);
    void CalcTr();
    void CalcTrWinding(int k);
    void TrTypeChanged();
    void TrSteelChanged();
    void ClearTrWindings();
    void ClearTrCore();

    // Text of a grid cell by the grid's own coordinates (row 0: the titles).
    QString Cell(int column, int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCell(int column, int row, const QString& text);
    // Tab, Shift+Tab and Enter in the cell editor: on to the next (previous) editable cell; false
    // when there is none that way.
    bool StepTrCell(int step);
    void SetTypeCaptions(int type);
    // The four groups: core type and steel, the estimate, the windings, the core with its sizes.
    QLabel* BuildType();
    QGroupBox* BuildEstimate();
    void BuildWindings();
    QGroupBox* BuildCore(QLabel* steelCaption);
    int CoreType() const;

    FieldGroup sizes_;

public:
    QGroupBox* TrRG1;
    QComboBox* TrCB1;
    QLineEdit* Trb;
    QLineEdit* Tra;
    QLineEdit* Trc;
    QLineEdit* Trh;
    QPushButton* TrButton2;
    TTrStringGrid* TrStringGrid1;
    QLineEdit* TrEdit;
    QPushButton* TrButton1;
    QLabel* TrN;
    QLabel* TrNn;
    QLabel* TrImage1; // the chosen core with its sizes

private:
    QButtonGroup* types_;
    QGroupBox* windings_; // holds the grid and its cell editor

    struct State {
        double U1 = 0;                     // primary voltage, V
        std::array<double, 5> U{}, I{};    // secondaries 1 to 5: V, A, as last read
        double P = 0;                      // required power, W
        int editColumn = -1, editRow = -1; // the cell TrEdit was last opened on; -1: none
        TrWorking w;                       // working values of the last look-up
        double Sc = 0, Sw = 0;             // core section and window area, cm2
    } state_;
};
