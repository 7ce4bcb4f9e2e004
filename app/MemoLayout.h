#pragma once

#include <QAbstractTextDocumentLayout>
#include <QTextOption>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

namespace morvanta {

// The editor's layout: fixed-pitch screen lines whose breaks come from the
// core's line rule, never from the text engine's own wrapping (which takes
// time growing with the square of a word longer than the line). A new text
// or column count gives every block an estimate of its screen lines from its
// length; the blocks are counted exactly, in one pass over each one's text,
// as far as a paint or a cursor needs them, and the rest in short slices on
// the event loop after the first paint, the scroll range following as the
// count goes on. The glyphs of a block are shaped only when it is drawn or
// the cursor reaches it.
class MemoLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit MemoLayout(QTextDocument* document);

    // At most `columns` columns a line, and never more than the page shows;
    // without a count, as many as the page shows.
    void setPrinterColumns(std::optional<int> columns);
    int columns() const;
    // The columns a line would hold in `textAreaWidth` pixels.
    int columnsFor(qreal textAreaWidth) const;
    qreal advance() const;

    // A block too long for the text engine to analyse whole while the user
    // waits: its screen lines are laid out one by one as they are drawn, and
    // the editor moves its cursor by this layout's own geometry.
    bool isLong(const QTextBlock& block) const;

    // The screen line, across the whole document, and the column where the
    // cursor at `position` stands.
    struct Place {
        int line;
        int column;
    };
    Place placeOf(int position) const;
    // The position on screen line `line` nearest to `column`.
    int positionAt(int line, int column) const;
    int screenLineCount() const;
    qreal lineHeight() const;
    QRectF cursorRect(int position) const;

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

signals:
    // Every line was laid out again, for a new column count or font, with
    // the text as it was.
    void reWrapped();

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // A block's text and where its screen lines start.
    struct BlockLines {
        int block = -1;
        QString text;
        std::vector<std::size_t> starts;

        std::pair<int, int> range(int line) const;
    };

    const BlockLines& linesOf(const QTextBlock& block) const;
    void drawLong(QPainter* painter, const QTextBlock& block, const PaintContext& context, const QRectF& clip) const;
    QTextOption lineOption(QTextOption::WrapMode wrap) const;
    void measureFont();
    // Gives every block an estimate of its screen lines from its length.
    void estimateLines();
    // Counts the screen lines of the blocks from `block` to the one holding
    // `end`.
    void countLines(QTextBlock block, int end);
    void countBlock(QTextBlock block) const;
    // Counts the blocks not counted yet, up to and including block number
    // `last`, or up to the one holding screen line `line`.
    // Not while the text edit asks in the middle of an edit, before the
    // layout has heard of it: the blocks are not yet what they will be.
    void countThroughBlock(int last) const;
    void countThroughLine(int line) const;
    bool heardOfEveryChange() const;
    // Counts the blocks not counted yet, in order, while `more` holds for
    // the next one.
    template <typename More>
    void countWhile(More more) const;
    // Counts on for a moment, while the event loop runs.
    void countSlice();
    // Tells the view of a new scroll range, once counting changed it.
    void reportSize() const;
    // Re-wraps the long block that is kept from an edit in it on, as far as
    // its lines change; the first and the last of its screen lines that
    // changed, or nothing where the edit was not within it.
    std::optional<std::pair<int, int>> reWrapLongBlock(const QTextBlock& block, int from, int charsRemoved,
                                                       int charsAdded);
    void layOut(const QTextBlock& block) const;
    qreal margin() const;
    qreal lineY(int line) const;

    std::optional<int> printerColumns_;
    int columns_ = 0;
    qreal advance_ = 1;
    qreal lineHeight_ = 1;
    // The screen lines the view last heard of: by the time the layout hears
    // of a change, the document already counts a new block's line.
    mutable int lineCount_ = 0;
    // The blocks before this one are counted; the later ones hold their
    // estimate, or a count that an edit gave them.
    mutable int counted_ = 0;
    int blockCount_ = 1;
    int characterCount_ = 1;
    QTimer slices_;
    // Whether the text changed since the layout last heard of a change.
    bool textChanged_ = false;
    // The long block last drawn or moved in, kept until the text changes.
    mutable BlockLines longBlock_;
    mutable BlockLines shortBlock_;
};

}  // namespace morvanta
