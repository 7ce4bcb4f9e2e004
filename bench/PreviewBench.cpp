// The print preview in the real main window, timed to the end of the paint
// that shows what the user waits for: the first page of a 4 MiB document
// from choosing "Preview", beside a bare QLabel showing a picture of the
// same size; and a keystroke in that document with the preview open
// ("ours"), beside the same keystroke without it.

#include "PolishDocument.h"
#include "app/Cp1250.h"
#include "app/MemoEditor.h"
#include "app/Unit1.h"
#include "app/preview/PreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace morvanta {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t DocumentBytes = 4 * 1024 * 1024 - 4096;
// The pauses before the keys timed step from as long as the preview waits
// after a key before it reads the editor to well past its reading, so that
// the keys land on every part of its work: the editor's text taken, the
// print made, the page drawn and shown, the reports listed.
constexpr auto ShortestPause = std::chrono::milliseconds(150);
constexpr auto PauseStep = std::chrono::milliseconds(25);
constexpr int PauseSteps = 11;

const QStringList& documentLines() {
    static const QStringList lines =
        cp1250::toQString(bench::polishDocument(DocumentBytes)).split(QStringLiteral("\r\n"));
    return lines;
}

// Notes the paints of a widget: an event filter sees a paint before it is
// done, so the paint has ended once the event loop has come back.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
    bool painted = false;

    // Runs the event loop until `done` holds and a paint followed; false if
    // not within a minute.
    template <typename Done>
    bool waitFor(Done&& done) {
        const auto giveUp = Clock::now() + std::chrono::minutes(1);
        painted = false;
        while (!(done() && painted)) {
            QApplication::processEvents();
            if (Clock::now() > giveUp) {
                return false;
            }
        }
        return true;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// The main window over settings of its own, printing nowhere, with the
// document open.
class Program {
public:
    Program() {
        QFile settings(dir_.filePath(QStringLiteral("morvanta.ini")));
        settings.open(QIODevice::WriteOnly);
        settings.write("col_nr=80\ncol_cn=136\nrow_nr=60\nrow_cn=60\npix_pc=7\nlpt1=/dev/null\n");
        settings.close();
        QDir::setCurrent(dir_.path());
        form_ = std::make_unique<TForm1>();
        form_->show();
        form_->Memo1->setLines(documentLines());
        QApplication::processEvents();
    }

    TForm1& form() { return *form_; }
    PreviewWindow* preview() { return form_->findChild<PreviewWindow*>(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> form_;
};

void skipIf(benchmark::State& state, bool failed) {
    if (failed) {
        state.SkipWithError("nothing shown within a minute");
    }
}

// Each time in a main window of its own, whose preview has never been open.
void firstPageOurs(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<Program>();
        state.ResumeTiming();
        program->form().Preview1Click();
        PreviewWindow& preview = *program->preview();
        PaintWatch watch(*preview.findChild<QWidget*>(QStringLiteral("PageView")));
        skipIf(state, !watch.waitFor([&] { return preview.shownPageNumber() == 1; }));
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}

// The least a window takes to show a sheet's picture scaled to its width.
void firstPageBare(benchmark::State& state) {
    QImage sheet(2040, 2376, QImage::Format_Grayscale8);
    sheet.fill(255);
    for (auto _ : state) {
        QLabel label;
        label.resize(650, 700);
        PaintWatch watch(label);
        label.setPixmap(QPixmap::fromImage(sheet.scaledToWidth(630, Qt::SmoothTransformation)));
        label.show();
        skipIf(state, !watch.waitFor([] { return true; }));
    }
}

// An "a" typed and taken back in turn in the middle of the document, each
// after a pause long enough for an open preview to read the editor again.
void keystroke(benchmark::State& state, bool withPreview) {
    Program program;
    MemoEditor& memo = *program.form().Memo1;
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(memo.document()->characterCount() / 2);
    memo.setTextCursor(cursor);
    if (withPreview) {
        program.form().Preview1Click();
    }
    PaintWatch watch(*memo.viewport());
    bool typing = true;
    int step = 0;
    for (auto _ : state) {
        const auto pauseEnds = Clock::now() + ShortestPause + PauseStep * (step++ % PauseSteps);
        while (Clock::now() < pauseEnds) {
            QApplication::processEvents();
        }
        const auto start = Clock::now();
        QKeyEvent key(QEvent::KeyPress, typing ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                      typing ? QStringLiteral("a") : QString());
        QApplication::sendEvent(&memo, &key);
        skipIf(state, !watch.waitFor([] { return true; }));
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        typing = !typing;
    }
}

}  // namespace
}  // namespace morvanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    using namespace morvanta;
    // A main window with the document open takes seconds to make.
    benchmark::RegisterBenchmark("FirstPage4MiB/ours", firstPageOurs)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("FirstPage4MiB/QLabel", firstPageBare)->Unit(benchmark::kMillisecond);
    // Every pause ten times: each key waits a quarter of a second or more.
    benchmark::RegisterBenchmark("Keystroke4MiB/ours", keystroke, true)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10 * PauseSteps);
    benchmark::RegisterBenchmark("Keystroke4MiB/without_preview", keystroke, false)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10 * PauseSteps);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
