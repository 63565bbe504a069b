#include "PageTable.h"

#include "pages/lookup/TAnalogPage.h"
#include "pages/lookup/TSMDPage.h"
#include "pages/circuits/TLCFPage.h"
#include "pages/coils/TL1Page.h"
#include "pages/coils/TL2Page.h"
#include "pages/coils/TL4Page.h"
#include "pages/coils/TL5Page.h"
#include "pages/coils/TLTorPage.h"
#include "pages/coils/TTS26Page.h"

namespace {
template <class Page>
TCalcPage* Make(QWidget* parent)
{
    return new Page(parent);
}
} // namespace

const std::array<PageInfo, 25> Pages = {{
    {"TS1", u"Колебательный контур параллельный и последовательный", "N7", &Make<TLCFPage>},
    {"TS3", u"НЧ", "N13", nullptr},
    {"TS4", u"ВЧ", "N14", nullptr},
    {"TS5", u"Полосовой", "N15", nullptr},
    {"TS7", u"Катушка цилиндрическая однослойная", "N18", &Make<TL1Page>},
    {"TS8", u"Катушка цилиндрическая многослойная", "N19", &Make<TL2Page>},
    {"TS10", u"Индуктивность провода", "N25", &Make<TL4Page>},
    {"TS11", u"На ферритовом кольце", "N26", &Make<TLTorPage>},
    {"TS12", u"Трансформатор сетевой", "N27", nullptr},
    {"TS15", u"Закон Ома", "N32", nullptr},
    {"TS16", u"Параллельное соединение R1, R2", "R1R21", nullptr},
    {"TS17", u"Добавочное сопротивление", "N33", nullptr},
    {"TS18", u"Гасящий конденсатор", "N34", nullptr},
    {"TS19", u"Цвета маркировка резистора", "N35", nullptr},
    {"TS20", u"Цвета маркировка дросселя", "N36", nullptr},
    {"TS21", u"Преобразование звезда <-> треугольник", "N24", nullptr},
    {"TS22", u"Делитель напряжения", "N38", nullptr},
    {"TS23", u"Реактивное сопротивление L, C", "LC1", nullptr},
    {"TS24", u"Шунт или расчёт амперметра", "N39", nullptr},
    {"TS25", u"Расчёт вольт метр", "N40", nullptr},
    {"TS26", u"Расширенный", "N8", &Make<TTS26Page>},
    {"TS27", u"Маркировка SMD транзисторов", "SMD1", &Make<TSMDPage>},
    {"TS28", u"Транзисторы", "N16", &Make<TAnalogTrPage>},
    {"TS30", u"Микросхемы", "N22", &Make<TAnalogMkPage>},
    {"TS31", u"Катушки на ферритовом сердечнике", "N20", &Make<TL5Page>},
}};
