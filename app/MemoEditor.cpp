#include "app/MemoEditor.h"

#include "app/Cp1250.h"
#include "app/DisplayLines.h"
#include "app/ErrorBox.h"
#include "app/MemoLayout.h"
#include "errors/Error.h"
#include "text/Cp1250.h"
#include "text/DocumentLines.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvanta {
namespace {

QFont editorFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

bool startsLine(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// The characters the editor itself would take from a key: none with Ctrl
// alone, and no controls but the tab.
QString insertedBy(const QKeyEvent& event, const QString& text) {
    const Qt::KeyboardModifiers control = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    QString inserted;
    for (QChar c : text) {
        if (control != Qt::ControlModifier && (c == u'\t' || c.category() != QChar::Other_Control)) {
            inserted.append(c);
        }
    }
    return inserted;
}

// The bytes `text` of the editor takes in a document, each line break as
// CR LF.
qsizetype documentBytes(const QString& text, QChar lineBreak) { return text.size() + text.count(lineBreak); }

}  // namespace

MemoEditor::MemoEditor(QWidget* parent)
    : QTextEdit(parent), layout_(new MemoLayout(document())), errorBox_(showErrorBox) {
    document()->setDocumentLayout(layout_);
    setFont(editorFont());
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll position in pixels would show some other text.
    connect(layout_, &MemoLayout::reWrapped, this, &MemoEditor::showCursor);
}

void MemoEditor::wrapAtColumns(int columns) {
    layout_->setPrinterColumns(columns);
}

void MemoEditor::setFontPixelSize(int pixels) {
    const int columns = columnsAtWidth(width());
    // Every zoom scales the same width, so that zooming back restores it
    // to the pixel; a width set since then is the new one to scale.
    if (!unzoomed_ || width() != zoomedWidth_) {
        unzoomed_ = Unzoomed{width(), layout_->advance()};
    }
    QFont zoomed = font();
    zoomed.setPixelSize(pixels);
    setFont(zoomed);
    // The frame and the margins keep their size, the text area follows the
    // advance, and rounding to whole pixels must neither win nor lose a
    // column.
    const qreal area = textAreaWidth(unzoomed_->width);
    int width = static_cast<int>(std::lround(unzoomed_->width - area + area * layout_->advance() / unzoomed_->advance));
    while (width > 0 && columnsAtWidth(width) > columns) {
        --width;
    }
    while (columnsAtWidth(width) < columns) {
        ++width;
    }
    zoomedWidth_ = width;
    resize(width, height());
}

int MemoEditor::fontPixelSize() const { return font().pixelSize(); }

void MemoEditor::setErrorBox(std::function<void(QWidget*, const QString&)> errorBox) {
    errorBox_ = std::move(errorBox);
}

void MemoEditor::setLines(const QStringList& lines) { setPlainText(lines.join(u'\n')); }

QStringList MemoEditor::lines() const {
    // Not toPlainText(), which turns the no-break space into a blank.
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lines.append(block.text());
    }
    return lines;
}

std::vector<std::string> MemoEditor::displayBytes() const {
    return readDisplayLines(*document(), layout_->columns());
}

QStringList MemoEditor::displayLines() const {
    const std::vector<std::string> bytes = displayBytes();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(bytes.size()));
    for (const std::string& line : bytes) {
        lines.append(cp1250::toQString(line));
    }
    return lines;
}

void MemoEditor::keyPressEvent(QKeyEvent* event) {
    takeKey(event);
    // Keys that come faster than they are drawn, from a fast typist or a
    // tool, are shown as they go: the window would otherwise wait for the
    // last of them.
    constexpr qint64 Frame = 30;
    if (sinceKey_.isValid() && sinceKey_.elapsed() < Frame && sincePaint_.isValid() && sincePaint_.elapsed() > Frame) {
        viewport()->repaint();
    }
    sinceKey_.start();
}

void MemoEditor::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    sincePaint_.start();
}

void MemoEditor::takeKey(QKeyEvent* event) {
    if (moveOnScreen(*event)) {
        event->accept();
        return;
    }
    column_.reset();
    if (startsLine(*event)) {
        // Every way of starting a line starts a plain one: with Shift it
        // would be a separator that no code page byte stands for.
        if (fits(QStringLiteral("\n"))) {
            QKeyEvent plain(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                            event->isAutoRepeat(), static_cast<quint16>(event->count()));
            QTextEdit::keyPressEvent(&plain);
        }
        event->accept();
        return;
    }
    const QString text = cp1250::editorText(event->text());
    const QString inserted = insertedBy(*event, text);
    if (!inserted.isEmpty() && !fits(inserted)) {
        event->accept();
        return;
    }
    if (typesPlainly(*event, inserted) && layout_->isLong(textCursor().block())) {
        typeInLongBlock(inserted);
        event->accept();
        return;
    }
    QKeyEvent kept(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(),
                   static_cast<quint16>(event->count()));
    QTextEdit::keyPressEvent(&kept);
    event->setAccepted(kept.isAccepted());
    if (layout_->isLong(textCursor().block())) {
        showCursor();
    }
}

bool MemoEditor::typesPlainly(const QKeyEvent& event, const QString& inserted) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return !inserted.isEmpty() && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) &&
           std::ranges::all_of(inserted, [](QChar c) { return c.isPrint() || c == u'\t'; });
}

void MemoEditor::typeInLongBlock(const QString& text) {
    // The text edit's own cursor follows the insertion. Inside an edit
    // block the copy does not ask the text engine where it stands, which
    // would analyse the whole block after every keystroke; the text edit
    // itself would ask it too, to show its cursor.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    showCursor();
}

bool MemoEditor::moveOnScreen(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) {
        return false;
    }
    QTextCursor cursor = textCursor();
    const auto mode = modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const MemoLayout::Place place = layout_->placeOf(cursor.position());
    const int page = std::max(static_cast<int>(viewport()->height() / layout_->lineHeight()) - 1, 1);
    const int column = column_.value_or(place.column);
    const int last = document()->characterCount() - 1;
    // Left, right, delete and backspace take the text engine's view of the
    // whole block, which only a short block has at hand.
    const bool inLongBlock = layout_->isLong(cursor.block());
    std::optional<int> target;
    switch (event.key()) {
    case Qt::Key_Up: target = layout_->positionAt(place.line - 1, column); break;
    case Qt::Key_Down: target = layout_->positionAt(place.line + 1, column); break;
    case Qt::Key_PageUp: target = layout_->positionAt(place.line - page, column); break;
    case Qt::Key_PageDown: target = layout_->positionAt(place.line + page, column); break;
    case Qt::Key_Home: target = layout_->positionAt(place.line, 0); break;
    case Qt::Key_End: target = layout_->positionAt(place.line, std::numeric_limits<int>::max()); break;
    case Qt::Key_Left: if (inLongBlock) target = std::max(cursor.position() - 1, 0); break;
    case Qt::Key_Right: if (inLongBlock) target = std::min(cursor.position() + 1, last); break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (inLongBlock && modifiers == Qt::NoModifier) {
            // As in typing, the text edit's cursor follows the edit.
            cursor.beginEditBlock();
            if (!cursor.hasSelection()) {
                const int step = event.key() == Qt::Key_Delete ? 1 : -1;
                cursor.setPosition(std::clamp(cursor.position() + step, 0, last), QTextCursor::KeepAnchor);
            }
            cursor.removeSelectedText();
            cursor.endEditBlock();
            showCursor();
            return true;
        }
        break;
    default: break;
    }
    if (!target) {
        return false;
    }
    const bool vertical = event.key() == Qt::Key_Up || event.key() == Qt::Key_Down ||
                          event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown;
    column_ = vertical ? std::optional<int>(column) : std::nullopt;
    cursor.setPosition(*target, mode);
    setTextCursor(cursor);
    showCursor();
    return true;
}

void MemoEditor::showCursor() {
    const QRectF cursor = layout_->cursorRect(textCursor().position());
    QScrollBar* bar = verticalScrollBar();
    if (cursor.top() < bar->value()) {
        bar->setValue(static_cast<int>(cursor.top()));
    } else if (cursor.bottom() > bar->value() + viewport()->height()) {
        bar->setValue(static_cast<int>(std::ceil(cursor.bottom() - viewport()->height())));
    }
}

void MemoEditor::inputMethodEvent(QInputMethodEvent* event) {
    QString commit = cp1250::editorText(event->commitString());
    if (!commit.isEmpty() && !fits(commit)) {
        commit.clear();
    }
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

bool MemoEditor::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MemoEditor::insertFromMimeData(const QMimeData* source) {
    const QString text = cp1250::editorText(source->text());
    if (fits(text)) {
        textCursor().insertText(text);
        ensureCursorVisible();
        showCursor();
    }
}

QMimeData* MemoEditor::createMimeDataFromSelection() const {
    // The selection as it stands, no-break spaces included, and the real
    // form feeds and soft hyphens that the stand-ins show.
    auto* selection = new QMimeData;
    selection->setText(cp1250::plainText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')));
    return selection;
}

qreal MemoEditor::textAreaWidth(int width) const {
    return width - 2 * frameWidth() - 2 * document()->documentMargin();
}

int MemoEditor::columnsAtWidth(int width) const { return layout_->columnsFor(textAreaWidth(width)); }

bool MemoEditor::fits(const QString& text) {
    const QTextDocument& memo = *document();
    const QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart() +
                               memo.findBlock(cursor.selectionEnd()).blockNumber() -
                               memo.findBlock(cursor.selectionStart()).blockNumber();
    const qsizetype bytes = memo.characterCount() - 1 + memo.blockCount() - 1;
    if (bytes - selected + documentBytes(text, u'\n') <= static_cast<qsizetype>(MemoCapacity)) {
        return true;
    }
    errorBox_(this, QString::fromStdU16String(errorBoxText(Error(cp1250::decode(MemoCapacityMessage)))));
    return false;
}

}  // namespace morvanta
