// The resistive pages driven through their widgets: Ohm's law, parallel resistors, the dropping
// resistor, star-delta and the quenching capacitor, under a comma and a point separator.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "TestSupport.h"
#include "pages/resistive/TCDPage.h"
#include "pages/resistive/TOmPage.h"
#include "pages/resistive/TRDPage.h"
#include "pages/resistive/TRRPage.h"
#include "pages/resistive/TRabcPage.h"
#include "shell/Application.h"
#include "shell/TForm1.h"

namespace {
const QColor kRed(255, 0, 0);

// Every field "0", editable, in the window colour.
void CheckCleared(std::initializer_list<QLineEdit*> fields)
{
    for (QLineEdit* e : fields) {
        QCOMPARE(e->text(), QStringLiteral("0"));
        QVERIFY2(IsInput(e), qPrintable(e->objectName()));
    }
}

// Records the order in which fields are written.
struct WriteOrder {
    explicit WriteOrder(std::initializer_list<QLineEdit*> fields)
    {
        for (QLineEdit* e : fields)
            QObject::connect(e, &QLineEdit::textChanged, e, [this, e] { names << e->objectName(); });
    }
    QStringList names;
};

} // namespace

class TestResistive : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // ---- Ohm's law

    void ohmWorkedExample_data() { AddLocaleRows(); }
    void ohmWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TOmPage page;
        TypeInto(page.OmV, QStringLiteral("12"));
        // One field: nothing is written and no pair is chosen.
        CheckCleared({page.OmI, page.OmRn, page.OmW});
        WriteOrder order({page.OmI, page.OmW});
        TypeInto(page.OmRn, QStringLiteral("100"));
        QCOMPARE(page.OmI->text(), L(QStringLiteral("0,12")));
        QCOMPARE(page.OmW->text(), L(QStringLiteral("1,44")));
        QVERIFY(IsResult(page.OmI));
        QVERIFY(IsResult(page.OmW));
        QVERIFY(IsInput(page.OmV));
        QVERIFY(IsInput(page.OmRn));
        // I is written before P on every run (the last run is the one of "100").
        QCOMPARE(order.names.mid(order.names.size() - 2), (QStringList{QStringLiteral("OmI"), QStringLiteral("OmW")}));

        // Another unit for a result converts it; for an input it changes what the digits mean.
        PickUnit(page.OmCBI, 1);
        QCOMPARE(page.OmI->text(), QStringLiteral("120"));
        QCOMPARE(page.OmCBI->toolTip(), QStringLiteral("Милиампер"));
        PickUnit(page.OmCBV, 2);
        QCOMPARE(page.OmV->text(), QStringLiteral("12"));
        QCOMPARE(page.OmI->text(), QStringLiteral("120000")); // 12 kV / 100 Ohm = 120 A
        QCOMPARE(page.OmW->text(), QStringLiteral("1440000"));
        QCOMPARE(page.OmCBV->toolTip(), QStringLiteral("Келоволь"));
        QVERIFY(errors.shown.isEmpty());
    }

    // Every pair of targets from the other two, in the units of the example (V = 12, I = 0.12,
    // R = 100, P = 1.44), with the formulas of each pair.
    void ohmEveryPair_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        const QList<QPair<int, int>> pairs = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        for (const auto& [a, b] : pairs) {
            QTest::addRow("%d%d comma", a, b) << CommaLocale() << a << b;
            QTest::addRow("%d%d point", a, b) << PointLocale() << a << b;
        }
    }
    void ohmEveryPair()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, a);
        QFETCH(int, b);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TOmPage page;
        QLineEdit* fields[] = {page.OmV, page.OmI, page.OmRn, page.OmW};
        const QStringList values = {QStringLiteral("12"), L(QStringLiteral("0,12")), QStringLiteral("100"),
                                    L(QStringLiteral("1,44"))};
        for (int i = 0; i < 4; ++i)
            if (i != a && i != b)
                TypeInto(fields[i], values[i]);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(fields[i]->text(), values[i]);
            QCOMPARE(IsResult(fields[i]), i == a || i == b);
        }
        QVERIFY(errors.shown.isEmpty());
    }

    // The factors are the page's own: set when the user picks a unit, never read from the boxes
    // on a recalculation, and back to 1 after "Очистить".
    void ohmFactorsChangeOnlyOnAPick()
    {
        ErrorRecorder errors;
        TOmPage page;
        // A pick before the pair is chosen only stores the factor.
        PickUnit(page.OmCBV, 2);
        TypeInto(page.OmV, QStringLiteral("12"));
        CheckCleared({page.OmI, page.OmRn, page.OmW});
        TypeInto(page.OmRn, QStringLiteral("100"));
        QCOMPARE(page.OmI->text(), QStringLiteral("120"));
        // A box changed by the program, not picked, leaves the stored factor alone.
        page.OmCBV->setCurrentIndex(0);
        TypeInto(page.OmRn, QStringLiteral("200"));
        QCOMPARE(page.OmI->text(), QStringLiteral("60"));
        QCOMPARE(page.OmW->text(), QStringLiteral("720000"));

        QTest::mouseClick(page.OmButton, Qt::LeftButton);
        CheckCleared({page.OmV, page.OmI, page.OmRn, page.OmW});
        QCOMPARE(page.OmCBV->currentIndex(), 1);
        QCOMPARE(page.OmCBI->currentIndex(), 2);
        QCOMPARE(page.OmCBRn->currentIndex(), 0);
        QCOMPARE(page.OmCBW->currentIndex(), 1);
        QCOMPARE(page.OmCBW->toolTip(), QStringLiteral("Ват"));
        QCOMPARE(page.OmCBRn->toolTip(), QStringLiteral("Ом"));
        QCOMPARE(page.OmCBV->toolTip(), QStringLiteral("Вольт")); // the page's own name, not the table's
        // Volts again, and a new pair: V and R from I and P.
        TypeInto(page.OmI, QStringLiteral("2"));
        TypeInto(page.OmW, QStringLiteral("40"));
        QCOMPARE(page.OmV->text(), QStringLiteral("20"));
        QCOMPARE(page.OmRn->text(), QStringLiteral("10"));
        QVERIFY(IsInput(page.OmI));
        QVERIFY(errors.shown.isEmpty());
    }

    void ohmErrors()
    {
        ErrorRecorder errors;
        TOmPage page;
        TypeInto(page.OmI, QStringLiteral("2"));
        TypeInto(page.OmW, QStringLiteral("40"));
        // The pair stays (V, R): a current of 0 is a value now, and P / I divides by it.
        TypeInto(page.OmI, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QCOMPARE(page.OmV->text(), QStringLiteral("20"));
        QCOMPARE(page.OmRn->text(), QStringLiteral("10"));

        // V and I from R and P: a negative power has no root; R = 0 writes V = 0, then P / R fails.
        errors.shown.clear();
        TOmPage other;
        TypeInto(other.OmRn, QStringLiteral("10"));
        TypeInto(other.OmW, QStringLiteral("40"));
        QCOMPARE(other.OmV->text(), QStringLiteral("20"));
        QCOMPARE(other.OmI->text(), QStringLiteral("2"));
        other.OmW->setText(QStringLiteral("-40"));
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        errors.shown.clear();
        TypeInto(other.OmW, QStringLiteral("40"));
        TypeInto(other.OmRn, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QCOMPARE(other.OmV->text(), QStringLiteral("0"));
        QCOMPARE(other.OmI->text(), QStringLiteral("2"));
    }

    // ---- Parallel resistors

    void parallelWorkedExample_data() { AddLocaleRows(); }
    void parallelWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRRPage page;
        PickUnit(page.RRCBR1, 1);
        TypeInto(page.RRR1, QStringLiteral("1"));
        TypeInto(page.RRR2, QStringLiteral("1000"));
        QCOMPARE(page.RRR12->text(), QStringLiteral("500"));
        QVERIFY(IsResult(page.RRR12));
        PickUnit(page.RRCBR12, 1);
        QCOMPARE(page.RRR12->text(), L(QStringLiteral("0,5")));
        TypeInto(page.RRR2, QStringLiteral("3000"));
        QCOMPARE(page.RRR12->text(), L(QStringLiteral("0,75")));
        QVERIFY(errors.shown.isEmpty());
    }

    // A combined resistance not below the other resistor is refused without a word.
    void parallelSilentRefusal_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("R1") << 0;
        QTest::newRow("R2") << 1;
    }
    void parallelSilentRefusal()
    {
        QFETCH(int, target);
        ErrorRecorder errors;
        TRRPage page;
        QLineEdit* solved = target == 0 ? page.RRR1 : page.RRR2;
        QLineEdit* other = target == 0 ? page.RRR2 : page.RRR1;
        TypeInto(page.RRR12, QStringLiteral("600"));
        TypeInto(other, QStringLiteral("500"));
        QCOMPARE(solved->text(), QStringLiteral("0"));
        QVERIFY(IsInput(solved));
        page.RRR12->setText(QStringLiteral("500")); // equal is refused too (pasted: typed, 5 would pass)
        QCOMPARE(solved->text(), QStringLiteral("0"));
        QVERIFY(IsInput(solved));
        // The target was chosen all the same: a smaller R is worked out for the same field.
        page.RRR12->setText(QStringLiteral("250"));
        QCOMPARE(solved->text(), QStringLiteral("500"));
        QVERIFY(IsResult(solved));
        page.RRR12->setText(QStringLiteral("400"));
        QCOMPARE(solved->text(), QStringLiteral("2000"));
        // Refused again: the last result stays as it was.
        page.RRR12->setText(QStringLiteral("700"));
        QCOMPARE(solved->text(), QStringLiteral("2000"));
        QVERIFY(IsResult(solved));
        QVERIFY(errors.shown.isEmpty());

        QTest::mouseClick(page.RRButton, Qt::LeftButton);
        CheckCleared({page.RRR1, page.RRR2, page.RRR12});
    }

    // ---- Series dropping resistor

    void droppingWorkedExample_data() { AddLocaleRows(); }
    void droppingWorkedExample()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRDPage page;
        QCOMPARE(page.RDLabel1->text(), QStringLiteral("Рассеваемая мощность сопротивления Rд (Вт)"));
        QCOMPARE(page.RDLabel2->text(), QStringLiteral("W = "));
        TypeInto(page.RDUv, QStringLiteral("12"));
        TypeInto(page.RDU, QStringLiteral("5"));
        QCOMPARE(page.RDLabel2->text(), QStringLiteral("W = ")); // no target yet
        TypeInto(page.RDI, L(QStringLiteral("0,1")));
        QCOMPARE(page.RDR->text(), QStringLiteral("70"));
        QVERIFY(IsResult(page.RDR));
        QCOMPARE(page.RDLabel2->text(), L(QStringLiteral("W = 0,7")));
        // The power is in watts whatever the units of the fields.
        PickUnit(page.RDCBI, 1); // the typed 0,1 now means 0.1 mA
        QCOMPARE(page.RDR->text(), QStringLiteral("70000"));
        QCOMPARE(page.RDLabel2->text(), L(QStringLiteral("W = 0,0007")));
        PickUnit(page.RDCBR, 1);
        QCOMPARE(page.RDR->text(), QStringLiteral("70"));
        QVERIFY(errors.shown.isEmpty());
    }

    void droppingEachTarget_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("power");
        QTest::newRow("Uv") << 0 << QStringLiteral("12") << QStringLiteral("W = 0.7");
        QTest::newRow("Un") << 1 << QStringLiteral("5") << QStringLiteral("W = 0.7");
        QTest::newRow("In") << 2 << QStringLiteral("0.1") << QStringLiteral("W = 0.7");
        QTest::newRow("Rd") << 3 << QStringLiteral("70") << QStringLiteral("W = 0.7");
    }
    void droppingEachTarget()
    {
        QFETCH(int, target);
        QFETCH(QString, expected);
        QFETCH(QString, power);
        ErrorRecorder errors;
        TRDPage page;
        QLineEdit* fields[] = {page.RDUv, page.RDU, page.RDI, page.RDR};
        const QString values[] = {QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("0.1"),
                                  QStringLiteral("70")};
        for (int i = 0; i < 4; ++i)
            if (i != target)
                TypeInto(fields[i], values[i]);
        QCOMPARE(fields[target]->text(), expected);
        QVERIFY(IsResult(fields[target]));
        QCOMPARE(page.RDLabel2->text(), power);
        QVERIFY(errors.shown.isEmpty());
    }

    void droppingRedInputVoltage()
    {
        ErrorRecorder errors;
        TRDPage page;
        TypeInto(page.RDUv, QStringLiteral("3"));
        TypeInto(page.RDU, QStringLiteral("5"));
        QCOMPARE(BaseColour(page.RDUv), kRed);
        QVERIFY(!page.RDUv->isReadOnly());
        TypeInto(page.RDI, QStringLiteral("1")); // would choose Rd, but the check stops first
        CheckCleared({page.RDR});
        QCOMPARE(page.RDLabel2->text(), QStringLiteral("W = "));
        // Uv = 0 with Un = 5 is no mark; Rd is not the only zero then, so nothing is chosen.
        TypeInto(page.RDUv, QStringLiteral("0"));
        QVERIFY(IsInput(page.RDUv));
        CheckCleared({page.RDR});
        // Uv above Un: the mark goes and Rd is worked out.
        TypeInto(page.RDUv, QStringLiteral("12"));
        QVERIFY(IsInput(page.RDUv));
        QCOMPARE(page.RDR->text(), QStringLiteral("7"));
        QCOMPARE(page.RDLabel2->text(), QStringLiteral("W = 7"));

        // Cleared: window colour again, "W = ", start units.
        TypeInto(page.RDUv, QStringLiteral("4"));
        QCOMPARE(BaseColour(page.RDUv), kRed);
        PickUnit(page.RDCBUv, 2); // 4 kV: the mark goes
        QVERIFY(IsInput(page.RDUv));
        PickUnit(page.RDCBUv, 0); // 4 mV: marked again
        QCOMPARE(BaseColour(page.RDUv), kRed);
        QTest::mouseClick(page.RDButton, Qt::LeftButton);
        CheckCleared({page.RDUv, page.RDU, page.RDI, page.RDR});
        QCOMPARE(page.RDLabel2->text(), QStringLiteral("W = "));
        QCOMPARE(page.RDCBUv->currentIndex(), 1);
        QCOMPARE(page.RDCBU->currentIndex(), 1);
        QCOMPARE(page.RDCBI->currentIndex(), 2);
        QCOMPARE(page.RDCBR->currentIndex(), 0);
        QVERIFY(errors.shown.isEmpty());
    }

    // With Uv the computed field, a load voltage above the last computed Uv marks it and stops
    // recalculation until Un is lowered again.
    void droppingComputedInputVoltageMarked()
    {
        ErrorRecorder errors;
        TRDPage page;
        TypeInto(page.RDU, QStringLiteral("5"));
        TypeInto(page.RDI, QStringLiteral("1"));
        TypeInto(page.RDR, QStringLiteral("7"));
        QCOMPARE(page.RDUv->text(), QStringLiteral("12"));
        QVERIFY(IsResult(page.RDUv));
        TypeInto(page.RDU, QStringLiteral("13")); // "1" still gives Uv = 8, then 13 > 8
        QCOMPARE(BaseColour(page.RDUv), kRed);
        QVERIFY(page.RDUv->isReadOnly());
        QCOMPARE(page.RDUv->text(), QStringLiteral("8"));
        TypeInto(page.RDR, QStringLiteral("10")); // still stopped
        QCOMPARE(page.RDUv->text(), QStringLiteral("8"));
        TypeInto(page.RDU, QStringLiteral("2"));
        QCOMPARE(page.RDUv->text(), QStringLiteral("12")); // 1 * 10 + 2
        QVERIFY(IsResult(page.RDUv));
        QCOMPARE(page.RDLabel2->text(), QStringLiteral("W = 10"));
        // Another unit for the computed Uv converts it; the check uses the computed 12 V, not the
        // shown digits taken in the new unit.
        PickUnit(page.RDCBUv, 2);
        QCOMPARE(page.RDUv->text(), L(QStringLiteral("0,012")));
        PickUnit(page.RDCBUv, 0);
        QCOMPARE(page.RDUv->text(), QStringLiteral("12000"));
        QVERIFY(IsResult(page.RDUv));
        // A current of 0 as the divisor once In is not the target: Rd = (Uv - Un) / In.
        TRDPage other;
        TypeInto(other.RDUv, QStringLiteral("12"));
        TypeInto(other.RDU, QStringLiteral("5"));
        TypeInto(other.RDI, QStringLiteral("2"));
        TypeInto(other.RDI, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QCOMPARE(other.RDR->text(), QStringLiteral("3.5"));
    }

    // ---- Star-delta

    void starDeltaWorkedExamples_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("fromStar");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("expected");
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale.decimalPoint();
            QTest::addRow("star 100 %s", qPrintable(sep))
                << locale << true << QStringList{"100", "100", "100"} << QStringList{"300", "300", "300"};
            QTest::addRow("delta 300 %s", qPrintable(sep))
                << locale << false << QStringList{"300", "300", "300"} << QStringList{"100", "100", "100"};
            QTest::addRow("delta 100 200 300 %s", qPrintable(sep))
                << locale << false << QStringList{"100", "200", "300"}
                << QStringList{"50", QString(QStringLiteral("33,3333333333333")).replace(u',', sep), "100"};
        }
    }
    void starDeltaWorkedExamples()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, fromStar);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, expected);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRabcPage page;
        QLineEdit* star[] = {page.RabcRa, page.RabcRb, page.RabcRc};
        QLineEdit* delta[] = {page.RabcRab, page.RabcRbc, page.RabcRca};
        QLineEdit* const* source = fromStar ? star : delta;
        QLineEdit* const* result = fromStar ? delta : star;
        WriteOrder order({result[0], result[1], result[2]});
        for (int i = 0; i < 3; ++i)
            TypeInto(source[i], typed[i]);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(result[i]->text(), expected[i]);
            QVERIFY(IsResult(result[i]));
            QVERIFY(IsInput(source[i]));
        }
        // Each keystroke of the last field writes the three, in this order.
        QCOMPARE(order.names.size(), 9);
        QCOMPARE(order.names.mid(6),
                 (QStringList{result[0]->objectName(), result[1]->objectName(), result[2]->objectName()}));
        QVERIFY(errors.shown.isEmpty());
    }

    void starDeltaWaitsForAWholeGroup()
    {
        ErrorRecorder errors;
        TRabcPage page;
        TypeInto(page.RabcRa, QStringLiteral("100"));
        TypeInto(page.RabcRb, QStringLiteral("100"));
        TypeInto(page.RabcRab, QStringLiteral("300"));
        TypeInto(page.RabcRbc, QStringLiteral("300"));
        for (QLineEdit* e : {page.RabcRa, page.RabcRb, page.RabcRab, page.RabcRbc})
            QVERIFY(IsInput(e));
        CheckCleared({page.RabcRc, page.RabcRca});
        // The delta is complete first: the star is computed, all of it.
        TypeInto(page.RabcRca, QStringLiteral("300"));
        for (QLineEdit* e : {page.RabcRa, page.RabcRb, page.RabcRc}) {
            QCOMPARE(e->text(), QStringLiteral("100"));
            QVERIFY(IsResult(e));
        }
        // Another unit for a computed arm shows it in kilohms.
        PickUnit(page.RabcRaCB, 1);
        QCOMPARE(page.RabcRa->text(), L(QStringLiteral("0,1")));
        QCOMPARE(page.RabcRaCB->toolTip(), QStringLiteral("Келом"));
        // A unit of the source changes the star.
        PickUnit(page.RabcRabCB, 1);                                          // Rab = 300 kOhm, sum 300600
        QCOMPARE(page.RabcRa->text(), L(QStringLiteral("0,29940119760479"))); // 300000 * 300 / 300600
        QVERIFY(errors.shown.isEmpty());

        // A zero in the source: the products vanish, the sum does not.
        TypeInto(page.RabcRbc, QStringLiteral("0"));
        QCOMPARE(page.RabcRb->text(), QStringLiteral("0"));
        // All three zero: 0 / 0.
        TypeInto(page.RabcRab, QStringLiteral("0"));
        TypeInto(page.RabcRca, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kInvalidOp});

        QTest::mouseClick(page.RabcButton, Qt::LeftButton);
        CheckCleared({page.RabcRab, page.RabcRbc, page.RabcRca, page.RabcRa, page.RabcRb, page.RabcRc});
        for (QComboBox* box :
             {page.RabcRabCB, page.RabcRbcCB, page.RabcRcaCB, page.RabcRaCB, page.RabcRbCB, page.RabcRcCB}) {
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->toolTip(), QStringLiteral("Ом"));
        }
        // The other way now: the star is typed and the delta computed.
        for (QLineEdit* e : {page.RabcRa, page.RabcRb, page.RabcRc})
            TypeInto(e, QStringLiteral("100"));
        QCOMPARE(page.RabcRca->text(), QStringLiteral("300"));
        QVERIFY(IsResult(page.RabcRca));
        // A star arm of 0 divides by it.
        errors.shown.clear();
        TypeInto(page.RabcRc, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
    }

    void starDeltaGroups()
    {
        TRabcPage page;
        QCOMPARE(page.RabcGB1->title(), QStringLiteral("Треугольник"));
        QCOMPARE(page.RabcGB2->title(), QStringLiteral("Звезда"));
        QCOMPARE(page.RabcGB1->objectName(), QStringLiteral("RabcGB1"));
        QCOMPARE(page.RabcGB2->objectName(), QStringLiteral("RabcGB2"));
        QVERIFY(page.RabcGB1->isAncestorOf(page.RabcRab));
        QVERIFY(page.RabcGB2->isAncestorOf(page.RabcRa));
        QCOMPARE(page.RabcImage1->property("picture").toString(), QStringLiteral("RabcImage1"));
        QCOMPARE(page.RabcImage2->property("picture").toString(), QStringLiteral("RabcImage2"));
    }

    // ---- Quenching capacitor

    void quenchingWorkedExamples_data() { AddLocaleRows(); }
    void quenchingWorkedExamples()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        {
            TCDPage page;
            TypeInto(page.CDUv, QStringLiteral("220"));
            TypeInto(page.CDUn, QStringLiteral("12"));
            TypeInto(page.CDF, QStringLiteral("50"));
            TypeInto(page.CDIn, L(QStringLiteral("0,1")));
            QCOMPARE(page.CDC->text(), L(QStringLiteral("1,44902029209802")));
            QVERIFY(IsResult(page.CDC));
            PickUnit(page.CDCBC, 1);
            QCOMPARE(page.CDC->text(), L(QStringLiteral("1449,02029209802")));
            QCOMPARE(page.CDCBC->toolTip(), QStringLiteral("Нанофарад"));
        }
        {
            TCDPage page;
            TypeInto(page.CDUv, QStringLiteral("220"));
            TypeInto(page.CDUn, QStringLiteral("12"));
            TypeInto(page.CDF, QStringLiteral("50"));
            TypeInto(page.CDC, QStringLiteral("1"));
            QCOMPARE(page.CDIn->text(), L(QStringLiteral("0,0690121460308958")));
            QVERIFY(IsResult(page.CDIn));
        }
        QVERIFY(errors.shown.isEmpty());
    }

    // Each of the five from the other four: 220 V in, 12 V on the load, 50 Hz, 0.1 A, and the
    // capacitance of the worked example. The typed capacitance has 15 digits, so the others come
    // back to within their sensitivity to it (Un, from a difference of squares, the most).
    void quenchingEachTarget_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("In") << 0 << 0.1 << 1e-14;
        QTest::newRow("Un") << 1 << 12.0 << 1e-12;
        QTest::newRow("Uv") << 2 << 220.0 << 1e-14;
        QTest::newRow("F") << 3 << 50.0 << 1e-14;
        QTest::newRow("C") << 4 << 1.44902029209802 << 1e-15;
    }
    void quenchingEachTarget()
    {
        QFETCH(int, target);
        QFETCH(double, expected);
        QFETCH(double, tolerance);
        ErrorRecorder errors;
        TCDPage page;
        QLineEdit* fields[] = {page.CDIn, page.CDUn, page.CDUv, page.CDF, page.CDC};
        const QString values[] = {QStringLiteral("0.1"), QStringLiteral("12"), QStringLiteral("220"),
                                  QStringLiteral("50"), QStringLiteral("1.44902029209802")};
        // C pasted: typed key by key, 1 uF on the way would leave no root when Un is the target.
        for (int i = 0; i < 5; ++i)
            if (i != target)
                i == 4 ? fields[i]->setText(values[i]) : TypeInto(fields[i], values[i]);
        const double shown = fields[target]->text().toDouble();
        QVERIFY2(std::abs(shown - expected) <= tolerance * expected, qPrintable(fields[target]->text()));
        QVERIFY(IsResult(fields[target]));
        QVERIFY(errors.shown.isEmpty());
    }

    void quenchingVoltageCheck()
    {
        ErrorRecorder errors;
        TCDPage page;
        TypeInto(page.CDUv, QStringLiteral("220"));
        TypeInto(page.CDUn, QStringLiteral("230"));
        QCOMPARE(BaseColour(page.CDUn), kRed);
        QVERIFY(!page.CDUn->isReadOnly());
        TypeInto(page.CDF, QStringLiteral("50"));
        TypeInto(page.CDIn, QStringLiteral("1"));
        CheckCleared({page.CDC});                  // C the only zero, but the check stops first: nothing chosen
        page.CDUn->setText(QStringLiteral("220")); // equal is marked too (pasted: typed, 2 would pass)
        QCOMPARE(BaseColour(page.CDUn), kRed);
        CheckCleared({page.CDC});
        TypeInto(page.CDUn, QStringLiteral("0")); // Un = 0: never marked
        QVERIFY(IsInput(page.CDUn));
        TypeInto(page.CDUn, QStringLiteral("12"));
        QVERIFY(IsInput(page.CDUn));
        QCOMPARE(page.CDC->text(), QStringLiteral("14.4902029209802"));
        QVERIFY(errors.shown.isEmpty());

        // Uv = 0 never marks: the capacitor voltage then has no root.
        TCDPage other;
        TypeInto(other.CDUn, QStringLiteral("230"));
        QVERIFY(IsInput(other.CDUn));
        TypeInto(other.CDF, QStringLiteral("50"));
        TypeInto(other.CDIn, QStringLiteral("1"));
        TypeInto(other.CDC, QStringLiteral("1")); // Uv is the only zero: Uv worked out
        QVERIFY(IsResult(other.CDUv));
        QVERIFY(IsInput(other.CDUn));
        // Un above the computed Uv marks Un and stops recalculation.
        const QString uv = other.CDUv->text();
        other.CDUn->setText(QStringLiteral("9000")); // pasted in one change
        QCOMPARE(BaseColour(other.CDUn), kRed);
        QCOMPARE(other.CDUv->text(), uv);
        QVERIFY(errors.shown.isEmpty());

        QTest::mouseClick(other.CDButton, Qt::LeftButton);
        CheckCleared({other.CDIn, other.CDUn, other.CDUv, other.CDF, other.CDC});
        QCOMPARE(other.CDCBIn->currentIndex(), 2);
        QCOMPARE(other.CDCBUn->currentIndex(), 1);
        QCOMPARE(other.CDCBUv->currentIndex(), 1);
        QCOMPARE(other.CDCBF->currentIndex(), 0);
        QCOMPARE(other.CDCBF->toolTip(), QStringLiteral("Герц"));
        QCOMPARE(other.CDCBC->currentIndex(), 2);
        QCOMPARE(other.CDCBC->toolTip(), QStringLiteral("Микрофарад"));
        QCOMPARE(other.CDCBUn->toolTip(), QStringLiteral("Вольт"));
        QCOMPARE(other.CDCBUv->toolTip(), QStringLiteral("Вольт"));
    }

    // With Un the computed field: a mark keeps the field read-only, and once the relation holds
    // again the field is a yellow result once more.
    void quenchingComputedLoadVoltage()
    {
        ErrorRecorder errors;
        TCDPage page;
        TypeInto(page.CDIn, QStringLiteral("1"));
        TypeInto(page.CDUv, QStringLiteral("220"));
        TypeInto(page.CDF, QStringLiteral("50"));
        page.CDC->setText(QStringLiteral("14.4902029209802")); // pasted: 1 uF on the way has no root
        QVERIFY(IsResult(page.CDUn));
        const QString un = page.CDUn->text();
        QVERIFY2(std::abs(un.toDouble() - 12) < 1e-11, qPrintable(un));
        TypeInto(page.CDUv, QStringLiteral("5")); // below the computed Un
        QCOMPARE(BaseColour(page.CDUn), kRed);
        QVERIFY(page.CDUn->isReadOnly());
        QCOMPARE(page.CDUn->text(), un);
        page.CDUv->setText(QStringLiteral("220")); // pasted: typed, 2 and 22 would stay marked
        QVERIFY(IsResult(page.CDUn));
        QCOMPARE(page.CDUn->text(), un);
        // Another unit for the computed Un converts it; the check uses the computed volts, not the
        // shown digits taken in the new unit.
        PickUnit(page.CDCBUn, 2);
        QVERIFY2(std::abs(page.CDUn->text().toDouble() * 1000 - un.toDouble()) < 1e-12, qPrintable(page.CDUn->text()));
        QCOMPARE(BaseColour(page.CDUn), kResultColor);
        PickUnit(page.CDCBUn, 0);
        QVERIFY2(std::abs(page.CDUn->text().toDouble() / 1000 - un.toDouble()) < 1e-12, qPrintable(page.CDUn->text()));
        QVERIFY(IsResult(page.CDUn));
        PickUnit(page.CDCBUn, 1);
        QCOMPARE(page.CDUn->text(), un);
        QVERIFY(errors.shown.isEmpty());
        QVERIFY(IsResult(page.CDUn));
        // I / (2 pi C F) above Uv: no root of the negative difference.
        TypeInto(page.CDIn, QStringLiteral("3"));
        QCOMPARE(errors.shown, QStringList{kInvalidOp});
        QVERIFY(IsResult(page.CDUn));
    }

    void quenchingUnitItems()
    {
        TCDPage page;
        QStringList items;
        for (int i = 0; i < page.CDCBF->count(); ++i)
            items << page.CDCBF->itemText(i);
        QCOMPARE(items, (QStringList{QStringLiteral("Гц"), QStringLiteral("кГц"), QStringLiteral("МГц"),
                                     QStringLiteral("ГГц")}));
        // "МГц" is megahertz, as its factor says.
        TypeInto(page.CDUv, QStringLiteral("220"));
        TypeInto(page.CDUn, QStringLiteral("12"));
        TypeInto(page.CDIn, QStringLiteral("1"));
        TypeInto(page.CDF, QStringLiteral("50"));
        PickUnit(page.CDCBF, 2);
        QCOMPARE(page.CDCBF->toolTip(), QStringLiteral("Мегагерц"));
        QCOMPARE(page.CDC->text(), QStringLiteral("0.0000144902029209802"));
    }

    // ---- Bad input

    // ---- Pictures

    void pictures()
    {
        TOmPage om;
        TRRPage rr;
        TRDPage rd;
        TCDPage cd;
        for (QLabel* picture : {om.OmImage1, rr.RRImage1, rd.RDImage1, cd.CDImage1}) {
            QCOMPARE(picture->property("picture").toString(), picture->objectName());
            QVERIFY(!picture->pixmap().isNull());
        }
    }
};

QTEST_MAIN(TestResistive)
#include "tst_resistive.moc"
