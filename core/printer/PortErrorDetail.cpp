#include "printer/PortErrorDetail.h"

#include "printer/NewFileSite.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta {
namespace {

std::string userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? user->pw_name : "$USER";
}

// Printer ports belong to a group whose members may write to them, "lp" on
// Debian.
std::string accessDetail(const std::string& device) {
    struct stat info;
    if (::stat(device.c_str(), &info) == 0 && (info.st_mode & S_IWGRP) != 0) {
        const group* owners = ::getgrgid(info.st_gid);
        std::string name = owners ? owners->gr_name : "lp";
        return device + ": only the group " + name + " may write to it. Join it (sudo usermod -aG " + name + " " +
               userName() + "), then log in again.";
    }
    return device + ": only its owner may write to it; ask the administrator for access.";
}

std::string missingDetail(const std::string& device, const std::string& leadsTo) {
    std::string where = leadsTo.empty() ? device : leadsTo;
    std::string named = where == device ? device : device + " (" + where + ")";
    if (isUnderDev(where)) {
        return named + ": no such device: no parallel port, or the printer is not plugged in. A USB printer is "
                       "/dev/usb/lp0: name yours with lpt1= in morvanta.ini.";
    }
    return named + ": the folder " + std::filesystem::path(where).parent_path().string() + " does not exist.";
}

std::string deviceDetail(int error, const std::string& device) {
    switch (error) {
    case ENXIO: return device + ": no printer connected, or it is switched off.";
    case ENOSPC: return device + ": the printer is out of paper.";
    case EIO: return device + ": the printer is offline or in error; check it and its cable.";
    case EACCES:
    case EPERM: return accessDetail(device);
    default: return {};
    }
}

std::string anyKindDetail(int error, const std::string& device) {
    switch (error) {
    case EACCES:
    case EPERM: return device + ": you may not write there.";
    case EROFS: return device + ": the file system is read-only.";
    case EISDIR: return device + " is a folder; name a device, a FIFO or a file.";
    case ENOSPC: return device + ": the disk is full.";
    case EBUSY: return device + ": another program is using it.";
    case ENOTDIR: return device + ": a part of the name is a file, not a folder.";
    case ENAMETOOLONG: return device + ": the name is too long.";
    case ELOOP: return device + ": too many symbolic links, or links that lead round in a circle.";
    default: {
        // The description in English, as the message around it is.
        const char* description = ::strerrordesc_np(error);
        return device + ": " + (description ? description : "error " + std::to_string(error)) + ".";
    }
    }
}

}  // namespace

std::string portErrorDetail(int error, const std::string& name, DeviceKind kind, const std::string& leadsTo) {
    if (error == ENOENT) {
        return missingDetail(name, leadsTo);
    }
    if (kind == DeviceKind::characterDevice) {
        if (std::string detail = deviceDetail(error, name); !detail.empty()) {
            return detail;
        }
    }
    if (kind == DeviceKind::fifo && error == ENXIO) {
        return name + ": nothing reads this FIFO; start the program that reads it first.";
    }
    if (error == EPIPE) {
        return name + ": the program reading it has stopped.";
    }
    if (kind == DeviceKind::socket && error == ENXIO) {
        return name + " is a socket, which takes no printing; name a device, a FIFO or a file.";
    }
    return anyKindDetail(error, name);
}

std::string tookNothingDetail(const std::string& name) {
    return name + ": the device took no bytes; the printer may be offline or busy.";
}

}  // namespace morvanta
