#include "documents/DocumentError.h"

#include "text/Cp1250.h"
#include "text/DocumentLines.h"

#include <string>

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

DocumentError aboutFile(std::u16string message, const std::filesystem::path& name) {
    return DocumentError(message + shownName(name));
}

}  // namespace

DocumentError cannotOpenFile(const std::filesystem::path& name) { return aboutFile(u"Cannot open file ", name); }

DocumentError cannotCreateFile(const std::filesystem::path& name) { return aboutFile(u"Cannot create file ", name); }

DocumentError textExceedsCapacity() { return DocumentError(cp1250::decode(MemoCapacityMessage)); }

}  // namespace morvanta
