#pragma once
// Colour codes of resistors and inductors: the one colour table that decoding, encoding, the
// swatches and the band pictures all read, and the pure rules that turn bands into a value and a
// typed value into bands. No Qt here; values are worked out with a 64-bit mantissa and stored as
// doubles.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ProFun/Checked.h"
#include "ProFun/Errors.h"

// The colours of the bands, in table order. The first ten are the digits 0..9.
enum BandColour : int {
    Black,
    Brown,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Violet,
    Grey,
    White,
    Gold,
    Silver,
    LightBlue,
    NoBand
};

inline constexpr int kNoExponent = 100;
inline constexpr std::int32_t kButtonFace = -1; // the system's button-face colour

struct ColourRow {
    const char16_t* name;           // swatch hint
    std::int32_t fill;              // swatch fill and ring colour, 0xRRGGBB (kButtonFace: none)
    std::int32_t lowerFill;         // fill of the tolerance and TCR rows (differs for orange only)
    const char* picture;            // band picture
    int digit;                      // -1: no digit
    int exponent;                   // multiplier as a power of ten; kNoExponent: none
    const char16_t* tolerance;      // resistor tolerance text; nullptr: none
    const char16_t* tcr;            // resistor temperature coefficient text; nullptr: none
    const char16_t* chokeTolerance; // inductor tolerance text; nullptr: none
};

inline constexpr std::array<ColourRow, 14> kColours = {{
    {u"Чёрный", 0x000000, 0x000000, "PIC17", 0, 0, nullptr, nullptr, u"20%"},
    {u"Коричневый", 0x683917, 0x683917, "PIC18", 1, 1, u"1%", u"100", nullptr},
    {u"Красный", 0xFF0000, 0xFF0000, "PIC19", 2, 2, u"2%", u"50", nullptr},
    {u"Оранжевый", 0xFD972A, 0xFFA817, "PIC20", 3, 3, nullptr, u"15", nullptr},
    {u"Жёлтый", 0xFFFF2B, 0xFFFF2B, "PIC21", 4, 4, nullptr, u"25", nullptr},
    {u"Зелёный", 0x00D700, 0x00D700, "PIC22", 5, 5, u"0.5%", nullptr, nullptr},
    {u"Синий", 0x0561D1, 0x0561D1, "PIC23", 6, 6, u"0.25%", u"10", nullptr},
    {u"Фиолетовый", 0xAC4BC0, 0xAC4BC0, "PIC24", 7, 7, u"0.1%", u"5", nullptr},
    {u"Серый", 0xCDC7BE, 0xCDC7BE, "PIC25", 8, 8, u"0.05%", nullptr, nullptr},
    {u"Белый", 0xFFFFFF, 0xFFFFFF, "PIC26", 9, 9, nullptr, u"1", nullptr},
    {u"Золотой", 0xE9DA86, 0xE9DA86, "PIC27", -1, -1, u"5%", nullptr, u"5%"},
    {u"Серебряный", 0x7C7369, 0x7C7369, "PIC28", -1, -2, u"10%", nullptr, u"10%"},
    {u"Голубой", 0x97C4FF, 0x97C4FF, "PIC30", 6, 6, nullptr, nullptr, nullptr},
    {u"Пустой или 3 полосы", kButtonFace, kButtonFace, "PIC29", -1, kNoExponent, nullptr, nullptr, u"20%"},
}};

inline const ColourRow& Colour(BandColour c) { return kColours[static_cast<std::size_t>(c)]; }

// Colour of a digit 0..9 on a resistor; on an inductor 6 is light blue.
inline BandColour ResistorDigitColour(int digit) { return static_cast<BandColour>(digit); }
inline BandColour InductorDigitColour(int digit) { return digit == 6 ? LightBlue : static_cast<BandColour>(digit); }

// Colour of a multiplier code: 0..9 the digit colours, 10 gold, 11 silver; NoBand for any other.
inline BandColour ResistorCodeColour(int code)
{
    return code >= 0 && code <= 9 ? ResistorDigitColour(code) : code == 10 ? Gold : code == 11 ? Silver : NoBand;
}
inline BandColour InductorCodeColour(int code)
{
    return code >= 0 && code <= 9 ? InductorDigitColour(code) : code == 10 ? Gold : code == 11 ? Silver : NoBand;
}

// The colour whose resistor tolerance (or TCR) text is the given one; NoBand when none is.
inline BandColour ColourOfTolerance(std::u16string_view text)
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kColours[i].tolerance && text == kColours[i].tolerance)
            return static_cast<BandColour>(i);
    return NoBand;
}
inline BandColour ColourOfTcr(std::u16string_view text)
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kColours[i].tcr && text == kColours[i].tcr)
            return static_cast<BandColour>(i);
    return NoBand;
}

// A typed character that stands for one band: a digit 0..9 or nothing (-1).
inline int DigitOf(char16_t c) { return c >= u'0' && c <= u'9' ? c - u'0' : -1; }

// ---------------------------------------------------------------------------------------------
// Swatch rows. A swatch's Tag is the number in its name: row digit, then the colour's digit, or
// 10 / 11 for gold / silver in the grid rows.

// The tolerance row of the 5- and 6-band layouts (SR50..SR57) and the TCR row (SR60..SR66).
inline constexpr std::array<BandColour, 8> kToleranceRow = {Brown, Red, Green, Blue, Violet, Grey, Gold, Silver};
inline constexpr std::array<BandColour, 7> kTcrRow = {Brown, Red, Orange, Yellow, Blue, Violet, White};

// What a resistor swatch click sets, by the band count (1: 4 bands, 2: 5, 3: 6) and the Tag.
enum class PickRole { None, Digit1, Digit2, Digit3, Multiplier, Tolerance, Tcr };
struct ResistorPick {
    PickRole role = PickRole::None;
    BandColour colour = NoBand;
    int band = 0; // band position 1..6 of the picture strip
};

inline ResistorPick ResistorPickOf(int bandCount, int tag)
{
    const bool four = bandCount == 1;
    const auto gridColour = [](int t) { return t >= 10 ? static_cast<BandColour>(t) : ResistorDigitColour(t); };
    if (tag >= 11 && tag <= 19)
        return {PickRole::Digit1, ResistorDigitColour(tag - 10), 1};
    if (tag >= 20 && tag <= 29)
        return {PickRole::Digit2, ResistorDigitColour(tag - 20), 2};
    if ((tag >= 30 && tag <= 39) || tag == 310 || tag == 311) {
        const BandColour c = gridColour(tag >= 310 ? tag - 300 : tag - 30);
        if (four)
            return {PickRole::Multiplier, c, 3};
        return tag >= 310 ? ResistorPick{} : ResistorPick{PickRole::Digit3, c, 3};
    }
    if ((tag >= 40 && tag <= 49) || tag == 410 || tag == 411) {
        const BandColour c = gridColour(tag >= 410 ? tag - 400 : tag - 40);
        if (!four)
            return {PickRole::Multiplier, c, 4};
        return Colour(c).tolerance ? ResistorPick{PickRole::Tolerance, c, 4} : ResistorPick{};
    }
    if (!four && tag >= 50 && tag < 50 + static_cast<int>(kToleranceRow.size()))
        return {PickRole::Tolerance, kToleranceRow[tag - 50], 5};
    if (!four && tag >= 60 && tag < 60 + static_cast<int>(kTcrRow.size()))
        return {PickRole::Tcr, kTcrRow[tag - 60], 6};
    return {};
}

// What an inductor swatch click sets: digits, the multiplier code 1..12, the fourth band.
struct InductorPick {
    PickRole role = PickRole::None;
    BandColour colour = NoBand;
    int code = 0; // multiplier code 1..12 for a multiplier
    int band = 0; // band position 1..4
};

inline InductorPick InductorPickOf(int tag)
{
    if (tag >= 11 && tag <= 19)
        return {PickRole::Digit1, InductorDigitColour(tag - 10), 0, 1};
    if (tag >= 20 && tag <= 29)
        return {PickRole::Digit2, InductorDigitColour(tag - 20), 0, 2};
    if (tag >= 30 && tag <= 39)
        return {PickRole::Multiplier, InductorDigitColour(tag - 30), tag - 29, 3};
    if (tag == 310 || tag == 311)
        return {PickRole::Multiplier, tag == 310 ? Gold : Silver, tag - 299, 3};
    switch (tag) {
    case 40: return {PickRole::Tolerance, Black, 0, 4};
    case 410: return {PickRole::Tolerance, Gold, 0, 4};
    case 411: return {PickRole::Tolerance, Silver, 0, 4};
    case 412: return {PickRole::Tolerance, NoBand, 0, 4};
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Resistor, colours to value.

// The resistance units of the page, by their exponent / 3.
inline constexpr std::array<const char16_t*, 4> kResistanceUnits = {u"Ом", u"кОм", u"МОм", u"ГОм"};

struct BandValue {
    double value = 0;
    int unit = -1; // index into the page's units; -1: the unit text stays as it was
};

// n is the number the digit bands spell; exponent the multiplier's power of ten (-2..9, or
// kNoExponent before one is chosen); fourBands: the 4-band marking, where the unit only moves up
// where the value would otherwise need a fourth digit.
inline BandValue ResistorBandValue(int n, int exponent, bool fourBands)
{
    const XFloat x(n);
    if (exponent == kNoExponent)
        return {ToDouble(x), -1};
    if (exponent < 0)
        return {ToDouble(x * XFloat(exponent == -1 ? 0.1L : 0.01L)), 0};
    const int unit = exponent / 3;
    switch (exponent % 3) {
    case 0: return {ToDouble(x), unit};
    case 1:
        if (!fourBands && n >= 100)
            return {ToDouble(x / XFloat(100)), unit + 1};
        return {ToDouble(x * XFloat(10)), unit};
    default:
        if (n >= 10)
            return {ToDouble(x / XFloat(10)), unit + 1};
        return {ToDouble(x * XFloat(100)), unit};
    }
}

// ---------------------------------------------------------------------------------------------
// Resistor, value to colours. The typed text (at most four characters) is already cleaned; sep is
// the decimal separator the cleaning produces.

// Accepted shapes: a, ab, abc, a,c and ab,d.
inline bool ResistorMarkAccepted(std::u16string_view t, char16_t sep)
{
    const auto at = [&](std::size_t i) -> char16_t { return i < t.size() ? t[i] : 0; };
    const char16_t c2 = at(1), c3 = at(2), c4 = at(3);
    return (c3 == sep || c4 == 0) && (c2 != sep || c4 == 0) && (c3 != sep || c4 != 0) && (c2 != sep || c3 != 0);
}

// Form class 1..6 of the text (a, ab, abc, 0,c, a,c, ab,d); 0 when it matches none.
inline int ResistorMarkClass(std::u16string_view t, char16_t sep)
{
    const auto at = [&](std::size_t i) -> char16_t { return i < t.size() ? t[i] : 0; };
    const char16_t c1 = at(0), c2 = at(1), c3 = at(2), c4 = at(3);
    int formClass = 0;
    if (c1 && !c2)
        formClass = 1;
    if (c1 && c2 && !c3)
        formClass = 2;
    if (c1 && c2 && c3 && c2 != sep && !c4)
        formClass = 3;
    if (c2 == sep && c3 && !c4 && c1 == u'0')
        formClass = 4;
    if (c2 == sep && c3 && !c4 && c1 > u'0')
        formClass = 5;
    if (c1 && c2 && c3 == sep && c4)
        formClass = 6;
    return formClass;
}

// The band texts of an encoding: three digit characters (0: none) and the multiplier code
// (0..9 black..white, 10 gold, 11 silver; -1 none).
struct ResistorMark {
    int formClass = 0;
    char16_t b1 = 0, b2 = 0, b3 = 0;
    int multiplier = -1;
    int mode = 1; // 1: 4 bands, 2: 5 bands, 3: 6 bands
};

// Encodes an accepted text in a mode (1, 2, 3) for a unit exponent (0, 3, 6, 9). A text of no
// class keeps the previous class and band texts. Values that the mode cannot express move the
// marking to the other band count: the result's mode is the one the page must switch to.
inline ResistorMark EncodeResistorMark(std::u16string_view t, char16_t sep, int mode, int exponent,
                                       const ResistorMark& previous)
{
    const auto at = [&](std::size_t i) -> char16_t { return i < t.size() ? t[i] : 0; };
    const char16_t c1 = at(0), c2 = at(1), c3 = at(2), c4 = at(3);
    const int formClass = ResistorMarkClass(t, sep);
    const int col = exponent / 3;
    for (int pass = 0; pass < 3; ++pass) { // at most one switch of band count can follow another
        ResistorMark m = previous;
        m.mode = mode;
        const bool four = mode == 1;
        int switchTo = 0;
        if (formClass != 0) {
            m.formClass = formClass;
            switch (formClass) {
            case 1: m.b1 = c1, m.b2 = u'0', m.b3 = u'0'; break;
            case 2: m.b1 = c1, m.b2 = c2, m.b3 = u'0'; break;
            case 3:
                if (four && c3 > u'0')
                    switchTo = 2;
                m.b1 = c1, m.b2 = c2, m.b3 = c3;
                break;
            case 4: m.b1 = c3, m.b2 = u'0', m.b3 = u'0'; break;
            case 5: m.b1 = c1, m.b2 = c3, m.b3 = u'0'; break;
            default:
                if (four)
                    switchTo = 2;
                m.b1 = c1, m.b2 = c2, m.b3 = c4;
                break;
            }
            if (four)
                m.b3 = 0;
        }
        if (switchTo == 0) {
            // Multiplier code by form class (rows 1..6) and unit exponent 0, 3, 6, 9 (columns).
            // clang-format off
            static constexpr int kFour[7][4] = {
                {-1, -1, -1, -1},
                {10, 2, 5, 8},     // a
                {0, 3, 6, 9},      // ab
                {1, 4, 7, 9},      // abc (ending in 0); 9: then 5 bands
                {11, 1, 4, 7},     // 0,c
                {10, 2, 5, 8},     // a,c
                {-1, -1, -1, -1},  // ab,d: 5 bands already
            };
            static constexpr int kFive[7][4] = {
                {-1, -1, -1, -1},
                {11, 1, 4, 7},     // a
                {10, 2, 5, 8},     // ab
                {0, 3, 6, 9},      // abc
                {11, 0, 3, 6},     // 0,c; 11: then 4 bands
                {11, 1, 4, 7},     // a,c
                {10, 2, 5, 8},     // ab,d
            };
            // clang-format on
            const int code = (four ? kFour : kFive)[m.formClass][col];
            if (code >= 0)
                m.multiplier = code;
            if (four && m.formClass == 3 && col == 3)
                switchTo = 2;
            if (!four && m.formClass == 4 && col == 0)
                switchTo = 1;
        }
        if (switchTo == 0)
            return m;
        mode = switchTo;
    }
    return previous;
}

// ---------------------------------------------------------------------------------------------
// Inductor, colours to value: the multiplier codes of the swatches (1..10 black..white, 11 gold,
// 12 silver) with the unit they put the value in and the factor they scale it by.

inline constexpr std::array<const char16_t*, 4> kInductanceUnits = {u"мкГн", u"мГн", u"Гн", u"кГн"};

struct ChokeScale {
    int unit; // index into kInductanceUnits
    long double factor;
};
inline constexpr std::array<ChokeScale, 13> kChokeScales = {{
    {-1, 1}, // 0: none chosen
    {0, 1},
    {0, 10},
    {1, 0.1L},
    {1, 1},
    {1, 10},
    {2, 0.1L},
    {2, 1},
    {2, 10}, // black .. violet
    {3, 0.1L},
    {3, 1}, // grey, white
    {0, 0.1L},
    {0, 0.01L}, // gold, silver
}};

// ---------------------------------------------------------------------------------------------
// Inductor, value to colours. The typed text has at most three characters.

// Refused: a separator third; a separator second with nothing after it; three characters that
// are not a,c and do not end in 0.
inline bool InductorMarkAccepted(std::u16string_view t, char16_t sep)
{
    const auto at = [&](std::size_t i) -> char16_t { return i < t.size() ? t[i] : 0; };
    const char16_t c1 = at(0), c2 = at(1), c3 = at(2);
    if (c3 == sep)
        return false;
    if (c2 == sep && !c3)
        return false;
    if (c1 && c2 && c3 && c2 != sep && c3 != u'0')
        return false;
    return true;
}

// Form class 1..5 (a, ab, 0,c, a,c, ab0); 0 when it matches none.
inline int InductorMarkClass(std::u16string_view t, char16_t sep)
{
    const auto at = [&](std::size_t i) -> char16_t { return i < t.size() ? t[i] : 0; };
    const char16_t c1 = at(0), c2 = at(1), c3 = at(2);
    int formClass = 0;
    if (c1 && !c2 && !c3)
        formClass = 1;
    if (c1 && c2 && !c3)
        formClass = 2;
    if (c1 == u'0' && c2 == sep && c3)
        formClass = 3;
    if (c1 && c1 != u'0' && c2 == sep && c3)
        formClass = 4;
    if (c1 && c1 != u'0' && c2 && c2 != sep && c3 == u'0')
        formClass = 5;
    return formClass;
}

struct InductorMark {
    int formClass = 0;
    char16_t d1 = 0, d2 = 0;
    int multiplier = 0;      // 0..9 black..white, 10 gold, 11 silver
    bool outOfRange = false; // the unit cannot hold the value
};

// Picks the candidate of the selected unit (0 мкГн .. 3 кГн); d < 0 means none.
inline int ColorLMultiplier(int unitIndex, int a, int b, int c, int d)
{
    switch (unitIndex) {
    case 0: return a;
    case 1: return b;
    case 2: return c;
    case 3: return d;
    default: return -1;
    }
}

inline InductorMark EncodeInductorMark(std::u16string_view t, char16_t sep, int unitIndex, InductorMark previous)
{
    const auto at = [&](std::size_t i) -> char16_t { return i < t.size() ? t[i] : 0; };
    const char16_t c1 = at(0), c2 = at(1), c3 = at(2);
    InductorMark m = previous;
    m.outOfRange = false;
    switch (InductorMarkClass(t, sep)) {
    case 1: m = {1, c1, u'0', m.multiplier}; break;
    case 2: m = {2, c1, c2, m.multiplier}; break;
    case 3: m = {3, c3, u'0', m.multiplier}; break;
    case 4: m = {4, c1, c3, m.multiplier}; break;
    case 5: m = {5, c1, c2, m.multiplier}; break;
    default: break;
    }
    int code = -1;
    switch (m.formClass) {
    case 1:
    case 4: code = ColorLMultiplier(unitIndex, 10, 2, 5, 8); break;
    case 2: code = ColorLMultiplier(unitIndex, 0, 3, 6, 9); break;
    case 3: code = ColorLMultiplier(unitIndex, 11, 1, 4, 7); break;
    case 5:
        code = ColorLMultiplier(unitIndex, 1, 4, 7, -1);
        m.outOfRange = code < 0;
        break;
    default: break;
    }
    if (code >= 0)
        m.multiplier = code;
    return m;
}

// A band text read as an integer, as the inductor page reads it: anything but digits (a sign
// let through by the cleaning) is refused with the invalid-integer error.
class EInvalidInteger : public ECalcError {
public:
    explicit EInvalidInteger(const std::string& text) : ECalcError("'" + text + "' is not a valid integer value") {}
};
