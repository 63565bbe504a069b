// Cost of one keystroke on the mains transformer page: the change event, cleaning, reading the
// whole windings grid, the power sum and, for every filled secondary, the table look-up and the
// winding's results written into the grid. Each iteration types one key and takes it back with
// Backspace: two keystrokes. The worked example is filled in, with a second secondary.
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QTest>

#include <QComboBox>
#include <QLabel>

#include "pages/transformer/TTrPage.h"
#include "pages/transformer/TTrStringGrid.h"

namespace {
// Types text as a user does: focus, select all, type key by key.
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void PickItem(QComboBox* box, int index)
{
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
}

void TypeCell(TTrPage& page, int column, int row, const QString& text)
{
    QTableWidget* grid = page.TrStringGrid1;
    const QModelIndex index = grid->model()->index(row - 1, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    TypeInto(page.TrEdit, text);
}

void FillExample(TTrPage& page)
{
    PickItem(page.TrCB1, 2);
    TypeInto(page.Tra, QStringLiteral("25"));
    TypeInto(page.Trb, QStringLiteral("32"));
    TypeInto(page.Trc, QStringLiteral("12,5"));
    TypeInto(page.Trh, QStringLiteral("37,5"));
    TypeCell(page, 1, 2, QStringLiteral("12"));
    TypeCell(page, 2, 2, QStringLiteral("2"));
    TypeCell(page, 1, 3, QStringLiteral("6"));
    TypeCell(page, 2, 3, QStringLiteral("1"));
}
} // namespace

class BenchTransformer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    // A digit in the cell editor over a secondary's current, then Backspace.
    void cellEditorKeystroke()
    {
        TTrPage page;
        page.show();
        FillExample(page);
        TypeCell(page, 2, 2, QStringLiteral("2"));
        QCOMPARE(page.TrN->text(), QStringLiteral("33,6002"));
        page.TrEdit->setFocus();
        page.TrEdit->end(false);
        QBENCHMARK {
            QTest::keyClick(page.TrEdit, '5');
            QTest::keyClick(page.TrEdit, Qt::Key_Backspace);
        }
        QCOMPARE(page.TrNn->text(), QStringLiteral("30"));
        QCOMPARE(page.Cell(3, 2), QStringLiteral("59,1923"));
    }

    // A digit in a core size, then Backspace.
    void sizeFieldKeystroke()
    {
        TTrPage page;
        page.show();
        FillExample(page);
        page.Tra->setFocus();
        page.Tra->end(false);
        QBENCHMARK {
            QTest::keyClick(page.Tra, '5');
            QTest::keyClick(page.Tra, Qt::Key_Backspace);
        }
        QCOMPARE(page.Cell(3, 1), QStringLiteral("866,25"));
    }
};

QTEST_MAIN(BenchTransformer)
#include "bench_transformer.moc"
