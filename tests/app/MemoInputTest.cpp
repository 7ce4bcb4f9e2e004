#include "app/Cp1250.h"
#include "app/DocumentText.h"
#include "app/MemoEditor.h"
#include "app/support/Typing.h"
#include "text/DocumentLines.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace morvanta {
namespace {
using test::typeInto;

class MemoInputTest : public ::testing::Test {
protected:
    MemoEditor memo;
    QStringList errors;

    void SetUp() override {
        memo.resize(567, 273);
        memo.wrapAtColumns(80);
        memo.setErrorBox([this](QWidget*, const QString& text) { errors.append(text); });
    }

    // The document as Save writes it.
    std::string saved() const { return documentBytes(memo.lines()); }
};

struct LineKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class MemoLineKeyTest : public MemoInputTest, public ::testing::WithParamInterface<LineKey> {};

// Shift+Return would be a line separator, which no byte of the code page
// stands for: it printed and saved as "?".
TEST_P(MemoLineKeyTest, EveryWayOfStartingALineMakesAHardLineBreak) {
    typeInto(&memo, "abc");
    QTest::keyClick(&memo, GetParam().key, GetParam().modifiers);
    typeInto(&memo, "def");
    EXPECT_EQ(memo.lines(), QStringList({"abc", "def"}));
    EXPECT_EQ(saved(), "abc\r\ndef");
    EXPECT_EQ(memo.displayLines(), QStringList({"abc", "def"}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MemoLineKeyTest,
    ::testing::Values(LineKey{"Return", Qt::Key_Return, Qt::NoModifier},
                      LineKey{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier},
                      LineKey{"CtrlReturn", Qt::Key_Return, Qt::ControlModifier},
                      LineKey{"ShiftEnter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier},
                      LineKey{"CtrlEnter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}),
    [](const ::testing::TestParamInfo<LineKey>& param) { return std::string(param.param.name); });

TEST_F(MemoInputTest, PastedLineSeparatorsOfEverySystemMakeHardLineBreaks) {
    QApplication::clipboard()->setText(QString::fromUtf16(u"a\u2028b\u2029c\u0085d\r\ne\rf"));
    memo.paste();
    EXPECT_EQ(saved(), "a\r\nb\r\nc\r\nd\r\ne\r\nf");
}

// A form feed ejects a page and a soft hyphen prints as a hyphen, so both
// are the user's to type; the glyphs that show them are not their bytes.
TEST_F(MemoInputTest, FormFeedAndSoftHyphenTypedOrPastedEnterAsTheirBytes) {
    typeInto(&memo, QString::fromUtf16(u"a\fb\u00ADc"));
    QApplication::clipboard()->setText(QString::fromUtf16(u"\f\u00AD"));
    memo.paste();
    EXPECT_EQ(saved(), "a\x0C" "b\xAD" "c\x0C\xAD");
    EXPECT_EQ(memo.displayLines(), QStringList({QString::fromUtf16(u"a\u2640b\u2011c\u2640\u2011")}));
}

TEST_F(MemoInputTest, TheStandInGlyphsTypedOrPastedAreForeignCharacters) {
    typeInto(&memo, QString::fromUtf16(u"a\u2640b\u2011c"));
    QApplication::clipboard()->setText(QString::fromUtf16(u"\u2640\u2011"));
    memo.paste();
    EXPECT_EQ(saved(), "a?b?c??");
}

TEST_F(MemoInputTest, CopyPutsTheRealCharactersOnTheClipboard) {
    memo.setLines(editorLines("a\x0C" "b\r\n\xAD" "c"));
    memo.selectAll();
    memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"a\fb\n\u00ADc"));
    // And what is copied comes back as it was.
    memo.setLines({});
    memo.paste();
    EXPECT_EQ(saved(), "a\x0C" "b\r\n\xAD" "c");
}

// NUL and the undefined bytes are shown by stand-ins too; a stand-in that
// reached the clipboard would paste back as "?", and the byte were lost.
TEST_F(MemoInputTest, CopyAndPasteKeepNulAndTheUndefinedBytes) {
    const std::string bytes("a\x00" "b\x1C\x7F\x81\x98", 7);
    memo.setLines(editorLines(bytes));
    EXPECT_EQ(memo.displayLines(), QStringList({QString::fromUtf16(u"a\u2400b\u241C\u2421\uE081\uE098")}));
    memo.selectAll();
    memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf16(u"a\0b\x1C\x7F\u0081\u0098", 7));
    memo.setLines({});
    memo.paste();
    EXPECT_EQ(saved(), bytes);
}

// A document of `bytes` bytes as saved, its lines `lineLength` long.
QStringList documentOf(std::size_t bytes, int lineLength) {
    QStringList lines;
    std::size_t total = 0;
    while (total + lineLength + 2 < bytes) {
        lines.append(QString(lineLength, u'x'));
        total += static_cast<std::size_t>(lineLength) + 2;
    }
    lines.append(QString(static_cast<qsizetype>(bytes - total), u'y'));
    return lines;
}

struct CapacityCase {
    const char* name;
    std::size_t before;  // bytes of the document
    bool selectLast;     // select the last character first
    QString pasted;
    bool taken;
};

class MemoCapacityTest : public MemoInputTest, public ::testing::WithParamInterface<CapacityCase> {};

// Open refuses a document over the capacity, so typing must never make one.
TEST_P(MemoCapacityTest, APasteThatWouldPassTheCapacityIsRefusedWhole) {
    const CapacityCase& c = GetParam();
    memo.setLines(documentOf(c.before, 1000));
    memo.moveCursor(QTextCursor::End);
    if (c.selectLast) {
        memo.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    }
    const std::string before = saved();
    ASSERT_EQ(before.size(), c.before);
    QApplication::clipboard()->setText(c.pasted);
    memo.paste();
    if (c.taken) {
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_LE(saved().size(), MemoCapacity);
        EXPECT_NE(saved(), before);
    } else {
        EXPECT_EQ(errors, QStringList({"Text exceeds memo capacity."}));
        EXPECT_EQ(saved(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, MemoCapacityTest,
    ::testing::Values(CapacityCase{"FillsItExactly", MemoCapacity - 3, false, "abc", true},
                      CapacityCase{"OneByteOver", MemoCapacity - 3, false, "abcd", false},
                      CapacityCase{"LineBreakCountsAsTwoBytes", MemoCapacity - 2, false, "a\n", false},
                      CapacityCase{"ReplacesTheSelection", MemoCapacity, true, "z", true},
                      CapacityCase{"FiveMegabytes", 10, false, QString(5'000'000, u'x'), false}),
    [](const ::testing::TestParamInfo<CapacityCase>& param) { return std::string(param.param.name); });

TEST_F(MemoInputTest, TypingAtTheCapacityIsRefused) {
    memo.setLines(documentOf(MemoCapacity - 1, 1000));
    memo.moveCursor(QTextCursor::End);
    typeInto(&memo, "a");
    EXPECT_TRUE(errors.isEmpty());
    typeInto(&memo, "b");
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(errors, QStringList({"Text exceeds memo capacity.", "Text exceeds memo capacity."}));
    EXPECT_EQ(saved().size(), MemoCapacity);
    EXPECT_EQ(saved().back(), 'a');
    // Taking something back makes room again.
    QTest::keyClick(&memo, Qt::Key_Backspace);
    typeInto(&memo, "c");
    EXPECT_EQ(saved().back(), 'c');
}

}  // namespace
}  // namespace morvanta
