#pragma once
// Mains transformer page: a small 50 Hz transformer of up to 1 kW estimated from its core type,
// steel thickness and core sizes and a grid of windings (primary voltage, voltage and current of
// up to five secondaries): required power, the power the core can carry, and turns and wire of
// every winding, the primary's current too.
#include <array>

#include "pages/transformer/transformer_formulas.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TTrStringGrid;

class TTrPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TTrPage(QWidget* parent = nullptr);

    // Cell coordinates of the windings grid: column 0 the winding numbers, row 0 the titles,
    // row 1 the primary, rows 2 to 6 the secondaries 1 to 5.
    static constexpr int GridColumns = 5;
    static constexpr int GridRows = 7;

    void PageOpened() override { SetupTr(); }
    // None: the size fields are inputs only; the page computes into labels and grid cells, never
    // into a field of its own.
    std::vector<const FieldGroup*> FieldGroups() const override { return {}; }

    void SetupTr();
    void OpenTrCell(int column, int row, bool& maySelect);
    void CalcTr();
    void CalcTrWinding(int k);
    void TrTypeChanged();
    void TrSteelChanged();
    void ClearTrWindings();
    void ClearTrCore();

    // Text of a grid cell by the grid's own coordinates (row 0: the titles).
    QString Cell(int column, int row) const;

private:
    void SetCell(int column, int row, const QString& text);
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
