#pragma once
// Standard values: the nearest E-series value of a resistance, capacitance or inductance with its
// neighbours, the best two- and three-part combinations and the resistor pair of a voltage
// divider. Long searches (three parts from E48 up) run off the window's thread; the last
// keystroke wins.
#include <atomic>
#include <memory>
#include <vector>

#include "pages/parts/parts_formulas.h"
#include "shell/PageKit.h"
#include "shell/TCalcPage.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class TPartsPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TPartsPage(QWidget* parent = nullptr);
    ~TPartsPage() override;

    // Fills in a quantity ('R', 'C' or 'L') and a value in base units (0 or less: none), with
    // the unit that suits it, as the field menus' "Подобрать номинал…" does.
    void Take(char letter, double value);

    void CalcParts();   // nearest value and combinations
    void CalcDivider(); // the divider pair
    // A search off the window's thread is under way; its answer is shown when it ends, unless a
    // later change has dropped it.
    bool Searching() const { return searching_; }

private:
    FieldGroup valueFields_;
    FieldGroup dividerFields_;

public:
    QGroupBox* PartsKind;
    QRadioButton* PartsKindR;
    QRadioButton* PartsKindC;
    QRadioButton* PartsKindL;
    QLineEdit* PartsValue;
    QComboBox* PartsUnit;
    QComboBox* PartsSeries;
    QLabel* PartsNearest;
    QLabel* PartsDown;
    QLabel* PartsUp;
    QLabel* PartsNearestErr;
    QLabel* PartsDownErr;
    QLabel* PartsUpErr;
    QGroupBox* PartsCount;
    QRadioButton* PartsCount2;
    QRadioButton* PartsCount3;
    QLineEdit* PartsExclude;
    QTableWidget* PartsGrid;
    QLineEdit* PartsVin;
    QLineEdit* PartsVout;
    QLineEdit* PartsLoad;
    QComboBox* PartsLoadUnit;
    QLineEdit* PartsTotal;
    QComboBox* PartsTotalUnit;
    QLabel* PartsR1;
    QLabel* PartsR2;
    QLabel* PartsVreal;
    QLabel* PartsRatioErr;
    QLabel* PartsTol1;
    QLabel* PartsTol5;

private:
    parts::Quantity Kind() const;
    parts::Series SeriesPicked() const;
    void KindChanged();
    void FillUnits(int index);
    double UnitFactor() const;
    std::vector<double> ReadExcluded();
    void ShowCombinations(const std::vector<parts::Combination>& rows, double target);
    void StartSearch(double target, parts::Series series, std::vector<double> excluded);
    void CancelSearch();

    QButtonGroup* kindGroup_;
    QButtonGroup* countGroup_;
    std::shared_ptr<std::atomic<bool>> stop_; // stops the search under way
    int generation_ = 0;                      // the search whose answer is awaited
    bool searching_ = false;
};
