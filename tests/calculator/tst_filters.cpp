// The low-pass (TS3), high-pass (TS4) and band filter (TS5) pages driven through their widgets,
// under a comma and a point separator; their pictures at 100 % and 200 %.
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <memory>

#include "ProFun/Fields.h"
#include "ProFun/Pictures.h"
#include "TestSupport.h"
#include "pages/circuits/TFPPage.h"
#include "pages/circuits/TFilterPage.h"
#include "shell/Application.h"
#include "shell/TForm1.h"

namespace {
QString Picture(QLabel* label) { return label->property("picture").toString(); }

std::unique_ptr<TFilterPage> MakeFilter(bool highPass)
{
    if (highPass)
        return std::make_unique<TFVPage>();
    return std::make_unique<TFNPage>();
}

// A click on a radio button of a group.
void Click(QButtonGroup* group, int id) { group->button(id)->click(); }

double Number(QLineEdit* e) { return QLocale().toDouble(e->text()); }
bool Near(double actual, double expected) { return std::abs(actual - expected) <= 1e-12 * std::abs(expected); }

} // namespace

class TestFilters : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // ---- low-pass and high-pass ---------------------------------------------------------------

    // One element from the other two, for each page, kind and shape; expected texts with ',' for
    // the separator.
    void filterWorkedExamples_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("highPass");
        QTest::addColumn<bool>("rc");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("c"); // "" when computed
        QTest::addColumn<QString>("lr");
        QTest::addColumn<QString>("fc");
        QTest::addColumn<int>("lrUnit");
        QTest::addColumn<QString>("expected");
        for (const auto& [tag, locale] : {std::pair{"comma", CommaLocale()}, std::pair{"point", PointLocale()}}) {
            // The row name lives until newRow has copied it, at the end of the statement.
            const auto row = [tag](const char* name) { return QStringLiteral("%1, %2").arg(name, tag).toLocal8Bit(); };
            // C = 1 / (1e-5 (pi 1e6)^2) F in pF.
            // clang-format off
            QTest::newRow(row("low LC Г, C")) << locale << false << false << 0 << ""
                                              << "10"
                                              << "1" << 0 << "10132,1183642338";
            // The typed 10 uH is one of the Т section's two series coils: the section's L is 20 uH.
            QTest::newRow(row("low LC Т, C")) << locale << false << false << 1 << ""
                                              << "10"
                                              << "1" << 0 << "5066,05918211689";
            // The П section's C is twice the typed one.
            QTest::newRow(row("low LC П, C")) << locale << false << false << 2 << ""
                                              << "10"
                                              << "1" << 0 << "5066,05918211689";
            // RC, R = 1 kOhm, C = 1 nF typed as 1000 pF: Fc = 159154.943091895 Hz in MHz.
            QTest::newRow(row("low RC Г, Fc")) << locale << false << true << 0 << "1000"
                                               << "1"
                                               << "" << 1 << "0,159154943091895";
            QTest::newRow(row("low RC Т, Fc")) << locale << false << true << 1 << "1000"
                                               << "1"
                                               << "" << 1 << "0,0795774715459477";
            // C = 1 / (1e-5 (4 pi 1e6)^2) F in pF.
            QTest::newRow(row("high LC Г, C")) << locale << true << false << 0 << ""
                                               << "10"
                                               << "1" << 0 << "633,257397764611";
            // The Т section's L is half the typed one, the П section's C half the typed one.
            QTest::newRow(row("high LC Т, C")) << locale << true << false << 1 << ""
                                               << "10"
                                               << "1" << 0 << "1266,51479552922";
            QTest::newRow(row("high LC П, C")) << locale << true << false << 2 << ""
                                               << "10"
                                               << "1" << 0 << "1266,51479552922";
            QTest::newRow(row("high RC Г, Fc")) << locale << true << true << 0 << "1000"
                                                << "1"
                                                << "" << 1 << "0,159154943091895";
            QTest::newRow(row("high RC П, R")) << locale << true << true << 2 << "1000"
                                               << ""
                                               << "1" << 0 << "318,309886183791";
        }
        // clang-format on
    }
    void filterWorkedExamples()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, highPass);
        QFETCH(bool, rc);
        QFETCH(int, shape);
        QFETCH(QString, c);
        QFETCH(QString, lr);
        QFETCH(QString, fc);
        QFETCH(int, lrUnit);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        auto page = MakeFilter(highPass);
        Click(page->RG2Buttons, rc ? 1 : 0);
        Click(page->RG1Buttons, shape);
        PickUnit(page->CBLR, lrUnit);
        QLineEdit* computed = nullptr;
        for (const auto& [edit, text] : {std::pair{page->C, c}, std::pair{page->LR, lr}, std::pair{page->Fc, fc}}) {
            if (text.isEmpty())
                computed = edit;
            else
                TypeInto(edit, L(text));
        }
        QCOMPARE(computed->text(), L(expected));
        QVERIFY(IsResult(computed));
        for (QLineEdit* e : {page->C, page->LR, page->Fc})
            if (e != computed)
                QVERIFY(IsInput(e));
        QVERIFY(errors.shown.isEmpty());
    }

    // Only one field typed, or a non-positive value a step needs: nothing, and no error.
    void filterRefusesSilently_data()
    {
        QTest::addColumn<bool>("highPass");
        QTest::newRow("low-pass") << false;
        QTest::newRow("high-pass") << true;
    }
    void filterRefusesSilently()
    {
        QFETCH(bool, highPass);
        ErrorRecorder errors;
        {
            auto page = MakeFilter(highPass);
            TypeInto(page->C, QStringLiteral("100"));
            TypeInto(page->C, QStringLiteral("0"));
            TypeInto(page->Fc, QStringLiteral("1"));
            for (QLineEdit* e : {page->C, page->LR})
                QVERIFY(IsInput(e));
            page->Fc->setText(QStringLiteral("-1"));
            page->LR->setText(QStringLiteral("-10"));
            for (QLineEdit* e : {page->C, page->LR, page->Fc})
                QVERIFY(IsInput(e));
        }
        {
            // A negative Fc with C as the target: nothing is computed.
            auto page = MakeFilter(highPass);
            TypeInto(page->LR, QStringLiteral("10"));
            TypeInto(page->Fc, QStringLiteral("1"));
            const QString c = page->C->text();
            QVERIFY(IsResult(page->C));
            page->Fc->setText(QStringLiteral("-2"));
            QCOMPARE(page->C->text(), c);
            page->LR->setText(QStringLiteral("0")); // the C step needs L > 0: nothing
            QCOMPARE(page->C->text(), c);
            QVERIFY(IsInput(page->LR));
        }
        QVERIFY(errors.shown.isEmpty());
    }

    // A known field set to 0 whose step comes before the target's becomes the target; the former
    // target stays locked.
    void filterTargetMoves()
    {
        ErrorRecorder errors;
        TFNPage page;
        TypeInto(page.C, QStringLiteral("10000"));
        TypeInto(page.LR, QStringLiteral("10"));
        // Fc = 1 / (pi sqrt(1e-5 * 1e-8)) Hz in MHz.
        const double fc = 1 / (3.14159265358979323846 * std::sqrt(1e-13)) / 1e6;
        QVERIFY(Near(Number(page.Fc), fc));
        QVERIFY(IsResult(page.Fc));
        TypeInto(page.LR, QStringLiteral("40")); // later edits recompute Fc
        QVERIFY(Near(Number(page.Fc), fc / 2));
        TypeInto(page.C, QStringLiteral("0")); // C from L and Fc: the target moves to C
        QVERIFY(Near(Number(page.C), 10000));
        QVERIFY(IsResult(page.C));
        QVERIFY(IsResult(page.Fc));
        QVERIFY(IsInput(page.LR));
        TypeInto(page.LR, QStringLiteral("10")); // Fc stays as it is, C follows L
        QVERIFY(Near(Number(page.Fc), fc / 2));
        QVERIFY(Near(Number(page.C), 40000));
        QVERIFY(errors.shown.isEmpty());
    }

    // The LC/RC switch refills the L/R box, renames the field, keeps its number and reads it in the
    // new unit; the shape switch changes the multipliers; both recompute a chosen target.
    void filterKindAndShape_data() { AddLocaleRows(); }
    void filterKindAndShape()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TFNPage page;
        auto* caption = qobject_cast<QLabel*>(page.findChildren<QLabel*>().at(0));
        for (QLabel* label : page.findChildren<QLabel*>())
            if (label->buddy() == page.LR)
                caption = label;
        TypeInto(page.LR, QStringLiteral("1"));
        TypeInto(page.Fc, QStringLiteral("1"));
        QCOMPARE(page.C->text(), L(QStringLiteral("101321,183642338"))); // 1 uH
        Click(page.RG2Buttons, 1);
        QCOMPARE(caption->text(), QStringLiteral("Сопротивление R"));
        QCOMPARE(page.LR->accessibleName(), QStringLiteral("Сопротивление R"));
        const QStringList ohms = {QStringLiteral("Ом"), QStringLiteral("кОм"), QStringLiteral("МОм"),
                                  QStringLiteral("ГОм")};
        QStringList items;
        for (int i = 0; i < page.CBLR->count(); ++i)
            items << page.CBLR->itemText(i);
        QCOMPARE(items, ohms);
        QCOMPARE(page.CBLR->currentIndex(), 0);
        QCOMPARE(page.CBLR->toolTip(), QStringLiteral("Ом"));
        QCOMPARE(page.LR->text(), QStringLiteral("1"));
        // RC, R = 1 ohm at 1 MHz: C = 1 / (2 pi 1e6) F in pF.
        QCOMPARE(page.C->text(), L(QStringLiteral("159154,943091895")));
        QCOMPARE(Picture(page.Image2), QStringLiteral("PIC4"));
        PickUnit(page.CBLR, 2); // "МОм" is a megaohm
        QCOMPARE(page.CBLR->toolTip(), QStringLiteral("Мегом"));
        QCOMPARE(page.C->text(), L(QStringLiteral("0,159154943091895")));
        Click(page.RG1Buttons, 1); // Т: the section's R is twice the typed one
        QCOMPARE(page.C->text(), L(QStringLiteral("0,0795774715459477")));
        QCOMPARE(Picture(page.Image2), QStringLiteral("PIC5"));
        Click(page.RG2Buttons, 0); // back to LC: 1 uH again, section 2 uH
        QCOMPARE(caption->text(), QStringLiteral("Индуктивность L"));
        QCOMPARE(page.CBLR->itemText(0), QStringLiteral("мкГн"));
        QCOMPARE(page.CBLR->toolTip(), QStringLiteral("Микрогенри"));
        QCOMPARE(page.C->text(), L(QStringLiteral("50660,5918211689")));
        QCOMPARE(Picture(page.Image2), QStringLiteral("PIC2"));
        QVERIFY(errors.shown.isEmpty());
    }

    // A unit pick stores the box's factor; it recomputes only once a target exists.
    void filterUnitPickStoresFactor()
    {
        TFVPage page;
        PickUnit(page.CBC, 1);  // nF, no target yet: nothing computed
        PickUnit(page.CBFc, 1); // kHz
        QCOMPARE(page.CBC->toolTip(), QStringLiteral("Нанофарад"));
        for (QLineEdit* e : {page.C, page.LR, page.Fc})
            QVERIFY(IsInput(e));
        TypeInto(page.LR, QStringLiteral("10"));
        TypeInto(page.Fc, QStringLiteral("1000"));
        QCOMPARE(page.C->text(), QStringLiteral("0.633257397764611")); // in nF
        PickUnit(page.CBC, 0);
        QCOMPARE(page.C->text(), QStringLiteral("633.257397764611"));
        PickUnit(page.CBLR, 1); // 10 mH now
        QCOMPARE(page.C->text(), QStringLiteral("0.633257397764611"));
        QCOMPARE(page.CBLR->toolTip(), QStringLiteral("Милигенри"));
    }

    // Every shape and kind shows its drawing; "Очистить" resets shape, kind, box, caption and
    // multipliers without the radio resets computing anything.
    void filterDrawingsAndClear_data()
    {
        QTest::addColumn<bool>("highPass");
        QTest::addColumn<QStringList>("lc");
        QTest::addColumn<QStringList>("rc");
        QTest::newRow("low-pass") << false << QStringList{"PIC1", "PIC2", "PIC3"}
                                  << QStringList{"PIC4", "PIC5", "PIC6"};
        QTest::newRow("high-pass") << true << QStringList{"PIC7", "PIC9", "PIC8"}
                                   << QStringList{"PIC10", "PIC12", "PIC11"};
    }
    void filterDrawingsAndClear()
    {
        QFETCH(bool, highPass);
        QFETCH(QStringList, lc);
        QFETCH(QStringList, rc);
        ErrorRecorder errors;
        auto page = MakeFilter(highPass);
        QCOMPARE(page->objectName(), highPass ? QStringLiteral("TS4") : QStringLiteral("TS3"));
        const QString prefix = highPass ? QStringLiteral("FV") : QStringLiteral("FN");
        for (const char* name :
             {"C", "LR", "Fc", "CBC", "CBLR", "CBFc", "GB1", "RG1", "RG2", "Image1", "Image2", "Button"})
            QVERIFY2(page->findChild<QWidget*>(prefix + QLatin1String(name)), name);
        QCOMPARE(page->GB1->title(), QStringLiteral("Тип фильтра"));
        QVERIFY(page->GB1->isAncestorOf(page->RG1) && page->GB1->isAncestorOf(page->RG2));
        QCOMPARE(page->RG1->findChildren<QRadioButton*>().at(2)->text(), QStringLiteral("П - образный"));
        QCOMPARE(Picture(page->Image1), prefix + QStringLiteral("Image1"));
        QCOMPARE(Picture(page->Image2), lc[0]);
        for (int kind = 0; kind < 2; ++kind) {
            Click(page->RG2Buttons, kind);
            for (int shape = 0; shape < 3; ++shape) {
                Click(page->RG1Buttons, shape);
                QCOMPARE(Picture(page->Image2), (kind ? rc : lc)[shape]);
            }
        }
        // RC and П now; a result with the П multiplier.
        TypeInto(page->LR, QStringLiteral("1000"));
        TypeInto(page->Fc, QStringLiteral("1"));
        QVERIFY(IsResult(page->C));
        PickUnit(page->CBC, 2);
        PickUnit(page->CBFc, 0);
        QTest::mouseClick(page->Button, Qt::LeftButton);
        for (QLineEdit* e : {page->C, page->LR, page->Fc}) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(IsInput(e));
        }
        QCOMPARE(page->RG1Buttons->checkedId(), 0);
        QCOMPARE(page->RG2Buttons->checkedId(), 0);
        QCOMPARE(Picture(page->Image2), lc[0]);
        QCOMPARE(page->CBLR->itemText(0), QStringLiteral("мкГн"));
        QCOMPARE(page->CBLR->count(), 3);
        QCOMPARE(page->CBLR->toolTip(), QStringLiteral("Микрогенри"));
        QCOMPARE(page->CBC->currentIndex(), 0);
        QCOMPARE(page->CBC->toolTip(), QStringLiteral("Пикофарад"));
        QCOMPARE(page->CBFc->currentIndex(), 2);
        QCOMPARE(page->CBFc->toolTip(), QStringLiteral("Мегагерц"));
        QCOMPARE(page->LR->accessibleName(), QStringLiteral("Индуктивность L"));
        // Multipliers and factors are back at their start: the Г worked example again.
        TypeInto(page->LR, QStringLiteral("10"));
        TypeInto(page->Fc, QStringLiteral("1"));
        QCOMPARE(page->C->text(), highPass ? QStringLiteral("633.257397764611") : QStringLiteral("10132.1183642338"));
        QVERIFY(errors.shown.isEmpty());
    }

    // Overflow and text that is not a number reach the error box; fields keep what they showed.
    void filterBadInput_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::newRow("inner sign") << QStringLiteral("1-2") << NotAFloat(QStringLiteral("1-2"));
        QTest::newRow("beyond a double") << QStringLiteral("1E400") << kOverflow;
        QTest::newRow("result beyond a double") << QStringLiteral("1E-300") << kOverflow;
    }
    void filterBadInput()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        for (bool highPass : {false, true}) {
            ErrorRecorder errors;
            auto page = MakeFilter(highPass);
            PickUnit(page->CBLR, 2); // henries
            PickUnit(page->CBFc, 0); // hertz
            TypeInto(page->LR, QStringLiteral("1"));
            TypeInto(page->Fc, QStringLiteral("1"));
            const QString c = page->C->text();
            page->Fc->setText(pasted);
            QCOMPARE(errors.shown, QStringList{message});
            QCOMPARE(page->C->text(), c);
        }
    }

    // ---- band filter ---------------------------------------------------------------------------

    void bandWorkedExamples_data() { AddLocaleRows(); }
    void bandWorkedExamples()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TFPPage page;
        // First half: L1 typed 10 uH is half the section's 20 uH.
        TypeInto(page.FPL1, QStringLiteral("10"));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        QCOMPARE(page.FPC1->text(), L(QStringLiteral("5066,05918211689")));
        QVERIFY(IsResult(page.FPC1));
        QCOMPARE(page.FPC2->text(), QStringLiteral("0"));
        // Second half: the section's C2 is 633.26 pF, the field shows twice that.
        TypeInto(page.FPL2, QStringLiteral("10"));
        TypeInto(page.FPFc2, QStringLiteral("1"));
        QCOMPARE(page.FPC2->text(), L(QStringLiteral("1266,51479552922")));
        QVERIFY(IsResult(page.FPC2));
        // Equal edges: red in band-pass.
        QVERIFY(IsRed(page.FPLabel3));
        // The other fields of each half, solved back.
        QTest::mouseClick(page.FPButton, Qt::LeftButton);
        TypeInto(page.FPC1, L(QStringLiteral("5066,05918211689")));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        QCOMPARE(page.FPL1->text(), QStringLiteral("10"));
        TypeInto(page.FPC2, L(QStringLiteral("1266,51479552922")));
        TypeInto(page.FPL2, QStringLiteral("10"));
        QCOMPARE(page.FPFc2->text(), QStringLiteral("1"));
        QVERIFY(IsResult(page.FPFc2));
        QVERIFY(errors.shown.isEmpty());
    }

    // The two frequency units move together, either way.
    void bandFrequencyUnitsLinked()
    {
        TFPPage page;
        TypeInto(page.FPL1, QStringLiteral("10"));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        PickUnit(page.FPCBFc1, 1);
        QCOMPARE(page.FPCBFc2->currentIndex(), 1);
        QCOMPARE(page.FPCBFc2->toolTip(), QStringLiteral("Келогерц"));
        QCOMPARE(page.FPC1->text(), QStringLiteral("5066059182.11689")); // 1 kHz now
        PickUnit(page.FPCBFc2, 3);
        QCOMPARE(page.FPCBFc1->currentIndex(), 3);
        QCOMPARE(page.FPCBFc1->toolTip(), QStringLiteral("Гигагерц"));
        QCOMPARE(page.FPC1->text(), QStringLiteral("0.00506605918211689"));
    }

    // FPLabel3 states the required order and turns red when it does not hold.
    void bandOrderLabel_data()
    {
        QTest::addColumn<bool>("bandStop");
        QTest::addColumn<QString>("fc2");
        QTest::addColumn<bool>("red");
        QTest::newRow("band-pass, Fc2 above") << false << "2" << true;
        QTest::newRow("band-pass, Fc2 below") << false << "0.5" << false;
        QTest::newRow("band-pass, equal") << false << "1" << true;
        QTest::newRow("band-stop, Fc2 above") << true << "2" << false;
        QTest::newRow("band-stop, Fc2 below") << true << "0.5" << true;
        QTest::newRow("band-stop, equal") << true << "1" << true;
    }
    void bandOrderLabel()
    {
        QFETCH(bool, bandStop);
        QFETCH(QString, fc2);
        QFETCH(bool, red);
        TFPPage page;
        if (bandStop)
            Click(page.FPRG1Buttons, 1);
        QCOMPARE(page.FPLabel3->text(), bandStop ? QStringLiteral("Fc1  <  Fc2") : QStringLiteral("Fc1  >  Fc2"));
        QVERIFY(!IsRed(page.FPLabel3));
        // On a fresh page a unit pick checks 0 against 0.
        PickUnit(page.FPCBC1, 1);
        QCOMPARE(IsRed(page.FPLabel3), !bandStop);
        QTest::mouseClick(page.FPButton, Qt::LeftButton);
        QVERIFY(!IsRed(page.FPLabel3));
        TypeInto(page.FPL1, QStringLiteral("10"));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        TypeInto(page.FPL2, QStringLiteral("10"));
        TypeInto(page.FPFc2, fc2);
        QCOMPARE(IsRed(page.FPLabel3), red);
    }

    // The type switch loads its pictures and clears the page; "Очистить" keeps the type's label.
    void bandTypeSwitch()
    {
        TFPPage page;
        QCOMPARE(Picture(page.FPImage1), QStringLiteral("PIC13"));
        QCOMPARE(Picture(page.FPImage2), QStringLiteral("PIC14"));
        TypeInto(page.FPL1, QStringLiteral("10"));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        PickUnit(page.FPCBL2, 2);
        Click(page.FPRG1Buttons, 1);
        QCOMPARE(page.FPRG1Buttons->button(1)->text(), QStringLiteral("Заграждающий фильтр "));
        QCOMPARE(Picture(page.FPImage1), QStringLiteral("PIC15"));
        QCOMPARE(Picture(page.FPImage2), QStringLiteral("PIC16"));
        QCOMPARE(page.FPLabel3->text(), QStringLiteral("Fc1  <  Fc2"));
        for (QLineEdit* e : page.findChildren<QLineEdit*>()) {
            QCOMPARE(e->text(), QStringLiteral("0"));
            QVERIFY(IsInput(e));
        }
        QCOMPARE(page.FPCBL2->currentIndex(), 0);
        QCOMPARE(page.FPCBL2->toolTip(), QStringLiteral("Микрогенри"));
        // The targets were forgotten: C1 can be typed and L1 computed.
        TypeInto(page.FPC1, L(QStringLiteral("5066.05918211689")));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        QCOMPARE(page.FPL1->text(), QStringLiteral("10"));
        QTest::mouseClick(page.FPButton, Qt::LeftButton);
        QCOMPARE(page.FPLabel3->text(), QStringLiteral("Fc1  <  Fc2"));
        QCOMPARE(page.FPL1->text(), QStringLiteral("0"));
        Click(page.FPRG1Buttons, 0);
        QCOMPARE(page.FPLabel3->text(), QStringLiteral("Fc1  >  Fc2"));
        QCOMPARE(Picture(page.FPImage1), QStringLiteral("PIC13"));
        QCOMPARE(Picture(page.FPImage2), QStringLiteral("PIC14"));
    }

    // A non-positive input a step needs ends the whole routine silently, the other half too.
    void bandRefusalStopsBothHalves()
    {
        ErrorRecorder errors;
        TFPPage page;
        TypeInto(page.FPL1, QStringLiteral("10"));
        TypeInto(page.FPFc1, QStringLiteral("1"));
        QVERIFY(IsResult(page.FPC1));
        TypeInto(page.FPL1, QStringLiteral("0")); // C1 is the target and needs L1 > 0
        QCOMPARE(page.FPC1->text(), QStringLiteral("5066.05918211689"));
        TypeInto(page.FPL2, QStringLiteral("10"));
        TypeInto(page.FPFc2, QStringLiteral("1"));
        QCOMPARE(page.FPC2->text(), QStringLiteral("0"));
        QVERIFY(IsInput(page.FPC2));
        TypeInto(page.FPL1, QStringLiteral("20")); // positive again: the first half runs
        QCOMPARE(page.FPC1->text(), QStringLiteral("2533.02959105844"));
        QCOMPARE(page.FPC2->text(), QStringLiteral("0")); // the second half had no target yet
        TypeInto(page.FPFc2, QStringLiteral("1"));
        QCOMPARE(page.FPC2->text(), QStringLiteral("1266.51479552922"));
        QVERIFY(errors.shown.isEmpty());
    }

    void bandBadInput()
    {
        ErrorRecorder errors;
        TFPPage page;
        PickUnit(page.FPCBL2, 2);  // henries
        PickUnit(page.FPCBFc2, 0); // hertz
        page.FPL2->setText(QStringLiteral("1E-300"));
        QVERIFY(errors.shown.isEmpty());
        page.FPFc2->setText(QStringLiteral("1E-300")); // C2 = 1 / (1E-300 (4 pi 1E-300)^2)
        QCOMPARE(errors.shown, QStringList{kOverflow});
        QCOMPARE(page.FPC2->text(), QStringLiteral("0"));
        errors.shown.clear();
        page.FPL2->setText(QStringLiteral("1-2"));
        QCOMPARE(errors.shown, QStringList{NotAFloat(QStringLiteral("1-2"))});
        QCOMPARE(page.FPC2->text(), QStringLiteral("0"));
    }

    // ---- in the main form, pictures ----------------------------------------------------------

    // Opening a page from the menu shows the drawing of what its radio groups show, and the page
    // lies inside its tab; saved for a look with SCREENSHOT_DIR.
    void pagesInTheMainForm()
    {
        QLocale::setDefault(CommaLocale());
        SetUpApplication(*qApp);
        ErrorRecorder errors;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto open = [&form](const char* item, const char* name) {
            form.findChild<QAction*>(QLatin1String(item))->trigger();
            auto* page = form.findChild<TCalcPage*>(QLatin1String(name));
            return page;
        };

        auto* low = static_cast<TFilterPage*>(open("N13", "TS3"));
        QVERIFY(low->isVisible());
        QCOMPARE(Picture(low->Image2), QStringLiteral("PIC1"));
        TypeInto(low->LR, QStringLiteral("10"));
        TypeInto(low->Fc, QStringLiteral("1"));
        CheckFitsAndSave(low, &form, QStringLiteral("calculator-lowpass"));
        Click(low->RG2Buttons, 1);
        Click(low->RG1Buttons, 1);
        CheckFitsAndSave(low, &form, QStringLiteral("calculator-lowpass-rc"));

        auto* high = static_cast<TFilterPage*>(open("N14", "TS4"));
        QCOMPARE(Picture(high->Image2), QStringLiteral("PIC7"));
        Click(high->RG1Buttons, 2);
        TypeInto(high->LR, QStringLiteral("10"));
        TypeInto(high->Fc, QStringLiteral("1"));
        CheckFitsAndSave(high, &form, QStringLiteral("calculator-highpass"));
        // Opening the low-pass page again keeps its state and the drawing of its RC Т section.
        QVERIFY(open("N13", "TS3") == low);
        QCOMPARE(Picture(low->Image2), QStringLiteral("PIC5"));
        // RC Т: the typed 10 now means 10 ohm, the section's R 20 ohm: C = 1 / (20 * 2 pi 1e6) F.
        QCOMPARE(low->C->text(), QStringLiteral("7957,74715459477"));

        auto* band = static_cast<TFPPage*>(open("N15", "TS5"));
        TypeInto(band->FPL1, QStringLiteral("10"));
        TypeInto(band->FPFc1, QStringLiteral("1"));
        TypeInto(band->FPL2, QStringLiteral("10"));
        TypeInto(band->FPFc2, QStringLiteral("2"));
        CheckFitsAndSave(band, &form, QStringLiteral("calculator-band"));
        Click(band->FPRG1Buttons, 1);
        QVERIFY(open("N15", "TS5") == band);
        QCOMPARE(Picture(band->FPImage1), QStringLiteral("PIC15"));
        CheckFitsAndSave(band, &form, QStringLiteral("calculator-band-stop"));
        QCOMPARE(errors.shown, QStringList());
    }
};

QTEST_MAIN(TestFilters)
#include "tst_filters.moc"
