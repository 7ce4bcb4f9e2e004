#include "app/MemoEditor.h"
#include "app/MemoLayout.h"
#include "app/support/Typing.h"
#include "text/DocumentLines.h"
#include "text/ScreenLines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

namespace morvanta {
namespace {

// Polish prose of the kind the editor is for: words, single and double
// blanks, punctuation on the words, now and then a word longer than a line.
QString ordinaryParagraph(std::mt19937& random) {
    static const QStringList words = QString::fromUtf8(
        "drukarka igłowa tekst, papier. wiersz znak! strona a źdźbło ołówek? gąsienica „cytat” "
        "12,5 (nawias) żółw\u00A0i zwykły; tak: zażółć gęślą jaźń biało-czerwony e-mail 12-13 "
        "Bielsko-Biała")
                                         .split(u' ');
    QString text;
    const int count = std::uniform_int_distribution(1, 80)(random);
    for (int i = 0; i < count; ++i) {
        const int pick = std::uniform_int_distribution(0, static_cast<int>(words.size()))(random);
        text += pick == words.size() ? QString(std::uniform_int_distribution(1, 200)(random), u'x') : words[pick];
        text += std::uniform_int_distribution(0, 5)(random) == 0 ? QStringLiteral("  ") : QStringLiteral(" ");
    }
    return text;
}

// The lines the text engine's own word wrap makes of `text` at the width the
// editor used to give it.
QStringList qtWordWrap(const QString& text, const QFont& font, int columns) {
    const qreal advance = QFontMetricsF(font).horizontalAdvance(u'x');
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(columns * advance + advance / 2);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

class MemoLayoutTest : public ::testing::Test {
protected:
    MemoEditor memo;

    void SetUp() override {
        memo.resize(137 * 7, 273);
        memo.wrapAtColumns(80);
        memo.setErrorBox([](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); });
    }

    // The lines the editor's layout gave the text engine for `block`.
    QStringList engineLines(const QTextBlock& block) {
        memo.document()->documentLayout()->blockBoundingRect(block);
        QStringList lines;
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
        return lines;
    }
};

// The editor no longer leaves the wrap to the text engine, whose time grows
// with the square of a long word; for ordinary text its lines are the same.
TEST_F(MemoLayoutTest, OrdinaryTextWrapsAsTheTextEngineWrapsIt) {
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const QString text = ordinaryParagraph(random);
        for (int columns : {17, 80, 136}) {
            memo.resize((columns + 1) * 7, 273);
            memo.wrapAtColumns(columns);
            memo.setPlainText(text);
            QStringList lines = qtWordWrap(text, memo.font(), columns);
            QStringList shown = engineLines(memo.document()->firstBlock());
            ASSERT_EQ(shown, lines) << columns << " " << text.toStdString();
        }
    }
}

// The screen shows what the printer gets: the engine ends each line where
// the editor's rule does, tabs and hanging blanks included.
TEST_F(MemoLayoutTest, TheScreenShowsTheDisplayLines) {
    memo.setPlainText("\tZa\u017c\u00f3\u0142\u0107 g\u0119\u015bl\u0105 ja\u017a\u0144\t\tx " + QString(200, u'y') +
                      " a\t b  " + QString(75, u'a') + "\t\tX" + QString(20, u' ') + "koniec");
    QStringList joined;
    for (const QString& line : engineLines(memo.document()->firstBlock())) {
        joined.append(line);
    }
    ASSERT_EQ(joined.size(), memo.displayLines().size());
    for (qsizetype i = 0; i < joined.size(); ++i) {
        EXPECT_TRUE(joined[i].startsWith(memo.displayLines()[i])) << i;
        EXPECT_EQ(joined[i].trimmed(), memo.displayLines()[i].trimmed()) << i;
    }
}

// Where a click lands, on the third screen line, eleventh column.
int clickedPosition(MemoEditor& memo) {
    const qreal advance = QFontMetricsF(memo.font()).horizontalAdvance(u'x');
    const qreal margin = memo.document()->documentMargin();
    const qreal lineHeight = std::ceil(QFontMetricsF(memo.font()).height());
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(margin + 10.2 * advance), static_cast<int>(margin + 2.5 * lineHeight)));
    return memo.textCursor().position();
}

TEST_F(MemoLayoutTest, AClickPutsTheCursorBeforeTheCharacterUnderIt) {
    memo.resize(81 * 7, 273);
    memo.show();
    memo.setPlainText(QString(70, u'a') + " " + QString(70, u'b') + " " + QString(70, u'c'));
    EXPECT_EQ(clickedPosition(memo), 142 + 10);
}

class MemoLongBlockTest : public MemoLayoutTest {
protected:
    void SetUp() override {
        MemoLayoutTest::SetUp();
        memo.resize(81 * 7, 273);
        memo.show();
        memo.setLines({QString(MemoCapacity, u'x')});
    }

    void select(int from, int to) {
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
    }
};

// A document of one word as long as the capacity: the lines are the column
// count each, and the text engine never gets the paragraph whole, which is
// what once took minutes. (Its time is in the editor benchmark.)
TEST_F(MemoLongBlockTest, ARunWithoutBlanksBreaksAtEveryColumnCount) {
    const QStringList& lines = memo.displayLines();
    ASSERT_EQ(lines.size(), (static_cast<qsizetype>(MemoCapacity) + 79) / 80);
    EXPECT_EQ(lines.constFirst(), QString(80, u'x'));
    EXPECT_EQ(lines.constLast(), QString(MemoCapacity % 80, u'x'));
    memo.repaint();
    EXPECT_EQ(memo.document()->firstBlock().layout()->lineCount(), 0);
}

TEST_F(MemoLongBlockTest, TheVisibleLinesAreDrawn) {
    const QImage shown = memo.viewport()->grab().toImage();
    const int y = static_cast<int>(memo.document()->documentMargin()) + 6;
    int inked = 0;
    for (int x = 0; x < shown.width(); ++x) {
        inked += qGray(shown.pixel(x, y)) < 128;
    }
    EXPECT_GT(inked, 80);
}

TEST_F(MemoLongBlockTest, AClickPutsTheCursorBeforeTheCharacterUnderIt) { EXPECT_EQ(clickedPosition(memo), 170); }

TEST_F(MemoLongBlockTest, TheCursorMovesByScreenLines) {
    memo.moveCursor(QTextCursor::Start);
    QTest::keyClick(&memo, Qt::Key_Right);
    QTest::keyClick(&memo, Qt::Key_Down);
    QTest::keyClick(&memo, Qt::Key_Down);
    EXPECT_EQ(memo.textCursor().position(), 161);
    QTest::keyClick(&memo, Qt::Key_End);
    EXPECT_EQ(memo.textCursor().position(), 239);
    QTest::keyClick(&memo, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(memo.textCursor().selectedText().size(), 79);
    QTest::keyClick(&memo, Qt::Key_PageDown);
    EXPECT_GT(memo.textCursor().position(), 10 * 80);
    QTest::keyClick(&memo, Qt::Key_Up);
    QTest::keyClick(&memo, Qt::Key_Left);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.document()->characterCount() - 1, static_cast<int>(MemoCapacity) - 1);
}

TEST_F(MemoLongBlockTest, TheCursorStaysInViewAtTheEnd) {
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    const int bar = memo.verticalScrollBar()->value();
    const int lines = static_cast<int>((MemoCapacity + 79) / 80);
    const qreal lineHeight = memo.document()->size().height() / lines;
    EXPECT_GT(bar, (lines - 30) * lineHeight);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    test::typeInto(&memo, "yz");
    EXPECT_EQ(memo.displayLines().constLast(), QString(MemoCapacity % 80 - 2, u'x') + "yz");
    EXPECT_GE(memo.verticalScrollBar()->value(), bar);
}

// The editor types into a long block itself: what it types replaces the
// selection, the cursor stays after it, and undo takes it back.
TEST_F(MemoLongBlockTest, TypingOverASelectionCanBeUndone) {
    select(200, 210);
    test::typeInto(&memo, "yz");
    EXPECT_EQ(memo.textCursor().position(), 202);
    EXPECT_FALSE(memo.textCursor().hasSelection());
    EXPECT_EQ(memo.document()->firstBlock().text().mid(198, 6), "xxyzxx");
    EXPECT_EQ(memo.document()->characterCount() - 1, static_cast<int>(MemoCapacity) - 8);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.document()->firstBlock().text().mid(198, 6), "xxyxxx");
    while (memo.document()->isUndoAvailable()) {
        memo.undo();
    }
    EXPECT_EQ(memo.document()->firstBlock().text(), QString(MemoCapacity, u'x'));
    EXPECT_EQ(memo.displayLines()[2], QString(80, u'x'));
}

TEST_F(MemoLongBlockTest, TypingInTheMiddleReWrapsTheParagraph) {
    select(100, 101);
    test::typeInto(&memo, "y");
    EXPECT_EQ(memo.displayLines()[1], QString(20, u'x') + "y" + QString(59, u'x'));
    EXPECT_EQ(memo.displayLines()[2], QString(80, u'x'));
}

// Typing in a long paragraph re-wraps it from the edit on only as far as
// its lines change; wherever the edit, its lines are those that the rule
// gives the whole paragraph.
TEST_F(MemoLayoutTest, EditsInALongParagraphKeepItsLinesExact) {
    memo.resize(81 * 7, 273);
    memo.show();
    std::mt19937 random(11);
    QString text;
    while (text.size() < 40000) {
        text += ordinaryParagraph(random);
    }
    memo.setPlainText(text);
    const auto& layout = static_cast<const MemoLayout&>(*memo.document()->documentLayout());
    const QStringList typed = {"a", " ", "-", "\t", "xyz ", "  ", QString(90, u'y')};
    for (int edit = 0; edit < 300; ++edit) {
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(std::uniform_int_distribution(0, memo.document()->characterCount() - 1)(random));
        memo.setTextCursor(cursor);
        const int pick = std::uniform_int_distribution(0, static_cast<int>(typed.size()) + 1)(random);
        if (pick == typed.size()) {
            QTest::keyClick(&memo, Qt::Key_Backspace);
        } else if (pick > typed.size()) {
            QTest::keyClick(&memo, Qt::Key_Delete);
        } else {
            test::typeInto(&memo, typed[pick]);
        }
        const QTextBlock block = memo.document()->firstBlock();
        const QString now = block.text();
        const std::vector<std::size_t> starts =
            screenLineStarts(std::u16string_view(reinterpret_cast<const char16_t*>(now.constData()),
                                                 static_cast<std::size_t>(now.size())),
                             80);
        ASSERT_EQ(block.lineCount(), static_cast<int>(starts.size())) << edit;
        for (std::size_t line = 0; line < starts.size(); ++line) {
            ASSERT_EQ(layout.positionAt(static_cast<int>(line), 0), static_cast<int>(starts[line])) << edit;
        }
    }
}

// The screen lines of every block, as the layout holds them.
std::vector<int> blockLineCounts(const QTextDocument& document) {
    std::vector<int> counts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        counts.push_back(block.lineCount());
    }
    return counts;
}

// Opening and re-wrapping count every block's screen lines, the empty, the
// short, the tabbed, the long and the one of blanks alike, after the first
// paint, and the scroll range follows.
TEST_F(MemoLayoutTest, EveryBlockCountsItsScreenLines) {
    memo.show();
    memo.setLines({"", "short", QString(200, u'x'), QString(11, u'\t') + "x", QString(20000, u'y'),
                   "a" + QString(300, u' ') + "b", ""});
    const struct {
        int columns;
        std::vector<int> lines;
    } pitches[] = {{80, {1, 1, 3, 2, 250, 2, 1}}, {136, {1, 1, 2, 1, 148, 2, 1}}};
    for (const auto& [columns, lines] : pitches) {
        memo.wrapAtColumns(columns);
        EXPECT_TRUE(QTest::qWaitFor([&] { return blockLineCounts(*memo.document()) == lines; }));
        EXPECT_EQ(blockLineCounts(*memo.document()), lines) << columns;
        const qreal lineHeight = std::ceil(QFontMetricsF(memo.font()).height());
        const int total = std::accumulate(lines.begin(), lines.end(), 0);
        EXPECT_GE(memo.verticalScrollBar()->maximum(), total * lineHeight - memo.viewport()->height()) << columns;
    }
}

// An edit while the blocks are still being counted: the blocks it took
// away were counted, the ones that moved up in their place were not.
TEST_F(MemoLayoutTest, AnEditWhileCountingKeepsEveryCountExact) {
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    // Each line is one screen line by its length, two by its tabs.
    const QString tabbed = QString(11, u'\t') + "x";
    memo.setLines(QStringList(3000, tabbed));
    memo.viewport()->repaint();
    QTextCursor cursor(memo.document()->findBlockByNumber(3));
    cursor.setPosition(memo.document()->findBlockByNumber(9).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    const std::vector<int> lines(3000 - 6, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return blockLineCounts(*memo.document()) == lines; }));
    EXPECT_EQ(blockLineCounts(*memo.document()), lines);
}

}  // namespace
}  // namespace morvanta
