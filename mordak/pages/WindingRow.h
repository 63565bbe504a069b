// The twelve secondary-winding rows: the same control ids and positions on
// both transformer pages, walked in row order by the calculations and the
// printed report.
#pragma once

#include <array>

class QLabel;
class QLineEdit;

struct WindingRowIds {
    int voltage; // whole volts
    int current; // amperes
    int wire;    // diameter / cross-section
    int turns;
};

inline constexpr std::array<WindingRowIds, 12> kWindingRowIds = {{
    {1003, 1025, 1039, 1040},
    {1004, 1024, 1045, 1056},
    {1005, 1015, 1046, 1057},
    {1006, 1017, 1047, 1058},
    {1007, 1018, 1048, 1059},
    {1008, 1019, 1049, 1060},
    {1009, 1020, 1050, 1061},
    {1010, 1016, 1051, 1062},
    {1011, 1023, 1052, 1063},
    {1012, 1022, 1053, 1064},
    {1013, 1021, 1054, 1065},
    {1014, 1026, 1055, 1066},
}};

struct WindingRow {
    QLineEdit* voltage = nullptr;
    QLineEdit* current = nullptr;
    QLabel* wire = nullptr;
    QLabel* turns = nullptr;
};
