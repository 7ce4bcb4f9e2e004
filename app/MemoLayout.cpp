#include "app/MemoLayout.h"

#include "text/DisplayColumns.h"
#include "text/ScreenLines.h"

#include <QElapsedTimer>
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

std::u16string_view charactersOf(QStringView text) {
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

MemoLayout::MemoLayout(QTextDocument* document) : QAbstractTextDocumentLayout(document) {
    measureFont();
    connect(&slices_, &QTimer::timeout, this, &MemoLayout::countSlice);
    // Told before the layout is, and only of changes to the text.
    connect(document, &QTextDocument::contentsChange, this, [this] { textChanged_ = true; });
}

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
    const bool whole = from == 0 && charsAdded >= document()->characterCount();
    if (whole) {
        // A new font, page width or column count, or a new text.
        const int columns = columns_;
        const qreal advance = advance_;
        const qreal lineHeight = lineHeight_;
        measureFont();
        if (!textChanged_ && columns == columns_ && advance == advance_ && lineHeight == lineHeight_) {
            // A new width that leaves every line as it was.
            emit documentSizeChanged(documentSize());
            return;
        }
    }
    const bool reWrap = whole && !textChanged_;
    textChanged_ = false;
    // The paint that shows the change comes first.
    slices_.stop();
    const bool allCounted = counted_ >= blockCount_;
    blockCount_ = document()->blockCount();
    characterCount_ = document()->characterCount();
    const QTextBlock block = document()->findBlock(from);
    const int firstLine = block.firstLineNumber();
    std::optional<std::pair<int, int>> changed;
    if (!whole && isLong(block)) {
        changed = reWrapLongBlock(block, from, charsRemoved, charsAdded);
    }
    if (whole) {
        longBlock_ = {};
        estimateLines();
        counted_ = 0;
    } else if (!changed) {
        longBlock_ = {};
        countLines(block, from + charsAdded);
    }
    if (!whole) {
        // The edit counted its own blocks and left the others as they were;
        // while counting goes on, the blocks from the edit on count again.
        counted_ = allCounted ? blockCount_ : std::min(counted_, block.blockNumber());
    }
    const bool resized = screenLineCount() != lineCount_ || whole;
    if (resized) {
        lineCount_ = screenLineCount();
        emit documentSizeChanged(documentSize());
    }
    // Only the screen lines that changed are drawn again, or all from the
    // first of them on where the lines below moved.
    int first = firstLine;
    int last = std::numeric_limits<int>::max() / 4;
    if (changed) {
        first += changed->first;
        last = resized ? last : firstLine + changed->second;
    } else if (!resized) {
        const QTextBlock end = document()->findBlock(std::min(from + charsAdded, document()->characterCount() - 1));
        last = end.firstLineNumber() + end.lineCount() - 1;
    }
    emit update(QRectF(0, lineY(first), std::numeric_limits<int>::max() / 4, (last - first + 1) * lineHeight_));
    if (reWrap) {
        emit reWrapped();
    }
}

void MemoLayout::estimateLines() {
    // As the bare text edit, the length alone: asking a block for its text
    // walks the document's tree, which shows in a million empty lines.
    const int columns = std::max(columns_, 1);
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int estimate = std::max((block.length() - 1 + columns - 1) / columns, 1);
        if (block.lineCount() != estimate) {
            block.setLineCount(estimate);
        }
    }
}

void MemoLayout::countLines(QTextBlock block, int end) {
    for (; block.isValid() && block.position() <= end; block = block.next()) {
        countBlock(block);
    }
}

void MemoLayout::countBlock(QTextBlock block) const {
    // No character of the editor takes more columns than a tab: a block that
    // short is one line, its text unread.
    int count = 1;
    if ((block.length() - 1) * TabColumns > columns_) {
        const QString text = block.text();
        if (text.size() > columns_ || text.contains(u'\t')) {
            std::vector<std::size_t> starts = screenLineStarts(charactersOf(text), columns_);
            count = static_cast<int>(starts.size());
            if (isLong(block)) {
                // Kept for the drawing and the typing that follow.
                longBlock_ = {block.blockNumber(), text, std::move(starts)};
            }
        }
    }
    block.clearLayout();
    if (block.lineCount() != count) {
        block.setLineCount(count);
    }
}

bool MemoLayout::heardOfEveryChange() const {
    return document()->blockCount() == blockCount_ && document()->characterCount() == characterCount_;
}

template <typename More>
void MemoLayout::countWhile(More more) const {
    for (QTextBlock block = document()->findBlockByNumber(counted_); block.isValid() && more(block);
         block = block.next()) {
        countBlock(block);
        ++counted_;
    }
    reportSize();
}

void MemoLayout::countThroughBlock(int last) const {
    if (heardOfEveryChange()) {
        countWhile([&](const QTextBlock&) { return counted_ <= last; });
    }
}

void MemoLayout::countThroughLine(int line) const {
    if (heardOfEveryChange()) {
        countWhile([&](const QTextBlock& block) { return block.firstLineNumber() <= line; });
    }
}

void MemoLayout::countSlice() {
    // Short enough that a key or a paint that comes meanwhile waits for
    // no more than a small part of a frame.
    constexpr qint64 Slice = 1'000'000;
    QElapsedTimer slice;
    slice.start();
    slices_.setInterval(0);
    countWhile([&](const QTextBlock&) { return slice.nsecsElapsed() < Slice; });
    if (counted_ >= document()->blockCount()) {
        slices_.stop();
    }
}

void MemoLayout::reportSize() const {
    if (screenLineCount() != lineCount_) {
        lineCount_ = screenLineCount();
        // As the text engine's own layouts do when they lay out on demand.
        auto* self = const_cast<MemoLayout*>(this);
        emit self->documentSizeChanged(documentSize());
    }
}

std::optional<std::pair<int, int>> MemoLayout::reWrapLongBlock(const QTextBlock& block, int from, int charsRemoved,
                                                               int charsAdded) {
    BlockLines& lines = longBlock_;
    const auto offset = static_cast<qsizetype>(from - block.position());
    if (lines.block != block.blockNumber() ||
        block.length() - 1 != lines.text.size() - charsRemoved + charsAdded || offset + charsRemoved > lines.text.size()) {
        return std::nullopt;
    }
    // Character by character: a text cursor placed in the block would lay
    // it out whole.
    if (charsAdded > LongBlockLength) {
        return std::nullopt;
    }
    QString text(charsAdded, Qt::Uninitialized);
    for (int i = 0; i < charsAdded; ++i) {
        text[i] = document()->characterAt(from + i);
        if (text[i] == QChar::ParagraphSeparator) {
            return std::nullopt;
        }
    }
    lines.text.replace(offset, charsRemoved, text);
    // The lines before the edit's keep their starts, but an edit can pull
    // a word back onto the line above, and the rule looks a character back.
    const std::vector<std::size_t>& old = lines.starts;
    const auto editLine = std::upper_bound(old.begin(), old.end(), static_cast<std::size_t>(offset)) - old.begin() - 1;
    const auto first = static_cast<std::size_t>(std::max<std::ptrdiff_t>(editLine - 2, 0));
    std::vector<std::size_t> starts(old.begin(), old.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    const std::u16string_view characters = charactersOf(lines.text);
    // Past the edit, the old lines moved by what it added or took.
    const auto editEnd = static_cast<std::size_t>(offset + charsAdded);
    const std::ptrdiff_t shift = charsAdded - charsRemoved;
    auto next = old.begin() + static_cast<std::ptrdiff_t>(first) + 1;
    std::size_t lastChanged = first;
    for (std::size_t end = screenLineEnd(characters, starts.back(), columns_); end < characters.size();
         end = screenLineEnd(characters, end, columns_)) {
        while (next != old.end() && (*next <= static_cast<std::size_t>(offset + charsRemoved) ||
                                     static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*next) + shift) < end)) {
            ++next;
        }
        if (end > editEnd + 1 && next != old.end() && static_cast<std::ptrdiff_t>(*next) + shift ==
                                                            static_cast<std::ptrdiff_t>(end)) {
            // From here on the lines are the old ones, moved.
            lastChanged = starts.size() - 1;
            for (; next != old.end(); ++next) {
                starts.push_back(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*next) + shift));
            }
            break;
        }
        starts.push_back(end);
        lastChanged = starts.size() - 1;
    }
    lines.starts = std::move(starts);
    const int count = static_cast<int>(lines.starts.size());
    if (block.lineCount() != count) {
        QTextBlock(block).setLineCount(count);
    }
    return std::pair<int, int>(static_cast<int>(first), static_cast<int>(lastChanged));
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
    countThroughLine(static_cast<int>((clip.bottom() - margin()) / lineHeight_));
    if (counted_ < document()->blockCount()) {
        // What is shown is counted; the rest once the screen has been
        // quiet for a frame, so that no count waits before what the user
        // is to see next.
        constexpr int Frame = 16;
        slices_.start(Frame);
    }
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
    countThroughBlock(block.blockNumber());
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
    countThroughLine(line);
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
    countThroughBlock(block.blockNumber());
    layOut(block);
    return {margin(), lineY(block.firstLineNumber()), columns_ * advance_, block.lineCount() * lineHeight_};
}

qreal MemoLayout::margin() const { return document()->documentMargin(); }

qreal MemoLayout::lineY(int line) const { return margin() + line * lineHeight_; }

}  // namespace morvanta
