#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvanta {

class MemoLayout;

// The editor whose screen lines are the printer's lines: a fixed-pitch font,
// wrapping at the printer's column count but never past its own width, tab
// stops every eight columns, and only characters that the printer's code
// page has, up to the memo's capacity.
class MemoEditor : public QTextEdit {
    Q_OBJECT

public:
    explicit MemoEditor(QWidget* parent = nullptr);

    // Puts at most `columns` characters on a screen line, breaking between
    // words where it can and inside a word longer than the line.
    void wrapAtColumns(int columns);

    // The font `pixels` high, the editor as much wider or narrower as the
    // font's advance, so that every screen line keeps its characters; the
    // window makes room for the new width. Any height does: the view
    // scrolls.
    void setFontPixelSize(int pixels);
    int fontPixelSize() const;

    // Where a refused typing or paste is told.
    void setErrorBox(std::function<void(QWidget*, const QString&)> errorBox);

    // The text's hard lines, for documents.
    void setLines(const QStringList& lines);
    QStringList lines() const;

    // The lines as the screen shows them, as the printer is to get them,
    // made afresh from the text: a print takes them once.
    std::vector<std::string> displayBytes() const;
    // The same lines in the editor's characters.
    QStringList displayLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void takeKey(QKeyEvent* event);
    // Whether the key types `inserted` and nothing else.
    static bool typesPlainly(const QKeyEvent& event, const QString& inserted);
    void typeInLongBlock(const QString& text);
    // Moves the cursor by the layout's own screen lines; false for keys that
    // the text edit handles itself.
    bool moveOnScreen(const QKeyEvent& event);
    // Scrolls to the cursor by the layout's own geometry, which a long block
    // lacks in the text edit's view of it.
    void showCursor();

    // Whether `text`, in the editor's form, fits in place of the selection;
    // if not, says so.
    bool fits(const QString& text);
    // The text's room, and the columns of a line, with the whole editor
    // `width` pixels wide.
    qreal textAreaWidth(int width) const;
    int columnsAtWidth(int width) const;

    MemoLayout* layout_;
    std::function<void(QWidget*, const QString&)> errorBox_;
    // The width and the advance that zooming scales from, and the width it
    // gave last.
    struct Unzoomed {
        int width;
        qreal advance;
    };
    std::optional<Unzoomed> unzoomed_;
    int zoomedWidth_ = -1;
    QElapsedTimer sinceKey_;
    QElapsedTimer sincePaint_;
    // The column that a run of moves up and down keeps to.
    std::optional<int> column_;
};

}  // namespace morvanta
