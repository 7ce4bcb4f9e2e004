#include "documents/DocumentError.h"

#include "text/Cp1250.h"
#include "text/DocumentLines.h"

#include <string>
#include <string_view>

namespace morvanta {

#ifdef _WIN32
// The system's names are UTF-16 already, so every one comes back as it is,
// a lone surrogate too.
std::u16string shownName(const std::filesystem::path& name) {
    const std::wstring& native = name.native();
    return std::u16string(native.begin(), native.end());
}
#else
std::u16string shownName(const std::filesystem::path& name) {
    try {
        return name.u16string();
    } catch (const std::exception&) {
        // A name that is not UTF-8 is still shown, one character a byte.
        return cp1250::decode(name.native());
    }
}
#endif

namespace {

DocumentError aboutFile(std::u16string_view message, const std::filesystem::path& name) {
    return DocumentError(std::u16string(message) + shownName(name));
}

constexpr std::u16string_view CannotCreate = u"Cannot create file ";

}  // namespace

DocumentError cannotOpenFile(const std::filesystem::path& name) { return aboutFile(u"Cannot open file ", name); }

DocumentError cannotCreateFile(const std::filesystem::path& name) { return aboutFile(CannotCreate, name); }

DocumentError cannotCreateOnDisk(const std::filesystem::path& name) {
    return DocumentError(std::u16string(CannotCreate) + shownName(name),
                         shownName(name) + u" is a disk or a partition (a block device); a document is never "
                                           u"written to one.");
}

DocumentError textExceedsCapacity() { return DocumentError(cp1250::decode(MemoCapacityMessage)); }

}  // namespace morvanta
