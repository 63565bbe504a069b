#include "TTrPage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "ProFun/Fields.h"
#include "ProFun/NumText.h"
#include "ProFun/Pictures.h"
#include "TTrStringGrid.h"

namespace {
enum : int { B, A, C, H };
constexpr FieldRow kSizes[] = {
    {"Trb", u"Толщина магнитопровода (мм)"},
    {"Tra", u"Ширена магнитопровода (мм)"},
    {"Trc", u"Ширена окна (мм)"},
    {"Trh", u"Высота окна (мм)"},
};
// Captions of Trb, Tra, Trc by core type: shell cores, then the ring.
constexpr const char16_t* kShellCaptions[] = {kSizes[B].caption, kSizes[A].caption, kSizes[C].caption};
constexpr const char16_t* kRingCaptions[] = {u"Высота кольца (мм)", u"Вешний диаметр (мм)", u"Внутренний диаметр (мм)"};

constexpr const char16_t* kTitles[TTrPage::kGridColumns] = {u"Обмотки", u"Напряжение (В)", u"     Ток (А)",
                                                            u"Число витков", u"Диаметр провода (мм)"};
constexpr int kWidths[TTrPage::kGridColumns] = {50, 85, 70, 75, 120};
constexpr int kRowHeight = 17;

const QColor kBlack(0, 0, 0);

QString Rounded(XFloat value) { return FormatRounded(4, ToDouble(value)); }
} // namespace

TTrPage::TTrPage(QWidget* parent)
    : TCalcPage(QStringLiteral("TS12"), parent), sizes_(this, kSizes), TrCB1(new QComboBox(this)), Trb(sizes_.Edit(B)),
      Tra(sizes_.Edit(A)), Trc(sizes_.Edit(C)), Trh(sizes_.Edit(H)),
      TrButton2(MakeClearButton(this, QStringLiteral("TrButton2"))), TrStringGrid1(nullptr), TrEdit(nullptr),
      TrButton1(MakeClearButton(this, QStringLiteral("TrButton1"))),
      TrN(MakeLabel(this, QStringLiteral("TrN"), QStringLiteral("??"))),
      TrNn(MakeLabel(this, QStringLiteral("TrNn"), QStringLiteral("??"))),
      TrImage1(MakeLabel(this, QStringLiteral("TrImage1"))), windings_(MakeGroup(this, {}, QStringLiteral("Обмотки")))
{
    QLabel* steelCaption = BuildType();
    QGroupBox* estimate = BuildEstimate();
    BuildWindings();
    QGroupBox* core = BuildCore(steelCaption);

    // Left: type, clear button, steel and sizes. Right: estimate, windings, the core's picture.
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(estimate);
    right->addWidget(windings_);
    right->addWidget(TrImage1, 1, Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(core, 1);
    layout->addLayout(right, 0);

    SetupTr();
    TrStringGrid1->FitToColumns();
    TrTypeChanged();

    sizes_.Connect([this] { CalcTr(); });
    ConnectEdit(TrEdit, EditKind::Number, [this] { CalcTr(); });
    ConnectRadioGroup(types_, [this] { TrTypeChanged(); });
    ConnectUnitBox(TrCB1, [this] { TrSteelChanged(); });
    ConnectClick(TrButton1, [this] { ClearTrWindings(); });
    ConnectClick(TrButton2, [this] { ClearTrCore(); });
    // TrStringGrid1SelectCell: the page decides whether a cell may be selected.
    TrStringGrid1->selectCell = [this](int column, int row) {
        bool maySelect = false;
        RunGuarded([&] { OpenTrCell(column, row, maySelect); });
        return maySelect;
    };
}

QLabel* TTrPage::BuildType()
{
    const RadioGroup type = MakeRadioGroup(
        this, QStringLiteral("TrRG1"), QStringLiteral("Тип трансформатора"),
        {QStringLiteral("Броневой пластинчатый"), QStringLiteral("Броневой ленточный"), QStringLiteral("Тороидальный")},
        {}, {.margins = {8, 2, 8, 4}, .spacing = 1});
    TrRG1 = type.box;
    types_ = type.buttons;
    TrCB1->setObjectName(QStringLiteral("TrCB1"));
    auto* steelCaption = new QLabel(QStringLiteral("Толщина стали (мм)"), this);
    steelCaption->setBuddy(TrCB1);
    TrCB1->setAccessibleName(steelCaption->text());
    return steelCaption;
}

QGroupBox* TTrPage::BuildEstimate()
{
    QGroupBox* estimate = MakeGroup(this, {}, QStringLiteral("Оценка трансформаторного железа"));
    auto* coreCaption = new QLabel(QStringLiteral("Оценочная мощность трансформатор (Ват)"), estimate);
    coreCaption->setToolTip(QStringLiteral("Не факт!!!"));
    TrN->setToolTip(QStringLiteral("Не факт!!!"));
    auto* neededCaption = new QLabel(QStringLiteral("Требуемая мощность трансформатора (Ват)"), estimate);
    for (QLabel* label : {TrN, TrNn}) {
        label->setParent(estimate);
        PaintText(label, kBlack);
    }
    QGridLayout* grid = ResultGrid({{coreCaption, TrN}, {neededCaption, TrNn}}, {.horizontalSpacing = 10});
    grid->setContentsMargins(8, 4, 8, 6);
    estimate->setLayout(grid);
    return estimate;
}

void TTrPage::BuildWindings()
{
    // The windings grid and its cell editor, both in one group.
    TrStringGrid1 = new TTrStringGrid(kGridColumns, kGridRows, kRowHeight, windings_);
    TrStringGrid1->setObjectName(QStringLiteral("TrStringGrid1"));

    TrEdit = new QLineEdit(QStringLiteral("0"), windings_);
    TrEdit->setObjectName(QStringLiteral("TrEdit"));
    TrEdit->setFrame(false);
    PaintBase(TrEdit, QColor(240, 240, 240));
    TrEdit->setFocusPolicy(Qt::ClickFocus); // a part of the grid, not a stop of the Tab chain
    TrEdit->installEventFilter(this);
    TrEdit->hide();

    auto* layout = new QVBoxLayout(windings_);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->addWidget(TrStringGrid1);
    layout->addWidget(TrButton1, 0, Qt::AlignLeft);
    TrButton1->setParent(windings_);
}

QGroupBox* TTrPage::BuildCore(QLabel* steelCaption)
{
    QGroupBox* core = MakeGroup(this, {}, QStringLiteral("Трансформатор"));
    auto* coreLayout = new QVBoxLayout(core);
    coreLayout->setContentsMargins(8, 4, 8, 8);
    coreLayout->setSpacing(6);
    coreLayout->addWidget(TrRG1);
    coreLayout->addWidget(TrButton2, 0, Qt::AlignLeft);
    QGroupBox* sizeBox = MakeGroup(core, {}, QStringLiteral("Типа размер трансформатора"));
    auto* sizeLayout = new QVBoxLayout(sizeBox);
    sizeLayout->setContentsMargins(8, 4, 8, 6);
    sizeLayout->setSpacing(1);
    sizeLayout->addWidget(steelCaption);
    sizeLayout->addWidget(TrCB1);
    for (int i = 0; i < sizes_.Size(); ++i) {
        sizeLayout->addSpacing(4);
        sizeLayout->addWidget(sizes_.Caption(i));
        sizeLayout->addWidget(sizes_.Edit(i));
    }
    sizeLayout->addStretch(1);
    coreLayout->addWidget(sizeBox, 1);
    return core;
}

QString TTrPage::Cell(int column, int row) const { return TrStringGrid1->Cell(column, row); }

void TTrPage::SetCell(int column, int row, const QString& text) { TrStringGrid1->SetCell(column, row, text); }

int TTrPage::CoreType() const { return types_->checkedId(); }

void TTrPage::SetupTr()
{
    for (int c = 0; c < kGridColumns; ++c)
        TrStringGrid1->setColumnWidth(c, kWidths[c]);
    for (int r = 1; r < kGridRows; ++r) {
        SetCell(0, r, QString::number(r));
        if (r >= 2) {
            SetCell(1, r, QStringLiteral("0"));
            SetCell(2, r, QStringLiteral("0"));
        }
    }
    for (int c = 0; c < kGridColumns; ++c)
        SetCell(c, 0, QString::fromUtf16(kTitles[c]));
    SetCell(1, 1, QStringLiteral("220"));
}

std::vector<std::pair<QString, QString>> TTrPage::GridInputs() const
{
    std::vector<std::pair<QString, QString>> inputs{{QStringLiteral("1_1"), Cell(1, 1)}};
    for (int r = 2; r < kGridRows; ++r)
        for (int c = 1; c <= 2; ++c)
            inputs.emplace_back(QStringLiteral("%1_%2").arg(c).arg(r), Cell(c, r));
    return inputs;
}

void TTrPage::EnterGridInput(const QString& name, const QString& text)
{
    const QStringList place = name.split(u'_');
    const int column = place.value(0).toInt(), row = place.value(1).toInt();
    if (place.size() != 2 || column < 1 || row < 1 || row >= kGridRows)
        return;
    bool maySelect = false;
    OpenTrCell(column, row, maySelect);
    if (maySelect && TrEdit->text() != text)
        TrEdit->setText(text); // computes as typing does
    TrEdit->hide();
    state_.editColumn = state_.editRow = -1;
}

void TTrPage::OpenTrCell(int column, int row, bool& maySelect)
{
    if (!TrCellEditable(column, row)) {
        maySelect = false;
        TrEdit->hide();
        return;
    }
    maySelect = true;
    // Over the cell, its lines covered: one pixel beyond it on every side.
    const QModelIndex index = TrStringGrid1->CellIndex(column, row);
    TrStringGrid1->scrollTo(index);
    const QRect cell = TrStringGrid1->visualRect(index);
    const QPoint topLeft = TrStringGrid1->viewport()->mapTo(windings_, cell.topLeft());
    TrEdit->setGeometry(topLeft.x() - 1, topLeft.y() - 1, TrStringGrid1->columnWidth(column) + 2, kRowHeight + 2);
    {
        QScopedValueRollback<bool> guard(Updating, true);
        TrEdit->setText(Cell(column, row));
    }
    TrEdit->show();
    TrEdit->raise();
    TrEdit->setFocus();
    TrEdit->selectAll();
    state_.editColumn = column;
    state_.editRow = row;
}

bool TTrPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != TrEdit || event->type() != QEvent::KeyPress)
        return TCalcPage::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Leaving the cell ends its editing first (a value typed with a multiplier letter is written
    // out in full), as Enter does in any other field.
    if (plain
        && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter))
        EditFinished(TrEdit);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!plain)
            return false;
        if (!StepTrCell(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier) ? 1 : -1)) {
            // Beyond the first or last cell: on to the page's controls before or after the grid.
            TrStringGrid1->setFocus(Qt::OtherFocusReason);
            QKeyEvent onwards(QEvent::KeyPress, key->key(), key->modifiers());
            QApplication::sendEvent(TrStringGrid1, &onwards);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain)
            return false;
        StepTrCell(1);
        return true;
    default: return false;
    }
}

bool TTrPage::StepTrCell(int step)
{
    const State& s = state_;
    if (s.editColumn < 0)
        return false;
    // Row by row, left to right, over the editable cells.
    int index = (s.editRow - 1) * kGridColumns + s.editColumn;
    for (index += step; index >= 0 && index < (kGridRows - 1) * kGridColumns; index += step) {
        const int column = index % kGridColumns;
        const int row = index / kGridColumns + 1;
        if (!TrCellEditable(column, row))
            continue;
        TrStringGrid1->setCurrentIndex(TrStringGrid1->CellIndex(column, row));
        bool maySelect = false;
        RunGuarded([&] { OpenTrCell(column, row, maySelect); });
        return true;
    }
    return false;
}

void TTrPage::CalcTr()
{
    State& s = state_;
    s.P = 0;
    if (s.editColumn >= 0)
        SetCell(s.editColumn, s.editRow, TrEdit->text().isEmpty() ? QStringLiteral("0") : TrEdit->text());

    s.U1 = ToDouble(ReadNumberText(Cell(1, 1)));
    for (int k = 1; k <= 5; ++k)
        s.U[k - 1] = ToDouble(ReadNumberText(Cell(1, k + 1)));
    for (int k = 1; k <= 5; ++k)
        s.I[k - 1] = ToDouble(ReadNumberText(Cell(2, k + 1)));

    s.P = ToDouble(TrRequiredPower(s.U, s.I));

    if (s.P > kTrMaxPower) {
        TrNn->setText(QStringLiteral("Выход за пределы больше 1кВт"));
        PaintText(TrNn, kMarkColor);
        return;
    }
    PaintText(TrNn, kBlack);
    if (s.P > 0) {
        TrNn->setText(FormatRounded(4, s.P));
    } else {
        for (int c = 2; c <= 4; ++c)
            SetCell(c, 1, QString());
    }
    for (int k = 1; k <= 5; ++k) {
        if (s.U[k - 1] != 0) {
            CalcTrWinding(k);
        } else {
            SetCell(3, k + 1, QString());
            SetCell(4, k + 1, QString());
        }
    }
}

void TTrPage::CalcTrWinding(int k)
{
    State& s = state_;
    const XFloat a = XFloat(sizes_.Read(A)) / XFloat(10);
    const XFloat b = XFloat(sizes_.Read(B)) / XFloat(10);
    const XFloat c = XFloat(sizes_.Read(C)) / XFloat(10);
    const XFloat h = XFloat(sizes_.Read(H)) / XFloat(10);
    const XFloat U1 = s.U1;
    const XFloat Uk = s.U[k - 1];
    const XFloat Ik = s.I[k - 1];
    const XFloat zero = 0;

    if (CoreType() == TrToroid) {
        if (!(a > zero && b > zero && c > zero && U1 > zero && Uk > zero && Ik > zero))
            return;
        if (a <= c) {
            PaintBase(Trc, kMarkColor);
            return;
        }
        PaintBase(Trc, WindowColor());
        s.Sc = ToDouble(TrRingSection(a, b, c));
        s.Sw = ToDouble(TrRingWindow(c));
    } else {
        if (!(a > zero && b > zero && c > zero && h > zero && U1 > zero && Uk > zero && Ik > zero))
            return;
        s.Sc = ToDouble(TrShellSection(a, b));
        s.Sw = ToDouble(TrShellWindow(c, h));
    }

    // A required power the table has no row for gives no working values to compute with.
    if (!LookupTrTable(CoreType(), TrCB1->currentIndex(), s.P, s.w))
        return;

    const TrWorking& w = s.w;
    const XFloat P = s.P;
    const XFloat Pc = TrCorePower(w, s.Sc, s.Sw);
    const XFloat I1 = TrPrimaryCurrent(w, P, U1);
    const XFloat d1 = TrWireDiameter(w, I1);
    const XFloat dk = TrWireDiameter(w, Ik);
    const XFloat w1 = TrPrimaryTurns(w, U1, s.Sc);
    const XFloat wk = TrSecondaryTurns(w, Uk, s.Sc);
    const QString texts[] = {Rounded(Pc), Rounded(d1), Rounded(w1), Rounded(I1), Rounded(dk), Rounded(wk)};

    PaintText(TrN, Pc >= P ? kBlack : kMarkColor);
    TrN->setText(texts[0]);
    SetCell(4, 1, texts[1]);
    SetCell(3, 1, texts[2]);
    SetCell(2, 1, texts[3]);
    SetCell(4, k + 1, texts[4]);
    SetCell(3, k + 1, texts[5]);
}

void TTrPage::SetTypeCaptions(int type)
{
    const bool ring = type == TrToroid;
    const auto& captions = ring ? kRingCaptions : kShellCaptions;
    for (int i : {B, A, C})
        sizes_.SetCaption(i, QString::fromUtf16(captions[i]));
    sizes_.SetCaption(H, QString::fromUtf16(kSizes[H].caption));
    sizes_.SetShown(H, !ring);
}

void TTrPage::TrTypeChanged()
{
    const int type = CoreType();
    const TrCoreTable& table = kTrTable[type];
    TrCB1->clear();
    for (int i = 0; i < table.steelCount; ++i)
        TrCB1->addItem(QString::fromLatin1(table.steel[i].item));
    SetTypeCaptions(type);
    // The ring's mark on Trc means nothing for a shell core.
    if (type != TrToroid)
        PaintBase(Trc, WindowColor());
    LoadPicture(TrImage1, QStringLiteral("TrCore%1").arg(type), QSize(247, 150));
    TrCB1->setCurrentIndex(0);
    CalcTr();
}

void TTrPage::TrSteelChanged()
{
    // Outside the table's powers no row gives working values: the results stay as they are.
    if (!(state_.P > 0 && state_.P <= kTrMaxPower))
        return;
    for (int k = 1; k <= 5; ++k)
        if (state_.U[k - 1] != 0)
            CalcTrWinding(k);
}

void TTrPage::ClearTrWindings()
{
    for (int r = 1; r < kGridRows; ++r) {
        SetCell(1, r, QStringLiteral("0"));
        SetCell(2, r, QStringLiteral("0"));
        SetCell(3, r, QString());
        SetCell(4, r, QString());
    }
    SetCell(2, 1, QString());
    SetCell(1, 1, QStringLiteral("220"));
    TrNn->setText(QStringLiteral("??"));
    state_.U1 = 0;
    state_.U.fill(0);
    state_.I.fill(0);
    state_.editColumn = state_.editRow = -1;
    TrEdit->setText(QString());
    TrEdit->hide();
}

void TTrPage::ClearTrCore()
{
    for (int r = 1; r < kGridRows; ++r) {
        SetCell(3, r, QString());
        SetCell(4, r, QString());
    }
    SetCell(2, 1, QString());
    types_->button(0)->setChecked(true);
    TrCB1->setCurrentIndex(0);
    for (QLineEdit* field : {Trb, Trc, Tra, Trh})
        WriteFieldText(field, QStringLiteral("0"));
    TrN->setText(QStringLiteral("??"));
    PaintText(TrN, kBlack);
    Trh->setEnabled(true);
    SetTypeCaptions(TrShellLaminated);
}
