// The colour-code pages of resistors and inductors driven through their widgets: swatches and
// band pictures in the table's colours, decoding of every worked example, encoding with its gate
// and its switches between 4 and 5 bands, clearing, and a round trip that decodes every encoded
// value back to the same quantity, under a comma and a point separator.
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cmath>

#include "ProFun/Pictures.h"
#include "ProFun/Units.h"
#include "TestSupport.h"
#include "pages/colourcode/TColorLPage.h"
#include "pages/colourcode/TColorRPage.h"
#include "shell/PageTable.h"
#include "shell/TForm1.h"

namespace {

QString Pic(QLabel* box) { return box->property("picture").toString(); }

// The picture names of colours given by their letters: k black, n brown, r red, o orange,
// y yellow, g green, b blue, v violet, e grey, w white, G gold, S silver, l light blue, - none.
QStringList Pics(const QString& letters)
{
    static const QString kLetters = QStringLiteral("knroygbvewGSl-");
    QStringList names;
    for (QChar ch : letters)
        names << QString::fromLatin1(Colour(static_cast<BandColour>(kLetters.indexOf(ch))).picture);
    return names;
}

// The colour a band picture shows (the resistor's blue for "PIC23", light blue for "PIC30").
BandColour ColourOfPicture(const QString& picture)
{
    for (int i = 0; i < static_cast<int>(kColours.size()); ++i)
        if (picture == QLatin1String(kColours[i].picture))
            return static_cast<BandColour>(i);
    return NoBand;
}

void Click(TColorSwatch* swatch, Qt::MouseButton button = Qt::LeftButton)
{
    QVERIFY(swatch);
    QTest::mouseClick(swatch, button);
}

QRadioButton* Item(QGroupBox* group, int index) { return group->findChildren<QRadioButton*>().at(index); }

QStringList Strip(const std::function<QLabel*(int)>& image, int first, int last)
{
    QStringList names;
    for (int k = first; k <= last; ++k)
        names << Pic(image(k));
    return names;
}

// A value text of the pages ("4,7 кОм") in base units, by the units' exponents.
long double Quantity(const QString& text, const QStringList& units, int step, int base = 0)
{
    const int blank = static_cast<int>(text.indexOf(u' '));
    bool ok = false;
    const double v = QLocale().toDouble(text.left(blank), &ok);
    if (!ok)
        return std::nanl("");
    const int unit = static_cast<int>(units.indexOf(text.mid(blank + 1)));
    if (unit < 0)
        return std::nanl("");
    return v * std::pow(10.0L, base + step * unit);
}

bool Same(long double a, long double b) { return std::fabs(a - b) <= 1e-12L * std::fabs(b); }

// Every shown control of a sub-page lies inside it, and no two shown controls overlap, apart
// from the strip's pictures, which join by one pixel.
void CheckSheet(QWidget* sheet)
{
    QList<QWidget*> shown;
    for (QWidget* child : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            shown << child;
    const auto picture = [](QWidget* w) { return w->objectName().contains(QLatin1String("Image")); };
    for (QWidget* child : shown) {
        QVERIFY2(sheet->rect().contains(child->geometry()),
                 qPrintable(QStringLiteral("%1 is cut off").arg(child->objectName())));
        for (QWidget* other : shown) {
            if (other == child || (picture(child) && picture(other)))
                continue;
            QVERIFY2(!child->geometry().intersects(other->geometry()),
                     qPrintable(QStringLiteral("%1 overlaps %2").arg(child->objectName(), other->objectName())));
        }
    }
}

} // namespace

class TestColourCode : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // ---- the one colour table: swatches and pictures -------------------------------------------

    void swatchesWearTheTableColours()
    {
        TColorRPage r;
        TColorLPage l;
        int count = 0;
        for (TColorSwatch* s : r.findChildren<TColorSwatch*>() + l.findChildren<TColorSwatch*>()) {
            ++count;
            QCOMPARE(s->size(), QSize(20, 15));
            QCOMPARE(s->cursor().shape(), Qt::PointingHandCursor);
            QCOMPARE(s->toolTip(), QString::fromUtf16(Colour(s->Colour()).name));
            const bool lower =
                s->objectName().startsWith(QLatin1String("SR4")) || s->objectName().startsWith(QLatin1String("SR6"));
            const std::int32_t rgb = lower ? Colour(s->Colour()).lowerFill : Colour(s->Colour()).fill;
            if (rgb != kButtonFace)
                QCOMPARE(s->Fill(), QColor::fromRgb(static_cast<QRgb>(rgb)));
            // The swatch paints its fill.
            const QImage shot = s->grab().toImage();
            QCOMPARE(shot.pixelColor(10, 7).rgb(), s->Fill().rgb());
            // Tag: the digits of the name, except the choke's "no band" swatch.
            const int tag = s->objectName() == QLatin1String("SL41") ? 412 : s->objectName().mid(2).toInt();
            QCOMPARE(s->Tag(), tag);
        }
        QCOMPARE(count, 9 + 10 + 12 + 12 + 8 + 7 + 9 + 10 + 12 + 4);
        // Orange: its own shade in the tolerance and TCR rows; light blue for the choke's 6.
        QCOMPARE(r.Swatch(33)->Fill(), QColor(0xFD, 0x97, 0x2A));
        QCOMPARE(r.Swatch(43)->Fill(), QColor(0xFF, 0xA8, 0x17));
        QCOMPARE(r.Swatch(62)->Fill(), QColor(0xFF, 0xA8, 0x17));
        QCOMPARE(l.Swatch(16)->toolTip(), QStringLiteral("Голубой"));
        QCOMPARE(l.Swatch(36)->Fill(), QColor(0x97, 0xC4, 0xFF));
        QCOMPARE(l.Swatch(412)->toolTip(), QStringLiteral("Пустой или 3 полосы"));
        QCOMPARE(l.Swatch(412)->objectName(), QStringLiteral("SL41"));
    }

    void bandPicturesShowTheTableColours()
    {
        for (const ColourRow& row : kColours) {
            const QString name = QString::fromLatin1(row.picture);
            const QImage image = RenderPicture(name).toImage();
            QCOMPARE(image.size(), QSize(21, 67));
            if (row.fill == kButtonFace)
                continue;
            // The ring's middle, away from the shading of its edges, is the table's colour.
            QCOMPARE(image.pixelColor(10, 30).rgb(), QColor::fromRgb(static_cast<QRgb>(row.fill)).rgb());
            // At 200 % too.
            const QImage sharp = RenderPicture(name, {}, 2.0).toImage();
            QCOMPARE(sharp.size(), QSize(42, 134));
            QCOMPARE(sharp.pixelColor(20, 60).rgb(), QColor::fromRgb(static_cast<QRgb>(row.fill)).rgb());
        }
        QCOMPARE(RenderPicture(QStringLiteral("PIC31")).size(), QSize(112, 136));
        QCOMPARE(RenderPicture(QStringLiteral("PIC32")).size(), QSize(121, 136));
        QCOMPARE(RenderPicture(QStringLiteral("PIC33")).size(), QSize(17, 67));
        // The bare body and the body segment are one colour, the same as beside a ring.
        const QRgb body = RenderPicture(QStringLiteral("PIC29")).toImage().pixel(10, 30);
        QCOMPARE(RenderPicture(QStringLiteral("PIC33")).toImage().pixel(8, 30), body);
        QCOMPARE(RenderPicture(QStringLiteral("PIC17")).toImage().pixel(2, 30), body);
        QVERIFY(body != qRgb(0, 0, 0));
    }

    void stripsAndInnerPages()
    {
        TColorRPage r;
        QCOMPARE(r.PageControl13->objectName(), QStringLiteral("PageControl13"));
        QCOMPARE(r.PageControl13->count(), 2);
        QCOMPARE(r.PageControl13->widget(0)->objectName(), QStringLiteral("TabSheet32"));
        QCOMPARE(r.PageControl13->widget(1)->objectName(), QStringLiteral("TabSheet33"));
        QCOMPARE(r.PageControl13->tabText(0), QStringLiteral("Цвета маркировка -> Номинал"));
        QCOMPARE(r.PageControl13->tabText(1), QStringLiteral("Номинал -> Цвета маркировка"));
        // Left to right: cap, band 1, body segment, bands 2..6, cap, with the given x positions.
        const int strip32[] = {8, 1, 7, 2, 3, 4, 5, 6, 9};
        const int strip33[] = {10, 13, 12, 14, 15, 16, 17, 18, 11};
        const int x[] = {165, 276, 296, 312, 332, 352, 372, 392, 412};
        for (int i = 0; i < 9; ++i) {
            for (QLabel* box : {r.ColorRImage(strip32[i]), r.ColorRImage(strip33[i])}) {
                QCOMPARE(box->pos(), QPoint(x[i], i == 0 || i == 8 ? 9 : 15));
                QCOMPARE(box->size(), NamedPictureSize(Pic(box)));
            }
        }
        QCOMPARE(r.ColorRImage(16)->toolTip(), QStringLiteral("Четвёртое кольцо"));
        QCOMPARE(r.ColorRImage(9)->toolTip(), QStringLiteral("Шестое кольцо"));
        for (int k = 1; k <= 18; ++k)
            QCOMPARE(Pic(r.ColorRImage(k)), QString::fromLatin1(kBandImageDefaults[k - 1]));

        TColorLPage l;
        QCOMPARE(l.PageControl12->objectName(), QStringLiteral("PageControl12"));
        QCOMPARE(l.PageControl12->widget(0)->objectName(), QStringLiteral("TabSheet30"));
        QCOMPARE(l.PageControl12->widget(1)->objectName(), QStringLiteral("TabSheet31"));
        QCOMPARE(l.ColorLImage(5)->toolTip(), QStringLiteral("Четвёртое кольцо"));
        for (int k = 1; k <= 18; ++k)
            QCOMPARE(Pic(l.ColorLImage(k)), QString::fromLatin1(kBandImageDefaults[k - 1]));
        // The kit's field with its caption and unit box; the page adds no group to the check of
        // the one-zero pages.
        QCOMPARE(r.E1->accessibleName(), QStringLiteral("Номинал"));
        QCOMPARE(l.ColorLEdit1->accessibleName(), QStringLiteral("Номинал"));
        QVERIFY(r.FieldGroups().empty());
        QVERIFY(l.FieldGroups().empty());
    }

    // Opening a page again puts the blank strip back and keeps the choices and answers.
    void openingReloadsTheBlankStrip()
    {
        TForm1 form;
        form.show();
        auto* open = form.findChild<QAction*>(QStringLiteral("N35"));
        open->trigger();
        auto* r = form.findChild<TColorRPage*>(QStringLiteral("TS19"));
        QVERIFY(r);
        Click(r->Swatch(14));
        Click(r->Swatch(27));
        Click(r->Swatch(32));
        QCOMPARE(r->ColorRLabel(10)->text(), QStringLiteral("4.7 кОм"));
        QCOMPARE(Pic(r->ColorRImage(1)), QStringLiteral("PIC21"));
        open->trigger();
        QCOMPARE(Pic(r->ColorRImage(1)), QStringLiteral("PIC29"));
        QCOMPARE(r->ColorRLabel(10)->text(), QStringLiteral("4.7 кОм"));
        Click(r->Swatch(410)); // the kept bands still count
        QCOMPARE(r->ColorRLabel(10)->text(), QStringLiteral("4.7 кОм"));

        form.findChild<QAction*>(QStringLiteral("N36"))->trigger();
        auto* l = form.findChild<TColorLPage*>(QStringLiteral("TS20"));
        QVERIFY(l);
        QVERIFY(l->isVisible());
        QCOMPARE(Pic(l->ColorLImage(9)), QStringLiteral("PIC32"));
    }

    // Both pages and their sub-pages in the main form, with an example filled in: nothing cut off
    // or overlapping. With SCREENSHOT_DIR set, the renders and the band pictures at 100 % and
    // 200 % are saved.
    void screens()
    {
        QLocale::setDefault(CommaLocale());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>(QStringLiteral("N35"))->trigger();
        auto* r = form.findChild<TColorRPage*>(QStringLiteral("TS19"));
        Item(r->ColorRRG1, 2)->click();
        for (int tag : {14, 27, 30, 42, 50, 61})
            Click(r->Swatch(tag));
        CheckSheet(r->TabSheet32);
        SaveRender(form.grab(), QStringLiteral("colour-resistor-decode"));
        r->PageControl13->setCurrentIndex(1);
        Item(r->ColorRRG2, 2)->click();
        TypeInto(r->E1, QStringLiteral("4,7"));
        PickUnit(r->ColorRCB2, 1);
        CheckSheet(r->TabSheet33);
        QCOMPARE(r->L10->text(), QStringLiteral("4,7 кОм"));
        SaveRender(form.grab(), QStringLiteral("colour-resistor-encode"));

        form.findChild<QAction*>(QStringLiteral("N36"))->trigger();
        auto* l = form.findChild<TColorLPage*>(QStringLiteral("TS20"));
        for (int tag : {14, 27, 32, 411})
            Click(l->Swatch(tag));
        CheckSheet(l->TabSheet30);
        SaveRender(form.grab(), QStringLiteral("colour-inductor-decode"));
        l->PageControl12->setCurrentIndex(1);
        TypeInto(l->ColorLEdit1, QStringLiteral("6,8"));
        PickUnit(l->ColorLCB2, 1);
        CheckSheet(l->TabSheet31);
        SaveRender(form.grab(), QStringLiteral("colour-inductor-encode"));

        // With every page open the tabs take several rows and the pages get shorter.
        for (const PageInfo& info : kPages)
            form.findChild<QAction*>(QString::fromLatin1(info.menuItem))->trigger();
        form.findChild<QAction*>(QStringLiteral("N35"))->trigger();
        r->PageControl13->setCurrentIndex(0);
        CheckSheet(r->TabSheet32);
        SaveRender(form.grab(), QStringLiteral("colour-resistor-all-tabs"));
        r->PageControl13->setCurrentIndex(1);
        CheckSheet(r->TabSheet33);
        form.findChild<QAction*>(QStringLiteral("N36"))->trigger();
        CheckSheet(l->TabSheet31);
        l->PageControl12->setCurrentIndex(0);
        CheckSheet(l->TabSheet30);

        for (qreal ratio : {1.0, 2.0}) {
            QPixmap strip(QSize(620, 140) * ratio);
            strip.setDevicePixelRatio(ratio);
            strip.fill(Qt::white);
            QPainter painter(&strip);
            int x = 0;
            for (int n = 17; n <= 33; ++n) {
                const QString name = QStringLiteral("PIC%1").arg(n);
                painter.drawPixmap(x, n >= 31 && n <= 32 ? 0 : 6, RenderPicture(name, {}, ratio));
                x += NamedPictureSize(name).width() + 4;
            }
            painter.end();
            SaveRender(strip, QStringLiteral("colour-pictures-%1x").arg(ratio));
        }
    }

    // ---- resistor, colours to value ------------------------------------------------------------

    void resistorDecoding_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("bands"); // item of ColorRRG1
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<QString>("value"); // ',' stands for the separator
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("tcr");
        QTest::addColumn<QString>("pictures"); // bands 1..6
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma") : QStringLiteral("point");
            const auto row = [&](const char* name) -> QTestData& {
                // clang-format off
                return QTest::newRow(qPrintable(sep + u' ' + QLatin1String(name)));
            };
            row("4: yellow violet red gold") << locale << 0 << QList<int>{14, 27, 32, 410} << "4,7 кОм"
                                             << "5%"
                                             << ""
                                             << "yvrG--";
            row("4: brown black gold") << locale << 0 << QList<int>{11, 20, 310} << "1 Ом"
                                       << ""
                                       << ""
                                       << "nkG---";
            row("4: multiplier first") << locale << 0 << QList<int>{32} << "0 Ом"
                                       << ""
                                       << ""
                                       << "--r---";
            row("4: no multiplier") << locale << 0 << QList<int>{14, 27} << "47 "
                                    << ""
                                    << ""
                                    << "yv----";
            row("4: 0.05% grey tolerance") << locale << 0 << QList<int>{19, 29, 39, 48} << "99 ГОм"
                                           << "0.05%"
                                           << ""
                                           << "wwwe--";
            row("4: silver") << locale << 0 << QList<int>{12, 22, 311, 411} << "0,22 Ом"
                             << "10%"
                             << ""
                             << "rrSS--";
            row("4: x10 stays in ohms") << locale << 0 << QList<int>{19, 29, 31} << "990 Ом"
                                        << ""
                                        << ""
                                        << "wwn---";
            row("4: x1e5") << locale << 0 << QList<int>{11, 25, 35} << "1,5 МОм"
                           << ""
                           << ""
                           << "ngg---";
            row("4: x1e5 below ten") << locale << 0 << QList<int>{20, 35} << "0 кОм"
                                     << ""
                                     << ""
                                     << "-kg---";
            row("5: brown black black brown") << locale << 1 << QList<int>{11, 20, 30, 41} << "1 кОм"
                                              << ""
                                              << ""
                                              << "nkkn--";
            row("5: red red black black") << locale << 1 << QList<int>{12, 22, 30, 40, 50} << "220 Ом"
                                          << "1%"
                                          << ""
                                          << "rrkkn-";
            row("5: x10 below 100") << locale << 1 << QList<int>{20, 39, 41} << "90 Ом"
                                    << ""
                                    << ""
                                    << "-kwn--";
            row("5: x1e7") << locale << 1 << QList<int>{14, 27, 30, 47, 56} << "4,7 ГОм"
                           << "5%"
                           << ""
                           << "yvkvG-";
            row("5: gold") << locale << 1 << QList<int>{11, 20, 35, 410, 57} << "10,5 Ом"
                           << "10%"
                           << ""
                           << "nkgGS-";
            row("6: TCR") << locale << 2 << QList<int>{11, 20, 30, 42, 53, 61} << "10 кОм"
                          << "0.25%"
                          << "50"
                          << "nkkrbr";
            row("6: TCR white") << locale << 2 << QList<int>{66} << "0 "
                                << ""
                                << "1"
                                << "-----w";
        }
        // clang-format on
    }
    void resistorDecoding()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, bands);
        QFETCH(QList<int>, tags);
        QFETCH(QString, value);
        QFETCH(QString, tolerance);
        QFETCH(QString, tcr);
        QFETCH(QString, pictures);
        QLocale::setDefault(locale);
        TColorRPage page;
        Item(page.ColorRRG1, bands)->click();
        QVERIFY(Item(page.ColorRRG1, bands)->isChecked());
        for (int i = 0; i < tags.size(); ++i)
            Click(page.Swatch(tags[i]), i % 2 ? Qt::RightButton : Qt::LeftButton); // any button picks
        QCOMPARE(page.ColorRLabel(10)->text(), L(value));
        QCOMPARE(page.ColorRLabel(11)->text(), tolerance);
        QCOMPARE(page.ColorRLabel(12)->text(), tcr);
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 1, 6), Pics(pictures));
    }

    void resistorBandCountLayouts()
    {
        TColorRPage page;
        const auto shown = [&](int tag) { return !page.Swatch(tag)->isHidden(); };
        // At start: 4 bands, the tolerance row has eight swatches packed from the left.
        QVERIFY(Item(page.ColorRRG1, 0)->isChecked());
        const int tolerance4[] = {41, 42, 45, 46, 47, 48, 410, 411};
        for (int i = 0; i < 8; ++i) {
            QVERIFY(shown(tolerance4[i]));
            QCOMPARE(page.Swatch(tolerance4[i])->pos(), QPoint(115 + 22 * i, 252));
        }
        for (int tag : {40, 43, 44, 49, 50, 57, 60, 66})
            QVERIFY(!shown(tag));
        QVERIFY(shown(310) && shown(311));
        QVERIFY(page.ColorRLabel(5)->isHidden() && page.ColorRLabel(6)->isHidden());
        QCOMPARE(page.Swatch(19)->pos(), QPoint(313, 162));
        QCOMPARE(page.Swatch(311)->pos(), QPoint(357, 222));

        // A choice, then 5 bands: every choice and answer is gone, row 4 is a multiplier row.
        Click(page.Swatch(14));
        Click(page.Swatch(27));
        Click(page.Swatch(32));
        Click(page.Swatch(410));
        Item(page.ColorRRG1, 1)->click();
        for (int k : {10, 11, 12})
            QVERIFY(page.ColorRLabel(k)->text().isEmpty());
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 1, 6), Pics(QStringLiteral("------")));
        for (int tag : {40, 43, 44, 49, 50, 57})
            QVERIFY(shown(tag));
        QVERIFY(!shown(310) && !shown(311) && !shown(60));
        QCOMPARE(page.Swatch(41)->pos(), QPoint(137, 252));
        QCOMPARE(page.Swatch(48)->pos(), QPoint(291, 252));
        QCOMPARE(page.Swatch(410)->pos(), QPoint(335, 252));
        QCOMPARE(page.Swatch(49)->pos(), QPoint(313, 252));
        QCOMPARE(page.Swatch(55)->pos(), QPoint(225, 282));
        QVERIFY(!page.ColorRLabel(5)->isHidden() && page.ColorRLabel(6)->isHidden());
        // Hidden gold in row 3 changes nothing with 5 bands; the 4-band tolerance tags neither.
        Click(page.Swatch(11));
        page.PickColorR(310);
        page.PickColorR(412);
        QCOMPARE(page.ColorRLabel(10)->text(), QStringLiteral("100 "));

        // 6 bands: the TCR row appears; "Очистить" goes back to the 4-band layout.
        Item(page.ColorRRG1, 2)->click();
        QVERIFY(shown(60) && shown(66) && !page.ColorRLabel(6)->isHidden());
        QCOMPARE(page.Swatch(66)->pos(), QPoint(247, 309));
        Click(page.Swatch(61));
        QCOMPARE(page.ColorRLabel(12)->text(), QStringLiteral("50"));
        QTest::mouseClick(page.ColorRButton, Qt::LeftButton);
        QVERIFY(Item(page.ColorRRG1, 0)->isChecked());
        QVERIFY(page.ColorRLabel(12)->text().isEmpty());
        QVERIFY(!shown(60) && !shown(50) && !shown(40) && shown(310));
        QCOMPARE(page.Swatch(410)->pos(), QPoint(247, 252));
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 1, 6), Pics(QStringLiteral("------")));
        // "Очистить" in the 4-band layout: the choices go, the layout stays.
        Click(page.Swatch(12));
        QTest::mouseClick(page.ColorRButton, Qt::LeftButton);
        QVERIFY(page.ColorRLabel(10)->text().isEmpty());
        QCOMPARE(Pic(page.ColorRImage(1)), QStringLiteral("PIC29"));
        QVERIFY(shown(410) && !shown(50));
    }

    // ---- resistor, value to colours -------------------------------------------------------------

    void resistorEncoding_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("bands");        // ColorRRG2 item before typing
        QTest::addColumn<int>("unit");         // ColorRCB2 item
        QTest::addColumn<QString>("typed");    // ',' stands for the separator
        QTest::addColumn<int>("endBands");     // ColorRRG2 item afterwards
        QTest::addColumn<QString>("pictures"); // ColorRImage13..18
        QTest::addColumn<QString>("value");
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma") : QStringLiteral("point");
            const auto row = [&](const char* name) -> QTestData& {
                // clang-format off
                return QTest::newRow(qPrintable(sep + u' ' + QLatin1String(name)));
            };
            row("4,7 kOhm") << locale << 0 << 1 << "4,7" << 0 << "yvrS--"
                            << "4,7 кОм";
            row("470 Ohm") << locale << 0 << 0 << "470" << 0 << "yvnS--"
                           << "470 Ом";
            row("0,5 Ohm") << locale << 0 << 0 << "0,5" << 0 << "gkSS--"
                           << "0,5 Ом";
            row("1 Ohm") << locale << 0 << 0 << "1" << 0 << "nkGS--"
                         << "1 Ом";
            row("47 GOhm") << locale << 0 << 3 << "47" << 0 << "yvwS--"
                           << "47 ГОм";
            row("471 Ohm to 5 bands") << locale << 0 << 0 << "471" << 1 << "yvnkS-"
                                      << "471 Ом";
            row("12,5 Ohm to 5 bands") << locale << 0 << 0 << "12,5" << 1 << "nrgGS-"
                                       << "12,5 Ом";
            row("0,5 Ohm 5 to 4 bands") << locale << 1 << 0 << "0,5" << 0 << "gkSS--"
                                        << "0,5 Ом";
            row("0,5 Ohm 6 to 4 bands") << locale << 2 << 0 << "0,5" << 0 << "gkSS--"
                                        << "0,5 Ом";
            row("0,5 kOhm stays 5") << locale << 1 << 1 << "0,5" << 1 << "gkkkS-"
                                    << "0,5 кОм";
            row("120 GOhm to 5 bands") << locale << 0 << 3 << "120" << 1 << "nrkwS-"
                                       << "120 ГОм";
            row("5 bands 1 Ohm") << locale << 1 << 0 << "1" << 1 << "nkkSS-"
                                 << "1 Ом";
            row("5 bands 47 Ohm") << locale << 1 << 0 << "47" << 1 << "yvkGS-"
                                  << "47 Ом";
            row("5 bands 4,7 MOhm") << locale << 1 << 2 << "4,7" << 1 << "yvkyS-"
                                    << "4,7 МОм";
            row("6 bands 999 kOhm") << locale << 2 << 1 << "999" << 2 << "wwwoSw"
                                    << "999 кОм";
        }
        // clang-format on
    }
    void resistorEncoding()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, bands);
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(int, endBands);
        QFETCH(QString, pictures);
        QFETCH(QString, value);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TColorRPage page;
        QCOMPARE(page.E1->text(), QString());
        Item(page.ColorRRG2, bands)->click();
        PickUnit(page.ColorRCB2, unit);
        TypeInto(page.E1, L(typed));
        QCOMPARE(page.E1->text(), L(typed));
        QVERIFY(Item(page.ColorRRG2, endBands)->isChecked());
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), Pics(pictures));
        QCOMPARE(page.L10->text(), L(value));
        QCOMPARE(page.L11->text(), QStringLiteral("10%"));
        QCOMPARE(page.L12->text(), endBands == 2 ? QStringLiteral("1") : QString());
        QCOMPARE(page.ColorRCB4->isEnabled(), endBands == 2);
        QVERIFY(errors.shown.isEmpty());
    }

    // A band count the typed value cannot be drawn with is replaced at once.
    void resistorBandCountFollowsTheValue()
    {
        QLocale::setDefault(CommaLocale());
        TColorRPage page;
        TypeInto(page.E1, QStringLiteral("471"));
        QVERIFY(Item(page.ColorRRG2, 1)->isChecked());
        Item(page.ColorRRG2, 0)->click(); // 471 needs three digits
        QVERIFY(Item(page.ColorRRG2, 1)->isChecked());
        QVERIFY(!Item(page.ColorRRG2, 0)->isChecked());
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), Pics(QStringLiteral("yvnkS-")));
        TypeInto(page.E1, QStringLiteral("0,5"));
        QVERIFY(Item(page.ColorRRG2, 0)->isChecked());
        Item(page.ColorRRG2, 2)->click(); // 0,5 ohm needs the silver multiplier of 4 bands
        QVERIFY(Item(page.ColorRRG2, 0)->isChecked());
        QVERIFY(!page.ColorRCB4->isEnabled());
        PickUnit(page.ColorRCB2, 1); // 0,5 kOhm can be drawn with 5 or 6 bands
        Item(page.ColorRRG2, 2)->click();
        QVERIFY(Item(page.ColorRRG2, 2)->isChecked());
        QVERIFY(page.ColorRCB4->isEnabled());
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), Pics(QStringLiteral("gkkkSw")));
        QCOMPARE(page.L12->text(), QStringLiteral("1"));
    }

    void resistorGateRefuses_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma ") : QStringLiteral("point ");
            // clang-format off
            QTest::newRow(qPrintable(sep + QStringLiteral("1000"))) << locale << "100"
                                                                    << "0";
            QTest::newRow(qPrintable(sep + QStringLiteral("1,25"))) << locale << "1,2"
                                                                    << "5";
            QTest::newRow(qPrintable(sep + QStringLiteral("12,"))) << locale << "12"
                                                                   << ",";
            QTest::newRow(qPrintable(sep + QStringLiteral("1,"))) << locale << "1"
                                                                  << ",";
        }
        // clang-format on
    }
    void resistorGateRefuses()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, before);
        QFETCH(QString, key);
        QLocale::setDefault(locale);
        TColorRPage page;
        TypeInto(page.E1, L(before));
        const QStringList pictures = Strip([&](int k) { return page.ColorRImage(k); }, 13, 18);
        const QString answer = page.L10->text();
        QVERIFY(!answer.isEmpty());
        QTest::keyClicks(page.E1, L(key));
        QCOMPARE(page.E1->text(), L(before + key));
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), pictures);
        QCOMPARE(page.L10->text(), answer);
        QVERIFY(Item(page.ColorRRG2, 0)->isChecked());
    }

    void resistorToleranceAndTcr()
    {
        QLocale::setDefault(CommaLocale());
        TColorRPage page;
        TypeInto(page.E1, QStringLiteral("22"));
        PickUnit(page.ColorRCB3, 3); // "1%"
        QCOMPARE(Pic(page.ColorRImage(16)), QStringLiteral("PIC18"));
        QCOMPARE(page.L11->text(), QStringLiteral("1%"));
        QVERIFY(!page.ColorRCB4->isEnabled());
        // 5 bands: no TCR band even with a TCR chosen.
        Item(page.ColorRRG2, 1)->click();
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), Pics(QStringLiteral("rrkGn-")));
        QVERIFY(page.L12->text().isEmpty());
        // 6 bands: the TCR box opens, the sixth band and the answer show it.
        Item(page.ColorRRG2, 2)->click();
        QVERIFY(page.ColorRCB4->isEnabled());
        QCOMPARE(Pic(page.ColorRImage(18)), QStringLiteral("PIC26")); // "1": white
        PickUnit(page.ColorRCB4, 3);                                  // "15": orange
        QCOMPARE(Pic(page.ColorRImage(18)), QStringLiteral("PIC20"));
        QCOMPARE(page.L12->text(), QStringLiteral("15"));
        PickUnit(page.ColorRCB4, 6); // "100": brown
        QCOMPARE(Pic(page.ColorRImage(18)), QStringLiteral("PIC18"));
        PickUnit(page.ColorRCB3, 7); // "0.05%": grey
        QCOMPARE(Pic(page.ColorRImage(17)), QStringLiteral("PIC25"));
        QCOMPARE(page.L11->text(), QStringLiteral("0.05%"));
        // Back to 5 bands: the box closes and the sixth band goes bare again.
        Item(page.ColorRRG2, 1)->click();
        QVERIFY(!page.ColorRCB4->isEnabled());
        QCOMPARE(Pic(page.ColorRImage(18)), QStringLiteral("PIC29"));
        QVERIFY(page.L12->text().isEmpty());
        // Typing into the lists is swallowed.
        page.ColorRCB3->setFocus();
        QTest::keyClicks(page.ColorRCB3, QStringLiteral("5"));
        QCOMPARE(page.ColorRCB3->currentIndex(), 7);
    }

    void resistorOddCharactersLeaveTheirBand()
    {
        QLocale::setDefault(PointLocale());
        ErrorRecorder errors;
        TColorRPage page;
        TypeInto(page.E1, QStringLiteral("47"));
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 16), Pics(QStringLiteral("yvkS")));
        page.E1->setText(QStringLiteral("1E0")); // an exponent letter let through by the cleaning
        QCOMPARE(page.E1->text(), QStringLiteral("1E0"));
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 16), Pics(QStringLiteral("nvnS")));
        page.E1->setText(QStringLiteral("-5"));
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 16), Pics(QStringLiteral("ngkS")));
        QCOMPARE(page.L10->text(), QStringLiteral("-5 Ом"));
        QVERIFY(errors.shown.isEmpty());
    }

    void resistorClearMark()
    {
        QLocale::setDefault(CommaLocale());
        TColorRPage page;
        // Cleared before anything was typed: the field still ends at "0".
        QTest::mouseClick(page.ColorRButton1, Qt::LeftButton);
        QCOMPARE(page.E1->text(), QStringLiteral("0"));
        Item(page.ColorRRG2, 2)->click();
        PickUnit(page.ColorRCB2, 2);
        PickUnit(page.ColorRCB3, 4);
        PickUnit(page.ColorRCB4, 4);
        TypeInto(page.E1, QStringLiteral("3,3"));
        QCOMPARE(page.L10->text(), QStringLiteral("3,3 МОм"));
        QTest::mouseClick(page.ColorRButton1, Qt::LeftButton);
        QCOMPARE(page.E1->text(), QStringLiteral("0"));
        QCOMPARE(page.ColorRCB2->currentIndex(), 0);
        QCOMPARE(page.ColorRCB3->currentIndex(), 0);
        QCOMPARE(page.ColorRCB4->currentIndex(), 0);
        QVERIFY(Item(page.ColorRRG2, 2)->isChecked()); // the band count stays
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), Pics(QStringLiteral("------")));
        for (QLabel* answer : {page.L10, page.L11, page.L12})
            QVERIFY(answer->text().isEmpty());
        // The page works on afterwards.
        TypeInto(page.E1, QStringLiteral("68"));
        QCOMPARE(Strip([&](int k) { return page.ColorRImage(k); }, 13, 18), Pics(QStringLiteral("bekGSw")));
    }

    // Every accepted shape in every unit from 4 and from 5 bands: the bands drawn, clicked on the
    // decoding side, give the typed quantity back.
    void resistorRoundTrip_data() { AddLocaleRows(); }
    void resistorRoundTrip()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QChar sep = QLocale().decimalPoint().at(0);
        QStringList texts;
        const QString a = QStringLiteral("159"), b = QStringLiteral("039"), c = QStringLiteral("019");
        for (QChar x : a) {
            texts << QString(x);
            for (QChar y : b) {
                texts << QString(x) + y << QString(x) + sep + y;
                for (QChar z : c)
                    texts << QString(x) + y + z << QString(x) + y + sep + z;
            }
        }
        for (QChar z : QStringLiteral("159"))
            texts << QStringLiteral("0") + sep + z;

        ErrorRecorder errors;
        TColorRPage page;
        int checked = 0;
        for (int start = 0; start < 2; ++start) {
            for (int unit = 0; unit < 4; ++unit) {
                for (const QString& text : texts) {
                    QTest::mouseClick(page.ColorRButton1, Qt::LeftButton);
                    Item(page.ColorRRG2, start)->setChecked(true);
                    page.ColorRCB2->setCurrentIndex(unit);
                    page.E1->setText(text);
                    const int bands = Item(page.ColorRRG2, 0)->isChecked()   ? 0
                                      : Item(page.ColorRRG2, 1)->isChecked() ? 1
                                                                             : 2;
                    QVERIFY(bands == 0 || bands == 1);
                    // Decode what was drawn.
                    page.ClearColorR();
                    Item(page.ColorRRG1, bands)->setChecked(true);
                    const auto colour = [&](int k) { return ColourOfPicture(Pic(page.ColorRImage(k))); };
                    const auto grid = [](int row, BandColour c) { return c >= Gold ? row * 100 + c : row * 10 + c; };
                    QList<int> tags = {10 + colour(13), 20 + colour(14)};
                    if (bands == 0) {
                        tags << grid(3, colour(15)) << grid(4, colour(16));
                    } else {
                        tags << 30 + colour(15) << grid(4, colour(16))
                             << 50
                                    + static_cast<int>(std::find(kToleranceRow.begin(), kToleranceRow.end(), colour(17))
                                                       - kToleranceRow.begin());
                    }
                    for (int tag : tags)
                        Click(page.Swatch(tag));
                    const long double typed = QLocale().toDouble(text) * std::pow(10.0L, 3 * unit);
                    const long double decoded = Quantity(page.ColorRLabel(10)->text(), kResistanceUnitItems, 3);
                    QVERIFY2(Same(decoded, typed), qPrintable(QStringLiteral("%1 %2 from %3 bands: %4")
                                                                  .arg(text, kResistanceUnitItems[unit])
                                                                  .arg(4 + start)
                                                                  .arg(page.ColorRLabel(10)->text())));
                    QCOMPARE(page.ColorRLabel(11)->text(), QStringLiteral("10%"));
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, 2 * 4 * texts.size());
        QVERIFY(errors.shown.isEmpty());
    }

    // The same, exhaustively over every digit, through the rules the page uses.
    void resistorRoundTripAllDigits()
    {
        const char16_t sep = u',';
        std::vector<std::u16string> texts;
        for (char16_t x = u'1'; x <= u'9'; ++x) {
            texts.push_back({x});
            texts.push_back({u'0', sep, x});
            for (char16_t y = u'0'; y <= u'9'; ++y) {
                texts.push_back({x, y});
                texts.push_back({x, sep, y});
                for (char16_t z = u'0'; z <= u'9'; ++z) {
                    texts.push_back({x, y, z});
                    texts.push_back({x, y, sep, z});
                }
            }
        }
        for (const std::u16string& text : texts) {
            QVERIFY(ResistorMarkAccepted(text, sep));
            const QString shown = QString::fromStdU16String(text);
            const long double typed = QLocale(QLocale::Russian).toDouble(shown);
            for (int start = 1; start <= 3; ++start) {
                for (int exponent = 0; exponent <= 9; exponent += 3) {
                    const ResistorMark m = EncodeResistorMark(text, sep, start, exponent, {});
                    const bool four = m.mode == 1;
                    const int n = four ? (m.b1 - u'0') * 10 + (m.b2 - u'0')
                                       : (m.b1 - u'0') * 100 + (m.b2 - u'0') * 10 + (m.b3 - u'0');
                    const int power = Colour(ResistorCodeColour(m.multiplier)).exponent;
                    const BandValue v = ResistorBandValue(n, power, four);
                    QVERIFY(v.unit >= 0);
                    QVERIFY2(Same(v.value * std::pow(10.0L, 3 * v.unit), typed * std::pow(10.0L, exponent)),
                             qPrintable(shown + QStringLiteral(" e%1 from mode %2").arg(exponent).arg(start)));
                    // The band count changes only where the value needs it.
                    const int formClass = ResistorMarkClass(text, sep);
                    int mode = start;
                    if (start == 1 && (formClass == 6 || (formClass == 3 && (text[2] > u'0' || exponent == 9))))
                        mode = 2;
                    if (start > 1 && formClass == 4 && exponent == 0)
                        mode = 1;
                    QCOMPARE(m.mode, mode);
                }
            }
        }
    }

    // ---- inductor, colours to value ------------------------------------------------------------

    void inductorDecoding_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("pictures"); // bands 1..4
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma") : QStringLiteral("point");
            const auto row = [&](const char* name) -> QTestData& {
                // clang-format off
                return QTest::newRow(qPrintable(sep + u' ' + QLatin1String(name)));
            };
            row("yellow violet red, no band") << locale << QList<int>{14, 27, 32, 412} << "4,7 мГн"
                                              << "20%"
                                              << "yvr-";
            row("brown black black") << locale << QList<int>{11, 20, 30} << "10 мкГн"
                                     << "20%"
                                     << "nkk-";
            row("red red gold") << locale << QList<int>{12, 22, 310} << "2,2 мкГн"
                                << "20%"
                                << "rrG-";
            row("brown black silver") << locale << QList<int>{11, 20, 311} << "0,1 мкГн"
                                      << "20%"
                                      << "nkS-";
            row("silver fourth band") << locale << QList<int>{11, 20, 311, 411} << "0,1 мкГн"
                                      << "10%"
                                      << "nkSS";
            row("gold fourth band") << locale << QList<int>{411, 410} << ""
                                    << "5%"
                                    << "---G";
            row("black fourth band") << locale << QList<int>{410, 40} << ""
                                     << "20%"
                                     << "---k";
            row("light blue") << locale << QList<int>{16, 26, 36} << "66 Гн"
                              << "20%"
                              << "lll-";
            row("white x1e9") << locale << QList<int>{19, 29, 39} << "99 кГн"
                              << "20%"
                              << "www-";
            row("grey x1e8") << locale << QList<int>{15, 26, 38} << "5,6 кГн"
                             << "20%"
                             << "gle-";
            row("digits only") << locale << QList<int>{14, 27} << "47 "
                               << "20%"
                               << "yv--";
        }
        // clang-format on
    }
    void inductorDecoding()
    {
        QFETCH(QLocale, locale);
        QFETCH(QList<int>, tags);
        QFETCH(QString, value);
        QFETCH(QString, tolerance);
        QFETCH(QString, pictures);
        QLocale::setDefault(locale);
        TColorLPage page;
        QCOMPARE(page.ColorLLabel(3)->text(), QStringLiteral("20%"));
        for (int tag : tags)
            Click(page.Swatch(tag));
        QCOMPARE(page.ColorLLabel(4)->text(), L(value));
        QCOMPARE(page.ColorLLabel(3)->text(), tolerance);
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 1, 4), Pics(pictures));
    }

    void inductorClearDecoding()
    {
        QLocale::setDefault(CommaLocale());
        TColorLPage page;
        for (int tag : {14, 27, 32, 411})
            Click(page.Swatch(tag));
        QCOMPARE(page.ColorLLabel(4)->text(), QStringLiteral("4,7 мГн"));
        QTest::mouseClick(page.ColorLButton1, Qt::LeftButton);
        QVERIFY(page.ColorLLabel(4)->text().isEmpty());
        QCOMPARE(page.ColorLLabel(3)->text(), QStringLiteral("20%"));
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 1, 4), Pics(QStringLiteral("----")));
        // Digits without a multiplier again give the bare number.
        Click(page.Swatch(14));
        Click(page.Swatch(27));
        QCOMPARE(page.ColorLLabel(4)->text(), QStringLiteral("47 "));
    }

    // ---- inductor, value to colours -------------------------------------------------------------

    void inductorEncoding_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pictures"); // ColorLImage13..16
        QTest::addColumn<QString>("value");
        for (const QLocale& locale : {CommaLocale(), PointLocale()}) {
            const QString sep = locale == CommaLocale() ? QStringLiteral("comma") : QStringLiteral("point");
            const auto row = [&](const char* name) -> QTestData& {
                // clang-format off
                return QTest::newRow(qPrintable(sep + u' ' + QLatin1String(name)));
            };
            row("4,7 uH") << locale << 0 << "4,7"
                          << "yvG-"
                          << "4,7 мкГн";
            row("47 uH") << locale << 0 << "47"
                         << "yvk-"
                         << "47 мкГн";
            row("470 uH") << locale << 0 << "470"
                          << "yvn-"
                          << "470 мкГн";
            row("0,5 uH") << locale << 0 << "0,5"
                          << "gkS-"
                          << "0,5 мкГн";
            row("5 uH") << locale << 0 << "5"
                        << "gkG-"
                        << "5 мкГн";
            row("4,7 mH") << locale << 1 << "4,7"
                          << "yvr-"
                          << "4,7 мГн";
            row("0,5 mH") << locale << 1 << "0,5"
                          << "gkn-"
                          << "0,5 мГн";
            row("6,8 H") << locale << 2 << "6,8"
                         << "leg-"
                         << "6,8 Гн";
            row("68 kH") << locale << 3 << "68"
                         << "lew-"
                         << "68 кГн";
            row("470 kH out of range") << locale << 3 << "470"
                                       << "yv--"
                                       << "Выход за пределы";
        }
        // clang-format on
    }
    void inductorEncoding()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(QString, pictures);
        QFETCH(QString, value);
        QLocale::setDefault(locale);
        ErrorRecorder errors;
        TColorLPage page;
        QCOMPARE(page.ColorLEdit1->text(), QStringLiteral("0"));
        PickUnit(page.ColorLCB1, unit);
        TypeInto(page.ColorLEdit1, L(typed));
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 13, 16), Pics(pictures));
        QCOMPARE(page.ColorLLabel(8)->text(), L(value));
        QCOMPARE(page.ColorLLabel(7)->text(), QStringLiteral("20%"));
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 17, 18), Pics(QStringLiteral("--")));
        QVERIFY(errors.shown.isEmpty());
    }

    void inductorRefusalsAndLimits()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TColorLPage page;
        TypeInto(page.ColorLEdit1, QStringLiteral("47"));
        const QStringList pictures = Strip([&](int k) { return page.ColorLImage(k); }, 13, 16);
        QTest::keyClicks(page.ColorLEdit1, QStringLiteral("1")); // 471: refused
        QCOMPARE(page.ColorLEdit1->text(), QStringLiteral("471"));
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 13, 16), pictures);
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("47 мкГн"));
        QTest::keyClicks(page.ColorLEdit1, QStringLiteral("5")); // a fourth character cannot be typed
        QCOMPARE(page.ColorLEdit1->text(), QStringLiteral("471"));
        TypeInto(page.ColorLEdit1, QStringLiteral("4,")); // a separator with nothing after it
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("4 мкГн"));
        TypeInto(page.ColorLEdit1, QStringLiteral("47"));
        QTest::keyClicks(page.ColorLEdit1, QStringLiteral(",")); // a separator third
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("47 мкГн"));

        // 470 in kH: out of range, the multiplier band stays bare; back in range it is drawn again.
        TypeInto(page.ColorLEdit1, QStringLiteral("470"));
        PickUnit(page.ColorLCB1, 3);
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("Выход за пределы"));
        QCOMPARE(Pic(page.ColorLImage(15)), QStringLiteral("PIC29"));
        PickUnit(page.ColorLCB1, 2);
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("470 Гн"));
        QCOMPARE(Pic(page.ColorLImage(15)), QStringLiteral("PIC24"));

        // The tolerance box: the first "20%" leaves the fourth band out, the second draws it black.
        const char* fourth[] = {"PIC29", "PIC17", "PIC28", "PIC27"};
        const char* answer[] = {"20%", "20%", "10%", "5%"};
        for (int i : {1, 2, 3, 0}) {
            PickUnit(page.ColorLCB2, i);
            QCOMPARE(Pic(page.ColorLImage(16)), QString::fromLatin1(fourth[i]));
            QCOMPARE(page.ColorLLabel(7)->text(), QString::fromLatin1(answer[i]));
        }
        QVERIFY(errors.shown.isEmpty());
    }

    // A sign let through by the cleaning is not a digit: the invalid-integer error, and the bands
    // from there on stay as they were.
    void inductorSignIsNotADigit()
    {
        QLocale::setDefault(CommaLocale());
        ErrorRecorder errors;
        TColorLPage page;
        TypeInto(page.ColorLEdit1, QStringLiteral("22"));
        page.ColorLEdit1->setText(QStringLiteral("-5"));
        QCOMPARE(errors.shown, QStringList{QStringLiteral("'-' is not a valid integer value.")});
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 13, 15), Pics(QStringLiteral("rrk")));
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("-5 мкГн"));
        errors.shown.clear();
        page.ColorLEdit1->setText(QStringLiteral("5-")); // cleaned to "5"
        QCOMPARE(page.ColorLEdit1->text(), QStringLiteral("5"));
        QVERIFY(errors.shown.isEmpty());
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 13, 15), Pics(QStringLiteral("gkG")));
    }

    void inductorClearMark()
    {
        QLocale::setDefault(PointLocale());
        TColorLPage page;
        PickUnit(page.ColorLCB1, 1);
        PickUnit(page.ColorLCB2, 3);
        TypeInto(page.ColorLEdit1, QStringLiteral("3.3"));
        QCOMPARE(page.ColorLLabel(8)->text(), QStringLiteral("3.3 мГн"));
        QCOMPARE(page.ColorLLabel(7)->text(), QStringLiteral("5%"));
        QTest::mouseClick(page.ColorLButton2, Qt::LeftButton);
        QCOMPARE(page.ColorLEdit1->text(), QStringLiteral("0"));
        QCOMPARE(page.ColorLCB1->currentIndex(), 0);
        QCOMPARE(page.ColorLCB2->currentIndex(), 0);
        QVERIFY(page.ColorLLabel(8)->text().isEmpty());
        QCOMPARE(page.ColorLLabel(7)->text(), QStringLiteral("20%"));
        QCOMPARE(Strip([&](int k) { return page.ColorLImage(k); }, 13, 18), Pics(QStringLiteral("------")));
    }

    void inductorRoundTrip_data() { AddLocaleRows(); }
    void inductorRoundTrip()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QChar sep = QLocale().decimalPoint().at(0);
        QStringList texts;
        for (char x = '1'; x <= '9'; ++x) {
            texts << QString(QChar(x)) << QStringLiteral("0") + sep + QChar(x);
            for (char y = '0'; y <= '9'; ++y)
                texts << QString(QChar(x)) + QChar(y) << QString(QChar(x)) + sep + QChar(y)
                      << QString(QChar(x)) + QChar(y) + u'0';
        }
        const QStringList units = {QStringLiteral("мкГн"), QStringLiteral("мГн"), QStringLiteral("Гн"),
                                   QStringLiteral("кГн")};
        ErrorRecorder errors;
        TColorLPage page;
        int outOfRange = 0;
        for (int unit = 0; unit < 4; ++unit) {
            for (const QString& text : texts) {
                page.ColorLCB1->setCurrentIndex(unit);
                page.ColorLEdit1->setText(text);
                if (page.ColorLLabel(8)->text() == QStringLiteral("Выход за пределы")) {
                    QVERIFY(unit == 3 && text.size() == 3);
                    ++outOfRange;
                    continue;
                }
                QCOMPARE(page.ColorLLabel(8)->text(), text + u' ' + units[unit]);
                page.ClearColorL();
                const auto colour = [&](int k) { return ColourOfPicture(Pic(page.ColorLImage(k))); };
                const auto digit = [&](int k) { return Colour(colour(k)).digit; };
                const BandColour m = colour(15);
                Click(page.Swatch(10 + digit(13)));
                Click(page.Swatch(20 + digit(14)));
                Click(page.Swatch(m == Gold ? 310 : m == Silver ? 311 : 30 + Colour(m).digit));
                const long double typed = QLocale().toDouble(text) * std::pow(10.0L, 3 * unit);
                const long double decoded = Quantity(page.ColorLLabel(4)->text(), units, 3);
                QVERIFY2(Same(decoded, typed),
                         qPrintable(text + u' ' + units[unit] + QStringLiteral(": ") + page.ColorLLabel(4)->text()));
            }
        }
        QCOMPARE(outOfRange, 90);
        QVERIFY(errors.shown.isEmpty());
    }
};

QTEST_MAIN(TestColourCode)
#include "tst_colourcode.moc"
