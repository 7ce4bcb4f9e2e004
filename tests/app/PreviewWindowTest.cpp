// The print preview in the real main window: its pages are the virtual
// printer's pictures of the very stream Print sends, pixel for pixel, with
// its reports; it sends nothing itself and follows the editor while open.
#include "app/preview/PageView.h"
#include "app/preview/PreviewWindow.h"
#include "app/support/WindowTest.h"
#include "paper/PaperCommand.h"
#include "paper/PngReader.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <QTimer>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace morvanta::test {
namespace {

// Generous: the paper is read off the UI thread on a busy machine.
constexpr int WaitMs = 60000;

// Tabs, capitals with accents, and "§", which the printer lacks.
const char PolishText[] =
    "\tZażółć gęślą jaźń, ŻÓŁĆ GĘŚLĄ JAŹŃ.\n"
    "Akapit dość długi, by edytor łamał go na kilka wierszy: źdźbło, łódź, ćma, "
    "śnieg\tż\tó\tł, Ósemka, Ńa i Źle.\n"
    "a\tb\tć\td\tę\tf\tg\th\ti\tj\n"
    "§ 12. Paragraf\n"
    "\t\t\t\tśrodek wiersza\n"
    "Koniec.";

struct PitchCase {
    const char* name;
    const char* entry;
    std::vector<std::string> paperOptions;
};

void PrintTo(const PitchCase& c, std::ostream* os) { *os << c.name; }

class PreviewTest : public WindowTest {
protected:
    PreviewWindow& openPreview() {
        choose("Preview1");
        auto* preview = form->findChild<PreviewWindow*>();
        EXPECT_NE(preview, nullptr);
        waitForPaper(*preview);
        return *preview;
    }

    static void waitForPaper(PreviewWindow& preview) {
        QTRY_VERIFY_WITH_TIMEOUT(preview.pageCount() > 0 && preview.shownPageNumber() > 0, WaitMs);
    }

    static void waitForPage(PreviewWindow& preview, int page) {
        QTRY_VERIFY_WITH_TIMEOUT(preview.shownPageNumber() == page, WaitMs);
    }

    static PageView& view(PreviewWindow& preview) { return *preview.findChild<PageView*>(); }
};

class PreviewPitch : public PreviewTest, public testing::WithParamInterface<PitchCase> {};

TEST_P(PreviewPitch, PagesAreThePaperOfWhatPrintSends) {
    makeWindow(settingsText("col_nr=40\ncol_cn=60\nrow_nr=4\nrow_cn=6\npix_pc=7\n"));
    type(QString::fromUtf8(PolishText));
    choose(GetParam().entry);
    const std::string pitchByte = printed();

    PreviewWindow& preview = openPreview();
    // Nothing reached the port: it still holds the pitch command alone.
    EXPECT_EQ(printed(), pitchByte);
    EXPECT_EQ(dialogs.pageQuestions, 0);
    EXPECT_TRUE(dialogs.printQuestions.empty());

    choose("Print1");
    const std::string stream = printed();
    std::vector<std::string> arguments = GetParam().paperOptions;
    for (const std::string& more : {std::string("--png"), dir.file("page-%d.png"), std::string("-")}) {
        arguments.push_back(more);
    }
    const Finished paper = runPaper(arguments, stream);
    ASSERT_TRUE(paper.status.has_value());

    int pages = 0;
    while (std::filesystem::exists(dir.file("page-" + std::to_string(pages + 1) + ".png"))) {
        ++pages;
    }
    EXPECT_EQ(preview.pageCount(), pages);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        preview.showPage(page);
        waitForPage(preview, page);
        const PngImage png = readPng(dir.file("page-" + std::to_string(page) + ".png"));
        const QImage& image = preview.pageImage();
        ASSERT_EQ(image.width(), png.width);
        ASSERT_EQ(image.height(), png.height);
        int differing = 0;
        for (int y = 0; y < png.height; ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < png.width; ++x) {
                differing += row[x] != png.at(x, y);
            }
        }
        EXPECT_EQ(differing, 0);
    }

    // The paper's reports, and the "§" the printer lacks, which it shows as
    // an S and cannot tell.
    QStringList reports = QString::fromStdString(paper.reports).split('\n', Qt::SkipEmptyParts);
    const QStringList listed = preview.reportTexts();
    const QStringList lacking = listed.filter(QString::fromUtf8("the printer lacks '§': another character is printed in its place"));
    ASSERT_EQ(lacking.size(), 1);
    EXPECT_EQ(listed.size(), reports.size() + 1);
    for (const QString& report : reports) {
        EXPECT_TRUE(listed.contains(report)) << report.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pitches, PreviewPitch,
                         testing::Values(PitchCase{"Normal", "normal1", {}},
                                         PitchCase{"Condensed", "condensed1", {"--condensed"}}),
                         [](const auto& named) { return std::string(named.param.name); });

// At 100 % the window shows the picture's own pixels, save where a report
// is marked.
TEST_F(PreviewTest, ActualSizeShowsThePicturePixelForPixel) {
    makeWindow();
    type(QString::fromUtf8("Zażółć gęślą jaźń\n§ 1"));
    PreviewWindow& preview = openPreview();
    // The picture is scaled for the screen off the UI thread.
    QSignalSpy scaled(&preview, &PreviewWindow::shown);
    preview.actualSize();
    ASSERT_TRUE(scaled.wait(WaitMs));
    PageView& page = view(preview);
    const QImage& picture = preview.pageImage();
    ASSERT_EQ(page.size(), picture.size());
    const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(shown.size(), picture.size());
    // The "§" on line 2 is marked: 36 pixels a line, 24 a column, 60 in.
    const QRect marked(60 - 8, 36 - 8, 24 + 16, 36 + 16);
    int differing = 0;
    int markedDiffering = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool same = shown.pixel(x, y) == picture.pixel(x, y);
            (marked.contains(x, y) ? markedDiffering : differing) += !same;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(markedDiffering, 0);
}

TEST_F(PreviewTest, PageKeysAndButtonsTurnThePagesWithinTheDocument) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\nrow_nr=2\nrow_cn=2\npix_pc=7\n"));
    type("1\n2\n3\n4\n5");
    PreviewWindow& preview = openPreview();
    ASSERT_EQ(preview.pageCount(), 3);
    auto* position = preview.findChild<QLabel*>("PagePosition");
    EXPECT_EQ(position->text(), "Strona 1 z 3/ Page 1 of 3");

    QTest::keyClick(&preview, Qt::Key_PageDown);
    waitForPage(preview, 2);
    QTest::mouseClick(preview.findChild<QPushButton*>("NextPage"), Qt::LeftButton);
    waitForPage(preview, 3);
    EXPECT_EQ(position->text(), "Strona 3 z 3/ Page 3 of 3");
    EXPECT_FALSE(preview.findChild<QPushButton*>("NextPage")->isEnabled());
    QTest::keyClick(&preview, Qt::Key_PageDown);
    EXPECT_EQ(preview.pageNumber(), 3);
    QTest::keyClick(&preview, Qt::Key_PageUp);
    waitForPage(preview, 2);
    QTest::mouseClick(preview.findChild<QPushButton*>("PreviousPage"), Qt::LeftButton);
    waitForPage(preview, 1);
    EXPECT_FALSE(preview.findChild<QPushButton*>("PreviousPage")->isEnabled());
}

TEST_F(PreviewTest, ZoomByKeysWheelAndFits) {
    makeWindow();
    type("abc");
    PreviewWindow& preview = openPreview();
    preview.resize(700, 600);
    QTest::qWait(0);
    auto* scroll = preview.findChild<QScrollArea*>("PageScroll");
    const int across = view(preview).width();
    EXPECT_LE(across, scroll->viewport()->width());
    EXPECT_GT(across, scroll->viewport()->width() - 40);

    preview.actualSize();
    EXPECT_EQ(view(preview).size(), preview.pageImage().size());
    QTest::keyClick(&preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(preview.scale(), 1.25);
    QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&preview, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(preview.scale(), 0.8);

    QWheelEvent wheel(QPointF(10, 10), scroll->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, 120},
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    EXPECT_DOUBLE_EQ(preview.scale(), 1.0);

    QTest::mouseClick(preview.findChild<QPushButton*>("FitPage"), Qt::LeftButton);
    EXPECT_LE(view(preview).height(), scroll->viewport()->height());
    EXPECT_LE(view(preview).width(), scroll->viewport()->width());
}

TEST_F(PreviewTest, ChoosingAReportShowsItsPage) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\nrow_nr=2\nrow_cn=2\npix_pc=7\n"));
    type(QString::fromUtf8("1\n2\n3\n4\nx §"));
    PreviewWindow& preview = openPreview();
    ASSERT_EQ(preview.reportTexts().size(), 1);
    EXPECT_TRUE(preview.reportTexts()[0].startsWith("page 3 line 1 column 3: ")) << preview.reportTexts()[0].toStdString();
    auto* reports = preview.findChild<QListView*>("PaperReports");
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, reports->visualRect(reports->model()->index(0, 0)).center());
    waitForPage(preview, 3);
}

// Typing and a pitch change while the preview is open show on it; closing
// it leaves the editor's text as it was.
TEST_F(PreviewTest, FollowsTheEditorAndLeavesItUnchanged) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\nrow_nr=2\nrow_cn=3\npix_pc=7\n"));
    type("1\n2\n3");
    PreviewWindow& preview = openPreview();
    EXPECT_EQ(preview.pageCount(), 2);

    type("\n4\n5");
    QTRY_COMPARE_WITH_TIMEOUT(preview.pageCount(), 3, WaitMs);
    choose("condensed1");
    QTRY_COMPARE_WITH_TIMEOUT(preview.pageCount(), 2, WaitMs);
    const QStringList lines = memo().lines();
    QTest::keyClick(&preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(memo().lines(), lines);
    EXPECT_EQ(memo().lines(), (QStringList{"1", "2", "3", "4", "5"}));
}

// "Print" in the preview is the menu's: its questions, and the bytes it
// sends.
TEST_F(PreviewTest, PrintFromThePreviewAsksAsTheMenusPrintDoes) {
    makeWindow(settingsText("col_nr=80\ncol_cn=136\nrow_nr=2\nrow_cn=2\npix_pc=7\n"));
    type(QString::fromUtf8("1\n2\n§"));
    PreviewWindow& preview = openPreview();
    dialogs.pageAnswers = {PageAnswer::no};
    QTest::mouseClick(preview.findChild<QPushButton*>("PreviewPrint"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printQuestions.size(), 1u);
    EXPECT_EQ(dialogs.pageQuestions, 1);
    EXPECT_EQ(printed(), "1\r\n2\r\n\f");
}

// A print whose making waits until the test lets it go, or a minute.
class HeldPrint {
public:
    explicit HeldPrint(std::string stream) : stream_(std::move(stream)), released_(release_.get_future().share()) {}

    PreviewPaper::PrintWork work() {
        return [this, released = released_] {
            released.wait_for(std::chrono::minutes(1));
            made_ = true;
            return PrintPreview{stream_, false, {}};
        };
    }
    void release() { release_.set_value(); }
    bool made() const { return made_; }

private:
    std::string stream_;
    std::promise<void> release_;
    std::shared_future<void> released_;
    std::atomic<bool> made_ = false;
};

// While the print is being made and read, the editor takes keys and the
// window's timers fire: nothing of it waits on the UI thread.
TEST_F(PreviewTest, TheEditorAnswersWhileThePrintIsMade) {
    makeWindow();
    HeldPrint held("1\r\n\f2\r\n");
    PreviewWindow preview([&] { return held.work(); }, [] {}, form.get());
    preview.showPreview();

    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    QApplication::postEvent(&memo(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QTRY_VERIFY_WITH_TIMEOUT(fired && memo().lines() == QStringList{"a"}, WaitMs);
    EXPECT_FALSE(held.made());
    EXPECT_EQ(preview.pageCount(), 0);

    held.release();
    QTRY_COMPARE_WITH_TIMEOUT(preview.pageCount(), 2, WaitMs);
    waitForPage(preview, 1);
}

// A print replaced while it was being made is never shown, not even for a
// moment, though its work ends after the new one was asked for.
TEST_F(PreviewTest, AReplacedPrintNeverShows) {
    makeWindow();
    HeldPrint replaced("1\r\n\f2\r\n\f3\r\n");
    HeldPrint newer("x\r\n");
    newer.release();
    int asked = 0;
    PreviewWindow preview([&] { return ++asked == 1 ? replaced.work() : newer.work(); }, [] {}, form.get());
    std::vector<int> counts;
    QObject::connect(&preview, &PreviewWindow::shown, [&] { counts.push_back(preview.pageCount()); });
    preview.showPreview();
    preview.refresh();
    replaced.release();

    QTRY_VERIFY_WITH_TIMEOUT(preview.pageCount() == 1 && preview.shownPageNumber() == 1, WaitMs);
    EXPECT_TRUE(replaced.made());
    for (int count : counts) {
        EXPECT_TRUE(count == 0 || count == 1) << count;
    }
    EXPECT_TRUE(preview.reportTexts().isEmpty());
}

// A 4 MiB document: the first page shows, and the preview follows typing
// to the page count of the text as last typed.
TEST_F(PreviewTest, FollowsTypingInAFourMiBDocument) {
    makeWindow();
    // 30 bytes a line with its line break, 2330 full pages of 60 lines.
    constexpr int Pages = 2330;
    const QString line = QString::fromUtf8("Zażółć gęślą jaźń, łódź, ćma");
    memo().setLines(QStringList(Pages * 60, line));
    PreviewWindow& preview = openPreview();
    const int pages = preview.pageCount();
    EXPECT_EQ(pages, Pages);

    // One line more starts a page.
    memo().moveCursor(QTextCursor::Start);
    QTest::keyClick(&memo(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(preview.pageCount(), pages + 1, WaitMs);
    preview.showPage(pages + 1);
    waitForPage(preview, pages + 1);
}

// Thousands of reports are listed at once, and the one chosen far down the
// list shows its page.
TEST_F(PreviewTest, ThousandsOfReportsAreListedAndChosen) {
    makeWindow();
    type(QString::fromUtf8("x\n").repeated(3000) + QString::fromUtf8("§\n").repeated(3000));
    PreviewWindow& preview = openPreview();
    ASSERT_EQ(preview.reportTexts().size(), 3000);
    auto* reports = preview.findChild<QListView*>("PaperReports");
    const QModelIndex last = reports->model()->index(2999, 0);
    EXPECT_EQ(last.data().toString().toStdString(),
              "page 100 line 60 column 1: the printer lacks '§': another character is printed in its place");
    reports->scrollTo(last);
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, reports->visualRect(last).center());
    waitForPage(preview, 100);
}

}  // namespace
}  // namespace morvanta::test
