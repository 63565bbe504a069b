#include "PageText.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTableView>

#include "PageKit.h"
#include "ResponsePlot.h"

namespace {

// The title of the nearest group box around a control, below the page.
QString GroupTitleOf(const QWidget* control, const QWidget* page)
{
    for (const QWidget* w = control->parentWidget(); w && w != page; w = w->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            return box->title();
    return {};
}

// The label left of a control in the grid layout that holds it.
QString GridNeighbourCaption(const QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return {};
    for (const QGridLayout* grid : parent->findChildren<QGridLayout*>()) {
        const int index = grid->indexOf(control);
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c)
            if (const QLayoutItem* item = grid->itemAtPosition(row, c))
                if (const auto* label = qobject_cast<const QLabel*>(item->widget()))
                    return label->text();
        return {};
    }
    return {};
}

// A field the page has computed, as the kit knows it (only kit fields are ever computed).
bool IsResult(const QLineEdit* edit)
{
    const FieldAt at = FieldGroup::Of(edit);
    return at.group && at.group->Role(at.index) == FieldRole::Result;
}

QString WithUnit(const QString& value, const QComboBox* box)
{
    return box && !box->currentText().isEmpty() ? value + u' ' + box->currentText() : value;
}

// Where a label's picture stands inside the label.
QRect PictureRect(const QLabel* label)
{
    const QPixmap pixmap = label->pixmap();
    const QSize size = pixmap.deviceIndependentSize().toSize();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, label->contentsRect())
        .translated(label->pos());
}

PageGrid GridOf(const QTableView* view)
{
    PageGrid grid;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return grid;
    std::vector<int> columns;
    for (int c = 0; c < model->columnCount(); ++c)
        if (!view->isColumnHidden(c))
            columns.push_back(c);
    for (int c : columns)
        grid.titles << model->headerData(c, Qt::Horizontal).toString().trimmed();
    const int rows = model->rowCount();
    grid.rows.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        bool empty = true;
        for (int c : columns) {
            cells << model->data(model->index(r, c)).toString().trimmed();
            empty = empty && cells.back().isEmpty();
        }
        if (!empty)
            grid.rows.push_back(std::move(cells));
    }
    return grid;
}

} // namespace

QString CaptionOf(const QWidget* control, const QWidget* page)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    const QString beside = GridNeighbourCaption(control);
    return beside.isEmpty() ? GroupTitleOf(control, page) : beside;
}

PageLine LabelLine(const QLabel* label)
{
    const QString caption = GridNeighbourCaption(label);
    if (caption.isEmpty())
        return {label->text(), QString(), false};
    return {caption, label->text(), true};
}

std::vector<PageLine> LabelLines(const QWidget* page, std::initializer_list<const QLabel*> labels)
{
    std::vector<PageLine> lines;
    for (const QLabel* label : labels)
        if (label && label->isVisibleTo(page) && !label->text().isEmpty())
            lines.push_back(LabelLine(label));
    return lines;
}

QString LineValue(const PageLine& line)
{
    return line.result && !line.value.isEmpty() ? line.value + u' ' + kResultMark : line.value;
}

PageText TakePageText(const TCalcPage& page, const QString& title)
{
    PageText text;
    text.title = title;
    QSet<const QWidget*> done; // controls already written
    QString heading;
    const auto shown = [&page](const QWidget* w) { return w->isVisibleTo(&page); };

    for (const FieldGroup* group : page.ExportGroups()) {
        for (int i = 0; i < group->Size(); ++i) {
            QLineEdit* edit = group->Edit(i);
            const QComboBox* box = group->Box(i);
            done << edit << box;
            if (!shown(edit))
                continue;
            const QString groupTitle = GroupTitleOf(edit, &page);
            if (!groupTitle.isEmpty() && groupTitle != heading)
                text.lines.push_back({groupTitle, QString(), false});
            heading = groupTitle;
            const QString caption = group->Caption(i) ? group->Caption(i)->text() : CaptionOf(edit, &page);
            if (!caption.trimmed().isEmpty()) // a field the page has not given a meaning yet
                text.lines.push_back(
                    {caption, WithUnit(group->PlainText(i), box), group->Role(i) == FieldRole::Result});
        }
    }

    std::vector<const QLabel*> pictures;
    std::vector<PageDrawing> plotDrawings;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (done.contains(w) || !shown(w))
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // Named edits only: the inner editors of drop-down lists and spin boxes have no name.
            const QString caption = CaptionOf(edit, &page);
            if (!edit->objectName().isEmpty() && !caption.trimmed().isEmpty())
                text.lines.push_back({caption, edit->text(), IsResult(edit)});
        } else if (const auto* box = qobject_cast<const QComboBox*>(w)) {
            const QString caption = CaptionOf(box, &page);
            if (!caption.trimmed().isEmpty())
                text.lines.push_back({caption, box->currentText(), false});
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
            if (radio->isChecked()) {
                const QString group = GroupTitleOf(radio, &page);
                text.lines.push_back({group.isEmpty() ? QStringLiteral("Режим") : group, radio->text(), false});
            }
        } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
            text.lines.push_back(
                {check->text(), check->isChecked() ? QStringLiteral("да") : QStringLiteral("нет"), false});
        } else if (const auto* plot = qobject_cast<const ResponsePlot*>(w)) {
            // A plot with curves goes out as a drawing of its own, painted as on the screen.
            if (!plot->Data().Empty()) {
                PageDrawing drawing;
                drawing.size = plot->size();
                drawing.pictures.push_back({plot->objectName(), QRect(QPoint(0, 0), plot->size()),
                                            [data = plot->Data(), font = plot->font()](QPainter& p, const QRectF& r) {
                                                PaintPlot(p, r, data, font);
                                            }});
                plotDrawings.push_back(std::move(drawing));
            }
        } else if (const auto* view = qobject_cast<const QTableView*>(w)) {
            text.grids.push_back(GridOf(view));
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->property("picture").isValid() && !label->pixmap().isNull())
                pictures.push_back(label);
        }
    }
    for (PageLine& line : page.ResultLines())
        text.lines.push_back(std::move(line));

    // Pictures side by side on one widget make one drawing (the colour bands of a resistor).
    while (!pictures.empty()) {
        const QWidget* parent = pictures.front()->parentWidget();
        QRect area;
        std::vector<std::pair<QString, QRect>> placed;
        for (auto it = pictures.begin(); it != pictures.end();) {
            if ((*it)->parentWidget() != parent) {
                ++it;
                continue;
            }
            const QRect place = PictureRect(*it);
            area = area.united(place);
            placed.emplace_back((*it)->property("picture").toString(), place);
            it = pictures.erase(it);
        }
        PageDrawing drawing;
        drawing.size = area.size();
        for (const auto& [name, place] : placed)
            drawing.pictures.push_back({name, place.translated(-area.topLeft())});
        text.drawings.push_back(std::move(drawing));
    }
    for (PageDrawing& drawing : plotDrawings)
        text.drawings.push_back(std::move(drawing));
    return text;
}

QString PlainPageText(const PageText& text)
{
    QStringList out{text.title};
    for (const PageLine& line : text.lines)
        out << (line.value.isEmpty() ? line.caption : line.caption + u'\t' + LineValue(line));
    for (const PageGrid& grid : text.grids) {
        out << grid.titles.join(u'\t');
        for (const QStringList& row : grid.rows)
            out << row.join(u'\t');
    }
    return out.join(u'\n') + u'\n';
}
