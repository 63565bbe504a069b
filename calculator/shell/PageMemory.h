#pragma once
// Remembered pages and values: which pages were open, in which order, the active one, and each
// page's inputs (typed numbers, search texts, unit picks, radio items, check boxes, inner tab
// pages), found by walking the page's named controls. Computed fields are not stored: putting the
// inputs back computes them again. A stored value that no longer fits (not a number, an index
// out of range, an unknown page) is dropped on its own; nothing else is lost.
class QSettings;
class TCalcPage;
class TForm1;

// Stores the page's inputs in the settings' current group.
void SavePageInputs(QSettings& settings, const TCalcPage& page);
// Puts the inputs stored in the settings' current group back into the page, as a user would
// enter them: inner pages, radio items and check boxes first, then unit picks, then numbers.
void RestorePageInputs(QSettings& settings, TCalcPage& page);

// The option "Запоминать страницы и значения" as stored (false when never stored).
bool RememberPages();
void SetRememberPages(bool remember);

// At exit: the open pages and their inputs when the option is on, nothing of them when off.
void SaveSession(TForm1& form);
// At start, when the option is on: brings the stored tabs back as they were. Only the active page
// is built at once; the others are built when first shown, and RestoreStoredPage then puts their
// stored inputs back.
void RestoreSession(TForm1& form);
void RestoreStoredPage(TCalcPage& page);
