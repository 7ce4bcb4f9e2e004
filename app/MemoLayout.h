#pragma once

#include <QAbstractTextDocumentLayout>

#include <optional>

namespace morvanta {

// The editor's layout: fixed-pitch screen lines whose breaks come from the
// core's line rule, never from the text engine's own wrapping (which takes
// time growing with the square of a word longer than the line). Every block
// knows its number of screen lines at once, found in one pass over its text;
// the glyphs of a block are shaped only when it is drawn or the cursor
// reaches it.
class MemoLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit MemoLayout(QTextDocument* document);

    // At most `columns` columns a line, and never more than the page shows;
    // without a count, as many as the page shows.
    void setPrinterColumns(std::optional<int> columns);
    int columns() const;

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void measureFont();
    void countLines(QTextBlock block, int end);
    void layOut(const QTextBlock& block) const;
    int lineCount() const;
    qreal margin() const;
    qreal lineY(int line) const;

    std::optional<int> printerColumns_;
    int columns_ = 0;
    qreal advance_ = 1;
    qreal lineHeight_ = 1;
};

}  // namespace morvanta
