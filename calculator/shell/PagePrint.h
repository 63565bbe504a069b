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
class QPrinter;
class QWidget;
struct PageText;

// Draws the page from the current sheet on, adding sheets as the text needs them.
void DrawPageSheets(QPainter& painter, QPagedPaintDevice& device, const PageText& text, const QDate& date);

// Writes the page as a PDF file, all or nothing; false with the reason when it cannot.
bool SavePagePdf(const PageText& text, const QString& fileName, const QDate& date, QString& reason);

// The file name offered for a page's PDF: its caption and the date, without characters file
// systems refuse.
QString DefaultPdfName(const QString& caption, const QDate& date);

// Why a file cannot be written, in Russian, as one sentence ending in a full stop ("это папка, а не
// файл.").
QString WhyNotWritable(const QString& fileName);

// Why a printer (or its PDF file) did not take the job, in Russian.
QString WhyPrintFailed(const QPrinter& printer);

// Asks the printer dialog and prints the page on the chosen printer. With no printer installed the
// dialog offers a PDF file named after the page (DefaultPdfName) in the documents folder.
void PrintPageText(QWidget* parent, const PageText& text);

// Asks for the PDF's path (the file dialog, or the function tests set), offering the page's name in
// the documents folder, and saves the page; a path that cannot be written gets the error box.
void SavePagePdfAs(QWidget* parent, const PageText& text);

// Tests answer the file dialog with a function; an empty function restores the dialog.
void SetPdfPathAsker(std::function<QString(const QString& suggested)> asker);
