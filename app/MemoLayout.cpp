#include "app/MemoLayout.h"

#include "text/DisplayColumns.h"
#include "text/ScreenLines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvanta {
namespace {

// Longer blocks than this are never given to the text engine whole: it
// analyses a block at once, some 60 ms for every MiB, and again after
// every keystroke in it.
constexpr int LongBlockLength = 16 * 1024;

std::u16string_view charactersOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())};
}

int columnAfter(int column, QChar c) { return morvanta::columnAfter(column, c == u'\t' ? '\t' : 'x'); }

// The columns a screen line takes, blanks hanging at its end included.
int columnsOf(QStringView line) {
    int column = 0;
    for (QChar c : line) {
        column = columnAfter(column, c);
    }
    return column;
}

// The parts of the selections that fall in [start, end) of the document,
// from `start` on.
QList<QTextLayout::FormatRange> selectionsIn(int start, int end,
                                             const QAbstractTextDocumentLayout::PaintContext& context) {
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& selection : context.selections) {
        const int from = std::max(selection.cursor.selectionStart(), start);
        const int to = std::min(selection.cursor.selectionEnd(), end);
        if (from < to) {
            ranges.append({from - start, to - from, selection.format});
        }
    }
    return ranges;
}

}  // namespace

MemoLayout::MemoLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) { measureFont(); }

void MemoLayout::setPrinterColumns(std::optional<int> columns) {
    printerColumns_ = columns;
    documentChanged(0, 0, document()->characterCount());
}

int MemoLayout::columns() const { return columns_; }

int MemoLayout::columnsFor(qreal textAreaWidth) const {
    return wrapColumns(printerColumns_.value_or(std::numeric_limits<std::int32_t>::max()), textAreaWidth, advance_);
}

qreal MemoLayout::advance() const { return advance_; }

bool MemoLayout::isLong(const QTextBlock& block) const { return block.length() > LongBlockLength; }

void MemoLayout::measureFont() {
    const QFontMetricsF metrics(document()->defaultFont());
    advance_ = std::max<qreal>(metrics.horizontalAdvance(u'x'), 1);
    lineHeight_ = std::max<qreal>(std::ceil(metrics.height()), 1);
    columns_ = columnsFor(document()->pageSize().width() - 2 * margin());
}

void MemoLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    const bool whole = from == 0 && charsAdded >= document()->characterCount();
    if (whole) {
        // A new font, page width or column count.
        measureFont();
    }
    longBlock_ = {};
    countLines(document()->findBlock(from), from + charsAdded);
    if (screenLineCount() != lineCount_ || whole) {
        lineCount_ = screenLineCount();
        emit documentSizeChanged(documentSize());
    }
    emit update();
}

void MemoLayout::countLines(QTextBlock block, int end) {
    for (; block.isValid() && block.position() <= end; block = block.next()) {
        block.layout()->clearLayout();
        // A long block's lines are kept for the drawing that follows.
        const BlockLines& lines = linesOf(block);
        block.setLineCount(static_cast<int>(lines.starts.size()));
    }
}

const MemoLayout::BlockLines& MemoLayout::linesOf(const QTextBlock& block) const {
    BlockLines& lines = isLong(block) ? longBlock_ : shortBlock_;
    if (lines.block != block.blockNumber() || !isLong(block)) {
        lines.block = block.blockNumber();
        lines.text = block.text();
        lines.starts = screenLineStarts(charactersOf(lines.text), columns_);
    }
    return lines;
}

std::pair<int, int> MemoLayout::BlockLines::range(int line) const {
    const auto index = static_cast<std::size_t>(line);
    const auto end = index + 1 < starts.size() ? starts[index + 1] : static_cast<std::size_t>(text.size());
    return {static_cast<int>(starts[index]), static_cast<int>(end)};
}

QTextOption MemoLayout::lineOption(QTextOption::WrapMode wrap) const {
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wrap);
    option.setTabStopDistance(TabColumns * advance_);
    return option;
}

void MemoLayout::layOut(const QTextBlock& block) const {
    QTextLayout* layout = block.layout();
    if (layout->lineCount() > 0 || isLong(block)) {
        return;
    }
    layout->setTextOption(lineOption(QTextOption::WrapAnywhere));
    const BlockLines& lines = linesOf(block);
    layout->beginLayout();
    for (std::size_t i = 0; i < lines.starts.size(); ++i) {
        const auto [start, end] = lines.range(static_cast<int>(i));
        // Just wide enough for the line's own characters, so that the engine
        // ends it exactly there: the next line starts with a non-blank.
        QTextLine line = layout->createLine();
        line.setLineWidth(columnsOf(QStringView(lines.text).mid(start, end - start)) * advance_ + advance_ / 2);
        line.setPosition(QPointF(0, static_cast<qreal>(i) * lineHeight_));
    }
    layout->endLayout();
}

void MemoLayout::draw(QPainter* painter, const PaintContext& context) {
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    const int first = std::clamp(static_cast<int>((clip.top() - margin()) / lineHeight_), 0,
                                 std::max(screenLineCount() - 1, 0));
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->findBlockByLineNumber(first);
         block.isValid() && lineY(block.firstLineNumber()) < clip.bottom(); block = block.next()) {
        if (isLong(block)) {
            drawLong(painter, block, context, clip);
            continue;
        }
        layOut(block);
        const QPointF topLeft(margin(), lineY(block.firstLineNumber()));
        const int start = block.position();
        block.layout()->draw(painter, topLeft, selectionsIn(start, start + block.length(), context), clip);
        const int cursor = context.cursorPosition - start;
        if (cursor >= 0 && cursor < block.length()) {
            block.layout()->drawCursor(painter, topLeft, cursor, 1);
        }
    }
}

void MemoLayout::drawLong(QPainter* painter, const QTextBlock& block, const PaintContext& context,
                          const QRectF& clip) const {
    const BlockLines& lines = linesOf(block);
    const int lineCount = static_cast<int>(lines.starts.size());
    const qreal top = lineY(block.firstLineNumber());
    const int first = std::max(static_cast<int>((clip.top() - top) / lineHeight_), 0);
    const int last = std::min(static_cast<int>((clip.bottom() - top) / lineHeight_), lineCount - 1);
    for (int i = first; i <= last; ++i) {
        const auto [start, end] = lines.range(i);
        QTextLayout layout(lines.text.mid(start, end - start), document()->defaultFont());
        layout.setTextOption(lineOption(QTextOption::NoWrap));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QPointF topLeft(margin(), top + i * lineHeight_);
        const int from = block.position() + start;
        layout.draw(painter, topLeft, selectionsIn(from, block.position() + end, context), clip);
        const int cursor = context.cursorPosition - from;
        if (cursor >= 0 && (cursor < end - start || (i == lineCount - 1 && cursor == end - start))) {
            layout.drawCursor(painter, topLeft, cursor, 1);
        }
    }
}

MemoLayout::Place MemoLayout::placeOf(int position) const {
    const QTextBlock block = document()->findBlock(position);
    const BlockLines& lines = linesOf(block);
    const auto offset = static_cast<std::size_t>(position - block.position());
    const auto line = static_cast<int>(std::upper_bound(lines.starts.begin(), lines.starts.end(), offset) -
                                       lines.starts.begin()) - 1;
    int column = 0;
    for (int i = lines.range(line).first; i < static_cast<int>(offset); ++i) {
        column = columnAfter(column, lines.text[i]);
    }
    return {block.firstLineNumber() + line, column};
}

int MemoLayout::positionAt(int line, int column) const {
    line = std::clamp(line, 0, std::max(screenLineCount() - 1, 0));
    const QTextBlock block = document()->findBlockByLineNumber(line);
    const BlockLines& lines = linesOf(block);
    const int index = line - block.firstLineNumber();
    const auto [start, end] = lines.range(index);
    // A position at a soft break shows at the start of the next line.
    const bool last = index + 1 == static_cast<int>(lines.starts.size());
    const int limit = last ? end : end - 1;
    int position = start;
    for (int at = 0; position < limit && columnAfter(at, lines.text[position]) <= column; ++position) {
        at = columnAfter(at, lines.text[position]);
    }
    return block.position() + position;
}

int MemoLayout::screenLineCount() const {
    const QTextBlock last = document()->lastBlock();
    return last.firstLineNumber() + last.lineCount();
}

qreal MemoLayout::lineHeight() const { return lineHeight_; }

QRectF MemoLayout::cursorRect(int position) const {
    const Place place = placeOf(position);
    return {margin() + place.column * advance_, lineY(place.line), 1, lineHeight_};
}

int MemoLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy) const {
    const int line = static_cast<int>(std::floor((point.y() - margin()) / lineHeight_));
    return positionAt(line, static_cast<int>(std::lround((point.x() - margin()) / advance_)));
}

int MemoLayout::pageCount() const { return 1; }

QSizeF MemoLayout::documentSize() const {
    return {std::max(document()->pageSize().width(), 0.0), screenLineCount() * lineHeight_ + 2 * margin()};
}

QRectF MemoLayout::frameBoundingRect(QTextFrame*) const { return {QPointF(0, 0), documentSize()}; }

QRectF MemoLayout::blockBoundingRect(const QTextBlock& block) const {
    if (!block.isValid()) {
        return {};
    }
    // The cursor's moves and its place on screen read the block's lines.
    layOut(block);
    return {margin(), lineY(block.firstLineNumber()), columns_ * advance_, block.lineCount() * lineHeight_};
}

qreal MemoLayout::margin() const { return document()->documentMargin(); }

qreal MemoLayout::lineY(int line) const { return margin() + line * lineHeight_; }

}  // namespace morvanta
