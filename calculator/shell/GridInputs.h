#pragma once
// A page that keeps inputs outside its named controls (the cells of a grid) also derives from
// this, so that its values are remembered between runs like those of its fields.
#include <QString>

#include <utility>
#include <vector>

class TGridInputs {
public:
    virtual ~TGridInputs() = default;
    // The input cells' names and number texts, in the order a user enters them.
    virtual std::vector<std::pair<QString, QString>> GridInputs() const = 0;
    // Enters a cell's text as a user does, so the page computes again.
    virtual void EnterGridInput(const QString& name, const QString& text) = 0;
};
