#include "documents/DocumentError.h"
#include "documents/DocumentFile.h"
#include "text/DocumentLines.h"

#include <algorithm>
#include <string>
#include <utility>
#include <windows.h>

namespace morvanta {
namespace fs = std::filesystem;
namespace {

constexpr DWORD ReadChunk = 64 * 1024;
// Attempts at a free name for the file written beside the old one.
constexpr int TemporaryNameAttempts = 100;

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Handle() {
        if (*this) {
            CloseHandle(handle_);
        }
    }

    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() { return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle_;
};

Handle openName(const fs::path& name, DWORD access, DWORD disposition) {
    return Handle(CreateFileW(name.c_str(), access, FILE_SHARE_READ, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
}

bool readUpTo(HANDLE file, std::size_t limit, std::string& bytes) {
    while (bytes.size() < limit) {
        std::size_t had = bytes.size();
        DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(ReadChunk, limit - had));
        bytes.resize(had + wanted);
        DWORD got = 0;
        bool read = ReadFile(file, bytes.data() + had, wanted, &got, nullptr) != 0;
        bytes.resize(had + got);
        if (!read) {
            return false;
        }
        if (got == 0) {
            return true;
        }
    }
    return true;
}

bool seekTo(HANDLE file, std::uint64_t offset) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0;
}

// A device that takes nothing, and says no error, would otherwise be asked
// for ever.
bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), ReadChunk));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool writeAllAt(HANDLE file, std::string_view bytes, std::uint64_t offset) {
    return seekTo(file, offset) && writeAll(file, bytes);
}

bool endAt(HANDLE file, std::uint64_t size) { return seekTo(file, size) && SetEndOfFile(file) != 0; }

std::uint64_t sizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
    return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// A file beside `name`, made new, that nobody else may open meanwhile. It is
// deleted again unless it was moved into the old file's place.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& beside) {
        fs::path folder = beside.parent_path();
        std::wstring stem = L"~morvanta-" + std::to_wstring(GetCurrentProcessId()) + L"-";
        for (int attempt = 0; attempt < TemporaryNameAttempts && !file_; ++attempt) {
            fs::path candidate = folder / (stem + std::to_wstring(GetTickCount()) + L"-" +
                                           std::to_wstring(attempt) + L".tmp");
            file_ = Handle(CreateFileW(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
            if (file_) {
                name_ = candidate;
            } else if (GetLastError() != ERROR_FILE_EXISTS) {
                return;
            }
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!name_.empty()) {
            file_ = Handle();
            DeleteFileW(name_.c_str());
        }
    }

    explicit operator bool() const { return static_cast<bool>(file_); }

    // Written whole and on the disk before it takes any old file's place.
    bool write(std::string_view bytes) {
        return writeAll(file_.get(), bytes) && FlushFileBuffers(file_.get()) && file_.close();
    }

    // Takes the place of the file `name`; the old one keeps its attributes
    // and security for the new text. Where that fails, the old file is as it
    // was.
    bool replace(const fs::path& name) {
        if (!ReplaceFileW(name.c_str(), name_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)) {
            return false;
        }
        name_.clear();
        return true;
    }

    bool moveTo(const fs::path& name) {
        if (!MoveFileExW(name_.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return false;
        }
        name_.clear();
        return true;
    }

private:
    Handle file_;
    fs::path name_;
};

// A new file appears whole or not at all.
void createNew(const fs::path& name, std::string_view bytes) {
    TemporaryFile temporary(name);
    if (!temporary || !temporary.write(bytes) || !temporary.moveTo(name)) {
        throw cannotCreateFile(name);
    }
}

// Writes over the file itself, keeping as many old bytes as the new text
// covers and the old length, so that a failed write can put them back; a
// shorter text cuts the old end off only once it is on the disk.
void writeInPlace(const fs::path& name, std::string_view bytes) {
    Handle file = openName(name, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !GetFileInformationByHandle(file.get(), &info)) {
        throw cannotCreateFile(name);
    }
    std::uint64_t oldSize = sizeOf(info);
    std::string previous;
    if (!seekTo(file.get(), 0) || !readUpTo(file.get(), std::min<std::uint64_t>(bytes.size(), oldSize), previous)) {
        throw cannotCreateFile(name);
    }
    if (writeAllAt(file.get(), bytes, 0) && FlushFileBuffers(file.get()) && endAt(file.get(), bytes.size())) {
        FlushFileBuffers(file.get());
        return;
    }
    if (writeAllAt(file.get(), previous, 0)) {
        endAt(file.get(), oldSize);
        FlushFileBuffers(file.get());
    }
    throw cannotCreateFile(name);
}

}  // namespace

std::string readDocumentFile(const fs::path& name) {
    Handle file = openName(name, GENERIC_READ, OPEN_EXISTING);
    std::string bytes;
    // Only a disk file is a document: a console or a pipe could keep the
    // read waiting for ever.
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || !readUpTo(file.get(), DocumentFileLimit + 1, bytes)) {
        throw cannotOpenFile(name);
    }
    if (bytes.size() > DocumentFileLimit) {
        throw textExceedsCapacity();
    }
    return bytes;
}

void writeDocumentFile(const fs::path& name, std::string_view bytes) {
    // Opening the file for writing, without changing it, asks exactly what a
    // plain create would ask: a read-only file, or one another program
    // writes, is refused.
    Handle existing = openName(name, GENERIC_WRITE, OPEN_EXISTING);
    if (!existing) {
        DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) {
            throw cannotCreateFile(name);
        }
        createNew(name, bytes);
        return;
    }
    if (GetFileType(existing.get()) != FILE_TYPE_DISK) {
        if (!writeAll(existing.get(), bytes) || !existing.close()) {
            throw cannotCreateFile(name);
        }
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(existing.get(), &info)) {
        throw cannotCreateFile(name);
    }
    existing.close();
    if (info.nNumberOfLinks == 1) {
        TemporaryFile temporary(name);
        if (temporary) {
            if (!temporary.write(bytes) || !temporary.replace(name)) {
                throw cannotCreateFile(name);
            }
            return;
        }
    }
    writeInPlace(name, bytes);
}

}  // namespace morvanta
