#pragma once

#include <QStringList>
#include <QTextEdit>

#include <optional>

namespace morvanta {

// The editor whose screen lines are the printer's lines: a fixed-pitch font,
// wrapping at the printer's column count, tab stops every eight columns, and
// only characters that the printer's code page has.
class MemoEditor : public QTextEdit {
    Q_OBJECT

public:
    explicit MemoEditor(QWidget* parent = nullptr);

    // Puts at most `columns` characters on a screen line, breaking between
    // words where it can and inside a word longer than the line.
    void wrapAtColumns(int columns);

    // The text's hard lines, for documents.
    void setLines(const QStringList& lines);
    QStringList lines() const;

    // The lines as the screen shows them, as the printer is to get them.
    const QStringList& displayLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    qreal characterAdvance() const;

    std::optional<int> columns_;
    mutable std::optional<QStringList> displayLines_;
};

}  // namespace morvanta
