// The real editor's lines, printed by the real print command and read back
// from the virtual printer's paper: what lands on paper is what the screen
// shows, tabs and Polish letters included.
#include "app/Cp1250.h"
#include "app/DocumentText.h"
#include "app/PrintQuestion.h"
#include "app/support/ModalDialog.h"
#include "app/support/WindowTest.h"
#include "paper/PaperSupport.h"
#include "text/Cp1250.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvanta::test {
namespace {

struct PitchCase {
    const char* name;
    const char* entry;
    std::size_t pageLines;
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class PaperReadBackTest : public WindowTest, public ::testing::WithParamInterface<PitchCase> {
protected:
    // Each command writes the port afresh, so the paper gets them in turn.
    std::string stream;

    void run(const char* entry) {
        choose(entry);
        stream += printed();
    }

    // The display lines as the screen shows them, `perPage` to a page.
    std::vector<std::vector<std::string>> screenPages(std::size_t perPage) {
        std::vector<std::vector<std::string>> pages;
        const QStringList lines = memo().displayLines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (static_cast<std::size_t>(i) % perPage == 0) {
                pages.emplace_back();
            }
            pages.back().push_back(shownOnScreen(cp1250::fromQString(lines[i])));
        }
        return pages;
    }
};

TEST_P(PaperReadBackTest, PolishTextWithTabsReadsBackAsTheScreenShowsIt) {
    makeWindow(settingsText("col_nr=40\ncol_cn=60\nrow_nr=4\nrow_cn=6\npix_pc=7\n"));
    type(QString::fromUtf8(
        "\tZażółć gęślą jaźń, ŻÓŁĆ GĘŚLĄ JAŹŃ.\n"
        "Akapit dość długi, by edytor łamał go na kilka wierszy: źdźbło, łódź, ćma, "
        "śnieg\tż\tó\tł, Ósemka, Ńa i Źle.\n"
        "a\tb\tć\td\tę\tf\tg\th\ti\tj\n"
        "\t\t\t\tśrodek wiersza\n"
        "Koniec."));
    run(GetParam().entry);
    run("Print1");
    const auto onScreen = screenPages(GetParam().pageLines);
    // Back to normal pitch, so the printer is left as it was found.
    run("normal1");

    const Paper paper = printOnPaper(stream);

    ASSERT_GT(memo().displayLines().size(), 8);
    EXPECT_EQ(paper.text(), onScreen);
    // Only what any 9-pin printer does to the capitals' accents may show.
    for (const paper::Diagnostic& diagnostic : paper.diagnostics) {
        EXPECT_EQ(diagnostic.finding, paper::Finding::hiddenAccent) << paper::describe(diagnostic);
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Pitches, PaperReadBackTest,
                         ::testing::Values(PitchCase{"Normal", "normal1", 4},
                                           PitchCase{"Condensed", "condensed1", 6}),
                         [](const auto& named) { return std::string(named.param.name); });

// Every byte value but the line breaks, in order, as its character.
QString everyCharacter() {
    QString text;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\n' && byte != '\r') {
            text += QChar(cp1250::toUnicode(static_cast<std::uint8_t>(byte)));
        }
    }
    return text;
}

// What the question lists for that text: each character the printer lacks,
// once, as the editor shows it (NUL, 0x1C-0x1F and DEL by their control
// pictures, the form feed as "♀", the undefined bytes by private
// characters), the other controls as they are.
const char16_t LackingInEveryCharacter[] =
    u"\u2400 \u0001 \u0002 \u0003 \u0004 \u0005 \u0006 \u0007 \u0008 \u000B \u2640 \u000E \u000F \u0010 "
    u"\u0011 \u0012 \u0013 \u0014 \u0015 \u0016 \u0017 \u0018 \u0019 \u001A \u001B \u241C \u241D \u241E \u241F "
    u"\u2421 € \uE081 \uE083 … † ‡ \uE088 ‰ Š ‹ Ž \uE090 \uE098 ™ › ˇ ˘ ¤ ¦ § ¨ © ¬ ® ° ± ˛ ´ µ ¶ · ¸ ˝ Č Ő × Ű "
    u"ß ő ÷ ű ˙";

struct EveryByteCase {
    const char* name;
    const char* entry;
    paper::CommandSet commands;
};

void PrintTo(const EveryByteCase& c, std::ostream* os) { *os << c.name; }

class EveryByteReadBackTest : public WindowTest, public ::testing::WithParamInterface<EveryByteCase> {};

// Entered as a user would, typed where a key brings the character and
// pasted where only the clipboard does, then printed with the question
// answered in the real box: no byte the printer acts on leaves the program,
// and every column lands where the screen shows it.
TEST_P(EveryByteReadBackTest, EveryByteValueLandsInItsColumnWithNoControlActedOn) {
    writeFile("morvanta.ini", settingsText("col_nr=80\ncol_cn=136\nrow_nr=3\nrow_cn=2\npix_pc=7\n"));
    DialogHooks hooks = dialogs.hooks();
    hooks.printQuestion = askToPrintAnyway;
    form = std::make_unique<TForm1>(hooks);
    for (QChar c : everyCharacter()) {
        const std::string before = documentBytes(memo().lines());
        type(QString(c));
        if (documentBytes(memo().lines()) == before) {
            QApplication::clipboard()->setText(QString(c));
            memo().paste();
        }
    }
    // The same text a few times over, so that it takes pages in both pitches.
    memo().selectAll();
    memo().copy();
    memo().moveCursor(QTextCursor::End);
    type("\n");
    memo().paste();
    type("\n");
    memo().paste();

    std::string stream;
    choose(GetParam().entry);
    stream += printed();
    std::vector<QString> questions;
    whenModalShown([&](QWidget* dialog) {
        auto& box = *qobject_cast<QMessageBox*>(dialog);
        questions.push_back(box.text());
        EXPECT_EQ(box.windowTitle(), "Confirm");
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    choose("Print1");
    stream += printed();
    const QStringList lines = memo().displayLines();
    const std::size_t perPage = GetParam().entry == std::string("condensed1") ? 2 : 3;
    std::vector<std::vector<std::string>> onScreen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (static_cast<std::size_t>(i) % perPage == 0) {
            onScreen.emplace_back();
        }
        onScreen.back().push_back(shownOnScreen(cp1250::fromQString(lines[i])));
    }
    choose("normal1");
    stream += printed();

    const std::string bytes = cp1250::fromQString(everyCharacter());
    EXPECT_EQ(documentBytes(memo().lines()).substr(0, bytes.size()), bytes);
    const QString lacking = QString::fromUtf16(LackingInEveryCharacter);
    EXPECT_EQ(questions, std::vector<QString>{"Drukarka nie ma znakow: " + lacking +
                                              " (pierwszy w wierszu 1). Drukowac?/ The printer lacks: " + lacking +
                                              " (first on line 1). Print anyway?"});
    const Paper paper = printOnPaper(stream, {.commands = GetParam().commands});
    EXPECT_EQ(columnFaults(paper, onScreen), std::vector<std::string>{});
    EXPECT_TRUE(dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PitchesAndProfiles, EveryByteReadBackTest,
    ::testing::Values(EveryByteCase{"NormalIbm", "normal1", paper::CommandSet::proprinter},
                      EveryByteCase{"NormalEscp", "normal1", paper::CommandSet::escp},
                      EveryByteCase{"CondensedIbm", "condensed1", paper::CommandSet::proprinter},
                      EveryByteCase{"CondensedEscp", "condensed1", paper::CommandSet::escp}),
    [](const auto& named) { return std::string(named.param.name); });

}  // namespace
}  // namespace morvanta::test
