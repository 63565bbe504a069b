#include "shell/Report.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStringList>

namespace mordak {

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

PainterCanvas::PainterCanvas(QPainter& painter, int dotsPerInch) : m_painter(painter)
{
    // One user unit is 0.1 mm. The y axis of the report grows upward, the
    // painter's downward: the rectangles are turned over in DrawText, so the
    // glyphs stay upright.
    const qreal scale = dotsPerInch / 254.0;
    m_painter.scale(scale, scale);
}

ReportFont PainterCanvas::SelectFont(ReportFont font)
{
    const ReportFont previous = m_font;
    m_font = font;
    if (font != ReportFont::Default)
        m_painter.setFont(MakeFont(font));
    return previous;
}

void PainterCanvas::DrawText(const QString& text, const ReportRect& rect, int format)
{
    const QRectF box(rect.left, -rect.top, rect.right - rect.left, rect.top - rect.bottom);
    const int align = Qt::AlignTop | (format & DT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft);
    m_painter.save();
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.drawText(box, align | Qt::TextSingleLine, text);
    m_painter.restore();
}

ReportLines::ReportLines(ReportCanvas& canvas, PrintCursor& cursor) : m_canvas(canvas), m_cursor(cursor) {}

ReportRect ReportLines::LineRect(int line, int left) const
{
    const int top = m_cursor.line - kLineHeight * line;
    return {left, top, m_cursor.right, top - kLineHeight};
}

void ReportLines::Next(const QString& text, int format, int indent) { NextFrom(m_cursor.left + indent, text, format); }

void ReportLines::NextFrom(int left, const QString& text, int format)
{
    m_canvas.DrawText(text, LineRect(m_next++, left), format);
}

void ReportLines::Beside(const QString& text, int indent, int format)
{
    m_canvas.DrawText(text, LineRect(m_next - 1, m_cursor.left + indent), format);
}

void ReportLines::Raised(const QString& text, int rise)
{
    ReportRect rect = LineRect(m_next, m_cursor.left);
    rect.top += rise;
    m_canvas.DrawText(text, rect, DT_TOP_LEFT);
}

ReportFont RecordingCanvas::SelectFont(ReportFont font)
{
    const ReportFont previous = m_font;
    m_font = font;
    return previous;
}

void RecordingCanvas::DrawText(const QString& text, const ReportRect& rect, int format)
{
    m_items.append({text, rect, format, m_font});
}

} // namespace mordak
