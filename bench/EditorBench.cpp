// The editor against a bare QTextEdit and a bare QPlainTextEdit in the same
// binary, each at the editor's width: opening a document up to the
// capacity, wrapping it and reading its screen lines; re-wrapping it for
// the other pitch; and one keystroke in the middle of it until it is painted.

#include "app/MemoEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>

namespace morvanta {
namespace {

constexpr int NormalWidth = 81 * 7;
constexpr int CondensedWidth = 137 * 7;
constexpr qsizetype MiB = 1024 * 1024;

// Polish prose just under `size` bytes as saved: paragraphs of a few
// hundred characters, a tab before some, an empty line after some.
QStringList ordinaryText(qsizetype size) {
    static const QStringList words = QString::fromUtf8(
        "drukarka igłowa drukuje tekst na papierze wiersz po wierszu, a znaki polskie "
        "dostają akcent w drugim przejściu głowicy. Zażółć gęślą jaźń! źdźbło ołówek "
        "gąsienica „cytat” – strona; biało-czerwony szczęście pięćdziesiąt").split(u' ');
    QStringList lines;
    QString line;
    qsizetype total = 0;
    unsigned seed = 1;
    for (qsizetype i = 0; total + 2 * 1500 < size; ++i) {
        seed = seed * 1103515245 + 12345;
        line += words[static_cast<qsizetype>(seed >> 16) % words.size()];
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

QStringList oneRun(qsizetype size, QChar c) { return {QString(size, c)}; }

QFont editorFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The screen lines of a document that Qt laid out itself.
QStringList qtScreenLines(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block);
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines.append(text.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
        }
    }
    return lines;
}

// One editor and what it is to do, the same for ours and the peers.
struct Subject {
    virtual ~Subject() = default;
    virtual QWidget& widget() = 0;
    virtual void open(const QStringList& lines) = 0;
    virtual qsizetype screenLines() = 0;
    virtual void setWidth(int pixels, int columns) = 0;
};

struct Ours : Subject {
    MemoEditor memo;
    Ours() { setWidth(NormalWidth, 80); }
    QWidget& widget() override { return memo; }
    void open(const QStringList& lines) override { memo.setLines(lines); }
    qsizetype screenLines() override { return memo.displayLines().size(); }
    void setWidth(int pixels, int columns) override {
        memo.resize(pixels, 273);
        memo.wrapAtColumns(columns);
    }
};

template <typename Editor>
struct Bare : Subject {
    Editor editor;
    Bare() {
        editor.setFont(editorFont());
        editor.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor.setTabStopDistance(8 * QFontMetricsF(editor.font()).horizontalAdvance(u'x'));
        setWidth(NormalWidth, 80);
    }
    QWidget& widget() override { return editor; }
    void open(const QStringList& lines) override { editor.setPlainText(lines.join(u'\n')); }
    qsizetype screenLines() override { return qtScreenLines(*editor.document()).size(); }
    // The widget as wide as ours, its lines as long as ours.
    void setWidth(int pixels, int columns) override {
        const qreal advance = QFontMetricsF(editor.font()).horizontalAdvance(u'x');
        const auto lineWidth =
            static_cast<int>(columns * advance + 2 * editor.document()->documentMargin() + advance / 2);
        if constexpr (std::is_same_v<Editor, QTextEdit>) {
            editor.resize(pixels, 273);
            editor.setLineWrapMode(QTextEdit::FixedPixelWidth);
            editor.setLineWrapColumnOrWidth(lineWidth);
        } else {
            editor.resize(lineWidth + 2 * editor.frameWidth(), 273);
        }
    }
};

// Shown, so that each editor has its real width.
template <typename S>
std::unique_ptr<S> shown() {
    auto subject = std::make_unique<S>();
    subject->widget().show();
    QApplication::processEvents();
    return subject;
}

template <typename S>
void openDocument(benchmark::State& state, const QStringList& lines) {
    const auto owner = shown<S>();
    S& subject = *owner;
    for (auto _ : state) {
        subject.open(lines);
        benchmark::DoNotOptimize(subject.screenLines());
        state.PauseTiming();
        subject.open({});
        state.ResumeTiming();
    }
    subject.open(lines);
    state.counters["screenLines"] = static_cast<double>(subject.screenLines());
}

template <typename S>
void reWrap(benchmark::State& state) {
    const auto owner = shown<S>();
    S& subject = *owner;
    subject.open(ordinaryText(4 * MiB));
    for (auto _ : state) {
        state.PauseTiming();
        subject.setWidth(NormalWidth, 80);
        subject.screenLines();
        state.ResumeTiming();
        subject.setWidth(CondensedWidth, 136);
        benchmark::DoNotOptimize(subject.screenLines());
    }
}

template <typename S>
void keystroke(benchmark::State& state, const QStringList& lines) {
    const auto owner = shown<S>();
    S& subject = *owner;
    QWidget& widget = subject.widget();
    subject.open(lines);
    subject.screenLines();
    auto& edit = dynamic_cast<QAbstractScrollArea&>(widget);
    auto* text = qobject_cast<QTextEdit*>(&widget);
    auto* plain = qobject_cast<QPlainTextEdit*>(&widget);
    QTextCursor cursor(text ? text->document() : plain->document());
    cursor.setPosition(cursor.document()->characterCount() / 2);
    text ? text->setTextCursor(cursor) : plain->setTextCursor(cursor);
    text ? text->ensureCursorVisible() : plain->ensureCursorVisible();
    edit.viewport()->repaint();
    // Typing and taking back in turn keeps the document as it was.
    QKeyEvent type(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent takeBack(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    bool typing = true;
    for (auto _ : state) {
        QApplication::sendEvent(&widget, typing ? &type : &takeBack);
        edit.viewport()->repaint();
        typing = !typing;
    }
}

void registerAll() {
    static const QStringList one = ordinaryText(MiB);
    static const QStringList four = ordinaryText(4 * MiB);
    static const QStringList noBlank = oneRun(4 * MiB, u'x');
    static const QStringList nul = oneRun(4 * MiB, QChar(0));
    const auto unit = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Open1MiB/ours", openDocument<Ours>, one)->Unit(unit);
    benchmark::RegisterBenchmark("Open1MiB/QTextEdit", openDocument<Bare<QTextEdit>>, one)->Unit(unit);
    benchmark::RegisterBenchmark("Open1MiB/QPlainTextEdit", openDocument<Bare<QPlainTextEdit>>, one)->Unit(unit);
    benchmark::RegisterBenchmark("Open4MiB/ours", openDocument<Ours>, four)->Unit(unit);
    benchmark::RegisterBenchmark("Open4MiB/QTextEdit", openDocument<Bare<QTextEdit>>, four)->Unit(unit);
    benchmark::RegisterBenchmark("Open4MiB/QPlainTextEdit", openDocument<Bare<QPlainTextEdit>>, four)->Unit(unit);
    // Qt's own wrap takes minutes for these, so they have no peer: compare
    // them with Open4MiB/ours.
    benchmark::RegisterBenchmark("Open4MiBNoBlank/ours", openDocument<Ours>, noBlank)->Unit(unit);
    benchmark::RegisterBenchmark("Open4MiBNul/ours", openDocument<Ours>, nul)->Unit(unit);
    benchmark::RegisterBenchmark("ReWrap4MiB80To136/ours", reWrap<Ours>)->Unit(unit);
    benchmark::RegisterBenchmark("ReWrap4MiB80To136/QTextEdit", reWrap<Bare<QTextEdit>>)->Unit(unit);
    benchmark::RegisterBenchmark("ReWrap4MiB80To136/QPlainTextEdit", reWrap<Bare<QPlainTextEdit>>)->Unit(unit);
    const auto micro = benchmark::kMicrosecond;
    benchmark::RegisterBenchmark("Keystroke4MiB/ours", keystroke<Ours>, four)->Unit(micro);
    benchmark::RegisterBenchmark("Keystroke4MiB/QTextEdit", keystroke<Bare<QTextEdit>>, four)->Unit(micro);
    benchmark::RegisterBenchmark("Keystroke4MiB/QPlainTextEdit", keystroke<Bare<QPlainTextEdit>>, four)->Unit(micro);
    // In the middle of one paragraph as long as the capacity, just short of
    // it so that the keystroke is taken.
    static const QStringList oneParagraph = {four.join(u' ')};
    benchmark::RegisterBenchmark("Keystroke4MiBOneParagraph/ours", keystroke<Ours>, oneParagraph)->Unit(micro);
}

}  // namespace
}  // namespace morvanta

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    morvanta::registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
