// Dialog units: control positions and sizes are given in units of the dialog
// font (a quarter of its average character width horizontally, an eighth of
// its height vertically), so the layout follows the font it is shown in.
#pragma once

#include <QFont>
#include <QRect>

namespace mordak {

// "Arial Narrow" 10 pt at 96 dpi; "Liberation Sans Narrow" has the same metrics
// and stands in where Arial Narrow is not installed.
QFont DialogFont();
// The small dialog font of the about box ("MS Shell Dlg" 8 pt).
QFont ShellDialogFont();

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QRect rect(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

private:
    int m_baseX = 0;
    int m_baseY = 0;
};

} // namespace mordak
