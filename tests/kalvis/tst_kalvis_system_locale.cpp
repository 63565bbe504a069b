// The window takes its number format from the user's regional settings (LC_ALL / LANG),
// with nothing set by the program. CTest runs this test under LC_ALL=ru_RU.UTF-8 and
// under LC_ALL=C; KALVIS_EXPECT_DECIMAL names the decimal separator each must give.

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "Form1.h"
#include "kalvis_examples.h"

class TestKalvisSystemLocale : public QObject {
    Q_OBJECT

private slots:
    void defaultsInUserFormat();
};

void TestKalvisSystemLocale::defaultsInUserFormat()
{
    const QString expectedDecimal = qEnvironmentVariable("KALVIS_EXPECT_DECIMAL");
    QVERIFY2(!expectedDecimal.isEmpty(), "KALVIS_EXPECT_DECIMAL not set");
    QCOMPARE(QLocale().decimalPoint(), expectedDecimal);

    Form1 form;
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    QStringList texts;
    for (int n = 26; n <= 41; ++n)
        texts << form.findChild<QLabel*>(QStringLiteral("Label%1").arg(n))->text();
    QCOMPARE(texts, Regional(Examples().at(0).labels, QLocale()));
    QCOMPARE(texts.at(5), QStringLiteral("38") + expectedDecimal + QStringLiteral("47"));
}

QTEST_MAIN(TestKalvisSystemLocale)
#include "tst_kalvis_system_locale.moc"
