// The multilayer coil page driven through its widgets: its modes, captions, pictures and results,
// under a comma and a point separator.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ProFun/Fields.h"
#include "TestSupport.h"
#include "pages/coils/TL2Page.h"

namespace {
QString CaptionOf(QLineEdit* e) { return e->accessibleName(); }
QString BuddyText(QWidget* page, QLineEdit* e)
{
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->buddy() == e)
            return label->text();
    return QStringLiteral("<none>");
}
void Fill(const QList<QLineEdit*>& edits, const QStringList& values)
{
    for (int i = 0; i < edits.size(); ++i)
        TypeInto(edits[i], L(values[i]));
}
} // namespace

class TestCoilsMultilayer : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void startsWithNoMode()
    {
        TL2Page page;
        for (QLineEdit* e : {page.L2W, page.L2Dn, page.L2Dv, page.L2J}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(!e->isEnabled());
        }
        QVERIFY(IsResult(page.L2L));
        QCOMPARE(page.L2L->text(), QStringLiteral("0"));
        QCOMPARE(BuddyText(&page, page.L2W), QStringLiteral(" "));
        QCOMPARE(BuddyText(&page, page.L2L), QStringLiteral(" "));
        QCOMPARE(BuddyText(&page, page.L2Dn), QStringLiteral("Наружный диаметр Dн (мм)"));
        QCOMPARE(BuddyText(&page, page.L2Dv), QStringLiteral("Внутренний диаметр Dв (мм)"));
        QCOMPARE(BuddyText(&page, page.L2J), QStringLiteral("Длина намотки J (мм)"));
        QCOMPARE(page.L2GB->title(), QStringLiteral("Найти"));
        QCOMPARE(page.L2RB1->text(), QStringLiteral("Индуктивность"));
        QCOMPARE(page.L2RB2->text(), QStringLiteral("Количество витков"));
        QCOMPARE(page.L2CB1->text(), QStringLiteral("Точный расчёт индуктивности"));
        QVERIFY(!page.L2RB1->isChecked() && !page.L2RB2->isChecked() && !page.L2CB1->isChecked());
        QCOMPARE(page.L2Image1->property("picture").toString(), QStringLiteral("PIC34"));
        QCOMPARE(page.L2Image1->pixmap().deviceIndependentSize().toSize(), QSize(94, 158));
        QCOMPARE(page.L2Image1->y(), 141);
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("captions"); // L2W, L2Dn, L2Dv, L2J, L2L
        AddLocaleColumns();
        const QStringList findL = {QStringLiteral("Колличество витков W (штук)"),
                                   QStringLiteral("Наружный диаметр Dн (мм)"),
                                   QStringLiteral("Внутренний диаметр Dв (мм)"), QStringLiteral("Длина намотки J (мм)"),
                                   QStringLiteral("Индуктивность L (мкГн)")};
        const QStringList findW = {QStringLiteral("Индуктивность L (мкГн)"), QStringLiteral("Наружный диаметр Dн (мм)"),
                                   QStringLiteral("Внутренний диаметр Dв (мм)"), QStringLiteral("Длина намотки J (мм)"),
                                   QStringLiteral("Колличество витков W (штук)")};
        const QStringList exact = {
            QStringLiteral("Число витков W (Штук)"), QStringLiteral("Число витков в один ряд (Штук)"),
            QStringLiteral("Диаметр провода Dп (мм)"), QStringLiteral("Внутренний диаметр Dв (мм)"),
            QStringLiteral("Индуктивность L (мкГн)")};
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma") : QStringLiteral("point");
            QTest::newRow(qPrintable(QStringLiteral("find L, ") + sep))
                << 1
                << QStringList{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("10")}
                << QStringLiteral("97,2972972972973") << findL << locale;
            QTest::newRow(qPrintable(QStringLiteral("find W, ") + sep))
                << 2
                << QStringList{QStringLiteral("97,2972972972973"), QStringLiteral("20"), QStringLiteral("10"),
                               QStringLiteral("10")}
                << QStringLiteral("100") << findW << locale;
            QTest::newRow(qPrintable(QStringLiteral("exact, ") + sep))
                << 3
                << QStringList{QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("0,5"), QStringLiteral("10")}
                << QStringLiteral("81,9672131147541") << exact << locale;
            // Outer diameter below the inner one: t < 0 still computes.
            QTest::newRow(qPrintable(QStringLiteral("find L, thickness negative, ") + sep))
                << 1
                << QStringList{QStringLiteral("100"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("10")}
                << QStringLiteral("211,764705882353") << findL << locale;
        }
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        QFETCH(QStringList, captions);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TL2Page page;
        if (mode == 1)
            page.L2RB1->click();
        else if (mode == 2)
            page.L2RB2->click();
        else
            page.L2CB1->click();
        const QList<QLineEdit*> edits = {page.L2W, page.L2Dn, page.L2Dv, page.L2J, page.L2L};
        for (int i = 0; i < edits.size(); ++i) {
            QCOMPARE(BuddyText(&page, edits[i]), captions[i]);
            QCOMPARE(CaptionOf(edits[i]), captions[i]);
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY(edits[i]->isEnabled());
        QCOMPARE(page.L2GB->isHidden(), mode == 3);
        QCOMPARE(page.L2Image1->property("picture").toString(),
                 mode == 3 ? QStringLiteral("PIC35") : QStringLiteral("PIC34"));
        QCOMPARE(page.L2Image1->y(), mode == 3 ? 75 : 141);
        Fill(edits.mid(0, 4), values);
        QCOMPARE(page.L2L->text(), L(expected));
        QVERIFY(IsResult(page.L2L));
        // A field made 0 again: the result keeps its text.
        TypeInto(page.L2J, QStringLiteral("0"));
        QCOMPARE(page.L2L->text(), L(expected));
        TypeInto(page.L2J, L(values[3]));
        // "Очистить" zeroes the edits and keeps the mode and its captions.
        QTest::mouseClick(page.L2Button, Qt::LeftButton);
        for (QLineEdit* e : edits)
            QCOMPARE(e->text(), QStringLiteral("0"));
        QCOMPARE(BuddyText(&page, page.L2W), captions[0]);
        QCOMPARE(page.L2GB->isHidden(), mode == 3);
        QVERIFY(page.L2W->isEnabled());
        Fill(edits.mid(0, 4), values);
        QCOMPARE(page.L2L->text(), L(expected));
        QCOMPARE(errors.shown, QStringList());
    }

    void uncheckingExactReturnsToNoMode()
    {
        QLocale::setDefault(CommaLocale());
        TL2Page page;
        page.L2RB1->click();
        QVERIFY(page.L2RB1->isChecked());
        page.L2CB1->click();
        Fill({page.L2W, page.L2Dn, page.L2Dv, page.L2J},
             {QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("0,5"), QStringLiteral("10")});
        QCOMPARE(page.L2L->text(), QStringLiteral("81,9672131147541"));
        page.L2CB1->click();
        QVERIFY(!page.L2RB1->isChecked() && !page.L2RB2->isChecked());
        QVERIFY(!page.L2GB->isHidden());
        QCOMPARE(page.L2Image1->property("picture").toString(), QStringLiteral("PIC34"));
        QCOMPARE(page.L2Image1->y(), 141);
        for (QLineEdit* e : {page.L2W, page.L2Dn, page.L2Dv, page.L2J}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(!e->isEnabled());
        }
        QCOMPARE(page.L2L->text(), QStringLiteral("0"));
        QCOMPARE(BuddyText(&page, page.L2W), QStringLiteral(" "));
        QCOMPARE(BuddyText(&page, page.L2Dn), QStringLiteral("Наружный диаметр Dн (мм)"));
        QCOMPARE(BuddyText(&page, page.L2J), QStringLiteral("Длинна намотки J (мм)"));
        QCOMPARE(BuddyText(&page, page.L2L), QStringLiteral(" "));
        // The radio buttons choose a mode again; afterwards the pair is exclusive as before.
        page.L2RB2->click();
        QVERIFY(page.L2RB2->isChecked());
        page.L2RB1->click();
        QVERIFY(page.L2RB1->isChecked() && !page.L2RB2->isChecked());
    }

    // Clicking the radio button already chosen empties the edits again.
    void clickingTheChosenButtonEmpties()
    {
        QLocale::setDefault(CommaLocale());
        TL2Page page;
        page.L2RB1->click();
        Fill({page.L2W, page.L2Dn, page.L2Dv, page.L2J},
             {QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("10")});
        QCOMPARE(page.L2L->text(), QStringLiteral("97,2972972972973"));
        page.L2RB1->click();
        for (QLineEdit* e : {page.L2W, page.L2Dn, page.L2Dv, page.L2J, page.L2L})
            QCOMPARE(e->text(), QStringLiteral("0"));
    }

    // Opening the page from the menu loads PIC34 whatever the mode.
    void openingLoadsPic34()
    {
        TL2Page page;
        page.L2CB1->click();
        QCOMPARE(page.L2Image1->property("picture").toString(), QStringLiteral("PIC35"));
        QCOMPARE(page.L2Image1->pixmap().deviceIndependentSize().toSize(), QSize(100, 126));
        page.PageOpened();
        QCOMPARE(page.L2Image1->property("picture").toString(), QStringLiteral("PIC34"));
    }

    void badInput()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TL2Page page;
        page.L2RB1->click();
        Fill({page.L2W, page.L2Dn, page.L2Dv, page.L2J},
             {QStringLiteral("100"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("10")});
        page.L2W->setText(QStringLiteral("1-2"));
        QCOMPARE(errors.shown, QStringList{NotAFloat(QStringLiteral("1-2"))});
        QCOMPARE(page.L2L->text(), QStringLiteral("97,2972972972973"));
        errors.shown.clear();
        page.L2W->setText(QStringLiteral("1E200"));
        QCOMPARE(errors.shown, QStringList{kOverflow});
        QCOMPARE(page.L2L->text(), QStringLiteral("97,2972972972973"));
        errors.shown.clear();
        page.L2W->setText(QStringLiteral("-5")); // not positive: nothing written
        QCOMPARE(page.L2L->text(), QStringLiteral("97,2972972972973"));
        QCOMPARE(errors.shown, QStringList());
    }
};

QTEST_MAIN(TestCoilsMultilayer)
#include "tst_coils_multilayer.moc"
