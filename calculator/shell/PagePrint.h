#pragma once
// Printing of a page and saving it as PDF: A4 sheets with the page's caption and the date, its
// drawings rendered from their SVG at the sheet's resolution (at most 300 dpi), its lines as caption and value, and
// its grids as tables that continue on further sheets. Text is drawn as text, so the PDF's
// Cyrillic can be selected and searched.
#include <QDate>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;
struct PageText;

// Draws the page from the current sheet on, adding sheets as the text needs them.
void DrawPageSheets(QPainter& painter, QPagedPaintDevice& device, const PageText& text, const QDate& date);

// Writes the page as a PDF file, all or nothing; false with the reason when it cannot.
bool SavePagePdf(const PageText& text, const QString& fileName, const QDate& date, QString& reason);

// The file name offered for a page's PDF: its caption and the date, without characters file
// systems refuse.
QString DefaultPdfName(const QString& caption, const QDate& date);

// Asks the printer dialog and prints the page on the chosen printer.
void PrintPageText(QWidget* parent, const PageText& text);

// Asks for the PDF's path (the file dialog, or the function tests set) and saves the page; a path
// that cannot be written gets the error box.
void SavePagePdfAs(QWidget* parent, const PageText& text);

// Tests answer the file dialog with a function; an empty function restores the dialog.
void SetPdfPathAsker(std::function<QString(const QString& suggested)> asker);
