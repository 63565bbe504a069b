// Timing of the hot paths of kalvis: one press of "Вычислить" (calculation alone and
// through the window) and building the window. Run with QT_QPA_PLATFORM=offscreen.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "Form1.h"
#include "TransformerCalc.h"

class BenchKalvis : public QObject {
    Q_OBJECT

private slots:
    void calculation();
    void pressThroughWindow();
    void buildWindow();
};

void BenchKalvis::calculation()
{
    const std::array<QString, kBoxCount> boxes{"3", "220", "12", "1.5", "2", "5", "7", "12", "0.2"};
    const QLocale ru(QLocale::Russian, QLocale::Russia);
    TransformerQuantities q;
    QString verdict;
    QBENCHMARK {
        verdict = CalculateTransformer(boxes, q, ru).Label(kVerdictLabel);
    }
    QCOMPARE(verdict, QStringLiteral("Подходит"));
}

void BenchKalvis::pressThroughWindow()
{
    Form1 form;
    form.show();
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Command2"));
    QBENCHMARK {
        calculate->click();
    }
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label33"))->text(), QStringLiteral("Подходит"));
}

void BenchKalvis::buildWindow()
{
    QBENCHMARK {
        Form1 form;
        form.show();
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(BenchKalvis)
#include "bench_kalvis.moc"
