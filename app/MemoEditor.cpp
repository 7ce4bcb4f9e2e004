#include "app/MemoEditor.h"

#include "app/Cp1250.h"
#include "app/DisplayLines.h"
#include "text/DisplayColumns.h"

#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

#include <algorithm>

namespace morvanta {
namespace {

QFont editorFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QString withLineFeeds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

}  // namespace

MemoEditor::MemoEditor(QWidget* parent) : QTextEdit(parent) {
    setFont(editorFont());
    setAcceptRichText(false);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabStopDistance(TabColumns * characterAdvance());
    connect(document(), &QTextDocument::contentsChanged, this, [this] { displayLines_.reset(); });
}

void MemoEditor::wrapAtColumns(int columns) {
    columns_ = columns;
    const qreal advance = characterAdvance();
    // Room for the columns and both margins, and half a character to spare,
    // so that rounding never pushes the last column over while one more
    // never fits.
    const qreal width = std::max(columns, 0) * advance + 2 * document()->documentMargin() + advance / 2;
    setLineWrapMode(FixedPixelWidth);
    setLineWrapColumnOrWidth(static_cast<int>(std::min<qreal>(width, QWIDGETSIZE_MAX)));
    displayLines_.reset();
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

const QStringList& MemoEditor::displayLines() const {
    if (!displayLines_) {
        displayLines_ = readDisplayLines(*document(), columns_);
    }
    return *displayLines_;
}

void MemoEditor::keyPressEvent(QKeyEvent* event) {
    const QString text = cp1250::keepEncodable(event->text());
    if (text == event->text()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent kept(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(),
                   static_cast<quint16>(event->count()));
    QTextEdit::keyPressEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

void MemoEditor::inputMethodEvent(QInputMethodEvent* event) {
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(cp1250::keepEncodable(event->commitString()), event->replacementStart(),
                         event->replacementLength());
    QTextEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}

bool MemoEditor::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void MemoEditor::insertFromMimeData(const QMimeData* source) {
    textCursor().insertText(cp1250::keepEncodable(withLineFeeds(source->text())));
    ensureCursorVisible();
}

QMimeData* MemoEditor::createMimeDataFromSelection() const {
    // The selection as it stands, no-break spaces included.
    auto* selection = new QMimeData;
    selection->setText(textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    return selection;
}

void MemoEditor::resizeEvent(QResizeEvent* event) {
    // Until a column count is set, the lines follow the editor's width.
    displayLines_.reset();
    QTextEdit::resizeEvent(event);
}

qreal MemoEditor::characterAdvance() const { return QFontMetricsF(font()).horizontalAdvance(u'x'); }

}  // namespace morvanta
