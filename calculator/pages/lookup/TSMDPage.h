#pragma once
// SMD marking page: finds surface-mount parts by the code printed on them, by type name,
// manufacturer, kind or package, or anywhere in the record.
#include <memory>

#include "shell/TCalcPage.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class TDivisionList;

class TSMDPage final : public TCalcPage {
    Q_OBJECT
public:
    static constexpr const char* kFileName = "Baase/SMD.db";

    explicit TSMDPage(QWidget* parent = nullptr);
    ~TSMDPage() override;

    void PageOpened() override { OpenSMD(); }
    void PageClosed() override { CloseSMD(); }
    std::vector<PageLine> ResultLines() const override;

    void OpenSMD();
    void CloseSMD();
    void SearchSMD();
    void FitLookupColumns();

    // The table held while the page is open (nullptr when none is).
    const TDivisionList* Table() const { return table_.get(); }

    QTableView* SMDStringGrid1;
    QGroupBox* SMDGroupBox1; // "Поиск"
    QLineEdit* SMDEdit1;
    QCheckBox* SMDCheckBox1;
    QGroupBox* SMDRadioGroup1; // "Тип поиска"
    QButtonGroup* SMDRadioButtons;
    QGroupBox* SMDGroupBox2; // "Найдено записей"
    QLabel* SMDLabel1;

private:
    std::shared_ptr<TDivisionList> table_; // shared with the grid while it shows its lines
};
