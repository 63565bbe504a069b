#include "shell/Report.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStringList>

namespace {

QString Installed(const QStringList& families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& f : families)
        if (installed.contains(f, Qt::CaseInsensitive))
            return f;
    return families.constLast();
}

QFont MakeFont(ReportFont font)
{
    // "Liberation Sans" and "Liberation Serif" have the metrics of Arial and
    // Times New Roman and stand in where those are not installed.
    QFont f;
    if (font == ReportFont::Arial) {
        f = QFont(Installed({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}));
        f.setPixelSize(kArialHeight);
    } else {
        f = QFont(Installed({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}));
        f.setPixelSize(kTimesHeight);
    }
    return f;
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, int dotsPerInch) : painter_(painter)
{
    // One user unit is 0.1 mm. The y axis of the report grows upward, the
    // painter's downward: the rectangles are turned over in DrawText, so the
    // glyphs stay upright.
    const qreal scale = dotsPerInch / 254.0;
    painter_.scale(scale, scale);
}

ReportFont PainterCanvas::SelectFont(ReportFont font)
{
    const ReportFont previous = font_;
    font_ = font;
    if (font != ReportFont::Default)
        painter_.setFont(MakeFont(font));
    return previous;
}

void PainterCanvas::DrawText(const QString& text, const ReportRect& rect, int format)
{
    const QRectF box(rect.left, -rect.top, rect.right - rect.left, rect.top - rect.bottom);
    const int align = Qt::AlignTop | (format & ReportCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    painter_.save();
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.drawText(box, align | Qt::TextSingleLine, text);
    painter_.restore();
}

ReportLines::ReportLines(ReportCanvas& canvas, PrintCursor& cursor) : canvas_(canvas), cursor_(cursor) {}

ReportRect ReportLines::LineRect(int line, int left) const
{
    const int top = cursor_.line - kLineHeight * line;
    return {left, top, cursor_.right, top - kLineHeight};
}

void ReportLines::Next(const QString& text, int format, int indent) { NextFrom(cursor_.left + indent, text, format); }

void ReportLines::NextFrom(int left, const QString& text, int format)
{
    canvas_.DrawText(text, LineRect(next_++, left), format);
}

void ReportLines::Beside(const QString& text, int indent, int format)
{
    canvas_.DrawText(text, LineRect(next_ - 1, cursor_.left + indent), format);
}

void ReportLines::Raised(const QString& text, int rise)
{
    ReportRect rect = LineRect(next_, cursor_.left);
    rect.top += rise;
    canvas_.DrawText(text, rect, ReportTopLeft);
}

ReportFont RecordingCanvas::SelectFont(ReportFont font)
{
    const ReportFont previous = font_;
    font_ = font;
    return previous;
}

void RecordingCanvas::DrawText(const QString& text, const ReportRect& rect, int format)
{
    items_.append({text, rect, format, font_});
}
