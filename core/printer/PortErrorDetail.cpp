/*
 * Turns the errno of a failed port call, with the device's name and kind, into the text shown to
 * the user. portErrorDetail tries the particular readings first: a missing name, then causes
 * peculiar to a character device, a FIFO, a departed reader or a socket. What is left goes to
 * anyKindDetail, which has a text for every number. The order matters because one errno means
 * different things by kind: ENOSPC is an empty paper tray for a character device and a full disk
 * for a file.
 */
#include "printer/PortErrorDetail.h"

#include "errors/ShownValue.h"
#include "printer/NewFileSite.h"
#include "text/Cp1250.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvanta {
namespace {

// The effective user is the one whose rights count when a file is opened. If that id has no entry,
// the literal $USER is shown, which a shell fills in when the suggested command is run.
std::u16string userName() {
    const passwd* user = ::getpwuid(::geteuid());
    return user ? cp1250::decode(user->pw_name) : u"$USER";
}

// Printer ports belong to a group whose members may write to them, "lp" on
// Debian.
std::u16string accessDetail(const std::string& device) {
    struct stat info;
    // stat needs no permission on the device itself, so it can work where opening was refused.
    // Without the group's write bit, joining the group would gain nothing, so the text below is
    // given instead.
    if (::stat(device.c_str(), &info) == 0 && (info.st_mode & S_IWGRP) != 0) {
        const group* owners = ::getgrgid(info.st_gid);
        std::u16string name = owners ? cp1250::decode(owners->gr_name) : u"lp";
        return shownValue(device) + u": only the group " + name + u" may write to it. Join it (sudo usermod -aG " +
               name + u" " + userName() + u"), then log in again.";
    }
    return shownValue(device) + u": only its owner may write to it; ask the administrator for access.";
}

std::u16string missingDetail(const std::string& device, const std::string& leadsTo) {
    std::string where = leadsTo.empty() ? device : leadsTo;
    std::u16string named = where == device ? shownValue(device) : shownValue(device) + u" (" + shownValue(where) + u")";
    // Under /dev a missing name means missing hardware. Elsewhere the port creates a file that is
    // not there, so ENOENT points to the folder that should hold it.
    if (isUnderDev(where)) {
        return named + u": no such device: no parallel port, or the printer is not plugged in. A USB printer is "
                       u"/dev/usb/lp0: name yours with lpt1= in morvanta.ini.";
    }
    return named + u": the folder " + shownValue(std::filesystem::path(where).parent_path().native()) +
           u" does not exist.";
}

std::u16string deviceDetail(int error, const std::string& device) {
    switch (error) {
    case ENXIO: return shownValue(device) + u": no printer connected, or it is switched off.";
    case ENOSPC: return shownValue(device) + u": the printer is out of paper.";
    case EIO: return shownValue(device) + u": the printer is offline or in error; check it and its cable.";
    case EACCES:
    case EPERM: return accessDetail(device);
    // Empty means no text peculiar to a device, and portErrorDetail goes on: EBUSY gets its
    // wording from anyKindDetail.
    default: return {};
    }
}

std::u16string anyKindDetail(int error, const std::string& device) {
    const std::u16string shown = shownValue(device);
    switch (error) {
    case EACCES:
    case EPERM: return shown + u": you may not write there.";
    case EROFS: return shown + u": the file system is read-only.";
    case EISDIR: return shown + u" is a folder; name a device, a FIFO or a file.";
    case ENOSPC: return shown + u": the disk is full.";
    case EFBIG: return shown + u": the file would grow past the size this program may write (ulimit -f).";
    case EBUSY: return shown + u": another program is using it.";
    case ENOTDIR: return shown + u": a part of the name is a file, not a folder.";
    case ENAMETOOLONG: return shown + u": the name is too long.";
    case ELOOP: return shown + u": too many symbolic links, or links that lead round in a circle.";
    default: {
        // The description in English, as the message around it is.
        const char* description = ::strerrordesc_np(error);
        // The description is null for a number the C library does not know; 9999 then reads "error
        // 9999".
        std::string said = description ? description : "error " + std::to_string(error);
        return shown + u": " + cp1250::decode(said) + u".";
    }
    }
}

}  // namespace

std::u16string portErrorDetail(int error, const std::string& name, DeviceKind kind, const std::string& leadsTo) {
    // Tested before the kind, since a name that does not exist has none.
    if (error == ENOENT) {
        return missingDetail(name, leadsTo);
    }
    if (kind == DeviceKind::characterDevice) {
        if (std::u16string detail = deviceDetail(error, name); !detail.empty()) {
            return detail;
        }
    }
    // Opening a FIFO for writing without blocking gives ENXIO while nothing has it open for
    // reading.
    if (kind == DeviceKind::fifo && error == ENXIO) {
        return shownValue(name) + u": nothing reads this FIFO; start the program that reads it first.";
    }
    // Here the reader was there at first and left before a write, so the advice differs from the
    // one above.
    if (error == EPIPE) {
        return shownValue(name) + u": the program reading it has stopped.";
    }
    if (kind == DeviceKind::socket && error == ENXIO) {
        return shownValue(name) + u" is a socket, which takes no printing; name a device, a FIFO or a file.";
    }
    return anyKindDetail(error, name);
}

std::u16string tookNothingDetail(const std::string& name) {
    return shownValue(name) + u": the device took no bytes; the printer may be offline or busy.";
}

std::u16string blockDeviceDetail(const std::string& name) {
    return shownValue(name) + u" is a disk or a partition (a block device), never a printer; printing there would "
                              u"overwrite what it holds. Name the printer with lpt1= in morvanta.ini.";
}

}  // namespace morvanta
