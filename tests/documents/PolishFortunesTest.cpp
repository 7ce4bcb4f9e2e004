// Polish prose in Windows-1250 must never pass for UTF-8: its letters stand
// alone between ASCII bytes, where UTF-8 wants a lead byte followed by
// continuation bytes. Shown on the Polish fortunes that Debian ships
// (fortunes-pl, which the test script installs), each converted to
// Windows-1250 by the C library.
#include "documents/DocumentFormat.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <iconv.h>
#include <optional>

namespace morvanta {
namespace {
namespace fs = std::filesystem;

constexpr char FortuneFolder[] = "/usr/share/games/fortunes/pl";

// The text in Windows-1250, or nothing where it holds a character the code
// page lacks.
std::optional<std::string> inWindows1250(const std::string& utf8) {
    iconv_t convert = iconv_open("WINDOWS-1250", "UTF-8");
    std::string out(utf8.size() + 1, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* to = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(convert, &in, &inLeft, &to, &outLeft);
    iconv_close(convert);
    if (done == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

std::vector<std::string> fortunesIn(const std::string& file) {
    std::vector<std::string> fortunes;
    std::size_t start = 0;
    for (std::size_t end; (end = file.find("\n%\n", start)) != std::string::npos; start = end + 3) {
        fortunes.push_back(file.substr(start, end - start + 1));
    }
    fortunes.push_back(file.substr(start));
    return fortunes;
}

// The texts themselves, UTF-8; beside them lie the index files ".dat" and
// the empty markers ".u8".
bool isFortuneFile(const fs::directory_entry& entry) {
    return entry.is_regular_file() && !entry.path().has_extension();
}

bool hasUpperHalfByte(const std::string& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

TEST(PolishFortunes, InWindows1250OpenAsWindows1250ByteForByte) {
    ASSERT_TRUE(fs::is_directory(FortuneFolder)) << "fortunes-pl is not installed";
    std::size_t polish = 0;
    std::vector<std::string> takenForUtf8;
    for (const auto& entry : fs::directory_iterator(FortuneFolder)) {
        if (!isFortuneFile(entry)) {
            continue;
        }
        for (const std::string& fortune : fortunesIn(test::readFile(entry.path().string()))) {
            const std::optional<std::string> bytes = inWindows1250(fortune);
            if (!bytes || !hasUpperHalfByte(*bytes)) {
                continue;
            }
            ++polish;
            const DocumentText text = decodeDocument(*bytes);
            if (text.format.encoding != DocumentFormat::Encoding::windows1250 || text.bytes != *bytes) {
                takenForUtf8.push_back(entry.path().filename().string() + ": " + fortune.substr(0, 60));
            }
        }
    }
    EXPECT_GT(polish, 5000u) << "fortunes with Polish letters";
    EXPECT_TRUE(takenForUtf8.empty()) << takenForUtf8.size() << " taken for UTF-8, the first: " << takenForUtf8[0];
    // The whole files too, as a user would open them.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(FortuneFolder)) {
        if (isFortuneFile(entry)) {
            if (auto bytes = inWindows1250(test::readFile(entry.path().string())); bytes && hasUpperHalfByte(*bytes)) {
                ++files;
                EXPECT_EQ(decodeDocument(*bytes).format.encoding, DocumentFormat::Encoding::windows1250)
                    << entry.path();
            }
        }
    }
    EXPECT_GT(files, 10u);
}

}  // namespace
}  // namespace morvanta
