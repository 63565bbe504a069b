#pragma once
// Starting the desktop's own calculator program from the menu bar.
#include <QString>
#include <QStringList>

class QWidget;

// Program names tried in order: the one chosen when building (if any), then the usual desktop
// calculators.
QStringList SystemCalculatorCandidates();
// Full path of the first candidate found on the search path; empty when none is.
QString FindSystemCalculator();
// Starts it detached, without arguments, and does not wait. Returns whether a start was made.
bool StartSystemCalculator();
// What the menu bar's item says when no calculator could be started: which were looked for.
QString NoSystemCalculatorText();
// Starts it; when none is found (or it does not start) a message box owned by the window says so.
void OpenSystemCalculator(QWidget* owner);
