#pragma once

#include <string>

namespace morvanta::test {

// A real block device: a free loop device bound to an image file, so that
// a write to the "disk" is seen, and nothing else is at risk. Only root may
// bind one; path() is empty where this process cannot.
class LoopDisk {
public:
    explicit LoopDisk(const std::string& image);
    LoopDisk(const LoopDisk&) = delete;
    LoopDisk& operator=(const LoopDisk&) = delete;
    ~LoopDisk();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int device_ = -1;
};

}  // namespace morvanta::test
