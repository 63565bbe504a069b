// The ammeter shunt and voltmeter pages driven through their widgets, under a comma and a point
// separator.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

#include "ProFun/Fields.h"
#include "TestSupport.h"
#include "pages/resistive/TRoPage.h"
#include "pages/resistive/TRshPage.h"

namespace {
// A result of the shunt page: yellow, and still editable.
bool IsEditableResult(QLineEdit* e) { return !e->isReadOnly() && e->palette().color(QPalette::Base) == kResultColor; }

// Ra = 100 Ohm and Ia = 1 mA typed (Ua = 0.1 V computed), then I = 1 A (Rш computed).
void TypeHeadAndCurrent(TRshPage& page)
{
    PickUnit(page.RshIaCB, 1);
    TypeInto(page.RshRa, QStringLiteral("100"));
    TypeInto(page.RshIa, QStringLiteral("1"));
    TypeInto(page.RshI, QStringLiteral("1"));
}
} // namespace

class TestMeters : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void shuntStartState()
    {
        TRshPage page;
        QCOMPARE(page.objectName(), QStringLiteral("TS24"));
        QCOMPARE(page.RshGB1->title(), QStringLiteral("Характеристики измерительной головки"));
        QCOMPARE(page.RshGB2->title(), QStringLiteral("Расчёт"));
        QCOMPARE(page.RshGB3->title(), QStringLiteral("Дополнительно"));
        QCOMPARE(page.RshLabel6->text(), QStringLiteral("??"));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("??"));
        QCOMPARE(page.RshButton1->text(), QStringLiteral("Очистить"));
        QCOMPARE(page.RshImage1->property("picture").toString(), QStringLiteral("RshImage1"));
        QCOMPARE(page.RshImage2->property("picture").toString(), QStringLiteral("RshImage2"));
        QCOMPARE(page.RshR->accessibleName(), QStringLiteral("Сопротивление Rш"));
    }

    // Ra = 100 Ohm, Ia = 1 mA: Ua = 0.1 V. I = 1 A: Rш = 100 * 0.001 / 0.999, in it 0.999^2 Rш.
    void shuntWorkedExample_data() { AddLocaleRows(); }
    void shuntWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRshPage page;
        TypeHeadAndCurrent(page);
        QCOMPARE(page.RshUa->text(), L(QStringLiteral("0,1")));
        QVERIFY(IsEditableResult(page.RshUa));
        QVERIFY(IsInput(page.RshRa));
        QVERIFY(IsInput(page.RshIa));
        QCOMPARE(page.RshR->text(), L(QStringLiteral("0,1001001001001")));
        QVERIFY(IsEditableResult(page.RshR));
        QCOMPARE(page.RshLabel6->text(), L(QStringLiteral("0,0999")));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("0")); // no load yet
        QCOMPARE(page.RshE->text(), QStringLiteral("0"));

        // A load of 5 V fed through the ammeter: E = 5.1 V, the load takes 5 V * 1 A.
        TypeInto(page.RshU, QStringLiteral("5"));
        QCOMPARE(page.RshE->text(), L(QStringLiteral("5,1")));
        QVERIFY(IsEditableResult(page.RshE));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("5"));

        // Rш in another unit is the same shunt.
        PickUnit(page.RshRCB, 1);
        QCOMPARE(page.RshR->text(), L(QStringLiteral("0,0001001001001001")));
        QCOMPARE(page.RshRCB->toolTip(), QStringLiteral("Келом"));
        QCOMPARE(errors.shown, QStringList());
    }

    // The source voltage given instead: U = E - Ua.
    void loadVoltageFromSource()
    {
        ErrorRecorder errors;
        TRshPage page;
        TypeHeadAndCurrent(page);
        TypeInto(page.RshE, QStringLiteral("12"));
        QCOMPARE(page.RshU->text(), QStringLiteral("11.9"));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("11.9"));
        // A source below the head's voltage: U would be negative, so it is not written.
        Paste(page.RshE, QStringLiteral("0.05"));
        QCOMPARE(page.RshU->text(), QStringLiteral("11.9"));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList());
    }

    // A head result runs the shunt's routine, a shunt result the load's.
    void cascade()
    {
        ErrorRecorder errors;
        TRshPage page;
        TypeHeadAndCurrent(page);
        TypeInto(page.RshU, QStringLiteral("5"));
        TypeInto(page.RshRa, QStringLiteral("200"));
        QCOMPARE(page.RshUa->text(), QStringLiteral("0.2"));
        QCOMPARE(page.RshR->text(), QStringLiteral("0.2002002002002"));
        QCOMPARE(page.RshLabel6->text(), QStringLiteral("0.1998"));
        QCOMPARE(page.RshE->text(), QStringLiteral("5.2"));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("5"));
        // A new measured current: the shunt and the load follow, the head stays.
        TypeInto(page.RshI, QStringLiteral("2"));
        QCOMPARE(page.RshR->text(), QStringLiteral("0.100050025012506"));
        QCOMPARE(page.RshE->text(), QStringLiteral("5.2"));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("10"));
        QCOMPARE(page.RshUa->text(), QStringLiteral("0.2"));
        QCOMPARE(errors.shown, QStringList());
    }

    // Results stay editable: what is typed into one is computed over at once.
    void typedIntoAResultIsComputedAgain_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("head") << QStringLiteral("RshUa") << QStringLiteral("0.1");
        QTest::newRow("shunt") << QStringLiteral("RshR") << QStringLiteral("0.1001001001001");
        QTest::newRow("load") << QStringLiteral("RshE") << QStringLiteral("5.1");
    }
    void typedIntoAResultIsComputedAgain()
    {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        ErrorRecorder errors;
        TRshPage page;
        TypeHeadAndCurrent(page);
        TypeInto(page.RshU, QStringLiteral("5"));
        auto* edit = page.findChild<QLineEdit*>(field);
        TypeInto(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), expected);
        QVERIFY(IsEditableResult(edit));
        QCOMPARE(errors.shown, QStringList());
    }

    // A measured current not above the head's: Rш shows "0" in yellow, no power.
    void currentWithinTheHeadsRange_data() { AddLocaleRows(); }
    void currentWithinTheHeadsRange()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRshPage page;
        PickUnit(page.RshIaCB, 1);
        TypeInto(page.RshRa, QStringLiteral("100"));
        TypeInto(page.RshIa, QStringLiteral("1"));
        TypeInto(page.RshI, QStringLiteral("0.0005"));
        QCOMPARE(page.RshR->text(), QStringLiteral("0"));
        QVERIFY(IsEditableResult(page.RshR));
        QCOMPARE(page.RshLabel6->text(), QStringLiteral("0"));
        // The "0" did not make Rш the field being solved for: a shunt typed over it is taken as it
        // is, and its power shown.
        Paste(page.RshR, QStringLiteral("0.5"));
        QCOMPARE(page.RshR->text(), L(QStringLiteral("0,5")));
        QCOMPARE(page.RshLabel6->text(), L(QStringLiteral("1,25E-7")));
        // A larger current leaves that shunt alone and gives its power.
        TypeInto(page.RshI, QStringLiteral("2"));
        QCOMPARE(page.RshR->text(), L(QStringLiteral("0,5")));
        QCOMPARE(page.RshLabel6->text(), L(QStringLiteral("1,9980005")));
        // After "Очистить" a larger current gets its shunt.
        page.RshButton1->click();
        PickUnit(page.RshIaCB, 1);
        TypeInto(page.RshRa, QStringLiteral("100"));
        TypeInto(page.RshIa, QStringLiteral("1"));
        TypeInto(page.RshI, QStringLiteral("1"));
        QCOMPARE(page.RshR->text(), L(QStringLiteral("0,1001001001001")));
        // Down to the head's own current again: "0" once more. (Pasted: typed key by key, its first
        // "0" would make I the field to compute.)
        Paste(page.RshI, QStringLiteral("0.001"));
        QCOMPARE(page.RshR->text(), QStringLiteral("0"));
        QCOMPARE(page.RshLabel6->text(), QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList());
    }

    void shuntClear()
    {
        ErrorRecorder errors;
        TRshPage page;
        TypeHeadAndCurrent(page);
        TypeInto(page.RshU, QStringLiteral("5"));
        PickUnit(page.RshRaCB, 3);
        PickUnit(page.RshUCB, 0);
        QTest::mouseClick(page.RshButton1, Qt::LeftButton);
        for (QLineEdit* e : {page.RshRa, page.RshIa, page.RshUa, page.RshI, page.RshR, page.RshE, page.RshU}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        }
        QCOMPARE(page.RshLabel6->text(), QStringLiteral("??"));
        QCOMPARE(page.RshLabel7->text(), QStringLiteral("??"));
        const QList<QPair<QComboBox*, int>> starts{{page.RshRaCB, 0}, {page.RshIaCB, 2}, {page.RshUaCB, 1},
                                                   {page.RshICB, 2},  {page.RshRCB, 0},  {page.RshECB, 1},
                                                   {page.RshUCB, 1}};
        for (const auto& [box, index] : starts)
            QCOMPARE(box->currentIndex(), index);
        // The targets are forgotten: Ra is computed this time.
        TypeInto(page.RshIa, QStringLiteral("0.001"));
        TypeInto(page.RshUa, QStringLiteral("0.1"));
        QCOMPARE(page.RshRa->text(), QStringLiteral("100"));
        QVERIFY(IsInput(page.RshUa));
        QCOMPARE(errors.shown, QStringList());
    }

    // Whatever is pasted into the fields, picked in the boxes or cleared, in any order: every
    // field ends as a finite number, every error is one of the arithmetic ones, and no cascade
    // goes on without end.
    void anyInputEndsInNumbers()
    {
        ErrorRecorder errors;
        TRshPage page;
        QLineEdit* fields[] = {page.RshRa, page.RshIa, page.RshUa, page.RshI, page.RshR, page.RshE, page.RshU};
        QComboBox* boxes[] = {page.RshRaCB, page.RshIaCB, page.RshUaCB, page.RshICB,
                              page.RshRCB,  page.RshECB,  page.RshUCB};
        const QString texts[] = {QStringLiteral("0"),     QStringLiteral("1"),      QStringLiteral("100"),
                                 QStringLiteral("0.001"), QStringLiteral("-1"),     QStringLiteral("-100"),
                                 QStringLiteral("1e300"), QStringLiteral("1e-300"), QStringLiteral("5"),
                                 QStringLiteral("0.1"),   QStringLiteral("1e308"),  QStringLiteral("-1e-320"),
                                 QStringLiteral("2"),     QStringLiteral("0.0005"), QStringLiteral("1e-310")};
        const QStringList allowed{kDivZero, kInvalidOp, kOverflow};
        std::uint32_t seed = 12345;
        const auto next = [&seed](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        for (int step = 0; step < 1500; ++step) {
            const std::uint32_t what = next(20);
            if (what == 0) {
                page.RshButton1->click();
            } else if (what < 4) {
                QComboBox* box = boxes[next(7)];
                PickUnit(box, static_cast<int>(next(static_cast<std::uint32_t>(box->count()))));
            } else {
                Paste(fields[next(7)], texts[next(std::size(texts))]);
            }
            for (QLineEdit* e : fields) {
                bool ok = false;
                const double value = QLocale().toDouble(e->text(), &ok);
                QVERIFY2(ok && std::isfinite(value), qPrintable(e->objectName() + QStringLiteral(" = ") + e->text()));
            }
            for (QLabel* label : {page.RshLabel6, page.RshLabel7}) {
                bool ok = false;
                const double value = QLocale().toDouble(label->text(), &ok);
                QVERIFY2(label->text() == QStringLiteral("??") || (ok && std::isfinite(value)),
                         qPrintable(label->objectName() + QStringLiteral(" = ") + label->text()));
            }
            for (const QString& error : errors.shown)
                QVERIFY2(allowed.contains(error), qPrintable(error));
            errors.shown.clear();
        }
    }

    void voltmeterStartState()
    {
        TRoPage page;
        QCOMPARE(page.objectName(), QStringLiteral("TS25"));
        QCOMPARE(page.RoGB1->title(), QStringLiteral("Характеристики измерительной головки "));
        QCOMPARE(page.RoGB2->title(), QStringLiteral("Расчёт"));
        QCOMPARE(page.RoGB3->title(), QStringLiteral("Дополнительно"));
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("??"));
        QCOMPARE(page.RoLabel4->text(), QStringLiteral("??"));
        QCOMPARE(page.RoButton1->text(), QStringLiteral("Очистить"));
        QCOMPARE(page.RoImage1->property("picture").toString(), QStringLiteral("RoImage1"));
        QCOMPARE(page.RoImage2->property("picture").toString(), QStringLiteral("RoImage2"));
        QCOMPARE(page.RoE->accessibleName(), QStringLiteral("Измеряемое напряжение E"));
    }

    // Ru = 1000 Ohm, Iu = 100 uA: Uu = 0.1 V; E = 10 V: Ro = 99000 Ohm, 0.00099 W and 9.9 V in it.
    void voltmeterWorkedExample_data() { AddLocaleRows(); }
    void voltmeterWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRoPage page;
        PickUnit(page.RoIuCB, 0);
        TypeInto(page.RoRu, QStringLiteral("1000"));
        TypeInto(page.RoIu, QStringLiteral("100"));
        QCOMPARE(page.RoUu->text(), L(QStringLiteral("0,1")));
        QVERIFY(IsResult(page.RoUu));
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("??")); // no E yet: the resistor step ends
        TypeInto(page.RoE, QStringLiteral("10"));
        QCOMPARE(page.RoR->text(), QStringLiteral("99000"));
        QVERIFY(IsResult(page.RoR));
        QVERIFY(IsInput(page.RoE));
        QCOMPARE(page.RoLabel2->text(), L(QStringLiteral("0,00099")));
        QCOMPARE(page.RoLabel4->text(), L(QStringLiteral("9,9")));
        // Ro in kilo-ohms is the same resistor.
        PickUnit(page.RoRCB, 1);
        QCOMPARE(page.RoR->text(), QStringLiteral("99"));
        QCOMPARE(page.RoRCB->toolTip(), QStringLiteral("Келом"));

        // A voltage the head alone reads: Ro back to "0", white and editable, both figures "0".
        Paste(page.RoE, L(QStringLiteral("0,05")));
        QCOMPARE(page.RoR->text(), QStringLiteral("0"));
        QVERIFY(IsInput(page.RoR));
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("0"));
        QCOMPARE(page.RoLabel4->text(), QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList());
    }

    // E from a given resistor: E = Ro Iu + Uu.
    void voltageFromResistor()
    {
        ErrorRecorder errors;
        TRoPage page;
        TypeInto(page.RoRu, QStringLiteral("1000"));
        TypeInto(page.RoIu, QStringLiteral("0.0001"));
        TypeInto(page.RoR, QStringLiteral("99000"));
        QCOMPARE(page.RoE->text(), QStringLiteral("10"));
        QVERIFY(IsResult(page.RoE));
        QCOMPARE(page.RoLabel4->text(), QStringLiteral("9.9"));
        QCOMPARE(errors.shown, QStringList());
    }

    // A voltage below the head's before any resistor: "0" stays, then a higher one is solved.
    void lowVoltageThenHigher()
    {
        ErrorRecorder errors;
        TRoPage page;
        TypeInto(page.RoRu, QStringLiteral("1000"));
        TypeInto(page.RoIu, QStringLiteral("0.0001"));
        TypeInto(page.RoE, QStringLiteral("0.05"));
        QCOMPARE(page.RoR->text(), QStringLiteral("0"));
        QVERIFY(IsInput(page.RoR));
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("0"));
        TypeInto(page.RoE, QStringLiteral("10"));
        QCOMPARE(page.RoR->text(), QStringLiteral("99000"));
        QVERIFY(IsResult(page.RoR));
        QCOMPARE(errors.shown, QStringList());
    }

    // The "0" of a voltage below the head's does not make Ro the field being solved for: a
    // resistor typed over it is taken as it is.
    void lowVoltageLeavesResistorFree()
    {
        ErrorRecorder errors;
        TRoPage page;
        TypeInto(page.RoRu, QStringLiteral("1000"));
        TypeInto(page.RoIu, QStringLiteral("0.0001"));
        TypeInto(page.RoE, QStringLiteral("0.05"));
        TypeInto(page.RoR, QStringLiteral("2000"));
        QCOMPARE(page.RoR->text(), QStringLiteral("2000"));
        QVERIFY(IsInput(page.RoR));
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("0.00002"));
        QCOMPARE(page.RoLabel4->text(), QStringLiteral("0.2"));
        QCOMPARE(errors.shown, QStringList());
    }

    // The head's requirements are positive values: a negative current computes nothing.
    void voltmeterRequirementsFailSilently()
    {
        ErrorRecorder errors;
        TRoPage page;
        TypeInto(page.RoRu, QStringLiteral("1000"));
        page.RoIu->setText(QStringLiteral("-0.0001"));
        TypeInto(page.RoE, QStringLiteral("10"));
        QCOMPARE(page.RoUu->text(), QStringLiteral("0"));
        QVERIFY(IsInput(page.RoUu));
        QCOMPARE(page.RoR->text(), QStringLiteral("0"));
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("??"));
        QCOMPARE(errors.shown, QStringList());
    }

    void voltmeterClear()
    {
        ErrorRecorder errors;
        TRoPage page;
        PickUnit(page.RoIuCB, 0);
        TypeInto(page.RoRu, QStringLiteral("1000"));
        TypeInto(page.RoIu, QStringLiteral("100"));
        TypeInto(page.RoE, QStringLiteral("10"));
        PickUnit(page.RoECB, 2);
        QTest::mouseClick(page.RoButton1, Qt::LeftButton);
        for (QLineEdit* e : {page.RoRu, page.RoIu, page.RoUu, page.RoE, page.RoR}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        }
        QCOMPARE(page.RoLabel2->text(), QStringLiteral("??"));
        QCOMPARE(page.RoLabel4->text(), QStringLiteral("??"));
        const QList<QPair<QComboBox*, int>> starts{
            {page.RoRuCB, 0}, {page.RoIuCB, 2}, {page.RoUuCB, 1}, {page.RoECB, 1}, {page.RoRCB, 0}};
        for (const auto& [box, index] : starts)
            QCOMPARE(box->currentIndex(), index);
        QCOMPARE(page.RoIuCB->toolTip(), QStringLiteral("Ампер"));
        QCOMPARE(page.RoUuCB->toolTip(), QStringLiteral("Вольт"));
        QCOMPARE(page.RoECB->toolTip(), QStringLiteral("Вольт"));
        QCOMPARE(page.RoRCB->toolTip(), QStringLiteral("Ом"));
        // The targets are forgotten: Ru and E are computed this time.
        TypeInto(page.RoIu, QStringLiteral("0.0001"));
        TypeInto(page.RoUu, QStringLiteral("0.1"));
        TypeInto(page.RoR, QStringLiteral("99000"));
        QCOMPARE(page.RoRu->text(), QStringLiteral("1000"));
        QCOMPARE(page.RoE->text(), QStringLiteral("10"));
        QCOMPARE(errors.shown, QStringList());
    }
};

QTEST_MAIN(TestMeters)
#include "tst_meters.moc"
