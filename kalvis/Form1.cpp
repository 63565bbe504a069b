#include "Form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

inline void InitKalvisResources() { Q_INIT_RESOURCE(kalvis); }

namespace {

// The layout is drawn in twips: 15 twips to a (logical) pixel; Qt scales logical pixels
// with the screen.
constexpr int kTwipsPerPixel = 15;

QRect Twips(int x, int y, int w, int h)
{
    return QRect(x / kTwipsPerPixel, y / kTwipsPerPixel, w / kTwipsPerPixel, h / kTwipsPerPixel);
}

constexpr int kClientWidth = 10455;
constexpr int kClientHeight = 10155;

constexpr int kCaptionX = 360;
constexpr int kCaptionWidth = 4455;
constexpr int kFieldX = 4920;
constexpr int kFieldWidth = 1935;
constexpr int kRowStep = 360;

struct InputRow {
    const char* caption;
    const char* captionName;
    const char* defaultText;
};

// Text1..Text9, from y 120 down.
const InputRow kInputs[kBoxCount] = {
    {"Форма магнитопровода: 1-броневой пластинчатый, 2-броневой ленчатый, 3-кольцевой ленточный.....................",
     "Label1", "3"},
    {"Напряжение первичной обмотки U1, В................................. ", "Label3", "220"},
    {"Напряжение вторичной обмотки U2, В.................................", "Label3", "12"},
    {"Максимальный ток нагрузки l2, А.........................................", "Label4", "1.5"},
    {"a,см..........................................................................................", "Label5", "2"},
    {"b,см..........................................................................................", "Label6", "5"},
    {"c,см..........................................................................................", "Label7", "7"},
    {"h,см..........................................................................................", "Label8", "12"},
    {"Толщина пластин,ленты (0.08, 1.0, 0.15, 0.2, 0.35)...............", "Label9", "0.2"},
};

// Captions Label10..Label25 of the value labels Label26..Label41.
const char* const kOutputCaptions[kValueLabelCount] = {
    "Мощность нагрузки Pn, Вт ....................................................",
    "Магнитная индукция Bmax ....................................................",
    "Плотность тока J ...................................................................",
    "Коэффициент заполнения окна ...........................................",
    "Площадь сечения магнитопровода Ss................................. ",
    "Площадь окна в магнитопроводе Sok..................................",
    "Макс. мощность железа Ps................................................... ",
    "Резюме: подходит или нет выбранное вами железо..........",
    "Cos(Fi).......................................................................................",
    "Номинальный ток первичной обмотки: I1............................ ",
    "Сечение провода в 1-й обмотке ...........................................",
    "Сечение провода во 2-й обмотке .........................................",
    "Диаметр провода в 1-й обмотке ..........................................",
    "Диаметр провода во 2-й обмотке ........................................",
    "Число витков в 1-й обмотке трансформатора ...................",
    "Число витков во 2-й обмотке трансформатора .................",
};

// A caption ending in a dotted leader ("a,см......"). The text stays as given; when
// drawn, the words are laid out first and the leader dots follow as far as they fit, so a
// wider font never pushes words out of view or over the next row.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QString all = text();
        qsizetype stemEnd = all.size();
        while (stemEnd > 0 && (all[stemEnd - 1] == u'.' || all[stemEnd - 1] == u' '))
            --stemEnd;
        const QString stem = all.left(stemEnd);
        const QString leader = all.mid(stemEnd);
        const qsizetype leaderDots = leader.count(u'.');

        const QRect area = contentsRect();
        QTextLayout layout(stem, font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();

        qreal top = area.top();
        if (alignment() & Qt::AlignVCenter)
            top += (area.height() - height) / 2;
        else if (alignment() & Qt::AlignBottom)
            top += area.height() - height;

        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF(area.left(), top));
        if (layout.lineCount() == 0 || leaderDots == 0)
            return;
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        const QFontMetricsF metrics(font());
        const qreal gap = leader.startsWith(u' ') ? metrics.horizontalAdvance(u' ') : 0;
        const qreal x = area.left() + last.naturalTextWidth() + gap;
        const qreal dot = metrics.horizontalAdvance(u'.');
        const qsizetype fit = qsizetype((area.right() + 1 - x) / dot);
        const qsizetype dots = std::min(leaderDots, std::max<qsizetype>(fit, 0));
        painter.drawText(QPointF(x, top + last.y() + last.ascent()), QString(dots, u'.'));
    }
};

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new CaptionLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

QRect VerdictRect(bool expanded)
{
    const int row = kVerdictLabel - kFirstValueLabel;
    const int y = 3360 + row * kRowStep;
    if (!expanded)
        return Twips(kFieldX, y, kFieldWidth, 255);
    // A message takes the rows below, which are empty then.
    const int bottom = 3360 + (kValueLabelCount - 1) * kRowStep + 255;
    return Twips(kFieldX, y, kFieldWidth, bottom - y);
}

} // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    InitKalvisResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Расчет трансформатора"));
    setFixedSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);

    // A compact sans-serif face, so the captions with their dotted leaders fit the
    // narrow columns of the layout.
    QFont f = font();
    f.setFamilies(
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"), f.family()});
    f.setPixelSize(12);
    setFont(f);

    BuildInputs();
    BuildOutputs();
    BuildPictures();
    BuildButtons();

    for (int i = 0; i + 1 < kBoxCount; ++i)
        setTabOrder(boxes_[std::size_t(i)], boxes_[std::size_t(i + 1)]);
    setTabOrder(boxes_.back(), Command2);
    setTabOrder(Command2, Command1);
}

void Form1::BuildInputs()
{
    for (int i = 0; i < kBoxCount; ++i) {
        const InputRow& row = kInputs[i];
        const int y = 120 + i * kRowStep;
        const bool formRow = i == 0;
        QLabel* caption = MakeCaption(this, QString::fromLatin1(row.captionName), QString::fromUtf8(row.caption),
                                      Twips(kCaptionX, y, kCaptionWidth, formRow ? 495 : 285));
        caption->setAlignment(formRow ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
        caption->setWordWrap(formRow);

        auto* box = new QLineEdit(QString::fromUtf8(row.defaultText), this);
        box->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        box->setGeometry(Twips(kFieldX, y, kFieldWidth, 285));
        box->setAccessibleName(caption->text());
        caption->setBuddy(box);
        // Enter after the last value typed runs the calculation, as the button does.
        connect(box, &QLineEdit::returnPressed, this, &Form1::CalcTransformer);
        boxes_[std::size_t(i)] = box;
    }
}

void Form1::BuildOutputs()
{
    for (int i = 0; i < kValueLabelCount; ++i) {
        const QString captionText = QString::fromUtf8(kOutputCaptions[i]);
        QLabel* caption = MakeCaption(this, QStringLiteral("Label%1").arg(10 + i), captionText,
                                      Twips(kCaptionX, 3480 + i * kRowStep, kCaptionWidth, 255));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        QLabel* value = MakeLabel(this, QStringLiteral("Label%1").arg(kFirstValueLabel + i), QString(),
                                  Twips(kFieldX, 3360 + i * kRowStep, kFieldWidth, 255));
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setIndent(3);
        value->setAutoFillBackground(true);
        value->setAccessibleName(captionText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        valueLabels_[std::size_t(i)] = value;
    }
    verdict_ = valueLabels_[std::size_t(kVerdictLabel - kFirstValueLabel)];
}

void Form1::BuildPictures()
{
    auto* title = MakeLabel(this, QStringLiteral("Label2"),
                            QStringLiteral("Выберите необходимый номер формы сердечника"), Twips(7200, 120, 3135, 405));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int ys[3] = {600, 3480, 6360};
    const char* const descriptions[3] = {
        "1) броневой пластинчатый магнитопровод",
        "2) броневой ленточный магнитопровод",
        "3) кольцевой ленточный магнитопровод",
    };
    const qreal dpr = devicePixelRatioF();
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Image%1").arg(i + 1);
        QLabel* image = MakeLabel(this, name, QString(), Twips(7200, ys[i], 3300, 2700));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setAccessibleName(QString::fromUtf8(descriptions[i]));

        QSvgRenderer renderer(QStringLiteral(":/kalvis/%1.svg").arg(name));
        const QSize size(220, 180);
        QPixmap pixmap(size * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        image->setPixmap(pixmap);
        image->setProperty("picture", name);
    }
}

void Form1::BuildButtons()
{
    Command2 = new QPushButton(QStringLiteral("Вычислить"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips(360, 9240, 3015, 735));
    // Enter on the focused button presses it, as Space does.
    Command2->setAutoDefault(true);
    connect(Command2, &QPushButton::clicked, this, &Form1::CalcTransformer);

    Command1 = new QPushButton(QStringLiteral("Выход"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips(7320, 9240, 3015, 735));
    connect(Command1, &QPushButton::clicked, this, [this] {
        close();
        QCoreApplication::quit();
    });
}

void Form1::CalcTransformer()
{
    std::array<QString, kBoxCount> texts;
    for (int i = 0; i < kBoxCount; ++i)
        texts[std::size_t(i)] = boxes_[std::size_t(i)]->text();

    const TransformerResult result = CalculateTransformer(texts, quantities_);
    for (int i = 0; i < kValueLabelCount; ++i)
        valueLabels_[std::size_t(i)]->setText(result.labels[std::size_t(i)]);
    ShowVerdict(result.verdict);
    HintDecimalPoint();
}

void Form1::HintDecimalPoint()
{
    // The boxes read a number up to its first character other than a digit or a point, so
    // "0,35" is 0: say so at the first box holding a comma.
    const auto comma =
        std::find_if(boxes_.begin(), boxes_.end(), [](const QLineEdit* box) { return box->text().contains(u','); });
    if (comma == boxes_.end())
        return;
    QLineEdit* box = *comma;
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), DecimalPointHint(), box, QRect(), kHintMilliseconds);
}

QString Form1::DecimalPointHint()
{
    return QStringLiteral("Дробную часть отделяйте точкой: 0.35.\nЧисло с запятой читается только до нее.");
}

void Form1::ShowVerdict(Verdict verdict)
{
    const bool failed = verdict == Verdict::Failed;
    verdict_->setWordWrap(failed);
    verdict_->setGeometry(VerdictRect(failed));
    verdict_->setAlignment(failed ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignBottom);
    QPalette pal = palette();
    if (failed)
        pal.setColor(QPalette::WindowText, QColor(0xff, 0x00, 0x00));
    verdict_->setPalette(pal);
    verdict_->raise();
}
