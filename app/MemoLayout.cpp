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

std::u16string_view charactersOf(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.constData()), static_cast<std::size_t>(text.size())};
}

// The columns a screen line takes without the blanks hanging at its end.
int printedColumns(QStringView line) {
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == u' ' || line[end - 1] == u'\t')) {
        --end;
    }
    int column = 0;
    for (qsizetype i = 0; i < end; ++i) {
        column = columnAfter(column, line[i] == u'\t' ? '\t' : 'x');
    }
    return column;
}

// The parts of the selections that fall in `block`.
QList<QTextLayout::FormatRange> selectionsIn(const QTextBlock& block,
                                             const QAbstractTextDocumentLayout::PaintContext& context) {
    QList<QTextLayout::FormatRange> ranges;
    const int start = block.position();
    const int end = start + block.length();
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

void MemoLayout::measureFont() {
    const QFontMetricsF metrics(document()->defaultFont());
    advance_ = std::max<qreal>(metrics.horizontalAdvance(u'x'), 1);
    lineHeight_ = std::max<qreal>(std::ceil(metrics.height()), 1);
    const qreal width = document()->pageSize().width() - 2 * margin();
    columns_ = wrapColumns(printerColumns_.value_or(std::numeric_limits<std::int32_t>::max()), width, advance_);
}

void MemoLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    const int before = lineCount();
    const bool whole = from == 0 && charsAdded >= document()->characterCount();
    if (whole) {
        // A new font, page width or column count.
        measureFont();
    }
    countLines(document()->findBlock(from), from + charsAdded);
    if (lineCount() != before || whole) {
        emit documentSizeChanged(documentSize());
    }
    emit update();
}

void MemoLayout::countLines(QTextBlock block, int end) {
    for (; block.isValid() && block.position() <= end; block = block.next()) {
        block.layout()->clearLayout();
        block.setLineCount(static_cast<int>(screenLineStarts(charactersOf(block.text()), columns_).size()));
    }
}

void MemoLayout::layOut(const QTextBlock& block) const {
    QTextLayout* layout = block.layout();
    if (layout->lineCount() > 0) {
        return;
    }
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAnywhere);
    option.setTabStopDistance(TabColumns * advance_);
    layout->setTextOption(option);
    const QString text = block.text();
    const std::vector<std::size_t> starts = screenLineStarts(charactersOf(text), columns_);
    layout->beginLayout();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const auto start = static_cast<qsizetype>(starts[i]);
        const qsizetype end = i + 1 < starts.size() ? static_cast<qsizetype>(starts[i + 1]) : text.size();
        // Just wide enough for the line's own characters, so that the engine
        // ends it exactly there; the blanks after them hang as they do.
        QTextLine line = layout->createLine();
        line.setLineWidth(printedColumns(QStringView(text).mid(start, end - start)) * advance_ + advance_ / 2);
        line.setPosition(QPointF(0, static_cast<qreal>(i) * lineHeight_));
    }
    layout->endLayout();
}

void MemoLayout::draw(QPainter* painter, const PaintContext& context) {
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(0, 0, documentSize().width(), documentSize().height());
    const int first = std::clamp(static_cast<int>((clip.top() - margin()) / lineHeight_), 0, std::max(lineCount() - 1, 0));
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->findBlockByLineNumber(first);
         block.isValid() && lineY(block.firstLineNumber()) < clip.bottom(); block = block.next()) {
        layOut(block);
        const QPointF topLeft(margin(), lineY(block.firstLineNumber()));
        block.layout()->draw(painter, topLeft, selectionsIn(block, context), clip);
        const int cursor = context.cursorPosition - block.position();
        if (cursor >= 0 && cursor < block.length()) {
            block.layout()->drawCursor(painter, topLeft, cursor, 1);
        }
    }
}

int MemoLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy) const {
    const int line = std::clamp(static_cast<int>(std::floor((point.y() - margin()) / lineHeight_)), 0,
                                std::max(lineCount() - 1, 0));
    const QTextBlock block = document()->findBlockByLineNumber(line);
    if (!block.isValid()) {
        return -1;
    }
    layOut(block);
    const QTextLine screenLine = block.layout()->lineAt(std::min(line - block.firstLineNumber(), block.layout()->lineCount() - 1));
    return block.position() + screenLine.xToCursor(point.x() - margin());
}

int MemoLayout::pageCount() const { return 1; }

QSizeF MemoLayout::documentSize() const {
    return {std::max(document()->pageSize().width(), 0.0), lineCount() * lineHeight_ + 2 * margin()};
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

int MemoLayout::lineCount() const {
    const QTextBlock last = document()->lastBlock();
    return last.firstLineNumber() + last.lineCount();
}

qreal MemoLayout::margin() const { return document()->documentMargin(); }

qreal MemoLayout::lineY(int line) const { return margin() + line * lineHeight_; }

}  // namespace morvanta
