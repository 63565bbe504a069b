#pragma once
// Base of every calculator page: a tab page of the main form, named after the page ("TS1").
// A page owns its controls and its state for the whole run; closing its tab keeps both.
#include <QWidget>

#include <vector>

class FieldGroup;

class TCalcPage : public QWidget {
    Q_OBJECT
public:
    explicit TCalcPage(const QString& pageName, QWidget* parent = nullptr);

    // The page's own opening work, run each time its menu item is chosen (pictures, tables).
    // May raise an ECalcError; the main form then skips the rest of the opening.
    virtual void PageOpened() {}
    // Run when the page's tab is closed (look-up pages release their table here).
    virtual void PageClosed() {}
    // The page's groups of number fields built by the page kit, each cleared by one button.
    virtual std::vector<const FieldGroup*> FieldGroups() const { return {}; }
};

// A tab whose page has not been built yet: it shows a short note.
class TPendingPage final : public TCalcPage {
    Q_OBJECT
public:
    explicit TPendingPage(const QString& pageName, QWidget* parent = nullptr);
};
