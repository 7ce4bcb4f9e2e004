// libFuzzer target: each input is read as a whole settings file, from the
// text and from a real file, as one value for the integer conversion, and
// as the name of the printer port, for where a new file would be made and
// for the error box's detail line.

#include "errors/Error.h"
#include "printer/IoError.h"
#include "printer/NewFileSite.h"
#include "printer/PortErrorDetail.h"
#include "settings/ApplyLayout.h"
#include "settings/IntegerConversion.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsReader.h"
#include "support/IntegerRules.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace morvanta {
namespace {

// A broken rule must stop the run, so that libFuzzer keeps the input.
void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Takes the widths the layout rule gives and holds them to the window's
// limits.
class WidthCheck : public AppShell {
public:
    void setEditorWidth(std::int32_t pixels) override {
        require(pixels >= 0 && pixels <= WidestWindow - WindowMargin);
        editor_ = pixels;
    }
    std::int32_t editorWidth() const override { return editor_; }
    void setWindowWidth(std::int32_t pixels) override { require(pixels == editor_ + WindowMargin); }
    void showMessage(const std::string&) override {}
    void requestTermination() override {}

private:
    std::int32_t editor_ = 0;
};

// The box's text is short whatever the value, and nothing in it would show
// as nothing or end it early.
void checkShown(const ConversionError& error) {
    static const std::u16string ending = u"' is not a valid integer value";
    const std::u16string& message = error.message();
    require(message.starts_with(u'\'') && message.ends_with(ending));
    require(message.size() <= 1 + ShownValueLength + 3 + ending.size());
    for (char16_t c : message) {
        require(c >= 0x20 && (c < 0x7F || c >= 0xA0));
    }
}

void fuzzConversion(std::string_view text) {
    std::optional<std::int32_t> value = parseInteger(text);
    require(value == test::integerByTheRules(text));
    try {
        require(strToInt(text) == value);
    } catch (const ConversionError& error) {
        require(!value);
        checkShown(error);
    }
}

void fuzzSettingsText(std::string_view text) {
    Settings settings;
    try {
        applySettingsText(text, settings);
    } catch (const ConversionError& error) {
        checkShown(error);
    }
    WidthCheck shell;
    applyLayout(Pitch::normal, settings.layout, shell);
    applyLayout(Pitch::condensed, settings.layout, shell);
}

// The file the input is written to, in a folder of its own for the run,
// removed when the run ends.
class SettingsFolder {
public:
    SettingsFolder() {
        std::string folder = (std::filesystem::temp_directory_path() / "morvanta-fuzz-XXXXXX").string();
        require(::mkdtemp(folder.data()) != nullptr);
        folder_ = folder;
    }
    ~SettingsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path file() const { return folder_ / "morvanta.ini"; }

private:
    std::filesystem::path folder_;
};

const std::filesystem::path& settingsFile() {
    static const SettingsFolder folder;
    static const std::filesystem::path file = folder.file();
    return file;
}

void fuzzSettingsFile(std::string_view text) {
    {
        std::ofstream out(settingsFile(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    SettingsFileText read = readSettingsFile(settingsFile());
    if (text.size() <= SettingsFileLimit) {
        require(read.bytes && *read.bytes == text);
    } else {
        require(!read.bytes && !read.why.empty());
    }
}

// A name that leads under /dev is judged to, however it is written.
void fuzzNewFileSite(const std::string& name) {
    // The system reads a name only to its first NUL.
    if (name.find('\0') != std::string::npos) {
        return;
    }
    NewFileSite site = newFileSite(name);
    if (site.error != 0) {
        return;
    }
    require(site.path.starts_with('/'));
    std::error_code ignored;
    const std::string leadsTo = std::filesystem::weakly_canonical(name, ignored).string();
    if (!ignored && leadsTo.starts_with("/dev/") && !std::filesystem::is_symlink(name, ignored)) {
        require(isUnderDev(site.path));
    }
}

// The detail line names the port as a settings value is shown: short, one
// line, nothing that would show as nothing or end it early.
void fuzzPortErrorDetail(const std::string& name) {
    for (int error : {ENOENT, EACCES, ENXIO, EROFS, EIO, EPIPE, EPERM, ENOTDIR, ELOOP, EINVAL}) {
        for (DeviceKind kind : {DeviceKind::unknown, DeviceKind::characterDevice, DeviceKind::fifo, DeviceKind::file}) {
            const std::u16string text = errorBoxText(IoError(io_code::PosixErrorBase + error,
                                                             portErrorDetail(error, name, kind, name)));
            require(std::count(text.begin(), text.end(), u'\n') == 1);
            require(text.size() <= 600);
            for (char16_t c : text) {
                require(c == u'\n' || (c >= 0x20 && (c < 0x7F || c >= 0xA0)));
            }
        }
    }
    require(blockDeviceDetail(name).size() <= 300);
    require(tookNothingDetail(name).size() <= 300);
}

}  // namespace
}  // namespace morvanta

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    morvanta::fuzzConversion(text);
    morvanta::fuzzSettingsText(text);
    morvanta::fuzzSettingsFile(text);
    const std::string name(text);
    morvanta::fuzzNewFileSite(name);
    morvanta::fuzzPortErrorDetail(name);
    return 0;
}
