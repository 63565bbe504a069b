// The reactance page (L and C groups) driven through its widgets, under a comma and a point
// separator.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ProFun/Fields.h"
#include "TestSupport.h"
#include "pages/circuits/TRLCFPage.h"
#include "shell/TForm1.h"

// Types numbers into a fresh TRLCFPage in each test and reads back the texts, hints and result
// marks the page leaves in its widgets. Once two of a group's three quantities (X, F and L or C)
// are entered, the remaining one becomes the target, so the order of typing decides which formula
// is exercised. Clearing a group is what frees it to choose another target. Tests with locale rows
// set the default locale before building the page, and cleanup puts it back for those that compare
// texts with a decimal point. Where errors matter, an ErrorRecorder created ahead of the page
// collects the messages for comparison.
class TestReactance : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, so a row's separator cannot leak into tests that
    // set no locale and expect texts such as "15.9154943091895".
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // L = 10 uH at 1 MHz: X = 62.83 ohm, and with R = 10 ohm the coil's impedance.
    void coilReactanceAndImpedance_data() { AddLocaleRows(); }
    void coilReactanceAndImpedance()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // Stays alive to the end of the test, so the final check covers every edit and unit change
        // made here.
        ErrorRecorder errors;
        TRLCFPage page;
        QVERIFY(page.RLCFLRRxl->isReadOnly()); // an output only
        // R before any target: nothing is written.
        TypeInto(page.RLCFLR, QStringLiteral("10"));
        QCOMPARE(page.RLCFLRRxl->text(), QStringLiteral("0"));
        // L alone leaves two unknowns, so the reactance still has to read 0. Typing F next makes X
        // the target.
        TypeInto(page.RLCFLL, QStringLiteral("10"));
        QCOMPARE(page.RLCFLRxl->text(), QStringLiteral("0"));
        TypeInto(page.RLCFLF, QStringLiteral("1"));
        // X = 2 pi F L = 2 pi * 1E6 * 10E-6 = 62.83 ohm.
        QCOMPARE(page.RLCFLRxl->text(), L(QStringLiteral("62,8318530717959")));
        QVERIFY(IsResult(page.RLCFLRxl));
        // The coil's R and X add as a right triangle: sqrt(10^2 + 62.83^2) = 63.62 ohm. The R
        // typed earlier is picked up now, without being typed again.
        QCOMPARE(page.RLCFLRRxl->text(), L(QStringLiteral("63,6226513156733")));
        QVERIFY(IsResult(page.RLCFLRRxl));
        QCOMPARE(page.RLCFLCBF->currentText(), QStringLiteral("МГц"));
        QCOMPARE(page.RLCFLCBF->toolTip(), QStringLiteral("Мегагерц"));

        // R and its unit update the impedance: 10 kOhm with X = 62.83 ohm.
        PickUnit(page.RLCFLCBR, 1);
        // The number 10 stays in R and now means 10000 ohm, so Z = sqrt(10000^2 + 62.83^2) =
        // 10000.197 ohm, still shown in ohms.
        QCOMPARE(page.RLCFLRRxl->text(), L(QStringLiteral("10000,1973901399")));
        QCOMPARE(page.RLCFLCBR->toolTip(), QStringLiteral("Келом"));
        // The impedance's own unit converts it.
        PickUnit(page.RLCFLCBRRxl, 1);
        QCOMPARE(page.RLCFLRRxl->text(), L(QStringLiteral("10,0001973901399")));
        // The unit of the result converts it; that of a known field reinterprets the number.
        PickUnit(page.RLCFLCBRxl, 1);
        // The same 62.83 ohm shown in kilohms: the result's number is divided by 1000 and the
        // quantity is unchanged.
        QCOMPARE(page.RLCFLRxl->text(), L(QStringLiteral("0,0628318530717959")));
        PickUnit(page.RLCFLCBF, 1); // 1 kHz
        QCOMPARE(page.RLCFLF->text(), QStringLiteral("1"));
        // F drops from 1 MHz to 1 kHz, so X falls a thousandfold to 0.0628 ohm, or 0.0000628 in
        // the kilohms picked above. The text must be in plain decimals, not in exponent form.
        QCOMPARE(page.RLCFLRxl->text(), L(QStringLiteral("0,0000628318530717959")));
        QVERIFY(errors.shown.isEmpty());
    }

    // X = 100 ohm and L = 10 uH: the frequency in the frequency field's own unit; and L itself.
    void coilSolvesFrequencyAndInductance_data() { AddLocaleRows(); }
    void coilSolvesFrequencyAndInductance()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        TRLCFPage page;
        TypeInto(page.RLCFLRxl, QStringLiteral("100"));
        TypeInto(page.RLCFLL, QStringLiteral("10"));
        // F = X / (2 pi L) = 100 / (2 pi * 10E-6) = 1.59E6 Hz, which reads 1.59 in megahertz.
        QCOMPARE(page.RLCFLF->text(), L(QStringLiteral("1,59154943091895")));
        QVERIFY(IsResult(page.RLCFLF));
        QCOMPARE(page.RLCFLRRxl->text(), QStringLiteral("100")); // R = 0: Z = X

        // F is the target by now. Clearing the group lets F be typed as a known value and L become
        // the target.
        QTest::mouseClick(page.RLCFLButton, Qt::LeftButton);
        TypeInto(page.RLCFLF, QStringLiteral("1"));
        TypeInto(page.RLCFLRxl, L(QStringLiteral("62,8318530717959")));
        // L = X / (2 pi F) = 62.83 / (2 pi * 1E6) = 10E-6 H. X was given to 15 digits only, yet
        // the text must come back as a plain 10.
        QCOMPARE(page.RLCFLL->text(), QStringLiteral("10"));
        QVERIFY(IsResult(page.RLCFLL));
    }

    // C = 1 uF at 1 kHz (0.001 MHz): X = 159.15 ohm; then C and F solved back.
    void capacitorReactance_data() { AddLocaleRows(); }
    void capacitorReactance()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TRLCFPage page;
        TypeInto(page.RLCFCC, QStringLiteral("1"));
        TypeInto(page.RLCFCF, L(QStringLiteral("0,001")));
        // X = 1 / (2 pi F C) = 1 / (2 pi * 1000 * 1E-6) = 159.15 ohm.
        QCOMPARE(page.RLCFCRxc->text(), L(QStringLiteral("159,154943091895")));
        QVERIFY(IsResult(page.RLCFCRxc));
        QVERIFY(IsInput(page.RLCFCC));
        QCOMPARE(page.RLCFCCBC->toolTip(), QStringLiteral("Микрофарад"));
        // The coil group is untouched.
        QCOMPARE(page.RLCFLRxl->text(), QStringLiteral("0"));

        // Each clearing below starts a new choice of target: X and F give C, then C and X give F.
        QTest::mouseClick(page.RLCFCButton, Qt::LeftButton);
        TypeInto(page.RLCFCRxc, L(QStringLiteral("159,154943091895")));
        TypeInto(page.RLCFCF, L(QStringLiteral("0,001")));
        QCOMPARE(page.RLCFCC->text(), QStringLiteral("1"));
        QTest::mouseClick(page.RLCFCButton, Qt::LeftButton);
        TypeInto(page.RLCFCC, QStringLiteral("1"));
        TypeInto(page.RLCFCRxc, L(QStringLiteral("159,154943091895")));
        QCOMPARE(page.RLCFCF->text(), L(QStringLiteral("0,001")));
        QVERIFY(errors.shown.isEmpty());
    }

    // Once a target is chosen, a zero divisor is an error; values already written stay.
    void zeroDivisorAfterTarget_data()
    {
        QTest::addColumn<bool>("coil");
        QTest::newRow("coil: F = 0 with L the target") << true;
        QTest::newRow("capacitor: C = 0 with X the target") << false;
    }
    // Checks the moment after a target has been fixed: the known value that divides is changed to
    // 0, and the page must not take that as a field still waiting for input.
    void zeroDivisorAfterTarget()
    {
        QFETCH(bool, coil);
        ErrorRecorder errors;
        TRLCFPage page;
        QLineEdit* result = nullptr;
        if (coil) {
            TypeInto(page.RLCFLRxl, QStringLiteral("100"));
            TypeInto(page.RLCFLF, QStringLiteral("1"));
            result = page.RLCFLL;
            // L = 100 / (2 pi * 1E6) = 15.9E-6 H. This first result fixes L as the target before F
            // becomes the zero divisor.
            QCOMPARE(result->text(), QStringLiteral("15.9154943091895"));
            TypeInto(page.RLCFLF, QStringLiteral("0"));
        } else {
            TypeInto(page.RLCFCC, QStringLiteral("1"));
            TypeInto(page.RLCFCF, QStringLiteral("1"));
            result = page.RLCFCRxc;
            // X = 1 / (2 pi * 1E6 * 1E-6) = 0.159 ohm, which makes X the target before C becomes
            // the zero divisor.
            QCOMPARE(result->text(), QStringLiteral("0.159154943091895"));
            TypeInto(page.RLCFCC, QStringLiteral("0"));
        }
        // Comparing the whole list also requires that the message came exactly once.
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QVERIFY(IsResult(result));
        QVERIFY(result->text() != QStringLiteral("0"));
    }

    // Bad input: the error box with its message, never inf or nan in a field.
    void badInputReachesTheErrorBox_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("inner sign") << QStringLiteral("1-2") << NotAFloat(QStringLiteral("1-2"));
        QTest::newRow("inner exponent") << QStringLiteral("1e5e5") << NotAFloat(QStringLiteral("1e5e5"));
        // This number fits a double, whose limit is about 1.8E308. It overflows only in the
        // product with 1 GHz, whereas the next row's number is already too large when read.
        QTest::newRow("huge") << QStringLiteral("1E300") << kOverflow;
        QTest::newRow("beyond a double") << QStringLiteral("1E400") << kOverflow;
    }
    void badInputReachesTheErrorBox()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        ErrorRecorder errors;
        TRLCFPage page;
        // Henries and gigahertz make the factor 1E9, which is enough to push 1E300 out of range.
        PickUnit(page.RLCFLCBL, 2); // henries
        PickUnit(page.RLCFLCBF, 3); // GHz
        // QLineEdit::setText puts in the whole text at once and ignores any validator, as needed
        // for texts that could not be typed key by key. F is still 0 here, so no error is expected
        // until it is entered.
        page.RLCFLL->setText(QStringLiteral("1E300"));
        TypeInto(page.RLCFLF, QStringLiteral("1"));
        QCOMPARE(errors.shown, QStringList{kOverflow}); // X = 2 pi 1E309
        // Emptied so that the later comparison sees only the error caused by the pasted text.
        errors.shown.clear();
        TypeInto(page.RLCFLL, QStringLiteral("1"));
        // A good result, 2 pi * 1E9 * 1 ohm, has to be in place first, to show that the bad text
        // leaves it as it was.
        QCOMPARE(page.RLCFLRxl->text(), QStringLiteral("6283185307.17959"));
        page.RLCFLL->setText(pasted);
        QCOMPARE(errors.shown, QStringList{message});
        QCOMPARE(page.RLCFLRxl->text(), QStringLiteral("6283185307.17959"));
        // Looks through both groups, since a bad value could also spread to fields other than the
        // target, such as the impedance.
        for (QLineEdit* e : page.findChildren<QLineEdit*>())
            QVERIFY2(!e->text().contains(QLatin1String("inf"), Qt::CaseInsensitive)
                         && !e->text().contains(QLatin1String("nan"), Qt::CaseInsensitive),
                     qPrintable(e->objectName()));
    }

    // Each group's "Очистить" restores its own start and lets another field be chosen.
    void clearEachGroup()
    {
        TRLCFPage page;
        TypeInto(page.RLCFLL, QStringLiteral("10"));
        TypeInto(page.RLCFLF, QStringLiteral("1"));
        TypeInto(page.RLCFLR, QStringLiteral("10"));
        TypeInto(page.RLCFCC, QStringLiteral("1"));
        TypeInto(page.RLCFCF, QStringLiteral("1"));
        // The last unit of each list differs from the starting one, so a clearing that forgot a
        // unit would show up below.
        for (QComboBox* box : page.findChildren<QComboBox*>())
            PickUnit(box, box->count() - 1);

        QTest::mouseClick(page.RLCFLButton, Qt::LeftButton);
        for (QLineEdit* e : {page.RLCFLL, page.RLCFLF, page.RLCFLRxl, page.RLCFLR, page.RLCFLRRxl}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            // The impedance too is left editable until the next result is written.
            QVERIFY2(IsInput(e), qPrintable(e->objectName()));
        }
        // The starting units: the frequency begins at index 2, the others at 0. The hint is
        // checked as well because it has to follow the index when the units are reset.
        const QList<std::tuple<QComboBox*, int, QString>> coilUnits = {{page.RLCFLCBL, 0, QStringLiteral("Микрогенри")},
                                                                       {page.RLCFLCBF, 2, QStringLiteral("Мегагерц")},
                                                                       {page.RLCFLCBRxl, 0, QStringLiteral("Ом")},
                                                                       {page.RLCFLCBR, 0, QStringLiteral("Ом")},
                                                                       {page.RLCFLCBRRxl, 0, QStringLiteral("Ом")}};
        for (const auto& [box, index, hint] : coilUnits) {
            QCOMPARE(box->currentIndex(), index);
            QCOMPARE(box->toolTip(), hint);
        }
        // The capacitor group kept its result and units.
        QVERIFY(IsResult(page.RLCFCRxc));
        // Index 3 is the last unit, picked in the loop above; the capacitance starts at 2, so 3
        // proves that the coil's button did not reset it.
        QCOMPARE(page.RLCFCCBC->currentIndex(), 3);

        QTest::mouseClick(page.RLCFCButton, Qt::LeftButton);
        for (QLineEdit* e : {page.RLCFCC, page.RLCFCF, page.RLCFCRxc}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(IsInput(e));
        }
        QCOMPARE(page.RLCFCCBC->currentIndex(), 2);
        QCOMPARE(page.RLCFCCBC->toolTip(), QStringLiteral("Микрофарад"));
        QCOMPARE(page.RLCFCCBF->currentIndex(), 2);
        QCOMPARE(page.RLCFCCBRxc->currentIndex(), 0);

        // Now L can be the computed one.
        TypeInto(page.RLCFLF, QStringLiteral("1"));
        TypeInto(page.RLCFLRxl, L(QStringLiteral("62,8318530717959")));
        QCOMPARE(page.RLCFLL->text(), QStringLiteral("10"));
        // Clearing set R to 0, so the impedance equals X. It also has to carry the result mark
        // again, which the clearing had removed.
        QCOMPARE(page.RLCFLRRxl->text(), L(QStringLiteral("62,8318530717959")));
        QVERIFY(IsResult(page.RLCFLRRxl));
    }

    void controlsAndPictures()
    {
        TRLCFPage page;
        QCOMPARE(page.objectName(), QStringLiteral("TS23"));
        QCOMPARE(page.findChild<QGroupBox*>(QStringLiteral("RLCFLGB"))->title(), QStringLiteral("L"));
        QCOMPARE(page.findChild<QGroupBox*>(QStringLiteral("RLCFCGB"))->title(), QStringLiteral("C"));
        auto* extra = page.findChild<QGroupBox*>(QStringLiteral("RLCFLGB1"));
        QCOMPARE(extra->title(), QStringLiteral("Дополнительно"));
        // The coil's R and impedance must sit inside the extra group, not just next to it.
        QVERIFY(extra->isAncestorOf(page.RLCFLR));
        QVERIFY(extra->isAncestorOf(page.RLCFLRRxl));
        QCOMPARE(page.RLCFLRxl->accessibleName(), QStringLiteral("Реактивное сопротивление Rxl"));
        QCOMPARE(page.RLCFLR->accessibleName(), QStringLiteral("Активное сопротивление катушки R"));
        QCOMPARE(page.RLCFLRRxl->accessibleName(), QStringLiteral("Полное сопротивление катушки"));
        QCOMPARE(page.RLCFCC->accessibleName(), QStringLiteral("Ёмкость C"));
        QCOMPARE(page.RLCFCCBF->itemText(2), QStringLiteral("МГц"));
        QCOMPARE(page.RLCFLCBRRxl->itemText(2), QStringLiteral("МОм"));
        // The picture is identified by a property of the label, as a pixmap carries no name to
        // compare.
        QCOMPARE(page.RLCFLImage->property("picture").toString(), QStringLiteral("RLCFLImage"));
        QCOMPARE(page.RLCFCImage->property("picture").toString(), QStringLiteral("RLCFCImage"));
        QVERIFY(!page.RLCFLImage->pixmap().isNull());
    }
};

QTEST_MAIN(TestReactance)
#include "tst_reactance.moc"
