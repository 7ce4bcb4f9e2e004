// The real editor's lines, printed by the real print command and read back
// from the virtual printer's paper: what lands on paper is what the screen
// shows, tabs and Polish letters included.
#include "app/Cp1250.h"
#include "app/support/WindowTest.h"
#include "paper/PaperSupport.h"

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

}  // namespace
}  // namespace morvanta::test
