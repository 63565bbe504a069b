// Drawing of the one-page report. Positions are in 0.1 mm with y growing
// upward from the top-left corner of the printable area, so everything on the
// page has a negative y. The report draws through ReportCanvas: PainterCanvas
// puts it on a printer or a PDF, RecordingCanvas keeps every text for tests.
#pragma once

#include <QList>
#include <QString>

class QPainter;

// A text rectangle: left, top, right, bottom (top > bottom).
struct ReportRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ReportRect&, const ReportRect&) = default;
};

// Text formats: left-aligned at the top of the rectangle, or centred
// horizontally. No word wrap; what does not fit the rectangle is clipped.
enum ReportFormat : int { ReportTopLeft = 0, ReportCenter = 1 };

enum class ReportFont {
    Default,       // whatever the device had before the report
    Arial,         // the first line: "Arial", 24 units (18 pt at 96 dpi)
    TimesNewRoman, // every other line: "Times New Roman", 40 units (30 pt at 96 dpi)
};

// Font heights in 0.1 mm: the point sizes taken against a 96-dpi screen.
inline constexpr int kArialHeight = 24;
inline constexpr int kTimesHeight = 40;

class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;
    // Selects a font and returns the one selected before.
    virtual ReportFont SelectFont(ReportFont font) = 0;
    virtual void DrawText(const QString& text, const ReportRect& rect, int format) = 0;
};

// Draws on a painter whose device has the given resolution (dots per inch);
// the painter's origin is the top-left corner of the printable area.
class PainterCanvas : public ReportCanvas {
public:
    PainterCanvas(QPainter& painter, int dotsPerInch);
    ReportFont SelectFont(ReportFont font) override;
    void DrawText(const QString& text, const ReportRect& rect, int format) override;

private:
    QPainter& painter_;
    ReportFont font_ = ReportFont::Default;
};

// Print position in 0.1 mm: left and right edge, current line, and a fourth
// value that stays 0.
struct PrintCursor {
    int left = 0;
    int right = 0;
    int line = 0;
    int unused = 0;
};

// The lines of a report, one under the other from the cursor's line position
// down: line k spans from k line heights below it to k + 1 below. Lowering the
// cursor moves every later line down by as much. Each text reaches the cursor's
// right edge.
class ReportLines {
public:
    static constexpr int kLineHeight = 45;

    ReportLines(ReportCanvas& canvas, PrintCursor& cursor);

    // Draws on the next line from the cursor's left edge plus indent.
    void Next(const QString& text, int format = ReportTopLeft, int indent = 0);
    // Draws on the next line from a left edge of its own.
    void NextFrom(int left, const QString& text, int format = ReportTopLeft);
    // Draws another text on the line drawn last, from the left edge plus indent.
    void Beside(const QString& text, int indent, int format = ReportTopLeft);
    // Draws over the next line with the top raised by rise, leaving that line
    // to the next text.
    void Raised(const QString& text, int rise);
    void Lower(int units) { cursor_.line -= units; }

    ReportCanvas& Canvas() { return canvas_; }
    const PrintCursor& Cursor() const { return cursor_; }

private:
    ReportRect LineRect(int line, int left) const;

    ReportCanvas& canvas_;
    PrintCursor& cursor_;
    int next_ = 0;
};

class RecordingCanvas : public ReportCanvas {
public:
    struct Item {
        QString text;
        ReportRect rect;
        int format = 0;
        ReportFont font = ReportFont::Default;
    };
    ReportFont SelectFont(ReportFont font) override;
    void DrawText(const QString& text, const ReportRect& rect, int format) override;

    const QList<Item>& Items() const { return items_; }
    ReportFont Font() const { return font_; }

private:
    QList<Item> items_;
    ReportFont font_ = ReportFont::Default;
};
