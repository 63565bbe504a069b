#pragma once
// Worked examples shared by the kalvis tests: the nine box texts and the sixteen label
// texts (Label26..Label41) they must give, in Russian regional format and in the point
// format of QLocale::c().

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <array>

using Boxes = std::array<QString, 9>;

inline QLocale Russian() { return QLocale(QLocale::Russian, QLocale::Russia); }

// Region by short name: "ru" Russian, "c" the point format without grouping,
// "en" US English (point, comma grouping).
inline QLocale Region(const QString& name)
{
    if (name == QLatin1String("ru"))
        return Russian();
    if (name == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale::c();
}

inline Boxes Defaults() { return {"3", "220", "12", "1.5", "2", "5", "7", "12", "0.2"}; }

inline Boxes With(Boxes b, int textNumber, const QString& text)
{
    b[std::size_t(textNumber - 1)] = text;
    return b;
}

// "," stands for the regional decimal separator, "_" for the group separator;
// written for the Russian format and converted for the others.
inline QString Regional(QString text, const QLocale& locale)
{
    text.replace(u',', QChar(0xE000)); // placeholder, the separator may itself be ","
    text.replace(u'_', (locale.numberOptions() & QLocale::OmitGroupSeparator) ? QString() : locale.groupSeparator());
    text.replace(QChar(0xE000), locale.decimalPoint());
    return text;
}

inline QStringList Regional(const QStringList& texts, const QLocale& locale)
{
    QStringList out;
    for (const QString& t : texts)
        out << Regional(t, locale);
    return out;
}

inline QStringList Suitable(QStringList values)
{
    values.insert(7, QStringLiteral("Подходит"));
    return values;
}

inline QStringList Unsuitable(const QString& pn)
{
    QStringList out(16);
    out[0] = pn;
    out[7] = QStringLiteral("Неподходит");
    return out;
}

struct Example {
    const char* name;
    Boxes boxes;
    QStringList labels; // Label26..Label41, Russian notation
};

inline QList<Example> Examples()
{
    return {
        {"defaults (form 3)", Defaults(),
         Suitable({"18", "1,7", "4,7", "0,19", "10", "38,47", "570", "0,93", "0,10", "0,02", "0,32", "0,16", "0,64",
                   "562", "50"})},
        {"form 1", With(Defaults(), 1, "1"),
         Suitable({"18", "1,3", "2,6", "0,27", "10", "84,00", "740", "0,93", "0,11", "0,04", "0,58", "0,23", "0,86",
                   "683", "54"})},
        {"form 2, core 1x1x1x1 too small", {"2", "220", "12", "1.5", "1", "1", "1", "1", "0.2"}, Unsuitable("18")},
        {"grouping of whole numbers", With(Defaults(), 2, "22000"),
         Suitable({"18", "1,7", "4,7", "0,19", "10", "38,47", "570", "0,93", "0,00", "0,00", "0,32", "0,00", "0,64",
                   "54_179", "50"})},
    };
}

Q_DECLARE_METATYPE(Boxes)
