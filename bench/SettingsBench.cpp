// Reading settings files of 256 KiB and 1 MiB (the largest the program
// takes) in shapes that once cost more than their size: one long value,
// a run of blanks before a bad one, lines of lone CRs. Against the floor
// any reader of the format pays: finding every line end. The time should
// grow with the size, never faster.
#include "settings/IntegerConversion.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace morvanta::bench {
namespace {

std::string ordinaryLines(std::size_t size) {
    std::string text;
    while (text.size() + 11 <= size) {
        text += "col_nr=80\r\n";
    }
    return text;
}

struct Shape {
    const char* name;
    std::string (*make)(std::size_t size);
};

const Shape Shapes[] = {
    {"lines", ordinaryLines},
    {"one_value", [](std::size_t size) { return "col_nr=" + std::string(size - 7, '7'); }},
    {"blanks", [](std::size_t size) { return "col_nr=" + std::string(size - 8, ' ') + "x"; }},
    {"lone_crs", [](std::size_t size) { return std::string(size, '\r'); }},
};

void applyText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        Settings settings;
        try {
            applySettingsText(text, settings);
        } catch (const ConversionError& error) {
            benchmark::DoNotOptimize(error.message().data());
        }
        benchmark::DoNotOptimize(settings);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The least a reader of this format does: find every line end.
void lineEnds(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        std::size_t lines = 0;
        for (auto at = text.begin(); at != text.end(); ++at) {
            at = std::find_if(at, text.end(), [](char c) { return c == '\r' || c == '\n'; });
            if (at == text.end()) {
                break;
            }
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The whole 1 MiB file from disk, against reading it whole with stdio.
class FileOnDisk {
public:
    FileOnDisk() : dir_(std::filesystem::temp_directory_path() / ("morvanta-bench-settings-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / SettingsFileName, std::ios::binary) << ordinaryLines(SettingsFileLimit);
    }
    ~FileOnDisk() { std::filesystem::remove_all(dir_); }
    std::string name() const { return (dir_ / SettingsFileName).string(); }

private:
    std::filesystem::path dir_;
};

void readOurs(benchmark::State& state, const FileOnDisk& file) {
    for (auto _ : state) {
        SettingsFileText text = readSettingsFile(file.name().c_str());
        if (!text.bytes) {
            state.SkipWithError("the file was not read");
        }
        benchmark::DoNotOptimize(text);
    }
}

void readStdio(benchmark::State& state, const FileOnDisk& file) {
    for (auto _ : state) {
        std::string bytes;
        std::FILE* in = std::fopen(file.name().c_str(), "rb");
        char chunk[65536];
        while (std::size_t got = std::fread(chunk, 1, sizeof chunk, in)) {
            bytes.append(chunk, got);
        }
        std::fclose(in);
        benchmark::DoNotOptimize(bytes);
    }
}

const bool registered = [] {
    for (std::size_t size : {std::size_t{256} << 10, SettingsFileLimit}) {
        std::string figure = "SettingsText" + std::to_string(size >> 10) + "KiB/";
        for (const Shape& shape : Shapes) {
            std::string text = shape.make(size);
            benchmark::RegisterBenchmark((figure + shape.name + "/ours").c_str(), applyText, text)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((figure + shape.name + "/line_ends").c_str(), lineEnds, text)
                ->Unit(benchmark::kMillisecond);
        }
    }
    static const FileOnDisk file;
    benchmark::RegisterBenchmark("ReadSettingsFile1MiB/ours", readOurs, std::cref(file))->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadSettingsFile1MiB/stdio", readStdio, std::cref(file))
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace morvanta::bench
