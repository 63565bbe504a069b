// Dialog units: control positions and sizes are given in units of the dialog
// font (a quarter of its average character width horizontally, an eighth of
// its height vertically), so the layout follows the font it is shown in.
#pragma once

#include <QFont>
#include <QRect>

// "Arial Narrow" 10 pt at 96 dpi; "Liberation Sans Narrow" has the same metrics
// and stands in where Arial Narrow is not installed.
QFont DialogFont();
// The small dialog font of the about box ("MS Shell Dlg" 8 pt).
QFont ShellDialogFont();

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int left, int top, int width, int height) const;
    QSize Size(int width, int height) const;

    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }

private:
    int baseX_ = 0;
    int baseY_ = 0;
};
