// The editor against a bare QPlainTextEdit in the same binary, both shown at
// the editor's width with the same font and tab stops, each figure timed
// from the user's action to the end of the paint that shows its result:
// opening a document, re-wrapping it for the other pitch, Page Down, a
// keystroke, a burst of typed characters; and the peak memory of a
// process that opens the document and shows it.

#include "PrintCalls.h"
#include "app/DialogHooks.h"
#include "app/FormShell.h"
#include "app/MemoEditor.h"
#include "printer/AllPagesAnswers.h"
#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"
#include "settings/LayoutSettings.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morvanta {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int NormalWidth = 81 * 7;
constexpr int CondensedWidth = 137 * 7;
constexpr int Height = 273;
constexpr qsizetype MiB = 1024 * 1024;
// Just under the capacity, as saved with CR LF, so that typing is taken.
constexpr qsizetype DocumentBytes = 4 * MiB - 4096;

const QStringList& vocabulary() {
    static const QStringList words = QString::fromUtf8(
        "drukarka igłowa drukuje tekst na papierze wiersz po wierszu, a znaki polskie "
        "dostają akcent w drugim przejściu głowicy. Zażółć gęślą jaźń! źdźbło ołówek "
        "gąsienica „cytat” – strona; biało-czerwony szczęście pięćdziesiąt").split(u' ');
    return words;
}

// Polish prose: paragraphs of up to 1,500 characters, a tab before some, an
// empty line after some.
QStringList prose() {
    QStringList lines;
    QString line;
    qsizetype total = 0;
    unsigned seed = 1;
    while (total + 2 * 1500 < DocumentBytes) {
        seed = seed * 1103515245 + 12345;
        line += vocabulary()[static_cast<qsizetype>(seed >> 16) % vocabulary().size()];
        if ((seed >> 8) % 97 == 0 || line.size() > 1500) {
            lines.append((seed >> 4) % 3 == 0 ? u'\t' + line : line);
            total += lines.constLast().size() + 2;
            if ((seed >> 12) % 5 == 0) {
                lines.append(QString());
                total += 2;
            }
            line.clear();
        } else {
            line += u' ';
        }
    }
    return lines;
}

QStringList wordPerLine() {
    QStringList lines;
    qsizetype total = 0;
    for (qsizetype i = 0; total + 64 < DocumentBytes; ++i) {
        lines.append(vocabulary()[i % vocabulary().size()]);
        total += lines.constLast().size() + 2;
    }
    return lines;
}

// A document as large as the capacity takes, made only when first asked
// for, so that a process measuring its memory holds no other.
const QStringList& document(const std::string& shape) {
    static std::map<std::string, QStringList> made;
    if (!made.contains(shape)) {
        if (shape == "EmptyLines") {
            made[shape] = QStringList(DocumentBytes / 2, QString());
        } else if (shape == "WordPerLine") {
            made[shape] = wordPerLine();
        } else if (shape == "Prose") {
            made[shape] = prose();
        } else if (shape == "OneParagraph") {
            made[shape] = {prose().join(u' ')};
        } else {
            made[shape] = {QString(DocumentBytes, u'x')};
        }
    }
    return made[shape];
}

QFont editorFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// When an editor took keys and painted.
struct PaintLog {
    bool painted = false;
    std::vector<Clock::time_point> paints;
    Clock::time_point lastKey;
};

// An editor that says when a paint of its text has ended.
template <typename Editor>
class Timed : public Editor {
public:
    PaintLog log;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        Editor::keyPressEvent(event);
        log.lastKey = Clock::now();
    }
    void paintEvent(QPaintEvent* event) override {
        Editor::paintEvent(event);
        log.painted = true;
        log.paints.push_back(Clock::now());
    }
};

// One editor and what the user does in it, the same for ours and the peer.
class Subject {
public:
    virtual ~Subject() = default;
    virtual QAbstractScrollArea& widget() = 0;
    virtual void open(const QStringList& lines) = 0;
    virtual void setWidth(int pixels, int columns) = 0;
    virtual QTextCursor cursor() = 0;
    virtual void setCursor(const QTextCursor& cursor) = 0;
    virtual PaintLog& log() = 0;

    // Runs the event loop until the widget has painted; false if it did not
    // within a minute.
    bool waitForPaint() {
        const auto giveUp = Clock::now() + std::chrono::minutes(1);
        while (!log().painted) {
            QApplication::processEvents();
            if (Clock::now() > giveUp) {
                return false;
            }
        }
        return true;
    }

    // Does `action`, then waits for the paint that shows it.
    template <typename Action>
    bool shown(Action&& action) {
        log().painted = false;
        action();
        return waitForPaint();
    }
};

class Ours : public Subject {
public:
    Ours() { setWidth(NormalWidth, 80); }
    QAbstractScrollArea& widget() override { return memo_; }
    void open(const QStringList& lines) override { memo_.setLines(lines); }
    void setWidth(int pixels, int columns) override {
        memo_.resize(pixels, Height);
        memo_.wrapAtColumns(columns);
    }
    QTextCursor cursor() override { return memo_.textCursor(); }
    void setCursor(const QTextCursor& cursor) override { memo_.setTextCursor(cursor); }
    PaintLog& log() override { return memo_.log; }

private:
    Timed<MemoEditor> memo_;
};

// The bare editor, its lines as long as ours: wrapped between words, and
// anywhere in a document without a blank, where Qt's word wrap takes
// minutes.
class Bare : public Subject {
public:
    explicit Bare(QTextOption::WrapMode wrap) {
        editor_.setFont(editorFont());
        editor_.setWordWrapMode(wrap);
        editor_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_.setTabStopDistance(8 * QFontMetricsF(editor_.font()).horizontalAdvance(u'x'));
        setWidth(NormalWidth, 80);
    }
    QAbstractScrollArea& widget() override { return editor_; }
    void open(const QStringList& lines) override { editor_.setPlainText(lines.join(u'\n')); }
    void setWidth(int, int columns) override {
        const qreal advance = QFontMetricsF(editor_.font()).horizontalAdvance(u'x');
        const auto lineWidth =
            static_cast<int>(columns * advance + 2 * editor_.document()->documentMargin() + advance / 2);
        editor_.resize(lineWidth + 2 * editor_.frameWidth(), Height);
    }
    QTextCursor cursor() override { return editor_.textCursor(); }
    void setCursor(const QTextCursor& cursor) override { editor_.setTextCursor(cursor); }
    PaintLog& log() override { return editor_.log; }

private:
    Timed<QPlainTextEdit> editor_;
};

std::unique_ptr<Subject> makeSubject(const std::string& who, const std::string& shape) {
    if (who == "ours") {
        return std::make_unique<Ours>();
    }
    return std::make_unique<Bare>(shape == "NoBlank" ? QTextOption::WrapAnywhere
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The subject shown, with `shape` open in it.
std::unique_ptr<Subject> shownWith(const std::string& who, const std::string& shape) {
    auto subject = makeSubject(who, shape);
    subject->widget().show();
    subject->shown([&] { subject->open(document(shape)); });
    return subject;
}

void failIfUnpainted(benchmark::State& state, bool painted) {
    if (!painted) {
        state.SkipWithError("no paint within a minute");
    }
}

void keyPress(Subject& subject, Qt::Key key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&subject.widget(), &event);
}

void setPosition(Subject& subject, int position) {
    QTextCursor cursor = subject.cursor();
    cursor.setPosition(position);
    subject.setCursor(cursor);
}

void openDocument(benchmark::State& state, const std::string& who, const std::string& shape) {
    auto subject = makeSubject(who, shape);
    subject->widget().show();
    subject->shown([] {});
    for (auto _ : state) {
        failIfUnpainted(state, subject->shown([&] { subject->open(document(shape)); }));
        state.PauseTiming();
        subject->shown([&] { subject->open({}); });
        state.ResumeTiming();
    }
}

void reWrap(benchmark::State& state, const std::string& who, const std::string& shape) {
    const auto subject = shownWith(who, shape);
    for (auto _ : state) {
        failIfUnpainted(state, subject->shown([&] { subject->setWidth(CondensedWidth, 136); }));
        state.PauseTiming();
        subject->shown([&] { subject->setWidth(NormalWidth, 80); });
        state.ResumeTiming();
    }
}

void pageDown(benchmark::State& state, const std::string& who, const std::string& shape) {
    const auto subject = shownWith(who, shape);
    for (auto _ : state) {
        const int before = subject->cursor().position();
        failIfUnpainted(state, subject->shown([&] { keyPress(*subject, Qt::Key_PageDown); }));
        if (subject->cursor().position() == before) {
            state.PauseTiming();
            subject->shown([&] { setPosition(*subject, 0); });
            state.ResumeTiming();
        }
    }
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// An "a" typed and taken back in turn in the middle of the document, so
// that it stays as it was; the 90th percentile of single keystrokes beside
// their mean.
void keystroke(benchmark::State& state, const std::string& who, const std::string& shape) {
    const auto subject = shownWith(who, shape);
    subject->shown([&] { setPosition(*subject, subject->cursor().document()->characterCount() / 2); });
    std::vector<double> seconds;
    bool typing = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        failIfUnpainted(state, subject->shown([&] {
            typing ? keyPress(*subject, Qt::Key_A, QStringLiteral("a")) : keyPress(*subject, Qt::Key_Backspace);
        }));
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(seconds.back());
        typing = !typing;
    }
    state.counters["p90_ms"] = percentile(seconds, 0.9) * 1e3;
}

// 200 characters arriving at once, as a fast typist's or a paste tool's
// keys queue up: the time until the last is shown, and the longest time
// the window went unpainted meanwhile.
void burst(benchmark::State& state, const std::string& who, const std::string& shape) {
    constexpr int Characters = 200;
    const auto subject = shownWith(who, shape);
    const QTextDocument& text = *subject->cursor().document();
    const int middle = text.characterCount() / 2;
    PaintLog& log = subject->log();
    double longestUnpainted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        subject->shown([&] { setPosition(*subject, middle); });
        const int typed = text.characterCount() + Characters;
        const auto giveUp = Clock::now() + std::chrono::minutes(2);
        state.ResumeTiming();
        const auto start = Clock::now();
        log.paints = {start};
        for (int i = 0; i < Characters; ++i) {
            QApplication::postEvent(&subject->widget(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        }
        while ((text.characterCount() < typed || log.paints.back() < log.lastKey) && Clock::now() < giveUp) {
            QApplication::processEvents();
        }
        state.PauseTiming();
        for (std::size_t i = 1; i < log.paints.size(); ++i) {
            longestUnpainted = std::max(
                longestUnpainted, std::chrono::duration<double>(log.paints[i] - log.paints[i - 1]).count());
        }
        QTextCursor back = subject->cursor();
        back.setPosition(middle, QTextCursor::KeepAnchor);
        back.removeSelectedText();
        state.ResumeTiming();
    }
    state.counters["longest_unpainted_ms"] = longestUnpainted * 1e3;
}

// In a process of its own: the document opened, shown and paged through
// once, so that the peak is what the user's session reaches. The process
// says its own peak: the one the system keeps for a child starts from its
// parent's.
constexpr char PeakMemoryVariable[] = "MORVANTA_BENCH_PEAK_MEMORY";

int showForPeakMemory(const std::string& job) {
    const auto colon = job.find(':');
    const auto subject = shownWith(job.substr(0, colon), job.substr(colon + 1));
    subject->shown([&] { keyPress(*subject, Qt::Key_PageDown); });
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            std::printf("%s\n", line.substr(6).c_str());
            return 0;
        }
    }
    return 1;
}

void peakMemory(benchmark::State& state, const std::string& who, const std::string& shape) {
    long peakKiB = 0;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        const std::string command = std::string(PeakMemoryVariable) + "=" + who + ":" + shape + " '" + program + "'";
        FILE* child = ::popen(command.c_str(), "r");
        if (!child || std::fscanf(child, "%ld", &peakKiB) != 1 || ::pclose(child) != 0) {
            state.SkipWithError("the measuring process failed");
            break;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024;
}

// Print through the window into /dev/null, the text just opened so that
// the window finds its display lines afresh, beside the core's print of the
// same lines made ready beforehand (what the window adds is the
// difference) and the least that the same write calls cost.
void printThroughWindow(benchmark::State& state, const std::string& who, const std::string& shape) {
    QMainWindow window;
    auto* memo = new MemoEditor;
    window.setCentralWidget(memo);
    window.show();
    memo->resize(NormalWidth, Height);
    memo->wrapAtColumns(80);
    const DialogHooks dialogs;
    FormShell shell(window, *memo, dialogs);
    memo->setLines(document(shape));
    const std::vector<std::string> lines = shell.displayLines();
    const bench::WriteCalls calls = bench::printCalls(lines);
    PrinterPort port("/dev/null");
    const LayoutSettings layout{80, 136, 0, 0, 7};
    AllPagesAnswers ready(lines);
    for (auto _ : state) {
        if (who == "ours") {
            state.PauseTiming();
            memo->setLines(document(shape));
            state.ResumeTiming();
            printDocument(port, shell, layout, false);
        } else if (who == "core_print") {
            // The lines as they are, not a copy: the peer is the print alone.
            printDocument(port, ready, lines, layout, false);
        } else if (!bench::writeMinimally(calls, "/dev/null")) {
            state.SkipWithError("write failed");
        }
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

using Figure = void (*)(benchmark::State&, const std::string&, const std::string&);

void registerAll() {
    const std::vector<std::string> all = {"EmptyLines", "WordPerLine", "Prose", "OneParagraph", "NoBlank"};
    const struct {
        const char* name;
        Figure figure;
        std::vector<std::string> shapes;
        std::vector<std::string> peers;
    } figures[] = {
        {"Open", openDocument, all, {"QPlainTextEdit"}},
        {"ReWrap80To136", reWrap, all, {"QPlainTextEdit"}},
        {"PageDown", pageDown, all, {"QPlainTextEdit"}},
        {"Keystroke", keystroke, {"Prose"}, {"QPlainTextEdit"}},
        // The peer takes seconds a keystroke in one paragraph this long.
        {"Keystroke", keystroke, {"OneParagraph"}, {}},
        {"Burst200", burst, {"OneParagraph"}, {}},
        {"PeakMemory", peakMemory, all, {"QPlainTextEdit"}},
        {"Print", printThroughWindow, {"Prose"}, {"core_print", "minimal_writer"}},
    };
    for (const auto& [name, figure, shapes, peers] : figures) {
        for (const std::string& shape : shapes) {
            std::vector<std::string> subjects = {"ours"};
            subjects.insert(subjects.end(), peers.begin(), peers.end());
            for (const std::string& who : subjects) {
                auto* bench = benchmark::RegisterBenchmark((name + shape + "/" + who).c_str(), figure, who, shape)
                                  ->Unit(benchmark::kMillisecond);
                if (figure == keystroke) {
                    bench->UseManualTime();
                }
                if (figure == peakMemory) {
                    // The peak of one process is the same every time.
                    bench->Iterations(1)->Repetitions(1);
                }
            }
        }
    }
}

}  // namespace
}  // namespace morvanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (const char* job = std::getenv(morvanta::PeakMemoryVariable)) {
        return morvanta::showForPeakMemory(job);
    }
    morvanta::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
