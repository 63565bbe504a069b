// One check over every calculating page, driven by each page's own field table: unit boxes carry
// the unit table's items and hints, a unit pick rescales the result by the table's factor, every
// solvable field is computed and round-trips, and "Очистить" restores the start.
#include <QAbstractButton>
#include <QPushButton>

#include <memory>
#include <set>

#include "ProFun/Fields.h"
#include "ProFun/Units.h"
#include "TestSupport.h"
#include "pagecheck/PageCheck.h"
#include "shell/PageKit.h"
#include "shell/PageTable.h"
#include "shell/TCalcPage.h"

namespace {

bool IsResult(QLineEdit* e, const PageCheckRow& row)
{
    return e->isReadOnly() != row.editableResults
           && e->palette().color(QPalette::Active, QPalette::Base) == ResultColor;
}
bool IsInput(QLineEdit* e)
{
    return !e->isReadOnly() && e->palette().color(QPalette::Active, QPalette::Base) == WindowColor();
}

double Number(QLineEdit* e)
{
    bool ok = false;
    const double v = QLocale().toDouble(e->text(), &ok);
    if (!ok)
        qWarning("not a number: %s = %s", qPrintable(e->objectName()), qPrintable(e->text()));
    return ok ? v : qQNaN();
}

bool Near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance * std::abs(expected);
}

// Pastes text into a field in one change, as a user's paste does.
void Paste(QLineEdit* e, const QString& text)
{
    e->selectAll();
    e->insert(text);
}

struct Fixture {
    explicit Fixture(const PageCheckRow& row, bool prepared = true) : row(row), page(row.make())
    {
        groups = page->FieldGroups();
        if (row.group < static_cast<int>(groups.size()))
            fields = groups[row.group];
        clear = page->findChild<QAbstractButton*>(row.clearButton);
        if (prepared)
            Prepare();
    }
    void Prepare() const
    {
        if (row.prepare)
            row.prepare(page.get());
    }
    QList<QList<int>> Cases() const
    {
        if (!row.solve.isEmpty())
            return row.solve;
        QList<QList<int>> cases;
        for (int i = 0; i < fields->size(); ++i)
            cases.append(QList<int>{i});
        return cases;
    }
    // Fills every field outside `empty` with its value (or the given text), in table order.
    void Fill(const QList<int>& empty, const QMap<int, QString>& texts = {}) const
    {
        for (int j = 0; j < fields->size(); ++j) {
            if (empty.contains(j))
                continue;
            if (texts.contains(j))
                Paste(fields->edit(j), texts[j]);
            else
                TypeInto(fields->edit(j), L(row.values[j]));
        }
    }
    double Value(int i) const { return row.values[i].toDouble(); }

    const PageCheckRow& row;
    std::unique_ptr<TCalcPage> page;
    std::vector<const FieldGroup*> groups;
    const FieldGroup* fields = nullptr;
    QAbstractButton* clear = nullptr;
};

// Every box shows the unit table's hint for its letter and index (or still its start hint).
void CheckHints(const FieldGroup& fields)
{
    for (int i = 0; i < fields.size(); ++i)
        if (QComboBox* box = fields.box(i))
            if (box->currentIndex() != fields.Row(i).startIndex || box->toolTip() != fields.StartHintOf(i))
                QCOMPARE(box->toolTip(), LookupUnit(fields.Letter(i), box->currentIndex()).hint);
}

void CheckStart(const FieldGroup& fields, const QStringList& units)
{
    QCOMPARE(units.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QLineEdit* e = fields.edit(i);
        QCOMPARE(fields.box(i) ? fields.box(i)->currentText() : QString(), units[i]);
        QCOMPARE(e->text(), QStringLiteral("0"));
        QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        if (QComboBox* box = fields.box(i)) {
            const FieldRow& field = fields.Row(i);
            QStringList items;
            for (int k = 0; k < box->count(); ++k)
                items << box->itemText(k);
            QCOMPARE(items, fields.UnitItemsOf(i));
            QCOMPARE(box->currentIndex(), field.startIndex);
            QCOMPARE(box->toolTip(), fields.StartHintOf(i));
        }
    }
}

} // namespace

class TestPageCheck : public QObject {
    Q_OBJECT

private:
    static void AddRows()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QLocale>("locale");
        const auto& table = PageCheckTable();
        for (int r = 0; r < static_cast<int>(table.size()); ++r) {
            QTest::newRow(qPrintable(table[r].name + QStringLiteral(", comma"))) << r << CommaLocale();
            QTest::newRow(qPrintable(table[r].name + QStringLiteral(", point"))) << r << PointLocale();
        }
    }

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A page built on the kit cannot be left out: each of its field groups needs a row.
    void everyKitGroupHasARow()
    {
        std::set<std::pair<QString, int>> covered;
        for (const PageCheckRow& row : PageCheckTable()) {
            std::unique_ptr<TCalcPage> page(row.make());
            covered.insert({page->objectName(), row.group});
        }
        for (const PageInfo& info : Pages) {
            if (!info.create)
                continue;
            std::unique_ptr<TCalcPage> page(info.create(nullptr));
            const int groups = static_cast<int>(page->FieldGroups().size());
            for (int g = 0; g < groups; ++g)
                QVERIFY2(covered.count({page->objectName(), g}),
                         qPrintable(QStringLiteral("%1 group %2 has no row").arg(page->objectName()).arg(g)));
        }
    }

    void startState_data() { AddRows(); }
    void startState()
    {
        QFETCH(int, row);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // The page as it opens: a row's preparation may already read its boxes (filling another
        // group), which writes the unit table's hints over the start hints.
        const Fixture f(PageCheckTable()[row], false);
        QVERIFY(f.fields);
        QVERIFY(f.clear);
        QCOMPARE(f.clear->text(), QStringLiteral("Очистить"));
        QCOMPARE(f.row.values.size(), f.fields->size());
        CheckStart(*f.fields, f.row.units);
    }

    // Each solvable field: computed from the others, rescaled by every unit of its box, then typed
    // back as an input while the next case's field is left empty, which gives its value back.
    void solvesAndRoundTrips_data() { AddRows(); }
    void solvesAndRoundTrips()
    {
        QFETCH(int, row);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        const PageCheckRow& r = PageCheckTable()[row];
        const QList<QList<int>> cases = Fixture(r).Cases();
        for (int c = 0; c < cases.size(); ++c) {
            const QList<int>& empty = cases[c];
            const Fixture f(r);
            const FieldGroup& fields = *f.fields;
            f.Fill(empty);
            for (int j = 0; j < fields.size(); ++j) {
                QLineEdit* e = fields.edit(j);
                if (empty.contains(j)) {
                    QVERIFY2(IsResult(e, r), qPrintable(e->objectName()));
                    QVERIFY2(Near(Number(e), f.Value(j), r.tolerance),
                             qPrintable(
                                 QStringLiteral("%1 = %2, expected %3").arg(e->objectName(), e->text(), r.values[j])));
                } else {
                    QVERIFY2(IsInput(e), qPrintable(e->objectName()));
                }
            }
            CheckHints(fields);

            // Picking a unit for a result shows the same quantity in that unit.
            for (int k : empty) {
                QComboBox* box = fields.box(k);
                if (!box)
                    continue;
                const char letter = fields.Letter(k);
                const double start = LookupUnit(letter, fields.Row(k).startIndex).factor;
                for (int idx = box->count() - 1; idx >= 0; --idx) {
                    PickUnit(box, idx);
                    const double expected = f.Value(k) * start / LookupUnit(letter, idx).factor;
                    QVERIFY2(Near(Number(fields.edit(k)), expected, r.tolerance),
                             qPrintable(QStringLiteral("%1 in unit %2: %3, expected %4")
                                            .arg(fields.edit(k)->objectName())
                                            .arg(idx)
                                            .arg(fields.edit(k)->text())
                                            .arg(expected)));
                    QCOMPARE(box->toolTip(), LookupUnit(letter, idx).hint);
                }
                PickUnit(box, fields.Row(k).startIndex);
            }

            // The results typed back as inputs, the next case's fields left empty.
            QMap<int, QString> texts;
            for (int k : empty)
                texts[k] = fields.edit(k)->text();
            const QList<int>& next = cases[(c + 1) % cases.size()];
            f.clear->click();
            f.Prepare();
            f.Fill(next, texts);
            for (int j : next)
                QVERIFY2(Near(Number(fields.edit(j)), f.Value(j), r.tolerance),
                         qPrintable(QStringLiteral("round trip %1 = %2, expected %3")
                                        .arg(fields.edit(j)->objectName(), fields.edit(j)->text(), r.values[j])));
        }
        QCOMPARE(errors.shown, QStringList());
    }

    // "Очистить" after a result and other units: texts, colours, read-only flags, units, hints.
    void clearRestoresStart_data() { AddRows(); }
    void clearRestoresStart()
    {
        QFETCH(int, row);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        const Fixture f(PageCheckTable()[row]);
        const FieldGroup& fields = *f.fields;
        f.Fill(f.Cases().first());
        for (int i = 0; i < fields.size(); ++i)
            if (QComboBox* box = fields.box(i))
                PickUnit(box, box->count() - 1);
        f.clear->click();
        CheckStart(fields, f.row.units);
        QCOMPARE(errors.shown, QStringList());
    }
};

QTEST_MAIN(TestPageCheck)
#include "tst_pagecheck.moc"
