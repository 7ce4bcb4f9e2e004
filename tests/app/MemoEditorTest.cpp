/*
 * Drives the memo editor as a widget: text enters through setPlainText, setLines, key presses or
 * the clipboard, and is read back as displayLines, the wrapped screen lines, or as lines, the
 * document's own. The wrapping tests feed paragraph to the editor and let expectWrappedAt compare
 * the result with the column count. MemoScrollTest shows the editor and checks that the cursor's
 * line lies inside the viewport after edits, moves and changes of pitch or zoom. Every test has an
 * editor of its own, but the clipboard belongs to the whole application, so each test fills it
 * before reading it.
 */
#include "app/DocumentText.h"
#include "app/MemoEditor.h"
#include "app/MemoLayout.h"
#include "app/support/Typing.h"
#include "support/Bytes.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace morvanta {
namespace {
using test::typeInto;

// Gives the same text for the same count, so a test can call it again for the expected value.
// Steps of 7 through 11 words share no factor, so all eleven appear (0, 7, 3, 10, 6 and so on)
// before one repeats.
QString paragraph(int words) {
    static const QStringList vocabulary = {"drukarka", "igłowa", "tekst", "papier", "wiersz", "znak",
                                           "strona",   "a",      "źdźbło", "ołówek", "gąsienica"};
    QStringList text;
    for (int i = 0; i < words; ++i) {
        text.append(vocabulary[(i * 7) % vocabulary.size()]);
    }
    return text.join(u' ');
}

QStringList wordsOf(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

// Every screen line holds at most `columns` characters and ends between
// words, and the next word would not have fitted on it.
void expectWrappedAt(const QStringList& lines, int columns, const QString& text) {
    // Ends only this helper, not the calling test.
    ASSERT_FALSE(lines.isEmpty());
    QStringList words;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), columns) << lines[i].toStdString();
        if (i + 1 < lines.size()) {
            // value(0) gives an empty string where the next line has no words, instead of reading
            // past the list.
            const QString nextWord = wordsOf(lines[i + 1]).value(0);
            // The 1 is the blank between the words. At 80 columns a line of 74 characters before a
            // word of 5 fails, as 74 + 1 + 5 would have fitted; before a word of 6 it passes.
            EXPECT_GT(lines[i].trimmed().size() + 1 + nextWord.size(), columns) << lines[i].toStdString();
        }
        words += wordsOf(lines[i]);
    }
    // The words in order, each still whole, show that wrapping lost, repeated and split none.
    EXPECT_EQ(words, wordsOf(text));
}

class MemoEditorTest : public ::testing::Test {
protected:
    MemoEditor memo;

    // 567 is 81 * 7, the width these tests give to 80 columns.
    void SetUp() override { memo.resize(567, 273); }
};

TEST_F(MemoEditorTest, WrapsBetweenWordsAtTheColumnCount) {
    for (int columns : {80, 136, 17}) {
        // As wide as the settings make it for this column count.
        memo.resize((columns + 1) * 7, 273);
        memo.wrapAtColumns(columns);
        memo.setPlainText(paragraph(120));
        expectWrappedAt(memo.displayLines(), columns, paragraph(120));
    }
}

TEST_F(MemoEditorTest, WrapsAtTheColumnCountWhateverTheFontsAdvance) {
    // Wide enough at each font size below that the column count, not the editor's width, ends the
    // lines.
    memo.resize(2000, 273);
    for (int pixels : {9, 13, 17}) {
        QFont font = memo.font();
        font.setPixelSize(pixels);
        memo.setFont(font);
        memo.wrapAtColumns(80);
        memo.setPlainText(paragraph(120));
        expectWrappedAt(memo.displayLines(), 80, paragraph(120));
    }
}

// What the editor cannot show must not reach the paper either: with a
// character width below the font's advance the editor is too narrow for the
// column count, and its lines hold what it shows.
TEST_F(MemoEditorTest, LinesAreNeverWiderThanTheEditor) {
    memo.show();
    const qreal advance = QFontMetricsF(memo.font()).horizontalAdvance(u'x');
    for (int pixelsPerCharacter : {3, 5, 7}) {
        memo.resize(81 * pixelsPerCharacter, 273);
        memo.wrapAtColumns(80);
        memo.setPlainText(paragraph(120));
        // Whole characters between the two margins, rounded down. A viewport of 241 pixels with
        // margins of 4 and an advance of 7 gives 233 / 7, so 33 columns.
        const int fitting = static_cast<int>(
            (memo.viewport()->width() - 2 * memo.document()->documentMargin()) / advance);
        const int columns = std::min(80, fitting);
        expectWrappedAt(memo.displayLines(), columns, paragraph(120));
        EXPECT_EQ(memo.displayLines().constFirst().trimmed().size() + 1 +
                      wordsOf(memo.displayLines()[1]).constFirst().size() > columns,
                  true);
        for (int block = 0; block < memo.document()->blockCount(); ++block) {
            const QTextBlock line = memo.document()->findBlockByNumber(block);
            // From the start of the block, EndOfLine goes to the end of its first screen line, not
            // of the paragraph.
            memo.setTextCursor(QTextCursor(line));
            memo.moveCursor(QTextCursor::EndOfLine);
            EXPECT_LE(memo.cursorRect().right(), memo.viewport()->width()) << pixelsPerCharacter;
        }
    }
}

TEST_F(MemoEditorTest, BreaksAWordLongerThanTheLine) {
    memo.wrapAtColumns(80);
    memo.setPlainText(QString(200, u'x'));
    EXPECT_EQ(memo.displayLines(), QStringList({QString(80, u'x'), QString(80, u'x'), QString(40, u'x')}));
}

TEST_F(MemoEditorTest, ReWrapsAtOnceWhenTheColumnCountChanges) {
    // Wide enough for 136 columns from the start, so that only the column count changes between
    // the two measurements.
    memo.resize(137 * 7, 273);
    memo.wrapAtColumns(80);
    memo.setPlainText(paragraph(30));
    const auto normal = memo.displayLines().size();
    memo.wrapAtColumns(136);
    EXPECT_LT(memo.displayLines().size(), normal);
    expectWrappedAt(memo.displayLines(), 136, paragraph(30));
}

TEST_F(MemoEditorTest, EveryByteTakesOneColumn) {
    memo.wrapAtColumns(80);
    // Tabs take several columns, CR and LF would split the line, and blanks may hang past its end,
    // so none of them fits a test of one column per byte.
    std::string bytes = test::everyByteExcept("\t\n\r ");
    // The form feed and the soft hyphen would take no room on screen.
    bytes += std::string(100, '\x0C') + std::string(100, '\xAD');
    memo.setLines(editorLines(bytes));
    QString shown;
    for (const QString& line : memo.displayLines()) {
        EXPECT_LE(line.size(), 80);
        shown += line;
    }
    // The screen lines joined give the whole line again, so no byte was dropped or doubled at a
    // break.
    EXPECT_EQ(shown, editorLines(bytes).constFirst());
}

TEST_F(MemoEditorTest, BlanksHangingPastTheLineAreNotPartOfIt) {
    memo.wrapAtColumns(80);
    const QString text = QString(78, u'a') + QString(10, u' ') + "next";
    memo.setPlainText(text);
    // Two of the ten blanks fill columns 79 and 80; the other eight hang past the line and are
    // left out.
    EXPECT_EQ(memo.displayLines(), QStringList({QString(78, u'a') + "  ", "next"}));
}

TEST_F(MemoEditorTest, TabsAdvanceToTheNextMultipleOfEightColumns) {
    memo.wrapAtColumns(80);
    // In the first two lines the tab ends at column 8. After 79 letters it fills column 80 and X
    // wraps. After 75 the first tab reaches column 80, the second hangs past the line and is left
    // out, and X wraps.
    memo.setPlainText("\tX\nabc\tX\n" + QString(79, u'a') + "\tX\n" + QString(75, u'a') + "\t\tX");
    const qreal advance = QFontMetricsF(memo.font()).horizontalAdvance(u'x');
    for (int block : {0, 1}) {
        const QTextBlock line = memo.document()->findBlockByNumber(block);
        // A block is laid out once something asks where it lies.
        memo.document()->documentLayout()->blockBoundingRect(line);
        EXPECT_NEAR(line.layout()->lineAt(0).cursorToX(line.text().indexOf(u'X')), 8 * advance, 0.5);
    }
    EXPECT_EQ(memo.displayLines(), QStringList({"\tX", "abc\tX", QString(79, u'a') + "\t", "X",
                                                QString(75, u'a') + "\t", "X"}));
}

TEST_F(MemoEditorTest, DisplayLinesLeaveOutALastEmptyLine) {
    memo.wrapAtColumns(80);
    memo.setPlainText("");
    EXPECT_TRUE(memo.displayLines().isEmpty());
    memo.setPlainText("one line\n");
    EXPECT_EQ(memo.displayLines(), QStringList({"one line"}));
    memo.setPlainText("one\n\ntwo\n\n");
    // The text ends in two empty lines, and only the last of them is left out.
    EXPECT_EQ(memo.displayLines(), QStringList({"one", "", "two", ""}));
}

TEST_F(MemoEditorTest, ALargeDocumentIsReadWhole) {
    memo.wrapAtColumns(80);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        lines.append(paragraph(20));
    }
    memo.setLines(lines);
    EXPECT_EQ(memo.displayLines().size(), 3000 * 2);
    // The two screen lines of a paragraph add up to its length, so the blank at the break still
    // belongs to one of them.
    EXPECT_EQ(memo.displayLines().constLast().size(), paragraph(20).size() - memo.displayLines().constFirst().size());
}

TEST_F(MemoEditorTest, KeepsNoBreakSpacesInItsLines) {
    const QStringList lines = {QString::fromUtf8("a\u00A0b"), QString::fromUtf8("\u00A0")};
    memo.setLines(lines);
    // QTextDocument's own toPlainText would turn the no-break spaces into ordinary blanks.
    EXPECT_EQ(memo.lines(), lines);
}

TEST_F(MemoEditorTest, FullLineIsVisibleWithoutClipping) {
    memo.wrapAtColumns(80);
    memo.show();
    memo.setPlainText(QString(80, u'm'));
    // Puts the cursor after the 80th character, so its own width must fit in the viewport too,
    // without scrolling sideways.
    memo.moveCursor(QTextCursor::End);
    EXPECT_EQ(memo.displayLines().size(), 1);
    EXPECT_LE(memo.cursorRect().right(), memo.viewport()->width());
    EXPECT_EQ(memo.horizontalScrollBar()->value(), 0);
}

TEST_F(MemoEditorTest, TypedCharactersOutsideTheCodePageBecomeQuestionMarks) {
    typeInto(&memo, QString::fromUtf8("Łódź Жук"));
    // One question mark stands for each foreign letter, so the text keeps its length.
    EXPECT_EQ(memo.lines(), QStringList({QString::fromUtf8("Łódź ???")}));
}

TEST_F(MemoEditorTest, PastedTextKeepsItsLinesAndLosesWhatThePrinterCannotShow) {
    QApplication::clipboard()->setText(QString::fromUtf8("żółw\r\nЖ\rkot\n✓"));
    memo.paste();
    // CR LF, a lone CR and a lone LF each make one break, which gives four lines and no empty one
    // between them.
    EXPECT_EQ(memo.lines(), QStringList({QString::fromUtf8("żółw"), "?", "kot", "?"}));
}

TEST_F(MemoEditorTest, CopiedTextKeepsNoBreakSpaces) {
    memo.setLines({QString::fromUtf8("a\u00A0b"), "c"});
    memo.selectAll();
    memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("a\u00A0b\nc"));
}

// The editor zoomed keeps its screen lines: its width follows the font's
// advance, whether the printer's columns or the editor's own width bound
// the lines.
TEST_F(MemoEditorTest, ZoomKeepsEveryScreenLine) {
    memo.show();
    // At 7 pixels the column count bounds the lines, at 5 the editor's width does.
    for (int pixelsPerCharacter : {7, 5}) {
        memo.setFontPixelSize(11);
        memo.resize(81 * pixelsPerCharacter, 273);
        memo.wrapAtColumns(80);
        // The second paragraph adds a tab and a word that has to be broken, whose places also
        // depend on the advance.
        memo.setPlainText(paragraph(300) + "\n\t" + QString(200, u'x'));
        const QStringList designed = memo.displayLines();
        const int designedWidth = memo.width();
        const qreal designedAdvance = QFontMetricsF(memo.font()).horizontalAdvance(u'x');
        // Ends at the starting size, so that the width check after the loop would show rounding
        // errors that add up.
        for (int pixels : {22, 8, 15, 11}) {
            memo.setFontPixelSize(pixels);
            QApplication::processEvents();
            EXPECT_EQ(memo.fontPixelSize(), pixels);
            EXPECT_EQ(memo.displayLines(), designed) << pixelsPerCharacter << " " << pixels;
            const qreal ratio = QFontMetricsF(memo.font()).horizontalAdvance(u'x') / designedAdvance;
            // The viewport is 2 pixels narrower than the editor and should grow with the advance.
            // The two margins of 4 pixels need not grow, hence the wider tolerance: at a ratio of
            // 2 it is 2 + 8, or 10 pixels.
            EXPECT_NEAR(memo.viewport()->width(), (designedWidth - 2) * ratio, 2 + 2 * 4 * std::abs(ratio - 1))
                << pixels;
        }
        EXPECT_EQ(memo.width(), designedWidth);
    }
}

// Wherever an edit leaves the cursor, its line is on screen, and the view
// scrolls over the whole document.
class MemoScrollTest : public MemoEditorTest {
protected:
    void SetUp() override {
        MemoEditorTest::SetUp();
        memo.wrapAtColumns(80);
        memo.show();
    }

    void expectCursorInView(const std::string& what) {
        // The cast is unchecked and relies on the editor's document having a MemoLayout as its
        // layout.
        const auto& layout = static_cast<const MemoLayout&>(*memo.document()->documentLayout());
        const QScrollBar& bar = *memo.verticalScrollBar();
        // The layout counts from the top of the document, so the scroll value is taken off: a line
        // at 500 with the bar at 300 lies at 200 in the viewport.
        const QRectF cursor = layout.cursorRect(memo.textCursor().position()).translated(0, -bar.value());
        EXPECT_GE(cursor.top(), 0) << what;
        EXPECT_LE(cursor.bottom(), memo.viewport()->height()) << what;
        // The bar must reach the document's last pixels, give or take one for rounding: a height
        // of 1000 in a viewport of 270 needs a maximum of at least 729.
        EXPECT_GE(bar.maximum(), layout.documentSize().height() - memo.viewport()->height() - 1) << what;
    }
};

TEST_F(MemoScrollTest, TheCursorLineStaysInViewAfterEveryEdit) {
    const QString longParagraph = QString(20000, u'x');
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"short lines", [&] { test::typeInto(&memo, "ab\n"); }},
        {"a wrapping paragraph", [&] { test::typeInto(&memo, paragraph(12) + ' '); }},
        {"pasted lines",
         [&] {
             QApplication::clipboard()->setText("one\ntwo\nthree\n");
             memo.paste();
         }},
        {"lines after a long paragraph",
         [&] {
             if (memo.document()->isEmpty()) {
                 memo.setPlainText(longParagraph);
                 memo.moveCursor(QTextCursor::End);
             }
             test::typeInto(&memo, "\nab");
         }},
        {"Backspace at the end", [&] { QTest::keyClick(&memo, Qt::Key_Backspace); }},
    };
    for (const auto& [what, edit] : edits) {
        memo.clear();
        // More lines than the view holds, so each kind of edit starts with the view scrolled. The
        // forty Backspaces remove these thirty breaks and then go on in an empty document.
        test::typeInto(&memo, QString(30, u'\n'));
        for (int i = 0; i < 40; ++i) {
            edit();
            // Appended: GCC 12's optimiser warns falsely of a chain of additions.
            std::string step = what;
            step += ' ';
            step += std::to_string(i);
            expectCursorInView(step);
        }
    }
}

// Each line below is one screen line by its length and two by its tabs: the
// cursor's line is found, and the scroll range reaches it, before the
// counting after the first paint has got there.
TEST_F(MemoScrollTest, TheEndIsInViewBeforeEveryLineIsCounted) {
    // Twelve characters, but ten tabs already fill the 80 columns: the eleventh hangs past the
    // line and the "x" starts a second one.
    memo.setLines(QStringList(3000, QString(11, u'\t') + "x"));
    // Paints at once without returning to the event loop, so the counting of the remaining lines
    // has had no turn yet.
    memo.viewport()->repaint();
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    expectCursorInView("at the end");
    typeInto(&memo, "y");
    EXPECT_EQ(memo.displayLines().constLast(), "xy");
    expectCursorInView("after typing there");
}

// A new pitch or zoom lays every line out again: the view follows the
// cursor's line, where its old place in pixels would show other text.
TEST_F(MemoScrollTest, TheCursorLineStaysInViewThroughPitchAndZoom) {
    memo.setLines(QStringList(300, paragraph(60)));
    // One block with text on both sides and the last one, where the scroll range itself has to be
    // right.
    for (const int block : {150, 299}) {
        QTextCursor cursor(memo.document()->findBlockByNumber(block));
        memo.setTextCursor(cursor);
        const struct {
            const char* what;
            std::function<void()> change;
        } changes[] = {
            {"condensed",
             [&] {
                 memo.resize(137 * 7, 273);
                 memo.wrapAtColumns(136);
             }},
            {"normal", [&] { memo.wrapAtColumns(80); }},
            {"zoomed in", [&] { memo.setFontPixelSize(22); }},
            {"zoomed out", [&] { memo.setFontPixelSize(8); }},
        };
        // The changes build on one another: the zoom steps run at the 80 columns that "normal" has
        // set.
        for (const auto& [what, change] : changes) {
            change();
            expectCursorInView(what + (" in block " + std::to_string(block)));
        }
        // Brings back the starting size and width for the next block, as zooming changes the
        // editor's width too.
        memo.setFontPixelSize(11);
        memo.resize(567, 273);
    }
}

TEST_F(MemoScrollTest, UndoBringsItsEditIntoView) {
    test::typeInto(&memo, "first");
    memo.moveCursor(QTextCursor::End);
    // Pushes the first line out of view, so the undo cannot pass without scrolling.
    test::typeInto(&memo, QString(60, u'\n'));
    memo.moveCursor(QTextCursor::Start);
    test::typeInto(&memo, "x");
    // Leaves the place of the last edit: undo then has to bring back both the cursor and the view.
    memo.moveCursor(QTextCursor::End);
    expectCursorInView("at the end");
    memo.undo();
    // Only the "x" is gone, so the undo took back the last edit and not the typing before it.
    EXPECT_EQ(memo.lines().constFirst(), "first");
    expectCursorInView("after the undo");
}

}  // namespace
}  // namespace morvanta
