// Printing a 4 MiB Polish document through the real print command, against a
// minimal writer that makes the same write calls (the same sizes in the same
// order) with bytes made ready beforehand: the floor that the system calls
// alone cost. The print as the program runs it, off the UI thread, is also
// set beside that writer on a thread of its own.
#include "PolishDocument.h"
#include "PrintCalls.h"
#include "printer/AllPagesAnswers.h"
#include "printer/PrintDocument.h"
#include "printer/PrinterPort.h"
#include "program/Program.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"
#include "support/WriteCallsMade.h"
#include "settings/LayoutSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace morvanta::bench {
namespace {

constexpr std::size_t DocumentSize = 4 * 1024 * 1024;
constexpr std::size_t Columns = 80;

const std::vector<std::string>& documentLines() {
    static const std::vector<std::string> lines = displayLines(polishDocument(DocumentSize), Columns);
    return lines;
}

const WriteCalls& printCalls() {
    static const WriteCalls calls = bench::printCalls(documentLines());
    return calls;
}

std::string benchFile() {
    return (std::filesystem::temp_directory_path() / ("morvanta-bench-print-" + std::to_string(::getpid()))).string();
}

std::string readBack(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void report(benchmark::State& state, const std::string& target) {
    const WriteCalls& calls = printCalls();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * calls.bytes.size()));
    state.counters["lines"] = static_cast<double>(documentLines().size());
    state.counters["writes"] = static_cast<double>(calls.sizes.size());
    if (target != "/dev/null" && readBack(target) != calls.bytes) {
        state.SkipWithError("the bytes that arrived are not the print stream");
    }
    if (target != "/dev/null") {
        std::filesystem::remove(target);
    }
}

void printOurs(benchmark::State& state, const std::string& target) {
    AllPagesAnswers editor(documentLines());
    const LayoutSettings layout{80, 136, 0, 0, 7};
    PrinterPort port(target);
    for (auto _ : state) {
        printDocument(port, editor, layout, false);
    }
    // The peer is fair only while it makes as many write calls as the print.
    long long before = test::writeCallsMade();
    printDocument(port, editor, layout, false);
    long long made = test::writeCallsMade() - before;
    if (before >= 0 && made != static_cast<long long>(printCalls().sizes.size())) {
        state.SkipWithError(("the print made " + std::to_string(made) + " write calls").c_str());
    }
    report(state, target);
}

// The print command as the program runs it, from the window's Print: the
// window's lines taken, then the print off the UI thread behind the
// progress window, whose loop stands in for the window's.
void printThroughJob(benchmark::State& state, const std::string& target) {
    test::TempDir folder;
    test::writeFile(folder.file("morvanta.ini"), "col_nr=80\ncol_cn=136\nrow_nr=0\nrow_cn=0\npix_pc=7\nlpt1=" + target + "\n");
    test::FakeWindow window;
    window.lines = documentLines();
    Program program(window);
    {
        // The settings in the current folder come first.
        test::CurrentDirectory settingsHere(folder.path());
        program.start();
    }
    for (auto _ : state) {
        program.print();
    }
    long long before = test::writeCallsMade();
    program.print();
    long long made = test::writeCallsMade() - before;
    if (!window.errors.empty()) {
        state.SkipWithError("the print failed");
    } else if (before >= 0 && made != static_cast<long long>(printCalls().sizes.size())) {
        state.SkipWithError(("the print made " + std::to_string(made) + " write calls").c_str());
    }
    report(state, target);
}

void printMinimal(benchmark::State& state, const std::string& target) {
    const WriteCalls& calls = printCalls();
    for (auto _ : state) {
        if (!writeMinimally(calls, target)) {
            state.SkipWithError("write failed");
        }
    }
    report(state, target);
}

// The same writer on a thread of its own, as the job writes: the system
// makes every write of a process with two threads dearer.
void printMinimalOnThread(benchmark::State& state, const std::string& target) {
    const WriteCalls& calls = printCalls();
    for (auto _ : state) {
        bool written = false;
        std::thread writer([&] { written = writeMinimally(calls, target); });
        writer.join();
        if (!written) {
            state.SkipWithError("write failed");
        }
    }
    report(state, target);
}

const bool registered = [] {
    const std::pair<const char*, std::string> targets[] = {{"DevNull", "/dev/null"}, {"File", benchFile()}};
    for (const auto& [figure, target] : targets) {
        std::string name = std::string("Print4MiB/") + figure;
        benchmark::RegisterBenchmark((name + "/ours").c_str(), printOurs, target)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/minimal_writer").c_str(), printMinimal, target)
            ->Unit(benchmark::kMillisecond);
        // The writes of these happen on another thread: the benchmark's own
        // thread spends hardly any time, so the count of runs goes by the
        // clock on the wall.
        std::string job = std::string("Print4MiBThroughJob/") + figure;
        benchmark::RegisterBenchmark((job + "/ours").c_str(), printThroughJob, target)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((job + "/minimal_writer").c_str(), printMinimal, target)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((job + "/minimal_writer_on_thread").c_str(), printMinimalOnThread, target)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
}  // namespace morvanta::bench
