// The extended page driven through its widgets: the circuit group (the LC page's routine), the
// wave group and the coil group, each with its own state, under a comma and a point separator. The
// single-layer coil's worked example, on its own page and in this page's coil group, is in tst_coils.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "ProFun/Fields.h"
#include "TestSupport.h"
#include "pages/coils/TTS26Page.h"

class TestCoilsExtended : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The drawings' letters, at the size the page shows them, are no smaller than its captions.
    void drawingLettersAsLargeAsCaptions()
    {
        SetUpApplication(*qApp);
        TTS26Page page;
        int smallest = 1000;
        for (QLabel* caption : page.findChildren<QLabel*>())
            if (!caption->property("picture").isValid() && !caption->text().isEmpty())
                smallest = std::min(smallest, QFontInfo(caption->font()).pixelSize());
        QVERIFY(smallest >= 8 && smallest < 1000);
        for (QLabel* picture : {page.TS26Image1, page.TS26Image2, page.TS26Image3}) {
            const QString name = picture->property("picture").toString();
            QFile file(QStringLiteral(":/pictures/%1.svg").arg(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString svg = QString::fromUtf8(file.readAll());
            const QRegularExpressionMatch box =
                QRegularExpression(QStringLiteral("viewBox=\"0 0 ([\\d.]+) ([\\d.]+)\"")).match(svg);
            QVERIFY2(box.hasMatch(), qPrintable(name));
            const double scale = picture->pixmap().deviceIndependentSize().width() / box.captured(1).toDouble();
            double least = 1e9;
            for (auto it = QRegularExpression(QStringLiteral("font-size=\"([\\d.]+)\"")).globalMatch(svg);
                 it.hasNext();)
                least = std::min(least, it.next().captured(1).toDouble());
            QVERIFY2(least < 1e9, qPrintable(name));
            QVERIFY2(least * scale >= smallest, qPrintable(QStringLiteral("%1: letters of %2 px, captions of %3 px")
                                                               .arg(name)
                                                               .arg(least * scale)
                                                               .arg(smallest)));
        }
    }

    void groupsAndControls()
    {
        TTS26Page page;
        QCOMPARE(page.TS26GB1->title(), QStringLiteral("Колебательный контур"));
        QCOMPARE(page.TS26GB2->title(), QStringLiteral("Характеристики волны"));
        QCOMPARE(page.TS26GB3->title(), QStringLiteral("Катушка (индуктивность L)"));
        QCOMPARE(page.TS26GB31->title(), QStringLiteral("Предельные значения"));
        QCOMPARE(page.TS26C->accessibleName(), QStringLiteral("Ёмкость C"));
        QCOMPARE(page.TS26C->toolTip(), QStringLiteral("Ёмкость колебательного контура"));
        QCOMPARE(page.TS26L->toolTip(), QStringLiteral("Индуктивность колебательного контура"));
        QCOMPARE(page.TS26F->toolTip(), QStringLiteral("Частота колебательного контура"));
        const QStringList frequency = {QStringLiteral("Гц"), QStringLiteral("кГц"), QStringLiteral("МГц"),
                                       QStringLiteral("ГГц")};
        QCOMPARE(Items(page.TS26FCB), frequency);
        QCOMPARE(Items(page.TS26CBF), frequency);
        QCOMPARE(page.TS26FCB->currentIndex(), 2);
        QCOMPARE(page.TS26CBT->currentText(), QStringLiteral("мкс"));
        QCOMPARE(page.TS26CBT->toolTip(), QStringLiteral("Микросекунда"));
        QCOMPARE(page.TS26CBJ4->currentText(), QStringLiteral("м"));
        QCOMPARE(page.TS26ChB1->text(), QStringLiteral("Виток к витку"));
        QCOMPARE(page.TS26Label1->text(), QStringLiteral("0.45 < ?? < 2.5"));
        QCOMPARE(page.TS26Label2->text(), QStringLiteral("J < W*Dп"));
        QVERIFY(page.TS26Step->isHidden());
        QCOMPARE(page.TS26Step->accessibleName(), QStringLiteral("Шаг L (мм)"));
        for (QLabel* picture : {page.TS26Image1, page.TS26Image2, page.TS26Image3})
            QVERIFY(!picture->pixmap().isNull());
    }

    void circuitGroup_data() { AddLocaleRows(); }
    void circuitGroup()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTS26Page page;
        TypeInto(page.TS26C, QStringLiteral("100"));
        TypeInto(page.TS26L, QStringLiteral("10"));
        QCOMPARE(page.TS26F->text(), L(QStringLiteral("5,0329212104487")));
        QVERIFY(IsResult(page.TS26F));
        PickUnit(page.TS26FCB, 1);
        QCOMPARE(page.TS26F->text(), L(QStringLiteral("5032,9212104487")));
        // The other groups are untouched.
        for (QLineEdit* e : {page.TS26EditF, page.TS26EditT, page.TS26W, page.TS26Ll})
            QVERIFY(IsInput(e) && e->text() == QStringLiteral("0"));
        TypeInto(page.TS26L, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QTest::mouseClick(page.TS26Button1, Qt::LeftButton);
        for (QLineEdit* e : {page.TS26C, page.TS26L, page.TS26F})
            QVERIFY(IsInput(e) && e->text() == QStringLiteral("0"));
        QCOMPARE(page.TS26FCB->currentIndex(), 2);
        QCOMPARE(page.TS26FCB->toolTip(), QStringLiteral("Мегагерц"));
    }

    void waveGroup_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected"); // F, T, wavelength, quarter
        AddLocaleColumns();
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral(", comma") : QStringLiteral(", point");
            QTest::newRow(qPrintable(QStringLiteral("F = 100 MHz") + sep))
                << 0 << QStringLiteral("100")
                << QStringList{QStringLiteral("100"), QStringLiteral("0,01"), QStringLiteral("3"),
                               QStringLiteral("0,75")}
                << locale;
            QTest::newRow(qPrintable(QStringLiteral("wavelength 40 m") + sep))
                << 2 << QStringLiteral("40")
                << QStringList{QStringLiteral("7,5"), QStringLiteral("0,133333333333333"), QStringLiteral("40"),
                               QStringLiteral("10")}
                << locale;
            QTest::newRow(qPrintable(QStringLiteral("period 1 us") + sep))
                << 1 << QStringLiteral("1")
                << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("300"), QStringLiteral("75")}
                << locale;
            QTest::newRow(qPrintable(QStringLiteral("quarter 10 m") + sep))
                << 3 << QStringLiteral("10")
                << QStringList{QStringLiteral("7,5"), QStringLiteral("0,133333333333333"), QStringLiteral("40"),
                               QStringLiteral("10")}
                << locale;
        }
    }
    void waveGroup()
    {
        QFETCH(int, source);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TTS26Page page;
        const QList<QLineEdit*> edits = {page.TS26EditF, page.TS26EditT, page.TS26EditJ, page.TS26EditJ4};
        TypeInto(edits[source], typed);
        for (int i = 0; i < edits.size(); ++i) {
            QCOMPARE(edits[i]->text(), L(expected[i]));
            QVERIFY2(i == source ? IsInput(edits[i]) : IsResult(edits[i]), qPrintable(edits[i]->objectName()));
        }
        QCOMPARE(errors.shown, QStringList());
    }

    void waveUnitsAndErrors()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TTS26Page page;
        TypeInto(page.TS26EditF, QStringLiteral("100"));
        QCOMPARE(page.TS26EditT->text(), QStringLiteral("0,01"));
        PickUnit(page.TS26CBT, 0); // nanoseconds
        QCOMPARE(page.TS26EditT->text(), QStringLiteral("10"));
        QCOMPARE(page.TS26CBT->toolTip(), QStringLiteral("Наносекунда"));
        PickUnit(page.TS26CBF, 1); // the typed 100 now means 100 kHz
        QCOMPARE(page.TS26EditF->text(), QStringLiteral("100"));
        QCOMPARE(page.TS26EditT->text(), QStringLiteral("10000"));
        QCOMPARE(page.TS26EditJ->text(), QStringLiteral("3000"));
        // The source stays: more typed fields change nothing about it; a negative source gives
        // negative results; 0 divides by zero.
        page.TS26EditF->setText(QStringLiteral("-100"));
        QCOMPARE(page.TS26EditJ->text(), QStringLiteral("-3000"));
        QCOMPARE(errors.shown, QStringList());
        TypeInto(page.TS26EditF, QStringLiteral("0"));
        QCOMPARE(errors.shown, QStringList{kDivZero});
        QTest::mouseClick(page.TS26Button2, Qt::LeftButton);
        for (QLineEdit* e : {page.TS26EditF, page.TS26EditT, page.TS26EditJ, page.TS26EditJ4})
            QVERIFY(IsInput(e) && e->text() == QStringLiteral("0"));
        QCOMPARE(page.TS26CBF->currentIndex(), 2);
        QCOMPARE(page.TS26CBT->currentIndex(), 1);
        QCOMPARE(page.TS26CBT->toolTip(), QStringLiteral("Микросекунда"));
        // A new source can be chosen.
        TypeInto(page.TS26EditJ, QStringLiteral("40"));
        QCOMPARE(page.TS26EditF->text(), QStringLiteral("7,5"));
    }

    // Checked from the start: the length never becomes the target, so three of W, Dk, Dp and L
    // give the fourth, and J shows W*Dp.
    void coilGroupCheckedFromStart()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TTS26Page page;
        page.TS26ChB1->click();
        QVERIFY(IsResult(page.TS26J));
        TypeInto(page.TS26W, QStringLiteral("20"));
        TypeInto(page.TS26Dk, QStringLiteral("10"));
        QCOMPARE(page.TS26Ll->text(), QStringLiteral("0"));
        TypeInto(page.TS26Dp, QStringLiteral("0,5"));
        QCOMPARE(page.TS26J->text(), QStringLiteral("10"));
        QCOMPARE(page.TS26Ll->text(), QStringLiteral("2,97370195549562"));
        QVERIFY(IsResult(page.TS26Ll));
        QCOMPARE(errors.shown, QStringList());
    }

    // Checked, with W the target: the length shown comes from the turns of the run before.
    void coilGroupCheckedTurnsLag()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TTS26Page page;
        page.TS26ChB1->click();
        TypeInto(page.TS26Dk, QStringLiteral("10"));
        TypeInto(page.TS26Dp, QStringLiteral("0,5"));
        TypeInto(page.TS26Ll, QStringLiteral("2"));
        QCOMPARE(page.TS26W->text(), QStringLiteral("14,9364266159648"));
        QCOMPARE(page.TS26J->text(), QStringLiteral("0")); // 0 * Dp: W was 0 when read
        QCOMPARE(page.TS26Label1->text(), QStringLiteral("0.45 < 0 < 2.5"));
        QVERIFY(IsRed(page.TS26Label1));
        QVERIFY(IsRed(page.TS26Label2));
        // The next change (here of the hidden step edit) shows J from the W computed before.
        page.TS26Step->setText(QStringLiteral("1"));
        QCOMPARE(page.TS26J->text(), QStringLiteral("7,4682133079824"));
        QCOMPARE(page.TS26W->text(), QStringLiteral("14,9364266159648"));
        QCOMPARE(page.TS26Label1->text(), QStringLiteral("0.45 < 0,711258410284038 < 2.5"));
        QVERIFY(!IsRed(page.TS26Label1));
        QCOMPARE(errors.shown, QStringList());
    }
};

QTEST_MAIN(TestCoilsExtended)
#include "tst_coils_extended.moc"
