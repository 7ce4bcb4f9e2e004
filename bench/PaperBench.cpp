// The virtual printer: reading back the print stream of a 4 MiB Polish
// document, against a reader that keeps one character a cell and nothing
// else (no dots, no reports), and drawing and writing one page as PNG.
#include "PolishDocument.h"
#include "paper/PagePicture.h"
#include "paper/PngFile.h"
#include "paper/Printer.h"
#include "printer/ControlCodes.h"
#include "printer/PrintDocument.h"
#include "support/FakeWindow.h"
#include "support/FilePrinter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace morvanta::bench {
namespace {

constexpr std::size_t DocumentSize = 4 * 1024 * 1024;
constexpr std::size_t Columns = 80;
constexpr std::int32_t PageLines = 66;

// What the real print command sends for the document, a form feed after
// every page.
const std::string& printStream() {
    static const std::string stream = [] {
        test::FakeWindow editor;
        editor.lines = displayLines(polishDocument(DocumentSize), Columns);
        test::FilePrinter printer;
        printDocument(printer.port, editor, LayoutSettings{80, 136, PageLines, 0, 7}, false);
        return printer.printed();
    }();
    return stream;
}

// As the command reads a file: a chunk at a time, each finished page read
// back and let go.
void readBackOurs(benchmark::State& state) {
    const std::string_view stream = printStream();
    constexpr std::size_t Chunk = 1 << 16;
    std::size_t pages = 0;
    for (auto _ : state) {
        paper::Printer printer;
        std::size_t textBytes = 0;
        auto readPages = [&] {
            for (const paper::Page& page : printer.takeFinishedPages()) {
                for (const std::string& line : page.text()) {
                    textBytes += line.size() + 1;
                }
                ++pages;
            }
        };
        for (std::size_t at = 0; at < stream.size(); at += Chunk) {
            printer.feed(stream.substr(at, Chunk));
            readPages();
        }
        printer.end();
        readPages();
        benchmark::DoNotOptimize(textBytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
}

// The floor: the head's column and line and the last byte struck in each
// cell of a page, with CR LF FF acted on and every other byte printed.
void readBackCharGrid(benchmark::State& state) {
    const std::string& stream = printStream();
    for (auto _ : state) {
        std::array<std::array<char, Columns>, PageLines> page{};
        std::size_t column = 0;
        std::size_t line = 0;
        std::size_t pages = 0;
        for (char byte : stream) {
            switch (static_cast<std::uint8_t>(byte)) {
            case control::CR: column = 0; break;
            case control::LF: column = 0; line = (line + 1) % PageLines; break;
            case control::FF:
                benchmark::DoNotOptimize(page);
                page = {};
                column = line = 0;
                ++pages;
                break;
            default:
                if (column < Columns && byte != ' ') {
                    page[line][column] = byte;
                }
                ++column;
            }
        }
        benchmark::DoNotOptimize(pages);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

const paper::Page& firstPage() {
    static const paper::Page page = [] {
        paper::Printer printer;
        printer.feed(printStream().substr(0, printStream().find(control::FF) + 1));
        return printer.takeFinishedPages().at(0);
    }();
    return page;
}

void drawPage(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(paper::drawPage(firstPage(), {}));
    }
}

void pngPage(benchmark::State& state) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("morvanta-bench-paper-" + std::to_string(::getpid()) + ".png"))
            .string();
    for (auto _ : state) {
        paper::writePng(paper::drawPage(firstPage(), {}), file);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

BENCHMARK(readBackOurs)->Name("ReadBack4MiB/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(readBackCharGrid)->Name("ReadBack4MiB/char_grid")->Unit(benchmark::kMillisecond);
BENCHMARK(drawPage)->Name("DrawPage/ours")->Unit(benchmark::kMillisecond);
BENCHMARK(pngPage)->Name("PngPage/ours")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvanta::bench
