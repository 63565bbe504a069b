// The kalvis window driven as a user does: type into the boxes, press "Вычислить",
// read the labels.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include <memory>

#include "Form1.h"
#include "kalvis_examples.h"

class TestKalvisForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void window();
    void controlNames();
    void geometry_data();
    void geometry();
    void captions_data();
    void captions();
    void captionsLabelTheirBoxes();
    void startState();
    void pictures();
    void examples_data();
    void examples();
    void readingRuleThroughBoxes_data();
    void readingRuleThroughBoxes();
    void editingWithoutPressingKeepsResults();
    void unsuitableEmptiesEarlierResults();
    void messages_data();
    void messages();
    void exitCloses();
    void tabOrder();
    void enterCalculates_data();
    void enterCalculates();
    void commaHint_data();
    void commaHint();

private:
    QLineEdit* Box(int n) const { return form_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    QLabel* Label(int n) const { return form_->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }
    QPushButton* Button(int n) const { return form_->findChild<QPushButton*>(QStringLiteral("Command%1").arg(n)); }
    void Type(int n, const QString& text);
    void TypeAll(const Boxes& boxes);
    void Press() { QTest::mouseClick(Button(2), Qt::LeftButton); }
    void Activate();
    QStringList ValueTexts() const;

    std::unique_ptr<Form1> form_;
};

void TestKalvisForm::init()
{
    QLocale::setDefault(QLocale::c());
    form_ = std::make_unique<Form1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TestKalvisForm::cleanup()
{
    QToolTip::hideText();
    form_.reset();
    QLocale::setDefault(QLocale::c());
}

void TestKalvisForm::Type(int n, const QString& text)
{
    QLineEdit* edit = Box(n);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) // keyClick knows the keys of ASCII characters only
            QTest::keyClick(edit, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    QCOMPARE(edit->text(), text);
}

void TestKalvisForm::TypeAll(const Boxes& boxes)
{
    for (int n = 1; n <= 9; ++n) {
        if (Box(n)->text() != boxes[std::size_t(n - 1)])
            Type(n, boxes[std::size_t(n - 1)]);
    }
}

QStringList TestKalvisForm::ValueTexts() const
{
    QStringList texts;
    for (int n = 26; n <= 41; ++n)
        texts << Label(n)->text();
    return texts;
}

void TestKalvisForm::window()
{
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Расчет трансформатора"));
    // Client area 10455 x 10155 twips at 15 twips a pixel, fixed.
    QCOMPARE(form_->size(), QSize(697, 677));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
}

void TestKalvisForm::controlNames()
{
    for (int n = 1; n <= 9; ++n)
        QVERIFY2(Box(n), qPrintable(QStringLiteral("Text%1").arg(n)));
    for (int n = 1; n <= 41; ++n)
        QVERIFY2(Label(n), qPrintable(QStringLiteral("Label%1").arg(n)));
    // Two captions share the name Label3.
    QCOMPARE(form_->findChildren<QLabel*>(QStringLiteral("Label3")).size(), 2);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(form_->findChild<QLabel*>(QStringLiteral("Image%1").arg(n)));
    QCOMPARE(Button(1)->text(), QStringLiteral("Выход"));
    QCOMPARE(Button(2)->text(), QStringLiteral("Вычислить"));
}

void TestKalvisForm::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Text1") << "Text1" << QRect(4920, 120, 1935, 285);
    QTest::newRow("Text9") << "Text9" << QRect(4920, 3000, 1935, 285);
    QTest::newRow("Label1") << "Label1" << QRect(360, 120, 4455, 495);
    QTest::newRow("Label9") << "Label9" << QRect(360, 3000, 4455, 285);
    QTest::newRow("Label10") << "Label10" << QRect(360, 3480, 4455, 255);
    QTest::newRow("Label25") << "Label25" << QRect(360, 8880, 4455, 255);
    QTest::newRow("Label26") << "Label26" << QRect(4920, 3360, 1935, 255);
    QTest::newRow("Label41") << "Label41" << QRect(4920, 8760, 1935, 255);
    QTest::newRow("Label2") << "Label2" << QRect(7200, 120, 3135, 405);
    QTest::newRow("Image1") << "Image1" << QRect(7200, 600, 3300, 2700);
    QTest::newRow("Image2") << "Image2" << QRect(7200, 3480, 3300, 2700);
    QTest::newRow("Image3") << "Image3" << QRect(7200, 6360, 3300, 2700);
    QTest::newRow("Command2") << "Command2" << QRect(360, 9240, 3015, 735);
    QTest::newRow("Command1") << "Command1" << QRect(7320, 9240, 3015, 735);
}

void TestKalvisForm::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget* w = form_->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

void TestKalvisForm::captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // clang-format off
    QTest::newRow("Label1") << "Label1"
                            << "Форма магнитопровода: 1-броневой пластинчатый, 2-броневой ленчатый, "
                               "3-кольцевой ленточный.....................";
    QTest::newRow("Label2") << "Label2" << "Выберите необходимый номер формы сердечника";
    QTest::newRow("Label4") << "Label4" << "Максимальный ток нагрузки l2, А.........................................";
    QTest::newRow("Label9") << "Label9" << "Толщина пластин,ленты (0.08, 1.0, 0.15, 0.2, 0.35)...............";
    QTest::newRow("Label10") << "Label10"
                             << "Мощность нагрузки Pn, Вт ....................................................";
    QTest::newRow("Label17") << "Label17" << "Резюме: подходит или нет выбранное вами железо..........";
    QTest::newRow("Label18") << "Label18"
                             << "Cos(Fi).......................................................................................";
    QTest::newRow("Label25") << "Label25" << "Число витков во 2-й обмотке трансформатора .................";
    // clang-format on
}

void TestKalvisForm::captions()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(Label(name.mid(5).toInt())->text(), text);
}

void TestKalvisForm::captionsLabelTheirBoxes()
{
    const QList<QLabel*> voltageCaptions = form_->findChildren<QLabel*>(QStringLiteral("Label3"));
    QCOMPARE(voltageCaptions.at(0)->text(),
             QStringLiteral("Напряжение первичной обмотки U1, В................................. "));
    QCOMPARE(voltageCaptions.at(1)->text(),
             QStringLiteral("Напряжение вторичной обмотки U2, В................................."));
    QCOMPARE(voltageCaptions.at(0)->buddy(), Box(2));
    QCOMPARE(voltageCaptions.at(1)->buddy(), Box(3));
    const int captionOf[10] = {0, 1, 3, 3, 4, 5, 6, 7, 8, 9};
    for (int n = 1; n <= 9; ++n) {
        QLabel* caption = nullptr;
        for (QLabel* l : form_->findChildren<QLabel*>(QStringLiteral("Label%1").arg(captionOf[n])))
            if (l->buddy() == Box(n))
                caption = l;
        QVERIFY2(caption, qPrintable(QStringLiteral("caption of Text%1").arg(n)));
        QCOMPARE(Box(n)->accessibleName(), caption->text());
    }
    for (int n = 26; n <= 41; ++n)
        QCOMPARE(Label(n)->accessibleName(), Label(n - 16)->text());
}

void TestKalvisForm::startState()
{
    const Boxes d = Defaults();
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(Box(n)->text(), d[std::size_t(n - 1)]);
    QCOMPARE(ValueTexts(), QStringList(16));
}

void TestKalvisForm::pictures()
{
    for (int n = 1; n <= 3; ++n) {
        QLabel* image = form_->findChild<QLabel*>(QStringLiteral("Image%1").arg(n));
        QCOMPARE(image->property("picture").toString(), QStringLiteral("Image%1").arg(n));
        const QPixmap pixmap = image->pixmap();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(220, 180));
        // A drawing, not a blank: some dark line pixels on the white ground.
        const QImage img = pixmap.toImage();
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                dark += qGray(img.pixel(x, y)) < 64;
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    }
}

void TestKalvisForm::examples_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<Boxes>("boxes");
    QTest::addColumn<QStringList>("labels");
    for (const char* name : {"ru", "c"})
        for (const Example& e : Examples())
            QTest::addRow("%s: %s", name, e.name) << QString::fromLatin1(name) << e.boxes << e.labels;
}

void TestKalvisForm::examples()
{
    QFETCH(QString, region);
    QFETCH(Boxes, boxes);
    QFETCH(QStringList, labels);
    const QLocale locale = Region(region);
    QLocale::setDefault(locale);
    TypeAll(boxes);
    Press();
    QCOMPARE(ValueTexts(), Regional(labels, locale));
    QCOMPARE(Label(33)->palette().color(QPalette::WindowText), form_->palette().color(QPalette::WindowText));
}

void TestKalvisForm::readingRuleThroughBoxes_data()
{
    QTest::addColumn<int>("textNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("example"); // index into examples()

    // clang-format off
    QTest::newRow("h typed ' 1 2'") << 8 << " 1 2" << "1" << 1;
    QTest::newRow("U1 typed '220 В'") << 2 << "220 В" << "3" << 0;
    QTest::newRow("I2 typed '15E-1'") << 4 << "15E-1" << "3" << 0;
    QTest::newRow("I2 typed '1.5 А'") << 4 << "1.5 А" << "1" << 1;
    QTest::newRow("form typed '2.5' rounds to 2") << 1 << "2.5" << "" << 2;
    QTest::newRow("form typed '0.6' rounds to 1") << 1 << "0.6" << "" << 1;
    QTest::newRow("form typed '3.4' rounds to 3") << 1 << "3.4" << "" << 0;
    // clang-format on
}

void TestKalvisForm::readingRuleThroughBoxes()
{
    QFETCH(int, textNumber);
    QFETCH(QString, typed);
    QFETCH(QString, form);
    QFETCH(int, example);
    QLocale::setDefault(Russian());
    const Example e = Examples().at(example);
    TypeAll(e.boxes);
    if (!form.isEmpty())
        Type(1, form);
    Type(textNumber, typed);
    Press();
    QCOMPARE(ValueTexts(), e.labels);
}

void TestKalvisForm::editingWithoutPressingKeepsResults()
{
    QLocale::setDefault(Russian());
    Press();
    const QStringList first = ValueTexts();
    QCOMPARE(first.at(7), QStringLiteral("Подходит"));
    Type(1, "1");
    Type(2, "110");
    QCOMPARE(ValueTexts(), first);
    Press();
    QVERIFY(ValueTexts() != first);
    QCOMPARE(Label(26)->text(), QStringLiteral("18"));
    QCOMPARE(Label(27)->text(), QStringLiteral("1,3"));
}

void TestKalvisForm::unsuitableEmptiesEarlierResults()
{
    QLocale::setDefault(Russian());
    Press();
    QCOMPARE(Label(41)->text(), QStringLiteral("50"));
    TypeAll(Examples().at(2).boxes);
    Press();
    QCOMPARE(ValueTexts(), Unsuitable(QStringLiteral("18")));
}

void TestKalvisForm::messages_data()
{
    QTest::addColumn<int>("textNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QString>("message");

    // clang-format off
    QTest::newRow("form 4") << 1 << "4" << "18" << "Неизвестная форма магнитопровода: введите 1, 2 или 3.";
    QTest::newRow("U1 0") << 2 << "0" << "18"
                          << "Напряжение первичной обмотки U1 равно 0: ток первичной обмотки не вычислить.";
    QTest::newRow("thickness 0,2") << 9 << "0,2" << "18"
                                   << "Толщина 0 мм для формы 3 не предусмотрена: введите 0.08 мм, 0.1 мм или "
                                      "больше 0.1 мм.";
    QTest::newRow("negative load") << 3 << "-12" << "-18"
                                   << "Сечение провода получается отрицательным: проверьте знаки напряжений и тока.";
    QTest::newRow("U2 too large") << 3 << "1E400" << "" << "Слишком большое число в поле «U2».";
    // clang-format on
}

void TestKalvisForm::messages()
{
    QFETCH(int, textNumber);
    QFETCH(QString, typed);
    QFETCH(QString, pn);
    QFETCH(QString, message);
    QLocale::setDefault(Russian());
    Press(); // a full set of results first: none of them may stay
    QCOMPARE(Label(33)->text(), QStringLiteral("Подходит"));
    const QRect verdictRect = Label(33)->geometry();

    Type(textNumber, typed);
    Press();
    QStringList expected(16);
    expected[0] = pn;
    expected[7] = message;
    QCOMPARE(ValueTexts(), expected);

    // The message is red, wraps, and is given the rows below, which are empty now.
    QLabel* verdict = Label(33);
    QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor(0xff, 0x00, 0x00));
    QVERIFY(verdict->wordWrap());
    QCOMPARE(verdict->geometry().top(), verdictRect.top());
    QCOMPARE(verdict->geometry().bottom(), Label(41)->geometry().bottom());
    QVERIFY(verdict->heightForWidth(verdict->width()) <= verdict->height());

    // The next good press puts everything back.
    Type(textNumber, Defaults()[std::size_t(textNumber - 1)]);
    Press();
    QCOMPARE(verdict->text(), QStringLiteral("Подходит"));
    QCOMPARE(verdict->geometry(), verdictRect);
    QVERIFY(verdict->palette().color(QPalette::WindowText) != QColor(0xff, 0x00, 0x00));
    QCOMPARE(Label(41)->text(), QStringLiteral("50"));
}

void TestKalvisForm::exitCloses()
{
    QVERIFY(form_->isVisible());
    QTest::mouseClick(Button(1), Qt::LeftButton);
    QVERIFY(!form_->isVisible());
}

void TestKalvisForm::Activate()
{
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Tab walks the nine boxes top to bottom, then "Вычислить", then "Выход", and round again;
// Shift+Tab walks back.
void TestKalvisForm::tabOrder()
{
    Activate();
    QList<QWidget*> walk;
    for (int n = 1; n <= 9; ++n)
        walk << Box(n);
    walk << Button(2) << Button(1) << Box(1);
    Box(1)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), Box(1));
    for (qsizetype i = 1; i < walk.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == walk[i],
                 qPrintable(QStringLiteral("step %1: %2").arg(i).arg(QApplication::focusWidget()->objectName())));
    }
    for (qsizetype i = walk.size() - 2; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), walk[i]);
    }
}

// Enter or Return in any box, or on the focused "Вычислить", calculates with what the boxes
// hold at that moment, as Space on the button and a click do.
void TestKalvisForm::enterCalculates_data()
{
    QTest::addColumn<QString>("target"); // objectName of the focused control
    QTest::addColumn<int>("key");
    for (int n = 1; n <= 9; ++n) {
        QTest::addRow("Return in Text%d", n) << QStringLiteral("Text%1").arg(n) << int(Qt::Key_Return);
        QTest::addRow("Enter in Text%d", n) << QStringLiteral("Text%1").arg(n) << int(Qt::Key_Enter);
    }
    QTest::newRow("Return on Command2") << QStringLiteral("Command2") << int(Qt::Key_Return);
    QTest::newRow("Enter on Command2") << QStringLiteral("Command2") << int(Qt::Key_Enter);
    QTest::newRow("Space on Command2") << QStringLiteral("Command2") << int(Qt::Key_Space);
}

void TestKalvisForm::enterCalculates()
{
    QFETCH(QString, target);
    QFETCH(int, key);
    QLocale::setDefault(Russian());
    Activate();
    Type(1, QStringLiteral("1")); // form 1: its own flux density, 1,3
    QCOMPARE(ValueTexts(), QStringList(16));
    QWidget* focused = form_->findChild<QWidget*>(target);
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(Label(26)->text(), QStringLiteral("18"));
    QCOMPARE(Label(27)->text(), QStringLiteral("1,3"));
    QCOMPARE(Label(33)->text(), QStringLiteral("Подходит"));
    QVERIFY(form_->isVisible());

    // A box changed afterwards counts at the next Enter, not before.
    Type(3, QStringLiteral("24"));
    QCOMPARE(Label(26)->text(), QStringLiteral("18"));
    focused->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(Label(26)->text(), QStringLiteral("36"));
}

// A comma ends a number by the reading rule, which stays; "Вычислить" then says at the first
// box holding one that the boxes take a point. Results are as the rule reads the boxes.
void TestKalvisForm::commaHint_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("textNumber");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("hinted");
    QTest::addColumn<QString>("pn"); // label 26 after the press
    QTest::addColumn<QString>("verdict");
    for (const char* region : {"ru", "c"}) {
        const QString ru = QString::fromLatin1(region);
        QTest::addRow("%s: current 1,5", region)
            << ru << 4 << QStringLiteral("1,5") << true << QStringLiteral("12") << QStringLiteral("Подходит");
        QTest::addRow("%s: thickness 0,35", region)
            << ru << 9 << QStringLiteral("0,35") << true << QStringLiteral("18")
            << QStringLiteral("Толщина 0 мм для формы 3 не предусмотрена: введите 0.08 мм, 0.1 мм или больше 0.1 мм.");
        QTest::addRow("%s: current 1.5", region)
            << ru << 4 << QStringLiteral("1.5") << false << QStringLiteral("18") << QStringLiteral("Подходит");
        QTest::addRow("%s: thickness 0.35", region)
            << ru << 9 << QStringLiteral("0.35") << false << QStringLiteral("18") << QStringLiteral("Подходит");
    }
}

void TestKalvisForm::commaHint()
{
    QFETCH(QString, region);
    QFETCH(int, textNumber);
    QFETCH(QString, typed);
    QFETCH(bool, hinted);
    QFETCH(QString, pn);
    QFETCH(QString, verdict);
    QLocale::setDefault(Region(region));
    Activate();
    QToolTip::hideText();
    Type(textNumber, typed);
    QVERIFY(!QToolTip::isVisible()); // typing alone says nothing
    Press();
    QCOMPARE(Label(26)->text(), pn);
    QCOMPARE(Label(33)->text(), verdict);
    QCOMPARE(QToolTip::isVisible(), hinted);
    if (!hinted)
        return;
    QCOMPARE(QToolTip::text(), Form1::DecimalPointHint());
    QVERIFY(Form1::DecimalPointHint().contains(QStringLiteral("0.35")));
    // At the box: the tip's top left corner is where the box ends.
    const auto tipAtBox = [this](int n) {
        const QWidget* tip = nullptr;
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = w;
        const QRect at(Box(n)->mapToGlobal(QPoint(0, 0)), Box(n)->size());
        return tip && qAbs(tip->y() - at.bottom()) <= 24 && qAbs(tip->x() - at.left()) <= 24;
    };
    QVERIFY(tipAtBox(textNumber));
    // Two boxes with a comma: the tip is at the upper one.
    Type(2, QStringLiteral("220,5"));
    Press();
    QVERIFY(QToolTip::isVisible());
    QVERIFY(tipAtBox(2));
    QVERIFY(!tipAtBox(textNumber));
}

QTEST_MAIN(TestKalvisForm)
#include "tst_kalvis_form.moc"
