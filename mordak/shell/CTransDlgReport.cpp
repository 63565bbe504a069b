// The printed report of the main dialog: printing through the platform's
// print dialog, the same page saved as PDF, and the drawing of both reports.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "pages/CTransMains.h"
#include "pages/CTransPulse.h"
#include "pages/Messages.h"
#include "pages/NumberText.h"
#include "shell/CTransDlg.h"
#include "shell/Report.h"

namespace {

const QString kNoData = QStringLiteral("Нет данных!");

QString FieldText(const QWidget* page, int id)
{
    const auto* e = page->findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
    return e ? e->text() : QString();
}

QString LabelText(const QWidget* page, int id)
{
    const auto* l = page->findChild<QLabel*>(QString::number(id), Qt::FindDirectChildrenOnly);
    return l ? l->text() : QString();
}

QString AskPdfFileName(QWidget* parent, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить расчет в PDF"), suggested,
                                        QStringLiteral("Документ PDF (*.pdf)"));
}

// Why a file cannot be written, as one Russian sentence.
QString WhyNotWritable(const QString& fileName)
{
    const QFileInfo file(fileName);
    if (file.isDir())
        return QStringLiteral("это папка, а не файл.");
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("папки «%1» нет.").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (file.exists() && !file.isWritable())
        return QStringLiteral("файл защищён от записи.");
    if (!folder.isWritable())
        return QStringLiteral("нет права записи в папку «%1».")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    return QStringLiteral("файл не открывается для записи.");
}

} // namespace

bool CTransDlg::DrawShownReport(ReportCanvas& canvas)
{
    if (mains_->isVisible()) {
        PrintMainsReport(canvas);
        return true;
    }
    if (pulse_->isVisible()) {
        PrintPulseReport(canvas);
        return true;
    }
    return false;
}

void CTransDlg::OnFilePrint()
{
    if (!mains_->isVisible() && !pulse_->isVisible()) {
        ShowWarningMessage(this, kNoData);
        return;
    }
    if (QPrinterInfo::defaultPrinter().isNull()) {
        ShowWarningMessage(this, QStringLiteral("Возможно, не установлен ни один принтер."));
        return;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Transformer"));
    printer.setPrintRange(QPrinter::AllPages);

    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QPainter painter;
    if (!painter.begin(&printer)) {
        // The document could not be started: nothing is printed, and the user is told so.
        ShowWarningMessage(
            this,
            QStringLiteral("Не удалось напечатать расчет: принтер «%1» не принял задание.").arg(printer.printerName()));
        return;
    }
    PainterCanvas canvas(painter, printer.resolution());
    DrawShownReport(canvas);
    painter.end();
}

void CTransDlg::OnFileSavePdf()
{
    if (!mains_->isVisible() && !pulse_->isVisible()) {
        ShowWarningMessage(this, kNoData);
        return;
    }
    const QString fileName =
        askFileName_ ? askFileName_(this, SuggestedPdfPath()) : AskPdfFileName(this, SuggestedPdfPath());
    if (fileName.isEmpty())
        return;
    SaveReportPdf(fileName);
}

QString CTransDlg::SuggestedPdfPath() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString page = pulse_->isVisible() ? QStringLiteral("Расчет импульсного трансформатора")
                                             : QStringLiteral("Расчет сетевого трансформатора");
    return QDir(folder).filePath(page + u' ' + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".pdf"));
}

bool CTransDlg::SaveReportPdf(const QString& fileName)
{
    if (!mains_->isVisible() && !pulse_->isVisible()) {
        ShowWarningMessage(this, kNoData);
        return false;
    }
    const auto fail = [this, &fileName](const QString& reason) {
        ShowWarningMessage(this, QStringLiteral("Не удалось сохранить расчет в файл «%1»:\n%2")
                                     .arg(QDir::toNativeSeparators(fileName), reason));
        return false;
    };
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(WhyNotWritable(fileName));
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Transformer"));
        writer.setCreator(QStringLiteral("Mordak"));
        // The printable area is the sheet's whole width (so the headings are
        // centred on it) below a 5 mm strip at the top, as a printer leaves.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 5, 0, 5),
                                         QPageLayout::Millimeter));
        writer.setResolution(1200);
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("PDF-документ не создан."));
        PainterCanvas canvas(painter, writer.resolution());
        DrawShownReport(canvas);
        if (!painter.end())
            return fail(QStringLiteral("PDF-документ не завершен."));
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.error() == QFileDevice::ResourceError ? QStringLiteral("на диске не хватает места.")
                                                               : QStringLiteral("файл не удалось записать до конца."));
    file.close();
    return true;
}

// The "Вторичные обмотки" blocks under the heading: one for every row with
// turns, numbered in print order, four lines each.
void CTransDlg::WindingBlocks(ReportLines& lines, const QWidget* page)
{
    int n = 0;
    for (const WindingRowIds& row : kWindingRowIds) {
        const QString turns = LabelText(page, row.turns);
        if (turns == NoValueText())
            continue;
        ++n;
        lines.Next(QStringLiteral("Обмотка №%1").arg(n));
        lines.Next(QStringLiteral("Напряжение на обмотке - ") + FieldText(page, row.voltage) + QStringLiteral(" В"),
                   ReportTopLeft, 100);
        lines.Beside(QStringLiteral("Сила тока в обмотке - ") + FieldText(page, row.current) + QStringLiteral(" А"),
                     700);
        lines.Next(QStringLiteral("Количество витков - ") + turns, ReportTopLeft, 100);
        lines.Next(QStringLiteral("Диаметр/сечение провода - ") + LabelText(page, row.wire)
                       + QStringLiteral(" мм/кв.мм"),
                   ReportTopLeft, 100);
    }
}

// Both reports start alike: the cursor at the top of the sheet, the program line in Arial just
// above the title's line, then Times New Roman for the rest. Returns the font to put back at the end.
ReportFont CTransDlg::BeginReport(ReportLines& lines)
{
    printCursor_ = {100, 2090, -50, 0};
    const ReportFont kept = lines.Canvas().SelectFont(ReportFont::Arial);
    lines.Raised(QStringLiteral("Программа для расчета трансформаторов Mordak"), 30);
    lines.Canvas().SelectFont(ReportFont::TimesNewRoman);
    return kept;
}

void CTransDlg::PrintMainsReport(ReportCanvas& canvas)
{
    const QWidget* page = mains_;
    ReportLines lines(canvas, printCursor_);
    const ReportFont kept = BeginReport(lines);

    lines.Next(QStringLiteral("Расчет трансформатора питания сети ~50Гц"), ReportCenter);
    lines.Lower(60);
    lines.Next(QStringLiteral("Потребляемая мощность - ") + LabelText(page, CtlPower) + QStringLiteral(" Вт"));
    lines.Next(QStringLiteral("Сечение сердечника не менее - ") + LabelText(page, CtlCoreSection)
               + QStringLiteral(" кв.см"));
    lines.Lower(60);
    // This heading is centred across the whole sheet width, from 10.
    lines.NextFrom(10, QStringLiteral("Первичная обмотка"), ReportCenter);
    lines.Next(QStringLiteral("Напряжение сети - ") + FieldText(page, CtlVoltage) + QStringLiteral("В"));
    lines.Next(QStringLiteral("Количество витков - ") + LabelText(page, CtlPrimaryTurns) + QStringLiteral(" витков"));
    lines.Next(QStringLiteral("Диаметр провода/сечение - ") + LabelText(page, CtlPrimaryWire)
               + QStringLiteral(" мм/кв.мм"));
    lines.Lower(60);
    lines.Next(QStringLiteral("Вторичные обмотки"), ReportCenter);
    WindingBlocks(lines, page);
    canvas.SelectFont(kept);
}

void CTransDlg::PrintPulseReport(ReportCanvas& canvas)
{
    const QWidget* page = pulse_;
    ReportLines lines(canvas, printCursor_);
    const ReportFont kept = BeginReport(lines);

    lines.Next(QStringLiteral("РАСЧЕТ ИМПУЛЬСНОГО ТРАНСФОРМАТОРА ПИТАНИЯ"), ReportCenter);
    lines.Lower(40);
    lines.Next(QStringLiteral("Общие данные"), ReportCenter);
    lines.Next(QStringLiteral("Частота напряжения питания - ") + FieldText(page, CtlFrequency) + QStringLiteral(" Гц"));
    lines.Next(QStringLiteral("Напряжение насыщения коллектор-эмиттер транзисторов - ") + FieldText(page, CtlSaturation)
               + QStringLiteral(" В"));
    lines.Next(QStringLiteral("Магнитопровод(ферритовое кольцо) максимальное значение индукции - ")
               + FieldText(page, CtlFluxDensity) + QStringLiteral(" T"));
    lines.Next(QStringLiteral("Размеры кольца - внешний диаметр ") + FieldText(page, CtlOuterDiameter)
                   + QStringLiteral(" мм, внутренний диаметр ") + FieldText(page, CtlInnerDiameter)
                   + QStringLiteral(" мм, высота ") + FieldText(page, CtlRingHeight) + QStringLiteral(" мм"),
               ReportTopLeft, 50);

    // The ring will do when it can carry at least the used power: the same
    // rule as the page's warning icon, so equal powers are no warning here.
    const QString overallText = LabelText(page, CtlOverallPower);
    const QString usedText = LabelText(page, CtlPower);
    const float overall = ReadReal(overallText.toStdString());
    const float used = ReadReal(usedText.toStdString());
    const bool fits = overall >= used;
    const QString sign = overall > used    ? QStringLiteral(" > ")
                         : overall == used ? QStringLiteral(" = ")
                                           : QStringLiteral(" < ");
    lines.Next(fits ? QStringLiteral("КОЛЬЦО ПОДОБРАНО ПРАВИЛЬНО!")
                    : QStringLiteral("ВНИМАНИЕ! КОЛЬЦО ПОДОБРАНО НЕПРАВИЛЬНО!"),
               ReportCenter, 50);
    lines.Next(QStringLiteral("Габаритная мощность - ") + overallText + QStringLiteral(" Вт") + sign
                   + QStringLiteral(" используемой мощности - ") + usedText + QStringLiteral(" Вт"),
               ReportTopLeft, 50);
    lines.Lower(40);
    lines.Next(QStringLiteral("Вторичные обмотки"), ReportCenter);
    WindingBlocks(lines, page);
    canvas.SelectFont(kept);
}
