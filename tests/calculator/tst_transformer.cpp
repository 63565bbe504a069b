// The mains transformer page driven through its widgets: core types, steel lists, the windings
// grid and its cell editor, the estimate, the over-limit message, the red ring mark and both
// clears, under a comma and a point separator.
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "TestSupport.h"
#include "pages/transformer/TTrPage.h"
#include "pages/transformer/TTrStringGrid.h"
#include "pages/transformer/transformer_formulas.h"
#include "shell/PageTable.h"
#include "shell/PageText.h"
#include "shell/TForm1.h"
#include "shell/TPageControl.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QColor TextColour(QLabel* label) { return label->palette().color(QPalette::WindowText); }

QModelIndex IndexOf(const TTrPage& page, int column, int row)
{
    return page.TrStringGrid1->model()->index(row - 1, column);
}

// Clicks a cell of the grid by its page coordinates (row 1: the primary).
void ClickCell(TTrPage& page, int column, int row)
{
    QTableWidget* grid = page.TrStringGrid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(IndexOf(page, column, row)).center());
}

// Opens a cell with a click and types into the cell editor as a user does.
void TypeCell(TTrPage& page, int column, int row, const QString& text)
{
    ClickCell(page, column, row);
    QVERIFY2(page.TrEdit->isVisible(), qPrintable(QStringLiteral("cell %1, %2 not opened").arg(column).arg(row)));
    TypeInto(page.TrEdit, text);
}

void TypeSizes(TTrPage& page, const QString& a, const QString& b, const QString& c, const QString& h)
{
    TypeInto(page.Tra, L(a));
    TypeInto(page.Trb, L(b));
    TypeInto(page.Trc, L(c));
    if (!h.isEmpty())
        TypeInto(page.Trh, L(h));
}

QRadioButton* TypeButton(const TTrPage& page, int type) { return page.TrRG1->findChildren<QRadioButton*>().at(type); }

// The caption label whose buddy is the field.
QLabel* Buddy(const TTrPage& page, QLineEdit* field)
{
    for (QLabel* label : page.findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// Results of the primary and of secondary k, in the grid's order of columns 2, 3, 4.
struct Results {
    QString I1, w1, d1, wk, dk;
};

void CheckResults(const TTrPage& page, int k, const Results& r)
{
    QCOMPARE(page.Cell(2, 1), L(r.I1));
    QCOMPARE(page.Cell(3, 1), L(r.w1));
    QCOMPARE(page.Cell(4, 1), L(r.d1));
    QCOMPARE(page.Cell(3, k + 1), L(r.wk));
    QCOMPARE(page.Cell(4, k + 1), L(r.dk));
}

// The worked example: shell core 25 x 32 mm, window 12.5 x 37.5 mm, steel 0.35, 220 V primary,
// one secondary of 12 V, 2 A.
void FillExample(TTrPage& page)
{
    PickUnit(page.TrCB1, 2);
    TypeSizes(page, QStringLiteral("25"), QStringLiteral("32"), QStringLiteral("12,5"), QStringLiteral("37,5"));
    TypeCell(page, 1, 2, QStringLiteral("12"));
    TypeCell(page, 2, 2, QStringLiteral("2"));
}

// Steel thickness items and their fill factor Kc, by core type, as the method's table gives them.
const std::vector<std::pair<const char*, double>> kSteel[3] = {
    {{"0.1", 0.72}, {"0.2", 0.87}, {"0.35", 0.92}},
    {{"0.08", 0.87}, {"0.15", 0.9}, {"0.2", 0.91}, {"0.35", 0.93}},
    {{"0.08", 0.85}, {"0.1", 0.85}, {"0.15", 0.88}, {"0.2", 0.88}, {"0.35", 0.88}},
};
double SteelFactor(int type, int item) { return kSteel[type][item].second; }

void SetCoreType(const TTrPage& page, int type)
{
    if (!TypeButton(page, type)->isChecked())
        TypeButton(page, type)->click();
}

} // namespace

class TestTransformer : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void startState()
    {
        TTrPage page;
        QCOMPARE(page.objectName(), QStringLiteral("TS12"));
        QTableWidget* grid = page.TrStringGrid1;
        // Five columns, seven rows with the title row as the header.
        QCOMPARE(grid->columnCount(), TTrPage::kGridColumns + 1); // and the check's column
        QCOMPARE(grid->rowCount() + 1, TTrPage::kGridRows);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QStringList titles{QStringLiteral("Обмотки"), QStringLiteral("Напряжение (В)"),
                                 QStringLiteral("     Ток (А)"), QStringLiteral("Число витков"),
                                 QStringLiteral("Диаметр провода (мм)")};
        const int widths[] = {50, 85, 70, 75, 120};
        for (int c = 0; c < TTrPage::kGridColumns; ++c) {
            QCOMPARE(grid->horizontalHeaderItem(c)->text(), titles[c]);
            QCOMPARE(page.Cell(c, 0), titles[c]);
            QCOMPARE(grid->columnWidth(c), widths[c]);
        }
        for (int r = 1; r < TTrPage::kGridRows; ++r) {
            QCOMPARE(grid->rowHeight(r - 1), 17);
            QCOMPARE(page.Cell(0, r), QString::number(r));
            QCOMPARE(page.Cell(1, r), r == 1 ? QStringLiteral("220") : QStringLiteral("0"));
            QCOMPARE(page.Cell(2, r), r == 1 ? QString() : QStringLiteral("0"));
            QCOMPARE(page.Cell(3, r), QString());
            QCOMPARE(page.Cell(4, r), QString());
            QVERIFY(!(grid->item(r - 1, 0)->flags() & Qt::ItemIsSelectable));
        }
        QCOMPARE(page.TrN->text(), QStringLiteral("??"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("??"));
        QCOMPARE(page.TrN->toolTip(), QStringLiteral("Не факт!!!"));
        QCOMPARE(TextColour(page.TrN), kBlack);
        QCOMPARE(TextColour(page.TrNn), kBlack);
        QVERIFY(page.TrEdit->isHidden());
        QCOMPARE(BaseColour(page.TrEdit), QColor(240, 240, 240));
        QVERIFY(!page.TrEdit->hasFrame());

        QCOMPARE(page.TrRG1->title(), QStringLiteral("Тип трансформатора"));
        const QList<QRadioButton*> types = page.TrRG1->findChildren<QRadioButton*>();
        QCOMPARE(types.size(), 3);
        QCOMPARE(types[0]->text(), QStringLiteral("Броневой пластинчатый"));
        QCOMPARE(types[1]->text(), QStringLiteral("Броневой ленточный"));
        QCOMPARE(types[2]->text(), QStringLiteral("Тороидальный"));
        QVERIFY(types[0]->isChecked());
        QCOMPARE(Items(page.TrCB1),
                 (QStringList{QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.35")}));
        QCOMPARE(page.TrCB1->currentIndex(), 0);
        QVERIFY(!page.TrCB1->isEditable());
        for (QLineEdit* field : {page.Tra, page.Trb, page.Trc, page.Trh})
            QCOMPARE(field->text(), QStringLiteral("0"));
        QCOMPARE(page.TrImage1->property("picture").toString(), QStringLiteral("TrCore0"));
        for (const char* name : {"TrButton1", "TrButton2"})
            QCOMPARE(page.findChild<QPushButton*>(QLatin1String(name))->text(), QStringLiteral("Очистить"));
        // The page computes into labels and cells, not into a field of a group.
        QVERIFY(page.FieldGroups().empty());
    }

    // Each core type: its steel list, the size captions, Trh shown or hidden, its picture.
    void coreTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("steel");
        QTest::addColumn<QStringList>("captions"); // Trb, Tra, Trc, Trh ("" when hidden)
        const QStringList shell{QStringLiteral("Толщина магнитопровода (мм)"),
                                QStringLiteral("Ширена магнитопровода (мм)"), QStringLiteral("Ширена окна (мм)"),
                                QStringLiteral("Высота окна (мм)")};
        QTest::newRow("laminated") << 0
                                   << QStringList{QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.35")}
                                   << shell;
        QTest::newRow("tape") << 1
                              << QStringList{QStringLiteral("0.08"), QStringLiteral("0.15"), QStringLiteral("0.2"),
                                             QStringLiteral("0.35")}
                              << shell;
        QTest::newRow("ring") << 2
                              << QStringList{QStringLiteral("0.08"), QStringLiteral("0.1"), QStringLiteral("0.15"),
                                             QStringLiteral("0.2"), QStringLiteral("0.35")}
                              << QStringList{QStringLiteral("Высота кольца (мм)"),
                                             QStringLiteral("Вешний диаметр (мм)"),
                                             QStringLiteral("Внутренний диаметр (мм)"), QString()};
    }
    void coreTypes()
    {
        QFETCH(int, type);
        QFETCH(QStringList, steel);
        QFETCH(QStringList, captions);
        TTrPage page;
        page.show();
        // From another type, so that every type is reached by a click.
        QTest::mouseClick(TypeButton(page, (type + 1) % 3), Qt::LeftButton);
        PickUnit(page.TrCB1, 1);
        QTest::mouseClick(TypeButton(page, type), Qt::LeftButton);
        QCOMPARE(Items(page.TrCB1), steel);
        QCOMPARE(page.TrCB1->currentIndex(), 0);
        const QList<QLineEdit*> fields{page.Trb, page.Tra, page.Trc, page.Trh};
        for (int i = 0; i < fields.size(); ++i) {
            QLabel* caption = Buddy(page, fields[i]);
            QVERIFY(caption);
            if (captions[i].isEmpty()) {
                QVERIFY(!fields[i]->isVisible());
                QVERIFY(!caption->isVisible());
            } else {
                QVERIFY(fields[i]->isVisible());
                QCOMPARE(caption->text(), captions[i]);
                QCOMPARE(fields[i]->accessibleName(), captions[i]);
            }
        }
        QCOMPARE(page.TrImage1->property("picture").toString(), QStringLiteral("TrCore%1").arg(type));
    }

    void workedExample_data() { AddLocaleRows(); }
    void workedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        FillExample(page);
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        QCOMPARE(page.TrN->text(), L(QStringLiteral("33,6002")));
        QCOMPARE(TextColour(page.TrN), kBlack);
        CheckResults(page, 1,
                     {QStringLiteral("0,1713"), QStringLiteral("866,25"), QStringLiteral("0,2846"),
                      QStringLiteral("59,1923"), QStringLiteral("0,9725")});
        QCOMPARE(page.Trc->text(), L(QStringLiteral("12,5")));
        QCOMPARE(errors.shown, QStringList());

        // Thinner steel fills the core less: only the core's power changes, the required one stays.
        PickUnit(page.TrCB1, 0);
        QCOMPARE(page.TrN->text(), L(QStringLiteral("26,2958")));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        CheckResults(page, 1,
                     {QStringLiteral("0,1713"), QStringLiteral("866,25"), QStringLiteral("0,2846"),
                      QStringLiteral("59,1923"), QStringLiteral("0,9725")});
        QCOMPARE(errors.shown, QStringList());

        // With SCREENSHOT_DIR set the page is saved as PNG to be looked at, with the ring core too.
        if (qEnvironmentVariableIsSet("SCREENSHOT_DIR") && locale == CommaLocale()) {
            PickUnit(page.TrCB1, 2);
            page.resize(726, 490);
            TypeCell(page, 1, 3, QStringLiteral("6"));
            SaveRender(&page, QStringLiteral("TS12"));
            QTest::mouseClick(TypeButton(page, TrToroid), Qt::LeftButton);
            SaveRender(&page, QStringLiteral("TS12-ring"));
        }
    }

    // Tape-wound shell core, two secondaries; the core is too small, so its power shows red.
    void tapeCoreTwoSecondaries_data() { AddLocaleRows(); }
    void tapeCoreTwoSecondaries()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        QTest::mouseClick(TypeButton(page, TrShellTape), Qt::LeftButton);
        PickUnit(page.TrCB1, 1); // "0.15"
        TypeSizes(page, QStringLiteral("20"), QStringLiteral("25"), QStringLiteral("10"), QStringLiteral("30"));
        TypeCell(page, 1, 2, QStringLiteral("24"));
        TypeCell(page, 2, 2, QStringLiteral("1"));
        TypeCell(page, 1, 3, L(QStringLiteral("6,3")));
        TypeCell(page, 2, 3, QStringLiteral("3"));
        QCOMPARE(page.Cell(1, 3), L(QStringLiteral("6,3")));
        QCOMPARE(page.TrNn->text(), L(QStringLiteral("42,9")));
        QCOMPARE(page.TrN->text(), L(QStringLiteral("17,8002")));
        QCOMPARE(TextColour(page.TrN), kRed);
        CheckResults(page, 1,
                     {QStringLiteral("0,3061"), QStringLiteral("1092"), QStringLiteral("0,361"),
                      QStringLiteral("149,2364"), QStringLiteral("0,6524")});
        CheckResults(page, 2,
                     {QStringLiteral("0,3061"), QStringLiteral("1092"), QStringLiteral("0,361"),
                      QStringLiteral("39,1745"), QStringLiteral("1,13")});
        QCOMPARE(errors.shown, QStringList());
    }

    // Transformers as a user orders them, with the relations a working transformer needs: the
    // ring's section is its wall (a - c) / 2 times its height, and a secondary's turns are raised
    // by its drop so that it gives its voltage under load (the primary's are lowered by its own).
    void buildableTransformers_data()
    {
        AddLocaleColumns();
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("steel");
        QTest::addColumn<QStringList>("sizes");   // Tra, Trb, Trc, Trh
        QTest::addColumn<QStringList>("winding"); // U1, Uk, Ik
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("corePower");
        QTest::addColumn<bool>("enough");
        QTest::addColumn<QStringList>("results"); // I1, w1, d1, wk, dk
        // The windings typed before the sizes: no results until the core is known.
        QTest::addColumn<bool>("windingsFirst");
        // Inner diameters tried before the right one: each no ring, so Trc is marked red and
        // nothing is computed; the first is tried again at the end, and a shell core takes the
        // mark off.
        QTest::addColumn<QStringList>("notARing");
        struct Case {
            const char* name;
            int type, steel;
            QStringList sizes, winding;
            QString power, corePower;
            bool enough;
            QStringList results;
            bool windingsFirst = false;
            QStringList notARing = {};
        };
        const Case cases[] = {
            // Plate core 25 x 32 mm, window 12.5 x 37.5 mm, steel 0.35: 230 V to 12 V 1 A. The
            // secondary gets (1 + 22 %) of the bare turns, not (1 - 22 %) = 43,875.
            {"plates 12 V 1 A",
             TrShellLaminated,
             2,
             {QStringLiteral("25"), QStringLiteral("32"), QStringLiteral("12,5"), QStringLiteral("37,5")},
             {QStringLiteral("230"), QStringLiteral("12"), QStringLiteral("1")},
             QStringLiteral("12"),
             QStringLiteral("35,3807"),
             true,
             {QStringLiteral("0,109"), QStringLiteral("905,625"), QStringLiteral("0,1994"), QStringLiteral("68,625"),
              QStringLiteral("0,604")}},
            // Ring 60/35 mm, 25 mm high, steel 0.08: 230 V to 9 V 3 A. Section 1.25 x 2.5 cm,
            // window the hole of 35 mm; the drop of the 27 W row is 6 % both ways.
            {"ring 9 V 3 A",
             TrToroid,
             0,
             {QStringLiteral("60"), QStringLiteral("25"), QStringLiteral("35"), QString()},
             {QStringLiteral("230"), QStringLiteral("9"), QStringLiteral("3")},
             QStringLiteral("27"),
             QStringLiteral("43,9758"),
             true,
             {QStringLiteral("0,1573"), QStringLiteral("1831,3412"), QStringLiteral("0,2046"),
              QStringLiteral("80,8094"), QStringLiteral("0,8933")}},
            // The same ring asked for 12 V 5 A: half the section the doubled one gave, too small.
            // The window is the hole: an inner diameter of 70 mm, or one equal to the outer,
            // is no ring.
            {"ring 12 V 5 A",
             TrToroid,
             0,
             {QStringLiteral("60"), QStringLiteral("25"), QStringLiteral("30"), QString()},
             {QStringLiteral("230"), QStringLiteral("12"), QStringLiteral("5")},
             QStringLiteral("60"),
             QStringLiteral("37,4101"),
             false,
             {QStringLiteral("0,3084"), QStringLiteral("1526,1176"), QStringLiteral("0,3137"),
              QStringLiteral("89,7882"), QStringLiteral("1,2634")},
             true,
             {QStringLiteral("70"), QStringLiteral("60")}},
        };
        for (const Case& c : cases) {
            for (const auto& [tag, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(tag))))
                    << locale << c.type << c.steel << c.sizes << c.winding << c.power << c.corePower << c.enough
                    << c.results << c.windingsFirst << c.notARing;
        }
    }
    void buildableTransformers()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, type);
        QFETCH(int, steel);
        QFETCH(QStringList, sizes);
        QFETCH(QStringList, winding);
        QFETCH(QString, power);
        QFETCH(QString, corePower);
        QFETCH(bool, enough);
        QFETCH(QStringList, results);
        QFETCH(bool, windingsFirst);
        QFETCH(QStringList, notARing);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        QTest::mouseClick(TypeButton(page, type), Qt::LeftButton);
        QCOMPARE(page.Trh->isVisible(), type != TrToroid);
        PickUnit(page.TrCB1, steel);
        const auto typeWindings = [&] {
            TypeCell(page, 1, 1, winding[0]);
            TypeCell(page, 1, 2, winding[1]);
            TypeCell(page, 2, 2, winding[2]);
        };
        if (windingsFirst) {
            typeWindings();
            QCOMPARE(page.TrNn->text(), power);
            QCOMPARE(page.Cell(3, 2), QString()); // no sizes yet: no results
        }
        if (!notARing.isEmpty()) {
            TypeInto(page.Tra, L(sizes[0]));
            TypeInto(page.Trb, L(sizes[1]));
            for (const QString& inner : notARing) {
                page.Trc->setText(L(inner));
                QVERIFY2(BaseColour(page.Trc) == kRed, qPrintable(inner));
                QCOMPARE(page.TrN->text(), QStringLiteral("??"));
                QCOMPARE(page.Cell(3, 2), QString());
            }
        }
        TypeSizes(page, sizes[0], sizes[1], sizes[2], sizes[3]);
        QCOMPARE(BaseColour(page.Trc), WindowColor());
        if (!windingsFirst)
            typeWindings();
        QCOMPARE(page.TrNn->text(), power);
        QCOMPARE(page.TrN->text(), L(corePower));
        QCOMPARE(TextColour(page.TrN), enough ? kBlack : kRed);
        CheckResults(page, 1, {results[0], results[1], results[2], results[3], results[4]});
        if (!notARing.isEmpty()) {
            // A shell core has no ring to mark: switching type takes the mark off.
            TypeInto(page.Trc, L(notARing.first()));
            QCOMPARE(BaseColour(page.Trc), kRed);
            QTest::mouseClick(TypeButton(page, TrShellLaminated), Qt::LeftButton);
            QCOMPARE(BaseColour(page.Trc), WindowColor());
        }
        QCOMPARE(errors.shown, QStringList());
    }

    // The two relations on their own: the ring's wall, and the turns that carry the drops.
    void windingRelations_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("section");
        QTest::newRow("60/35 x 25 mm") << 6.0 << 2.5 << 3.5 << 3.125;
        QTest::newRow("60/30 x 25 mm") << 6.0 << 2.5 << 3.0 << 3.75;
        QTest::newRow("thin wall 40/39 x 10 mm") << 4.0 << 1.0 << 3.9 << 0.05;
    }
    void windingRelations()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, section);
        const XFloat Sc = TrRingSection(a, b, c);
        QVERIFY(qAbs(ToDouble(Sc) - section) < 1e-12);
        // The wall seen from the radii: outer radius less inner radius.
        QVERIFY(qAbs(ToDouble(Sc) - (a / 2 - c / 2) * b) < 1e-12);

        TrWorking w;
        QVERIFY(LookupTrTable(TrToroid, 0, 27, w));
        QCOMPARE(w.dU2, 6.0);
        // Volts per turn at the working flux: U / w = B Sc / 45 without drops.
        const double perTurn = w.B * ToDouble(Sc) / 45;
        // The secondary's turns give its voltage plus its drop with no load: 9 V wound for 9.54 V.
        QVERIFY(qAbs(ToDouble(TrSecondaryTurns(w, 9, Sc)) * perTurn - 9 * 1.06) < 1e-9);
        // The primary's turns are those of its voltage less its own drop.
        QVERIFY(qAbs(ToDouble(TrPrimaryTurns(w, 230, Sc)) * perTurn - 230 * 0.94) < 1e-9);
    }

    // The cell editor opens over the voltages and the secondaries' currents and nowhere else.
    void cellEditor()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        QTableWidget* grid = page.TrStringGrid1;
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        ClickCell(page, 1, 1);
        QVERIFY(page.TrEdit->isVisible());
        QVERIFY(page.TrEdit->hasFocus());
        QCOMPARE(page.TrEdit->text(), QStringLiteral("220"));
        QCOMPARE(grid->currentIndex(), IndexOf(page, 1, 1));
        // Over the cell: its rectangle and one pixel around it, the column's width plus 2, 19 high.
        const QRect cell(
            grid->viewport()->mapTo(page.TrEdit->parentWidget(), grid->visualRect(IndexOf(page, 1, 1)).topLeft()),
            grid->visualRect(IndexOf(page, 1, 1)).size());
        QCOMPARE(page.TrEdit->geometry(), QRect(cell.left() - 1, cell.top() - 1, 85 + 2, 19));

        ClickCell(page, 2, 4);
        QVERIFY(page.TrEdit->isVisible());
        QCOMPARE(page.TrEdit->text(), QStringLiteral("0"));
        QCOMPARE(page.TrEdit->width(), 70 + 2);
        QCOMPARE(grid->currentIndex(), IndexOf(page, 2, 4));

        // Results and the primary's current are refused: the editor hides, the selection stays.
        for (const QPoint& refused : {QPoint(3, 1), QPoint(4, 1), QPoint(2, 1), QPoint(3, 6), QPoint(4, 3)}) {
            ClickCell(page, 2, 4);
            QVERIFY(page.TrEdit->isVisible());
            ClickCell(page, refused.x(), refused.y());
            QVERIFY2(page.TrEdit->isHidden(), qPrintable(QStringLiteral("%1, %2").arg(refused.x()).arg(refused.y())));
            QCOMPARE(grid->currentIndex(), IndexOf(page, 2, 4));
        }
        // The winding numbers are fixed: a click there does nothing at all.
        ClickCell(page, 1, 6);
        ClickCell(page, 0, 3);
        QVERIFY(page.TrEdit->isVisible());
        QCOMPARE(grid->currentIndex(), IndexOf(page, 1, 6));

        // Opening a cell writes the editor without a recalculation: a cell changed behind the
        // page's back is not read.
        FillExample(page);
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        grid->item(3 - 1, 1)->setText(QStringLiteral("5"));
        ClickCell(page, 1, 3);
        QCOMPARE(page.TrEdit->text(), QStringLiteral("5"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        // Typing there reads the whole grid again.
        TypeInto(page.TrEdit, QStringLiteral("6"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24")); // 6 V without a current adds nothing
        QCOMPARE(page.Cell(1, 3), QStringLiteral("6"));

        // The arrow keys move between cells on the same terms.
        grid->setFocus();
        grid->setCurrentIndex(IndexOf(page, 1, 2));
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), IndexOf(page, 2, 2));
        QVERIFY(page.TrEdit->isVisible());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->currentIndex(), IndexOf(page, 2, 2));
        QVERIFY(page.TrEdit->isHidden());
        QCOMPARE(errors.shown, QStringList());
    }

    // Text typed into the editor is cleaned like any number field.
    void editorCleansAndRefusesBadText_data() { AddLocaleRows(); }
    void editorCleansAndRefusesBadText()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        FillExample(page);
        TypeCell(page, 1, 2, QStringLiteral("1a2.0"));
        QCOMPARE(page.TrEdit->text(), L(QStringLiteral("12,0")));
        QCOMPARE(page.Cell(1, 2), L(QStringLiteral("12,0")));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        QCOMPARE(errors.shown, QStringList());

        // Emptied: "0", so the winding drops out of the power.
        page.TrEdit->selectAll();
        QTest::keyClick(page.TrEdit, Qt::Key_Delete);
        QCOMPARE(page.TrEdit->text(), QStringLiteral("0"));
        QCOMPARE(page.Cell(1, 2), QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList());

        // A sign inside the number survives cleaning and is refused when read; what was written
        // before stays (pasted: typed key by key, the dangling sign is cleaned away).
        TypeInto(page.TrEdit, QStringLiteral("12"));
        page.TrEdit->setText(QStringLiteral("1-2"));
        QCOMPARE(errors.shown, QStringList{NotAFloat(QStringLiteral("1-2"))});
        QCOMPARE(page.Cell(1, 2), QStringLiteral("1-2"));
        QCOMPARE(page.TrN->text(), L(QStringLiteral("33,6002")));
    }

    // Values beyond a double or below zero: the arithmetic's message or no result, never inf.
    void hugeAndNegativeValues()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        FillExample(page);
        // Exponents are pasted: typed key by key, a trailing E is cleaned away.
        ClickCell(page, 1, 3);
        page.TrEdit->setText(QStringLiteral("1e300"));
        ClickCell(page, 2, 3);
        page.TrEdit->setText(QStringLiteral("1e300"));
        QCOMPARE(errors.shown, QStringList{kOverflow});
        QCOMPARE(page.TrN->text(), QStringLiteral("33.6002"));
        TypeInto(page.TrEdit, QStringLiteral("0"));
        errors.shown.clear();

        page.Tra->setText(QStringLiteral("1e300"));
        page.Trb->setText(QStringLiteral("1e300"));
        QCOMPARE(errors.shown, QStringList{kOverflow});
        errors.shown.clear();

        // A negative size computes nothing and leaves the earlier results.
        TypeInto(page.Trb, QStringLiteral("32"));
        TypeInto(page.Tra, QStringLiteral("25"));
        QCOMPARE(page.Cell(3, 2), QStringLiteral("59.1923"));
        page.Tra->setText(QStringLiteral("-25"));
        QCOMPARE(page.Cell(3, 2), QStringLiteral("59.1923"));
        QCOMPARE(page.TrN->text(), QStringLiteral("33.6002"));
        QCOMPARE(errors.shown, QStringList());
    }

    // Negative windings that cancel the power leave no table row to compute with: nothing is
    // computed, and no error either.
    void powerCancelledByNegativeWinding()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        TypeSizes(page, QStringLiteral("25"), QStringLiteral("32"), QStringLiteral("12,5"), QStringLiteral("37,5"));
        TypeCell(page, 1, 2, QStringLiteral("12"));
        TypeCell(page, 2, 2, QStringLiteral("2"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        ClickCell(page, 1, 3);
        page.TrEdit->setText(QStringLiteral("-12"));
        TypeCell(page, 2, 3, QStringLiteral("2"));
        QCOMPARE(errors.shown, QStringList());
        QCOMPARE(page.TrNn->text(), QStringLiteral("24")); // kept, as for any power not above 0
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(page.Cell(c, 1), QString());
        QCOMPARE(page.Cell(3, 3), QString());
    }

    // A secondary with a voltage but no current is left out, and so is a current without voltage.
    void windingWithoutCurrent()
    {
        TTrPage page;
        page.show();
        FillExample(page);
        TypeCell(page, 1, 4, QStringLiteral("30"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        QCOMPARE(page.Cell(3, 4), QString());
        QCOMPARE(page.Cell(4, 4), QString());
        TypeCell(page, 1, 4, QStringLiteral("0"));
        TypeCell(page, 2, 4, QStringLiteral("3"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        QCOMPARE(page.Cell(2, 4), QStringLiteral("3")); // only the stored value is taken as 0

        // The only secondary's current back to 0: the power falls to 0, the label keeps its text,
        // the primary's and the secondary's results go.
        TypeCell(page, 2, 2, QStringLiteral("0"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(page.Cell(c, 1), QString());
        QCOMPARE(page.Cell(3, 2), QString());
        QCOMPARE(page.Cell(4, 2), QString());
    }

    // More than 1 kW: the red message, nothing else changes; exactly 1 kW is still computed.
    void overLimit_data() { AddLocaleRows(); }
    void overLimit()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        FillExample(page);
        TypeCell(page, 1, 3, QStringLiteral("240"));
        TypeCell(page, 2, 3, QStringLiteral("5"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("Выход за пределы больше 1кВт"));
        QCOMPARE(TextColour(page.TrNn), kRed);
        QCOMPARE(page.TrN->text(), L(QStringLiteral("33,6002")));
        QCOMPARE(page.Cell(3, 3), QString());
        CheckResults(page, 1,
                     {QStringLiteral("0,1713"), QStringLiteral("866,25"), QStringLiteral("0,2846"),
                      QStringLiteral("59,1923"), QStringLiteral("0,9725")});

        // Another steel while the power is beyond the table: no row to compute with, all stays.
        PickUnit(page.TrCB1, 0);
        QCOMPARE(page.TrN->text(), L(QStringLiteral("33,6002")));
        QCOMPARE(page.TrNn->text(), QStringLiteral("Выход за пределы больше 1кВт"));
        PickUnit(page.TrCB1, 2);

        // 12 V x 2 A + 244 V x 4 A = 1000 W: the last row of the table.
        TypeCell(page, 1, 3, QStringLiteral("244"));
        TypeCell(page, 2, 3, QStringLiteral("4"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("1000"));
        QCOMPARE(TextColour(page.TrNn), kBlack);
        QCOMPARE(TextColour(page.TrN), kRed);
        QCOMPARE(errors.shown, QStringList());
    }

    void steelChangeBeforeAnyPower()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        TypeSizes(page, QStringLiteral("25"), QStringLiteral("32"), QStringLiteral("12,5"), QStringLiteral("37,5"));
        PickUnit(page.TrCB1, 2);
        QCOMPARE(page.TrN->text(), QStringLiteral("??"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("??"));
        // Typing sizes before any cell was opened changes no cell.
        for (int r = 1; r < TTrPage::kGridRows; ++r) {
            QCOMPARE(page.Cell(1, r), r == 1 ? QStringLiteral("220") : QStringLiteral("0"));
            QCOMPARE(page.Cell(3, r), QString());
        }
        QCOMPARE(errors.shown, QStringList());
    }

    void clearWindings()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        FillExample(page);
        TypeCell(page, 1, 1, QStringLiteral("230"));
        QTest::mouseClick(page.TrButton1, Qt::LeftButton);
        for (int r = 1; r < TTrPage::kGridRows; ++r) {
            QCOMPARE(page.Cell(0, r), QString::number(r));
            QCOMPARE(page.Cell(1, r), r == 1 ? QStringLiteral("220") : QStringLiteral("0"));
            QCOMPARE(page.Cell(2, r), r == 1 ? QString() : QStringLiteral("0"));
            QCOMPARE(page.Cell(3, r), QString());
            QCOMPARE(page.Cell(4, r), QString());
        }
        QCOMPARE(page.TrNn->text(), QStringLiteral("??"));
        QCOMPARE(page.TrN->text(), QStringLiteral("33.6002")); // the core's estimate is the core's
        QVERIFY(page.TrEdit->isHidden());
        QCOMPARE(page.TrEdit->text(), QStringLiteral("0"));
        // The editor's cell is forgotten: sizes typed now write no cell.
        TypeInto(page.Tra, QStringLiteral("30"));
        QCOMPARE(page.Cell(1, 1), QStringLiteral("220"));
        QCOMPARE(page.Cell(2, 2), QStringLiteral("0"));
        // And the grid works as at the start.
        FillExample(page);
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
        QCOMPARE(errors.shown, QStringList());
    }

    void clearCore()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        QTest::mouseClick(TypeButton(page, TrToroid), Qt::LeftButton);
        PickUnit(page.TrCB1, 3);
        TypeCell(page, 1, 2, QStringLiteral("12"));
        TypeCell(page, 2, 2, QStringLiteral("5"));
        TypeSizes(page, QStringLiteral("60"), QStringLiteral("25"), QStringLiteral("30"), QString());
        QCOMPARE(page.Cell(3, 2), QStringLiteral("89.7882"));
        page.Trc->setText(QStringLiteral("70"));
        QCOMPARE(BaseColour(page.Trc), kRed);

        QTest::mouseClick(page.TrButton2, Qt::LeftButton);
        QVERIFY(TypeButton(page, TrShellLaminated)->isChecked());
        QCOMPARE(Items(page.TrCB1),
                 (QStringList{QStringLiteral("0.1"), QStringLiteral("0.2"), QStringLiteral("0.35")}));
        QCOMPARE(page.TrCB1->currentIndex(), 0);
        for (QLineEdit* field : {page.Tra, page.Trb, page.Trc, page.Trh}) {
            QCOMPARE(field->text(), QStringLiteral("0"));
            QVERIFY(field->isVisible());
            QVERIFY(field->isEnabled());
        }
        QCOMPARE(BaseColour(page.Trc), WindowColor());
        QCOMPARE(Buddy(page, page.Tra)->text(), QStringLiteral("Ширена магнитопровода (мм)"));
        QCOMPARE(Buddy(page, page.Trh)->text(), QStringLiteral("Высота окна (мм)"));
        QCOMPARE(page.TrN->text(), QStringLiteral("??"));
        QCOMPARE(TextColour(page.TrN), kBlack);
        for (int r = 1; r < TTrPage::kGridRows; ++r) {
            QCOMPARE(page.Cell(3, r), QString());
            QCOMPARE(page.Cell(4, r), QString());
        }
        QCOMPARE(page.Cell(2, 1), QString());
        // The windings stay.
        QCOMPARE(page.Cell(1, 2), QStringLiteral("12"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("60"));
        QCOMPARE(page.TrImage1->property("picture").toString(), QStringLiteral("TrCore0"));
        QCOMPARE(errors.shown, QStringList());
    }

    // Opening the page again resets the voltages and currents typed; results stay until the next
    // calculation.
    void openingAgainResetsTheWindings()
    {
        TTrPage page;
        page.show();
        FillExample(page);
        TypeCell(page, 1, 1, QStringLiteral("230"));
        const QString turns = page.Cell(3, 1);
        page.PageOpened();
        QCOMPARE(page.Cell(1, 1), QStringLiteral("220"));
        QCOMPARE(page.Cell(1, 2), QStringLiteral("0"));
        QCOMPARE(page.Cell(2, 2), QStringLiteral("0"));
        QCOMPARE(page.Cell(3, 1), turns);
        QCOMPARE(page.TrNn->text(), QStringLiteral("24"));
    }

    // Opened from the menu with every other page open too (the most rows of tabs, the least
    // room): the page is set up and nothing of it is cut off (the page scrolls).
    void fitsTheMainFormWithEveryTabOpen()
    {
        SetUpApplication(*qApp);
        TForm1 form;
        form.show();
        for (const PageInfo& info : kPages)
            form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
        form.findChild<QAction*>(QStringLiteral("N27"))->trigger();
        auto* page = form.findChild<TTrPage*>(QStringLiteral("TS12"));
        QVERIFY(page);
        QVERIFY(page->isVisible());
        // Opening it again sets the grid up again: the voltages and currents typed are reset.
        TypeCell(*page, 1, 1, QStringLiteral("230"));
        QCOMPARE(page->Cell(1, 1), QStringLiteral("230"));
        form.findChild<QAction*>(QStringLiteral("N27"))->trigger();
        QCOMPARE(page->Cell(1, 1), QStringLiteral("220"));
        const QRect area(form.PageControl1->mapTo(&form, QPoint(0, 0)), form.PageControl1->size());
        // With the check below the windings the page scrolls in the room the rows of tabs leave,
        // as every tall page does: each control, scrolled into view, lies whole in the area.
        QScrollArea* scroller = nullptr;
        for (QWidget* up = page->parentWidget(); up && !scroller; up = up->parentWidget())
            scroller = qobject_cast<QScrollArea*>(up);
        QVERIFY(scroller);
        QVERIFY(CutOff(page).isEmpty());
        for (QWidget* child : page->findChildren<QWidget*>()) {
            if (!child->isVisible() || qobject_cast<QWidget*>(child->parent()) == nullptr || child->window() != &form)
                continue;
            scroller->ensureWidgetVisible(child, 0, 0);
            const QRect rect(child->mapTo(&form, QPoint(0, 0)), child->size());
            QVERIFY2(
                area.contains(rect),
                qPrintable(
                    QStringLiteral("%1 (%2) is cut off").arg(child->objectName(), child->metaObject()->className())));
        }
    }

    // The table itself: rows meet without gaps, the upper bound belongs to its row.
    void tableRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("power");
        QTest::addColumn<double>("B");
        QTest::addColumn<double>("dU1");
        QTest::newRow("laminated 15 W") << 0 << 15.0 << 1.2 << 16.0;
        QTest::newRow("laminated just above 15 W") << 0 << 15.000001 << 1.3 << 9.0;
        QTest::newRow("tape 300 W") << 1 << 300.0 << 1.64 << 3.5;
        QTest::newRow("tape 1000 W") << 1 << 1000.0 << 1.65 << 2.0;
        QTest::newRow("ring 25 W") << 2 << 25.0 << 1.7 << 7.0;
        QTest::newRow("ring 60 W") << 2 << 60.0 << 1.7 << 6.0;
        QTest::newRow("ring 601 W") << 2 << 601.0 << 1.6 << 2.0;
    }
    void tableRows()
    {
        QFETCH(int, type);
        QFETCH(double, power);
        QFETCH(double, B);
        QFETCH(double, dU1);
        TrWorking w;
        QVERIFY(LookupTrTable(type, 0, power, w));
        QCOMPARE(w.B, B);
        QCOMPARE(w.dU1, dU1);
        if (type == TrToroid)
            QCOMPARE(w.dU2, dU1);
        // Outside the table: nothing but Kc changes.
        TrWorking outside = w;
        QVERIFY(!LookupTrTable(type, 1, 0, outside));
        QVERIFY(!LookupTrTable(type, 1, 1000.5, outside));
        QCOMPARE(outside.B, w.B);
        QCOMPARE(outside.Kc, SteelFactor(type, 1));
    }

    // Every row of the working values, written out from the method's table: probed just above its
    // lower bound, in its middle and at its upper bound, which belongs to it. The ring cores take
    // their drops from a row set of their own (ringDrops).
    void workingValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("upTo");
        QTest::addColumn<double>("B");
        QTest::addColumn<double>("J");
        QTest::addColumn<double>("Ko");
        QTest::addColumn<double>("eta");
        QTest::addColumn<double>("cosPhi");
        QTest::addColumn<double>("dU1");
        QTest::addColumn<double>("dU2");
        const auto row = [](int type, double from, double upTo, double B, double J, double Ko, double eta,
                            double cosPhi, double dU1, double dU2) {
            static const char* const kTypes[] = {"laminated", "tape", "ring"};
            QTest::addRow("%s %g-%g W", kTypes[type], from, upTo)
                << type << from << upTo << B << J << Ko << eta << cosPhi << dU1 << dU2;
        };
        // type, P from, P up to, B, J, Ko, eta, cos phi, dU1, dU2 (ring: no drops here)
        row(0, 0, 15, 1.2, 3.5, 0.22, 0.55, 0.87, 16, 22);
        row(0, 15, 50, 1.3, 2.7, 0.25, 0.7, 0.91, 9, 14);
        row(0, 50, 150, 1.32, 2.2, 0.26, 0.85, 0.94, 5, 9);
        row(0, 150, 300, 1.35, 1.8, 0.28, 0.91, 0.94, 3.5, 7);
        row(0, 300, 1000, 1.37, 1.5, 0.31, 0.94, 0.94, 2, 4);
        row(1, 0, 15, 1.55, 3.7, 0.18, 0.55, 0.87, 16, 22);
        row(1, 15, 50, 1.65, 3.0, 0.24, 0.7, 0.91, 9, 14);
        row(1, 50, 150, 1.65, 2.5, 0.26, 0.85, 0.94, 5, 9);
        row(1, 150, 300, 1.64, 2.3, 0.28, 0.91, 0.94, 3.5, 7);
        row(1, 300, 1000, 1.65, 2.0, 0.31, 0.94, 0.94, 2, 4);
        row(2, 0, 15, 1.7, 4.8, 0.19, 0.82, 0.87, -1, -1);
        row(2, 15, 50, 1.7, 4.8, 0.19, 0.82, 0.91, -1, -1);
        row(2, 50, 150, 1.7, 4.0, 0.22, 0.9, 0.94, -1, -1);
        row(2, 150, 300, 1.65, 3.5, 0.26, 0.93, 0.94, -1, -1);
        row(2, 300, 1000, 1.6, 3.0, 0.27, 0.95, 0.94, -1, -1);
    }
    void workingValues()
    {
        QFETCH(int, type);
        QFETCH(double, from);
        QFETCH(double, upTo);
        QFETCH(double, B);
        QFETCH(double, J);
        QFETCH(double, Ko);
        QFETCH(double, eta);
        QFETCH(double, cosPhi);
        QFETCH(double, dU1);
        QFETCH(double, dU2);
        for (const double P : {from + 1e-6, (from + upTo) / 2, upTo}) {
            TrWorking w;
            QVERIFY(LookupTrTable(type, 0, P, w));
            const QByteArray at = QByteArray::number(P, 'g', 10) + " W";
            QVERIFY2(w.B == B, at.constData());
            QVERIFY2(w.J == J, at.constData());
            QVERIFY2(w.Ko == Ko, at.constData());
            QVERIFY2(w.eta == eta, at.constData());
            QVERIFY2(w.cosPhi == cosPhi, at.constData());
            if (dU1 >= 0) {
                QVERIFY2(w.dU1 == dU1, at.constData());
                QVERIFY2(w.dU2 == dU2, at.constData());
            }
        }
        // Just past the upper bound the next row (or none) holds P.
        if (upTo < 1000) {
            TrWorking w;
            QVERIFY(LookupTrTable(type, 0, upTo + 1e-6, w));
            QVERIFY(w.B != B || w.J != J || w.Ko != Ko || w.eta != eta || w.cosPhi != cosPhi);
        }
    }

    // Ring cores: primary and secondaries drop alike, by power rows of their own.
    void ringDrops_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("upTo");
        QTest::addColumn<double>("dU");
        const double rows[][3] = {{0, 25, 7},      {25, 60, 6},     {60, 125, 5},
                                  {125, 250, 3.5}, {250, 600, 2.5}, {600, 1000, 2}};
        for (const auto& r : rows)
            QTest::addRow("%g-%g W", r[0], r[1]) << r[0] << r[1] << r[2];
    }
    void ringDrops()
    {
        QFETCH(double, from);
        QFETCH(double, upTo);
        QFETCH(double, dU);
        for (const double P : {from + 1e-6, (from + upTo) / 2, upTo}) {
            TrWorking w;
            QVERIFY(LookupTrTable(TrToroid, 0, P, w));
            QCOMPARE(w.dU1, dU);
            QCOMPARE(w.dU2, dU);
        }
    }

    // The steel fill factor by core type and thickness, whatever the power (also outside the rows),
    // with the thickness items the list offers.
    void steelFactor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<double>("Kc");
        for (int type = 0; type < 3; ++type)
            for (int item = 0; item < static_cast<int>(kSteel[type].size()); ++item)
                QTest::addRow("type %d, %s mm", type, kSteel[type][item].first)
                    << type << item << kSteel[type][item].second;
    }
    void steelFactor()
    {
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(double, Kc);
        for (const double P : {0.0, 10.0, 100.0, 1000.0, 2000.0}) {
            TrWorking w;
            LookupTrTable(type, item, P, w);
            QCOMPARE(w.Kc, Kc);
        }
        // An item outside the list leaves Kc as it was.
        TrWorking w;
        w.Kc = 0.5;
        LookupTrTable(type, static_cast<int>(kSteel[type].size()), 100, w);
        QCOMPARE(w.Kc, 0.5);
        // The page offers the same thickness at that place of its list.
        TTrPage page;
        SetCoreType(page, type);
        QCOMPARE(page.TrCB1->count(), static_cast<int>(kSteel[type].size()));
        QCOMPARE(page.TrCB1->itemText(item), QString::fromLatin1(kSteel[type][item].first));
    }

    // The check's formulas against a hand computation of the worked example: the mean turn
    // 2 (2.5 + 3.2) + 1.25 pi = 15.327 cm, so the primary's 866.25 turns take 132.77 m of
    // 0.28459 mm wire (0.063611 mm2): 0.0203 * 132.77 / 0.063611 = 42.37 ohm; the secondary's
    // 59.1923 turns take 9.0724 m of 0.97255 mm wire (0.74287 mm2): 0.2479 ohm. Faraday's law
    // U = 4.443 f w B S: 220 / (222.15 * 866.25 * 8e-4 * 0.92) = 1.5533 T.
    void checkFormulas()
    {
        QCOMPARE(kTrCopperResistivity, 0.0203);
        QVERIFY(qAbs(TrMeanTurn(TrShellLaminated, 2.5, 3.2, 1.25) - 15.32699) < 1e-5);
        QVERIFY(qAbs(TrMeanTurn(TrShellTape, 2.5, 3.2, 1.25) - 15.32699) < 1e-5);
        // Ring 60 x 35 x 25 mm: wall 1.25 cm, height 2.5 cm, a quarter of the hole's rim.
        QVERIFY(qAbs(TrMeanTurn(TrToroid, 6, 2.5, 3.5) - 10.24889) < 1e-5);
        QVERIFY(qAbs(TrWindingResistance(866.25, 15.32699, 0.284591) - 42.37) < 0.01);
        QVERIFY(qAbs(TrWindingResistance(59.19231, 15.32699, 0.972549) - 0.24792) < 1e-4);
        QVERIFY(qAbs(TrNoLoadInduction(220, 866.25, 8, 0.92) - 1.5533) < 1e-4);
        // Unloaded (no current) a secondary gives the turns ratio, 220 * 59.19231 / 866.25 = 15.0330 V;
        // loaded, both drops come off:
        // (220 - 0.171257 * 42.37) * 59.1923 / 866.25 - 2 * 0.2479 = 14.041 V.
        QVERIFY(qAbs(TrLoadedVoltage(220, 0, 42.37, 866.25, 59.19231, 0, 0.2479) - 15.0330) < 1e-4);
        QVERIFY(qAbs(TrLoadedVoltage(220, 0.171257, 42.37, 866.25, 59.19231, 2, 0.2479) - 14.041) < 1e-3);

        TrDesignShown design{TrShellLaminated, 2.5, 3.2, 1.25, 8, 4.6875, 0.92, 0.25, {}};
        design.windings[0] = {220, 0.1712573, 866.25, 0.2845910};
        design.windings[1] = {12, 2, 59.192308, 0.9725492};
        const TrCheck check = CheckTrDesign(design);
        QVERIFY(qAbs(check.B0 - 1.5533) < 1e-4);
        QVERIFY(qAbs(check.loaded[0] - 14.041) < 1e-3);
        for (int k = 1; k < 5; ++k)
            QVERIFY(std::isnan(check.loaded[k]));
        // Copper 866.25 * 0.063611 + 59.1923 * 0.74287 = 99.075 mm2 in a window of 468.75 mm2.
        QVERIFY(qAbs(check.fill - 0.21136) < 1e-5);
        // 0.171257^2 * 42.37 + 2^2 * 0.2479 = 2.2343 W.
        QVERIFY(qAbs(check.loss - 2.2343) < 1e-3);
        QVERIFY(!TrPastKnee(TrShellLaminated, check.B0));
        QVERIFY(TrPastKnee(TrShellLaminated, 1.66) && !TrPastKnee(TrShellTape, 1.84) && TrPastKnee(TrToroid, 1.86));
        QVERIFY(TrLoadedOff(12, check.loaded[0]) && !TrLoadedOff(12, 12.59) && TrLoadedOff(12, 11.39));

        // Without the primary's turns there is nothing to check; figures out of range are nan.
        design.windings[0] = {};
        const TrCheck none = CheckTrDesign(design);
        QVERIFY(std::isnan(none.B0) && std::isnan(none.fill) && std::isnan(none.loss) && std::isnan(none.loaded[0]));
        design.windings[0] = {1e300, 1e300, 1e-300, 1e300};
        const TrCheck wild = CheckTrDesign(design);
        for (double figure : {wild.B0, wild.fill, wild.loss, wild.loaded[0]})
            QVERIFY(std::isnan(figure) || std::isfinite(figure));
        QVERIFY(std::isnan(wild.B0));
    }

    // The check on the page: the worked example and the cases of the other core types, each
    // computed by hand (flux by Faraday's law, the copper's resistance from its length).
    void checkOnThePage_data()
    {
        AddLocaleColumns();
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("steel");
        QTest::addColumn<QStringList>("sizes");   // Tra, Trb, Trc, Trh
        QTest::addColumn<QStringList>("winding"); // U1, Uk, Ik
        QTest::addColumn<QStringList>("figures"); // TrB0, loaded, TrFill, TrKo, TrLoss
        QTest::addColumn<QList<bool>>("red");     // TrB0, loaded, TrFill
        const struct {
            const char* name;
            int type, steel;
            QStringList sizes, winding, figures;
            QList<bool> red;
        } cases[] = {
            // 1.5533 T below the knee; 14.041 V is 17 % high; 0.2114 of the window.
            {"laminated",
             TrShellLaminated,
             2,
             {"25", "32", "12,5", "37,5"},
             {"220", "12", "2"},
             {"1,55", "14", "0,21", "0,25", "2,23"},
             {false, true, false}},
            // The window cut to 27 mm: the core still carries 24.19 W, but the copper (99.075 mm2)
            // needs 0.2936 of its 337.5 mm2.
            {"laminated, full window",
             TrShellLaminated,
             2,
             {"25", "32", "12,5", "27"},
             {"220", "12", "2"},
             {"1,55", "14", "0,29", "0,25", "2,23"},
             {false, true, true}},
            // 682.5 turns on 8 cm2 of Kc 0.93: 1.9503 T; 46.636 turns of 0.92264 mm give 14.165 V.
            {"tape",
             TrShellTape,
             3,
             {"25", "32", "12,5", "37,5"},
             {"220", "12", "2"},
             {"1,95", "14,2", "0,15", "0,24", "1,96"},
             {true, true, false}},
            // Ring 60 x 35 x 25 mm, section 3.125 cm2, 1831.34 turns: 2.1284 T; 8.5396 V, 5.1 % low.
            {"ring",
             TrToroid,
             0,
             {"60", "25", "35", ""},
             {"230", "9", "3"},
             {"2,13", "8,54", "0,12", "0,19", "5,28"},
             {true, true, false}},
        };
        for (const auto& c : cases)
            for (const auto& [tag, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}})
                QTest::addRow("%s, %s", c.name, tag)
                    << locale << c.type << c.steel << c.sizes << c.winding << c.figures << c.red;
    }
    void checkOnThePage()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, type);
        QFETCH(int, steel);
        QFETCH(QStringList, sizes);
        QFETCH(QStringList, winding);
        QFETCH(QStringList, figures);
        QFETCH(QList<bool>, red);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        QTest::mouseClick(TypeButton(page, type), Qt::LeftButton);
        PickUnit(page.TrCB1, steel);
        TypeSizes(page, sizes[0], sizes[1], sizes[2], sizes[3]);
        TypeCell(page, 1, 1, winding[0]);
        TypeCell(page, 1, 2, winding[1]);
        TypeCell(page, 2, 2, winding[2]);
        QVERIFY(!page.Cell(3, 2).isEmpty());
        QCOMPARE(page.TrB0->text(), L(figures[0]));
        QCOMPARE(page.Cell(TTrPage::kLoadedColumn, 2), L(figures[1]));
        QCOMPARE(page.TrFill->text(), L(figures[2]));
        QCOMPARE(page.TrKo->text(), L(figures[3]));
        QCOMPARE(page.TrLoss->text(), L(figures[4]));
        QCOMPARE(IsRed(page.TrB0), red[0]);
        const QColor loadedColour = page.TrStringGrid1->item(1, TTrPage::kLoadedColumn)->foreground().color();
        QCOMPARE(loadedColour == QColor(255, 0, 0), red[1]);
        QCOMPARE(IsRed(page.TrFill), red[2]);
        QVERIFY(!IsRed(page.TrKo) && !IsRed(page.TrLoss));
        // The primary's row and the empty secondaries have no loaded voltage.
        for (int r : {1, 3, 4, 5, 6})
            QCOMPARE(page.Cell(TTrPage::kLoadedColumn, r), QString());
        QCOMPARE(page.Cell(TTrPage::kLoadedColumn, 0), QStringLiteral("Под нагрузкой, В"));
        QCOMPARE(errors.shown, QStringList());

        // The check goes out with the page: the four figures as lines, the column in the table.
        const PageText text = TakePageText(page, QStringLiteral("Трансформатор сетевой"));
        const auto valueOf = [&](const QString& caption) {
            for (const PageLine& line : text.lines)
                if (line.caption == caption)
                    return line.value;
            return QStringLiteral("(none)");
        };
        QCOMPARE(valueOf(QStringLiteral("Индукция на холостом ходу, Тл")), L(figures[0]));
        QCOMPARE(valueOf(QStringLiteral("Заполнение окна медью")), L(figures[2]));
        QCOMPARE(valueOf(QStringLiteral("допустимо")), L(figures[3]));
        QCOMPARE(valueOf(QStringLiteral("Потери в меди, Вт")), L(figures[4]));
        QCOMPARE(text.grids.size(), std::size_t(1));
        const PageGrid& grid = text.grids.front();
        QCOMPARE(grid.titles.value(TTrPage::kLoadedColumn), QStringLiteral("Под нагрузкой, В"));
        bool found = false;
        for (const QStringList& row : grid.rows)
            found =
                found || (row.value(0) == QStringLiteral("2") && row.value(TTrPage::kLoadedColumn) == L(figures[1]));
        QVERIFY(found);
        QVERIFY(PlainPageText(text).contains(L(figures[0])));
    }

    // While the page shows no turns the check shows nothing; it follows every winding the page
    // shows and forgets every one it empties.
    void checkFollowsTheTurns()
    {
        ErrorRecorder errors;
        TTrPage page;
        page.show();
        const auto checkEmpty = [&] {
            for (QLabel* label : {page.TrB0, page.TrFill, page.TrKo, page.TrLoss})
                if (!label->text().isEmpty())
                    return false;
            for (int r = 1; r < TTrPage::kGridRows; ++r)
                if (!page.Cell(TTrPage::kLoadedColumn, r).isEmpty())
                    return false;
            return true;
        };
        QVERIFY(checkEmpty());
        FillExample(page);
        QCOMPARE(page.TrB0->text(), QStringLiteral("1.55"));
        // A second secondary, 6.3 V 1 A: P 30.3 W stays in its row; the fill grows by hand to
        // (866.25 * pi/4 * 0.31977^2 + 59.1923 * pi/4 * 0.97255^2 + 31.0760 * pi/4 * 0.68770^2)
        // / 468.75 = 0.2668.
        TypeCell(page, 1, 3, QStringLiteral("6.3"));
        TypeCell(page, 2, 3, QStringLiteral("1"));
        QCOMPARE(page.TrNn->text(), QStringLiteral("30.3"));
        QCOMPARE(page.TrFill->text(), QStringLiteral("0.27"));
        QVERIFY(!page.Cell(TTrPage::kLoadedColumn, 3).isEmpty());
        // Its current gone, its turns go and so does its loaded voltage.
        TypeCell(page, 2, 3, QStringLiteral("0"));
        QCOMPARE(page.Cell(3, 3), QString());
        QCOMPARE(page.Cell(TTrPage::kLoadedColumn, 3), QString());
        QCOMPARE(page.TrFill->text(), QStringLiteral("0.21"));
        // Steel 0.1 (Kc 0.72): 1.5533 * 0.92 / 0.72 = 1.9848 T, past the knee.
        PickUnit(page.TrCB1, 0);
        QCOMPARE(page.TrB0->text(), QStringLiteral("1.98"));
        QVERIFY(IsRed(page.TrB0));
        PickUnit(page.TrCB1, 2);
        QVERIFY(!IsRed(page.TrB0));
        page.TrButton1->click();
        QVERIFY(checkEmpty());
        FillExample(page);
        QVERIFY(!checkEmpty());
        page.TrButton2->click();
        QVERIFY(checkEmpty());
        QCOMPARE(errors.shown, QStringList());
    }

    // Odd text in every field and every cell: the check shows nothing or a number that follows
    // the page, never inf or nan, and raises no error box of its own: errors come from the
    // page's own calculation only, and only for texts that give them there.
    void checkTakesOddInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("negative") << QStringLiteral("-5");
        QTest::newRow("tiny") << QStringLiteral("1e-300");
        QTest::newRow("huge") << QStringLiteral("1e300");
        QTest::newRow("separator") << QStringLiteral(".");
    }
    void checkTakesOddInput()
    {
        QFETCH(QString, text);
        const auto sane = [](const QString& figure) { return figure.isEmpty() || ShowsNumber(figure); };
        const auto checkSane = [&](TTrPage& page) {
            for (QLabel* label : {page.TrB0, page.TrFill, page.TrKo, page.TrLoss})
                QVERIFY2(sane(label->text()), qPrintable(label->objectName() + u' ' + label->text()));
            for (int r = 1; r < TTrPage::kGridRows; ++r)
                QVERIFY2(sane(page.Cell(TTrPage::kLoadedColumn, r)), qPrintable(page.Cell(TTrPage::kLoadedColumn, r)));
            // A check figure stands only beside the turns it checks.
            QCOMPARE(page.TrB0->text().isEmpty(), page.Cell(3, 1).isEmpty());
            for (int r = 2; r < TTrPage::kGridRows; ++r)
                if (page.Cell(3, r).isEmpty() || page.Cell(3, 1).isEmpty())
                    QCOMPARE(page.Cell(TTrPage::kLoadedColumn, r), QString());
        };
        for (int type : {TrShellLaminated, TrToroid}) {
            for (int place = 0; place < 4 + 11; ++place) {
                ErrorRecorder errors;
                TTrPage page;
                page.show();
                QTest::mouseClick(TypeButton(page, type), Qt::LeftButton);
                FillExample(page);
                if (type == TrToroid)
                    TypeInto(page.Trc, QStringLiteral("20"));
                TypeCell(page, 1, 3, QStringLiteral("5"));
                TypeCell(page, 2, 3, QStringLiteral("1"));
                QVERIFY(!page.TrB0->text().isEmpty());
                errors.shown.clear();
                // The four sizes, then the primary's voltage and the secondaries' cells.
                if (place < 4) {
                    QLineEdit* field = std::array{page.Tra, page.Trb, page.Trc, page.Trh}[place];
                    if (!field->isVisible())
                        continue;
                    field->setText(text);
                } else {
                    const int cell = place - 4; // 0: the primary; then column 1, 2 of rows 2 to 6
                    const int column = cell == 0 ? 1 : 1 + (cell - 1) % 2;
                    const int row = cell == 0 ? 1 : 2 + (cell - 1) / 2;
                    ClickCell(page, column, row);
                    page.TrEdit->setText(text);
                }
                checkSane(page);
                for (const QString& shown : errors.shown)
                    QVERIFY2(shown == kOverflow, qPrintable(shown));
                if (text != QStringLiteral("1e300"))
                    QCOMPARE(errors.shown, QStringList());
            }
        }
    }

    // Opened alone (one row of tabs) with all five secondaries filled, the page with its check
    // fits the window without scrolling and nothing of it is cut off. With SCREENSHOT_DIR set the
    // window is saved (run with QT_SCALE_FACTOR=2 for 200 %).
    void checkFitsTheWindowWithOneTabRow()
    {
        SetUpApplication(*qApp);
        QLocale::setDefault(CommaLocale());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("N27"))->trigger();
        auto* page = form.findChild<TTrPage*>(QStringLiteral("TS12"));
        QVERIFY(page && page->isVisible());
        QCOMPARE(form.PageControl1->TabRows(), 1);
        PickUnit(page->TrCB1, 2);
        TypeSizes(*page, QStringLiteral("32"), QStringLiteral("40"), QStringLiteral("16"), QStringLiteral("48"));
        const char* windings[][2] = {{"12", "2"}, {"6,3", "3"}, {"24", "0,5"}, {"9", "1,5"}, {"5", "2"}};
        for (int k = 1; k <= 5; ++k) {
            TypeCell(*page, 1, k + 1, L(QString::fromLatin1(windings[k - 1][0])));
            TypeCell(*page, 2, k + 1, L(QString::fromLatin1(windings[k - 1][1])));
        }
        page->TrEdit->hide();
        QApplication::processEvents();
        for (int k = 1; k <= 5; ++k)
            QVERIFY(ShowsNumber(page->Cell(TTrPage::kLoadedColumn, k + 1)));
        for (QLabel* label : {page->TrB0, page->TrFill, page->TrKo, page->TrLoss})
            QVERIFY(ShowsNumber(label->text()));
        QCOMPARE(form.size(), QSize(728, 600));
        int index = 0;
        while (index < form.PageControl1->Count() && form.PageControl1->Page(index) != page)
            ++index;
        QScrollArea* scroller = form.PageControl1->PageScroller(index);
        QVERIFY(scroller->isAncestorOf(page));
        QVERIFY2(page->height() <= scroller->viewport()->height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(page->height()).arg(scroller->viewport()->height())));
        QVERIFY2(page->width() <= scroller->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(page->width()).arg(scroller->viewport()->width())));
        QVERIFY(!scroller->verticalScrollBar()->isVisible() && !scroller->horizontalScrollBar()->isVisible());
        // Every column of the grid in view, the check's too.
        QTableWidget* grid = page->TrStringGrid1;
        for (int c = 0; c <= TTrPage::kLoadedColumn; ++c)
            QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->model()->index(0, c))));
        CheckFitsAndSave(page, &form, QStringLiteral("TS12-check"));
    }
};

QTEST_MAIN(TestTransformer)
#include "tst_transformer.moc"
