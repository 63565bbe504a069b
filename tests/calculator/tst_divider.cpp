// The voltage divider page driven through its widgets, under a comma and a point separator.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ProFun/Fields.h"
#include "TestSupport.h"
#include "pages/resistive/TR1R2EUIPage.h"

namespace {
// A computed field is read-only too, so the flag alone would not tell the two apart. The palette's
// Base colour must equal WindowColor() as well, which marks a field that is closed to typing but
// holds no result.
bool IsWhiteReadOnly(QLineEdit* e) { return e->isReadOnly() && e->palette().color(QPalette::Base) == WindowColor(); }

// Picks the button by its place among the group's children, which findChildren returns in child
// order: 0 is given load current, 1 given load resistance, 2 no load. startState pins that order
// by the button texts, and at() asserts on an index outside the list.
QRadioButton* ModeButton(TR1R2EUIPage& page, int mode)
{
    return page.R1R2EUIRG1->findChildren<QRadioButton*>().at(mode);
}

// Reads the seven result labels in a fixed order: power in R1, power in R2, input power, output
// power, efficiency, input resistance, input current. Expected lists in the tests must keep this
// order, since QCOMPARE matches them entry by entry.
QStringList Figures(TR1R2EUIPage& page)
{
    QStringList texts;
    for (QLabel* label : {page.R1R2EUIL1, page.R1R2EUIL2, page.R1R2EUIL3, page.R1R2EUIL4, page.R1R2EUIL5,
                          page.R1R2EUIL6, page.R1R2EUIL7})
        texts << label->text();
    return texts;
}

// The list is taken by value, so the loop may rewrite its entries in place while the caller's list
// stays as it was. Order and length are kept, so the result still lines up with Figures.
QStringList Localised(QStringList texts)
{
    for (QString& text : texts)
        text = L(text);
    return texts;
}

const QStringList kUnknown(7, QStringLiteral("??"));
} // namespace

// Each slot ending in _data fills the rows for the slot of the same name, which then runs once per
// row. Every test builds its own page, so the default locale is the one thing the tests here could
// pass on to each other.
class TestDivider : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The default locale is
    // process-wide, so without the reset a comma row would leak into later tests that expect a
    // point, such as the "4.5" at the end of modeSwitchWipesAndClearReturnsToCurrentMode.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void startState()
    {
        TR1R2EUIPage page;
        QCOMPARE(page.objectName(), QStringLiteral("TS22"));
        QCOMPARE(page.R1R2EUIRG1->title(), QStringLiteral("Расчет по"));
        const QList<QRadioButton*> modes = page.R1R2EUIRG1->findChildren<QRadioButton*>();
        QCOMPARE(modes.size(), 3);
        QCOMPARE(modes[0]->text(), QStringLiteral("Току нагрузки I"));
        QCOMPARE(modes[1]->text(), QStringLiteral("Сопротивлению нагрузки Rн"));
        QCOMPARE(modes[2]->text(), QStringLiteral("Без нагрузки или Rн >> R2"));
        QVERIFY(modes[0]->isChecked());
        QCOMPARE(page.R1R2EUIGB3->title(), QStringLiteral("Входные параметры"));
        QCOMPARE(page.R1R2EUIGB2->title(), QStringLiteral("Выходные параметры"));
        QCOMPARE(page.R1R2EUIGB1->title(), QStringLiteral("Дополнительные сведения"));
        QVERIFY(IsInput(page.R1R2EUII));
        QVERIFY(IsWhiteReadOnly(page.R1R2EUIRn));
        QCOMPARE(page.R1R2EUIRnCB->currentText(), QStringLiteral("Ом"));
        QCOMPARE(page.R1R2EUIICB->currentText(), QStringLiteral("А"));
        // The voltage boxes start with the hint "Вольт"; reading through them writes the unit
        // table's "Воль".
        QCOMPARE(page.R1R2EUIECB->toolTip(), QStringLiteral("Вольт"));
        QCOMPARE(page.R1R2EUIUCB->toolTip(), QStringLiteral("Вольт"));
        QCOMPARE(page.R1R2EUIICB->toolTip(), QStringLiteral("Ампер"));
        QCOMPARE(page.R1R2EUIRnCB->toolTip(), QStringLiteral("Ом"));
        TypeInto(page.R1R2EUIR1, QStringLiteral("1"));
        QCOMPARE(page.R1R2EUIECB->toolTip(), QStringLiteral("Воль"));
        // Clearing puts the starting hint back, so the longer word on the next line shows that the
        // reset really ran after the reading above.
        QTest::mouseClick(page.R1R2EUIButton, Qt::LeftButton);
        QCOMPARE(page.R1R2EUIECB->toolTip(), QStringLiteral("Вольт"));
        QCOMPARE(Figures(page), kUnknown);
        QCOMPARE(page.R1R2EUIButton->text(), QStringLiteral("Очистить"));
        QCOMPARE(page.R1R2EUIImage1->property("picture").toString(), QStringLiteral("R1R2EUIImage1"));
        // Each figure has its caption beside it.
        for (const char16_t* caption :
             {u"Рассеиваемая мощность R1 (Ват)", u"Рассеиваемая мощность R2 (Ват)", u"Входная мощность W (Ват)",
              u"Выходная мощность Wн (Ват)", u"КПД (%)", u"Входное сопротивление (Ом)", u"Входной ток (Ампер)"}) {
            // The caption is looked up by its text among the labels of the group, so the test
            // holds wherever the label stands in the layout. The flag is kept per caption, so the
            // failure message can name the one that is absent.
            bool found = false;
            for (QLabel* label : page.R1R2EUIGB1->findChildren<QLabel*>())
                found = found || label->text() == QString::fromUtf16(caption);
            QVERIFY2(found, qPrintable(QString::fromUtf16(caption)));
        }
    }

    void noLoad_data() { AddLocaleRows(); }
    void noLoad()
    {
        QFETCH(QLocale, locale);
        // The locale is set before the page is built, so the page lives under one separator from
        // its constructor on.
        QLocale::setDefault(locale);
        // Declared before the page, so it is destroyed after it and is in place for the page's
        // whole life.
        ErrorRecorder errors;
        TR1R2EUIPage page;
        ModeButton(page, 2)->click();
        // The list mixes line edits with unit boxes, so its element type has to be spelled out;
        // the compiler cannot deduce a common base class from the braces.
        for (QWidget* w :
             std::initializer_list<QWidget*>{page.R1R2EUII, page.R1R2EUIRn, page.R1R2EUIICB, page.R1R2EUIRnCB})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        // R1 and R2 are known but E and U are both still 0. With two unknowns there is nothing to
        // solve, so E must keep its "0".
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("0"));
        QCOMPARE(Figures(page), kUnknown); // a failed requirement leaves the figures alone
        TypeInto(page.R1R2EUIU, QStringLiteral("5"));
        // E = U (R1 + R2) / R2 = 5 * 2000 / 1000 = 10.
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("10"));
        QVERIFY(IsResult(page.R1R2EUIE));
        // The current is 10 / 2000 = 0.005 A and each resistor drops 5 V, hence 0.025 W apiece and
        // 0.05 W at the input. Without a load the output power and the efficiency are 0.
        QCOMPARE(Figures(page), Localised({QStringLiteral("0,025"), QStringLiteral("0,025"), QStringLiteral("0,05"),
                                           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2000"),
                                           QStringLiteral("0,005")}));
        // The target stays: a new U recomputes E.
        TypeInto(page.R1R2EUIU, QStringLiteral("2.5"));
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("5"));
        // E in another unit is the same quantity.
        PickUnit(page.R1R2EUIECB, 0);
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("5000"));
        QCOMPARE(page.R1R2EUIECB->toolTip(), QStringLiteral("Миливольт"));
        QCOMPARE(errors.shown, QStringList());
    }

    // R1 = R2 = 1000 Ohm, E = 10 V, I = 1 mA: U = 4.5 V, Rн = 4500 Ohm.
    void loadCurrent_data() { AddLocaleRows(); }
    void loadCurrent()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TR1R2EUIPage page;
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        QCOMPARE(page.R1R2EUIU->text(), QStringLiteral("0"));
        // Index 1 is the milliampere, so the "1" typed next means 0.001 A. The unit is picked
        // first, so no result for a whole ampere appears in between.
        PickUnit(page.R1R2EUIICB, 1);
        TypeInto(page.R1R2EUII, QStringLiteral("1"));
        QCOMPARE(page.R1R2EUIU->text(), L(QStringLiteral("4,5")));
        QCOMPARE(page.R1R2EUIRn->text(), QStringLiteral("4500"));
        QVERIFY(IsResult(page.R1R2EUIU));
        // Choosing the mode it is already in changes nothing.
        ModeButton(page, 0)->click();
        QCOMPARE(page.R1R2EUIU->text(), L(QStringLiteral("4,5")));
        QVERIFY(IsResult(page.R1R2EUIRn));
        QVERIFY(IsInput(page.R1R2EUII));
        // The input current is (10 - 4.5) / 1000 = 0.0055 A. From it follow 5.5² / 1000 = 0.03025
        // W in R1, 10 * 0.0055 = 0.055 W at the input, 4.5 * 0.001 = 0.0045 W at the load, an
        // efficiency of 0.0045 / 0.055 = 8.18 % and 10 / 0.0055 = 1818.18 Ohm.
        QCOMPARE(Figures(page),
                 Localised({QStringLiteral("0,03025"), QStringLiteral("0,02025"), QStringLiteral("0,055"),
                            QStringLiteral("0,0045"), QStringLiteral("8,18181818181818"),
                            QStringLiteral("1818,18181818182"), QStringLiteral("0,0055")}));
        // Rн in kilo-ohms.
        PickUnit(page.R1R2EUIRnCB, 1);
        QCOMPARE(page.R1R2EUIRn->text(), L(QStringLiteral("4,5")));
        QCOMPARE(errors.shown, QStringList());
    }

    // The load from the other four: I = (E R2 - (R1 + R2) U) / (R1 R2), and Rн = U / I.
    void loadFromTheOthers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("U");
        QTest::addColumn<QString>("I");
        QTest::addColumn<QString>("Rn");
        // clang-format off
        QTest::newRow("comma") << CommaLocale() << QStringLiteral("4.5") << QStringLiteral("0,001") << QStringLiteral("4500");
        QTest::newRow("point") << PointLocale() << QStringLiteral("4.5") << QStringLiteral("0,001") << QStringLiteral("4500");
        // In the last three rows the formula gives a negative current: -0.01 A for U = 10, -0.014
        // A for U = 12 and -0.002 A for U = 6. The page refuses such a load, so both fields stay
        // "0".
        QTest::newRow("U = E") << CommaLocale() << QStringLiteral("10") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("U > E") << CommaLocale() << QStringLiteral("12") << QStringLiteral("0") << QStringLiteral("0");
        QTest::newRow("I < 0") << PointLocale() << QStringLiteral("6") << QStringLiteral("0") << QStringLiteral("0");
        // clang-format on
    }
    void loadFromTheOthers()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, U);
        QFETCH(QString, I);
        QFETCH(QString, Rn);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TR1R2EUIPage page;
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIU, U);
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        QCOMPARE(page.R1R2EUII->text(), L(I));
        QCOMPARE(page.R1R2EUIRn->text(), Rn);
        const bool solved = I != QStringLiteral("0");
        QCOMPARE(IsResult(page.R1R2EUII), solved);
        QCOMPARE(IsResult(page.R1R2EUIRn), solved);
        QCOMPARE(page.R1R2EUIL6->text() == QStringLiteral("??"), !solved);
        QCOMPARE(errors.shown, QStringList());
    }

    // Rн = 4500 Ohm given: each of E, R1, R2, U from the other three, with I = U / Rн beside it.
    void loadResistance_data()
    {
        QTest::addColumn<QLocale>("locale");
        // An index into the fields and values arrays of the test: the one field that is left empty
        // and must be computed. The order of names here has to match those arrays.
        QTest::addColumn<int>("solved");
        const char* names[] = {"E", "R1", "R2", "U"};
        for (int k = 0; k < 4; ++k) {
            QTest::newRow(qPrintable(QStringLiteral("%1, comma").arg(names[k]))) << CommaLocale() << k;
            QTest::newRow(qPrintable(QStringLiteral("%1, point").arg(names[k]))) << PointLocale() << k;
        }
    }
    void loadResistance()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, solved);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TR1R2EUIPage page;
        ModeButton(page, 1)->click();
        QVERIFY(IsWhiteReadOnly(page.R1R2EUII));
        QVERIFY(IsInput(page.R1R2EUIRn));
        // Rн goes in first. In this mode it is a requirement, so the last of the three other
        // values typed below is what sets off the solution.
        TypeInto(page.R1R2EUIRn, QStringLiteral("4500"));
        QLineEdit* fields[] = {page.R1R2EUIE, page.R1R2EUIR1, page.R1R2EUIR2, page.R1R2EUIU};
        // Each value serves twice, as the text typed in and as the text expected back, so U has to
        // be in the form of the current locale.
        const QString values[] = {QStringLiteral("10"), QStringLiteral("1000"), QStringLiteral("1000"),
                                  L(QStringLiteral("4,5"))};
        for (int k = 0; k < 4; ++k)
            if (k != solved)
                TypeInto(fields[k], values[k]);
        // The four values belong to one circuit: I = 4.5 / 4500 = 0.001 A, R2 carries 0.0045 A, R1
        // carries both, 0.0055 A, and E = 4.5 + 1000 * 0.0055 = 10. Leaving out one of them must
        // therefore bring back the same number.
        QCOMPARE(fields[solved]->text(), values[solved]);
        QVERIFY(IsResult(fields[solved]));
        QCOMPARE(page.R1R2EUII->text(), L(QStringLiteral("0,001")));
        QVERIFY(IsResult(page.R1R2EUII));
        QVERIFY(IsInput(page.R1R2EUIRn));
        QCOMPARE(page.R1R2EUIL6->text(), L(QStringLiteral("1818,18181818182")));
        QCOMPARE(errors.shown, QStringList());
    }

    // A known field set to 0 becomes the target when its step comes earlier; the former target
    // stays yellow and read-only.
    void earlierZeroTakesOver()
    {
        ErrorRecorder errors;
        TR1R2EUIPage page;
        ModeButton(page, 2)->click();
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        QCOMPARE(page.R1R2EUIU->text(), QStringLiteral("5"));
        TypeInto(page.R1R2EUIR1, QStringLiteral("0"));
        // R1 = R2 (E - U) / U = 1000 * 5 / 5 = 1000. The field refills itself at once, so the
        // typed 0 is never left standing.
        QCOMPARE(page.R1R2EUIR1->text(), QStringLiteral("1000")); // from E, R2 and the shown U
        QVERIFY(IsResult(page.R1R2EUIR1));
        QVERIFY(IsResult(page.R1R2EUIU));
        // R1 is the target now: a new E changes R1, not U.
        TypeInto(page.R1R2EUIE, QStringLiteral("20"));
        // 1000 * (20 - 5) / 5 = 3000, with U held at the 5 it showed before.
        QCOMPARE(page.R1R2EUIR1->text(), QStringLiteral("3000"));
        QCOMPARE(page.R1R2EUIU->text(), QStringLiteral("5"));
        QCOMPARE(errors.shown, QStringList());
    }

    // Zero or negative requirements: nothing changes and no error.
    void requirementsFailSilently_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("R1");
        QTest::addColumn<QString>("R2");
        QTest::addColumn<QString>("U");
        // clang-format off
        QTest::newRow("mode 0, R1 < 0") << 0 << QStringLiteral("-1000") << QStringLiteral("1000") << QStringLiteral("5");
        QTest::newRow("mode 1, R2 < 0") << 1 << QStringLiteral("1000") << QStringLiteral("-1000") << QStringLiteral("5");
        QTest::newRow("mode 2, U < 0") << 2 << QStringLiteral("1000") << QStringLiteral("1000") << QStringLiteral("-5");
        // clang-format on
    }
    void requirementsFailSilently()
    {
        QFETCH(int, mode);
        QFETCH(QString, R1);
        QFETCH(QString, R2);
        QFETCH(QString, U);
        ErrorRecorder errors;
        TR1R2EUIPage page;
        ModeButton(page, mode)->click();
        // The load value is filled in for the modes that need it. Otherwise E would stay 0 merely
        // because the load is absent, and the negative value would not be tested.
        if (mode == 0)
            TypeInto(page.R1R2EUII, QStringLiteral("0.001"));
        if (mode == 1)
            TypeInto(page.R1R2EUIRn, QStringLiteral("4500"));
        page.R1R2EUIR1->setText(R1); // a negative value is pasted: a lone sign cleans to "0"
        page.R1R2EUIR2->setText(R2);
        page.R1R2EUIU->setText(U);
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("0"));
        // The field must also keep its input look: a refused calculation may not mark E as the
        // target.
        QVERIFY(IsInput(page.R1R2EUIE));
        QCOMPARE(Figures(page), kUnknown);
        QCOMPARE(errors.shown, QStringList());
    }

    // With more current drawn than R1 can pass, the computed U is negative, and so is Rн.
    void negativeOutputInLoadCurrentMode()
    {
        ErrorRecorder errors;
        TR1R2EUIPage page;
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        TypeInto(page.R1R2EUII, QStringLiteral("0.02"));
        // R1 can pass at most 10 / 1000 = 0.01 A, and 0.02 A is asked for. U = (0.01 - 0.02) /
        // (1/1000 + 1/1000) = -5, and Rн = -5 / 0.02 = -250. Unlike a negative current in
        // loadFromTheOthers, this result is shown.
        QCOMPARE(page.R1R2EUIU->text(), QStringLiteral("-5"));
        QCOMPARE(page.R1R2EUIRn->text(), QStringLiteral("-250"));
        QCOMPARE(errors.shown, QStringList());
    }

    // R2 from E - U = R1 I exactly: the division by zero reaches the error box, never a field.
    void zeroDenominatorReachesTheErrorBox()
    {
        ErrorRecorder errors;
        TR1R2EUIPage page;
        TypeInto(page.R1R2EUII, QStringLiteral("0.5"));
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        TypeInto(page.R1R2EUIR1, QStringLiteral("12"));
        page.R1R2EUIU->setText(QStringLiteral("4")); // (10 - 4) - 12 * 0.5 = 0
        // The list must hold exactly one entry, so a second message for the same entry would fail
        // as well.
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QCOMPARE(page.R1R2EUIR2->text(), QStringLiteral("0"));
        QVERIFY(IsInput(page.R1R2EUIR2));
    }

    // Another mode wipes the page: fields, units, figures, target; "Очистить" returns to mode 0.
    void modeSwitchWipesAndClearReturnsToCurrentMode()
    {
        ErrorRecorder errors;
        TR1R2EUIPage page;
        // Index 1 is the kilo-ohm, so the "1" below means 1000 Ohm. Having left the default unit
        // is what makes the later check for index 0 worth something.
        PickUnit(page.R1R2EUIR1CB, 1);
        TypeInto(page.R1R2EUIR1, QStringLiteral("1"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        TypeInto(page.R1R2EUII, QStringLiteral("0.001"));
        // Makes sure there is a computed field with a target to wipe; without it the checks after
        // the switch could pass on a page that never calculated.
        QVERIFY(IsResult(page.R1R2EUIU));

        ModeButton(page, 2)->click();
        for (QLineEdit* e :
             {page.R1R2EUIE, page.R1R2EUIR1, page.R1R2EUIR2, page.R1R2EUIU, page.R1R2EUII, page.R1R2EUIRn})
            QCOMPARE(e->text(), QStringLiteral("0"));
        for (QLineEdit* e : {page.R1R2EUIE, page.R1R2EUIR1, page.R1R2EUIR2, page.R1R2EUIU})
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        QCOMPARE(page.R1R2EUIR1CB->currentIndex(), 0);
        QCOMPARE(Figures(page), kUnknown);
        for (QWidget* w :
             std::initializer_list<QWidget*>{page.R1R2EUII, page.R1R2EUIRn, page.R1R2EUIICB, page.R1R2EUIRnCB})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // The target was forgotten: E can be the computed field now.
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIU, QStringLiteral("5"));
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("10"));

        ModeButton(page, 1)->click();
        QCOMPARE(page.R1R2EUIE->text(), QStringLiteral("0"));
        QVERIFY(IsInput(page.R1R2EUIE));
        for (QWidget* w :
             std::initializer_list<QWidget*>{page.R1R2EUII, page.R1R2EUIRn, page.R1R2EUIICB, page.R1R2EUIRnCB})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(IsWhiteReadOnly(page.R1R2EUII));
        QVERIFY(IsInput(page.R1R2EUIRn));
        TypeInto(page.R1R2EUIRn, QStringLiteral("4500"));
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        QVERIFY(IsResult(page.R1R2EUIU));
        // Moves E off the volt, whose index is 1, so the check after clearing can tell a restored
        // unit from one that was never touched.
        PickUnit(page.R1R2EUIECB, 2);

        QTest::mouseClick(page.R1R2EUIButton, Qt::LeftButton);
        QVERIFY(ModeButton(page, 0)->isChecked());
        // Rн is not in this list: in mode 0 it is the derived field, so it is checked on its own
        // as white and read-only.
        for (QLineEdit* e : {page.R1R2EUIE, page.R1R2EUIR1, page.R1R2EUIR2, page.R1R2EUIU, page.R1R2EUII})
            QVERIFY2(IsInput(e) && e->text() == QStringLiteral("0"), qPrintable(e->objectName()));
        QVERIFY(IsWhiteReadOnly(page.R1R2EUIRn));
        QCOMPARE(page.R1R2EUIRn->text(), QStringLiteral("0"));
        QCOMPARE(page.R1R2EUIECB->currentIndex(), 1);
        QCOMPARE(Figures(page), kUnknown);
        // Mode 0 works again from the start.
        TypeInto(page.R1R2EUIR1, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIR2, QStringLiteral("1000"));
        TypeInto(page.R1R2EUIE, QStringLiteral("10"));
        TypeInto(page.R1R2EUII, QStringLiteral("0.001"));
        QCOMPARE(page.R1R2EUIU->text(), QStringLiteral("4.5"));
        QCOMPARE(errors.shown, QStringList());
    }
};

// The tests create widgets, so they need the full application object that this macro sets up, not
// the console one.
QTEST_MAIN(TestDivider)
#include "tst_divider.moc"
