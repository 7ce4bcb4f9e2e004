// How the printer port fails on POSIX systems, against real devices, FIFOs,
// sockets and folders: the message the system has always shown, and the line
// below it that names the device and the likely cause.
#include "printer/IoError.h"
#include "printer/PortErrorDetail.h"
#include "printer/PrinterPort.h"
#include "errors/Error.h"
#include "support/LoopDisk.h"
#include "support/OpenFailure.h"
#include "support/OrdinaryUser.h"
#include "support/PrivateMounts.h"
#include "support/TempDir.h"
#include "text/Cp1250.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <optional>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace morvanta {
namespace {

namespace fs = std::filesystem;

// A device name that no system has, unique to this run.
std::string missingDevice() { return "/dev/morvanta-missing-" + std::to_string(::getpid()); }

void bindSocket(const std::string& name) {
    int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    name.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot bind " + name);
    }
    // The name stays in the file system after the descriptor goes.
    ::close(listener);
}

struct Failure {
    const char* what;
    // Makes the thing the port is bound to and returns its name.
    std::string (*prepare)(const test::TempDir&);
    int code;
    const char* message;
    std::vector<std::string> detailHas;
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.what; }

class PortFailure : public testing::TestWithParam<Failure> {};

// One print command: open, one line, close.
TEST_P(PortFailure, ShowsTheSystemMessageAndALineNamingTheCause) {
    test::TempDir dir;
    PrinterPort port(GetParam().prepare(dir));
    try {
        port.open();
        port.writeBytes("line\r\n");
        port.close();
        FAIL() << "printed to " << port.deviceName();
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), GetParam().code);
        EXPECT_STREQ(error.what(), GetParam().message);
        const std::string detail = cp1250::encode(error.detail());
        for (const std::string& part : GetParam().detailHas) {
            EXPECT_NE(detail.find(part), std::string::npos) << detail;
        }
        EXPECT_EQ(cp1250::encode(errorBoxText(error)), GetParam().message + std::string(".\n") + detail);
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(missingDevice()))) << "made a file in /dev";
}

INSTANTIATE_TEST_SUITE_P(
    Linux, PortFailure,
    testing::Values(
        Failure{"a printer missing from /dev", [](const test::TempDir&) { return missingDevice(); }, 2,
                "File not found", {missingDevice() + ": no such device", "/dev/usb/lp0", "lpt1= in morvanta.ini"}},
        Failure{"a link to a printer that is unplugged",
                [](const test::TempDir& d) {
                    fs::create_symlink(missingDevice(), d.file("lpt1"));
                    return d.file("lpt1");
                },
                2, "File not found", {"lpt1 (" + missingDevice() + "): no such device"}},
        Failure{"a folder that does not exist", [](const test::TempDir& d) { return d.file("none/lpt1"); }, 2,
                "File not found", {"the folder ", "none does not exist"}},
        Failure{"a FIFO that nothing reads",
                [](const test::TempDir& d) {
                    ::mkfifo(d.file("lpt1").c_str(), 0600);
                    return d.file("lpt1");
                },
                1006, "I/O error 1006", {"lpt1: nothing reads this FIFO"}},
        Failure{"a socket",
                [](const test::TempDir& d) {
                    bindSocket(d.file("lpt1"));
                    return d.file("lpt1");
                },
                1006, "I/O error 1006", {"lpt1 is a socket"}},
        Failure{"a folder",
                [](const test::TempDir& d) {
                    fs::create_directory(d.file("lpt1"));
                    return d.file("lpt1");
                },
                5, "File access denied", {"lpt1 is a folder"}},
        // The parallel-port driver reports a printer out of paper as a full
        // device, as /dev/full does every time.
        Failure{"a device that is full", [](const test::TempDir&) { return std::string("/dev/full"); }, 101,
                "Disk full", {"/dev/full: the printer is out of paper."}}));

TEST(PortFailureDetail, DeviceTheUserMayNotWriteNamesTheGroupThatMay) {
    // A pseudo-terminal stands in for the printer port, given to root and a
    // group that the ordinary user is not in, as /dev/lp0 is to lp.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a device to another group";
    }
    const group* owners = ::getgrnam("tty");
    ASSERT_NE(owners, nullptr);
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string device = ::ptsname(master);
    ASSERT_EQ(::chown(device.c_str(), 0, owners->gr_gid), 0);

    const std::pair<mode_t, std::string> table[] = {
        {0620, device + ": only the group tty may write to it. Join it (sudo usermod -aG tty nobody), then log in "
                        "again."},
        {0600, device + ": only its owner may write to it; ask the administrator for access."},
    };
    for (const auto& [mode, detail] : table) {
        ASSERT_EQ(::chmod(device.c_str(), mode), 0);
        std::optional<std::string> shown = test::asOrdinaryUser([&] {
            try {
                PrinterPort port(device);
                port.open();
                return std::string("opened");
            } catch (const IoError& error) {
                return cp1250::encode(errorBoxText(error));
            }
        });
        ASSERT_TRUE(shown.has_value()) << "no ordinary user";
        EXPECT_EQ(*shown, "File access denied.\n" + detail);
    }
    ::close(master);
}

TEST(PortFailureDetail, ErrorsOfAPrinterDeviceTellThePrinterState) {
    const std::pair<int, std::string> table[] = {
        {ENXIO, "/dev/lp0: no printer connected, or it is switched off."},
        {EIO, "/dev/lp0: the printer is offline or in error"},
        {EBUSY, "/dev/lp0: another program is using it."},
        {ENOSPC, "/dev/lp0: the printer is out of paper."},
    };
    for (const auto& [error, detail] : table) {
        EXPECT_EQ(cp1250::encode(portErrorDetail(error, "/dev/lp0", DeviceKind::characterDevice)).rfind(detail, 0), 0u)
            << "errno " << error;
    }
    // A full disk is no printer out of paper.
    EXPECT_EQ(portErrorDetail(ENOSPC, "/tmp/lpt1", DeviceKind::file), u"/tmp/lpt1: the disk is full.");
}

TEST(PortFailureTiming, FifoWithoutAReaderFailsAtOnce) {
    test::TempDir dir;
    std::string fifo = dir.file("lpt1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto opening = std::async(std::launch::async, [&] { return test::openFailureCode(fifo); });
    if (opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Release the waiting open so that the test can end.
        int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        opening.wait();
        ::close(reader);
        FAIL() << "open waited for a reader";
    }
    EXPECT_EQ(opening.get(), io_code::PosixErrorBase + ENXIO);
}

// A reader that holds the FIFO open but stops reading, as a printer out of
// paper or a paused program does: the command ends at the stall limit.
TEST(PortFailureTiming, FifoReaderThatStopsReadingTimesOutAtTheStallLimit) {
    test::TempDir dir;
    std::string fifo = dir.file("lpt1");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    PrinterPort port(fifo, std::chrono::seconds(1));
    const auto start = std::chrono::steady_clock::now();
    try {
        port.open();
        port.writeBytes(std::string(1 << 20, 'x'));
        ADD_FAILURE() << "a FIFO nobody reads took a megabyte";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), io_code::WriteFault);
        EXPECT_EQ(cp1250::encode(error.detail()), fifo + ": timed out: the printer took no byte for 1 second; it may "
                                                          "be out of paper, paused or switched off.");
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::seconds(1));
    EXPECT_LT(took, std::chrono::seconds(10));
    ::close(reader);
}

// Makes every write of exactly `size` bytes return 0 without an error, as a
// device that takes nothing does; the process can never undo it.
void writesOfSizeTakeNothing(std::size_t size) {
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_write, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(size), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(rules)), rules};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        ::_exit(2);
    }
}

TEST(PortFailureTiming, DeviceThatTakesNoBytesIsAnIoError) {
    test::TempDir dir;
    const std::string sink = dir.file("lpt1");
    const std::string line = "a line of an odd length, 37 bytes...";
    // In a process of its own, which the filter is for, and which a port
    // asking forever would not leave before the alarm.
    EXPECT_EXIT(
        {
            ::alarm(10);
            PrinterPort port(sink);
            port.open();
            writesOfSizeTakeNothing(line.size());
            try {
                port.writeBytes(line);
            } catch (const IoError& error) {
                bool named = cp1250::encode(error.detail()).find(sink + ": the device took no bytes") != std::string::npos;
                ::_exit(error.code() == io_code::WriteFault && std::string(error.what()) == "I/O error 29" && named
                            ? 0
                            : 3);
            }
            ::_exit(4);
        },
        testing::ExitedWithCode(0), "");
}


// The error box's text for opening a port on `name`; empty when it opens.
std::string openFailureText(const std::string& name) {
    PrinterPort port(name);
    try {
        port.open();
        port.close();
    } catch (const IoError& error) {
        return cp1250::encode(errorBoxText(error));
    }
    return {};
}

TEST(PortFailureOnRealThings, DiskIsNeverAPrinter) {
    test::TempDir dir;
    const std::string image = dir.file("disk.img");
    const std::string sectors(64 * 1024, '\x5A');
    test::writeFile(image, sectors);
    test::LoopDisk disk(image);
    if (disk.path().empty()) {
        GTEST_SKIP() << "no loop device to be had";
    }
    EXPECT_EQ(openFailureText(disk.path()),
              "File access denied.\n" + disk.path() +
                  " is a disk or a partition (a block device), never a printer; printing there would overwrite what "
                  "it holds. Name the printer with lpt1= in morvanta.ini.");
    PrinterPort port(disk.path());
    EXPECT_THROW(port.open(), IoError);
    EXPECT_EQ(test::readFile(disk.path()), sectors);
}

TEST(PortFailureOnRealThings, ReadOnlyFileSystemDeniesAccess) {
    test::TempDir dir;
    auto said = test::withPrivateMounts([&] {
        const std::string folder = dir.path().string();
        if (!test::mountTmpfs(folder, "64k", [&] { test::writeFile(folder + "/lpt1.out", "kept"); })) {
            return std::string("cannot mount");
        }
        return openFailureText(folder + "/lpt1.out") + "|" + openFailureText(folder + "/new.out") + "|" +
               test::readFile(folder + "/lpt1.out") + "|" + (fs::exists(folder + "/new.out") ? "made" : "none");
    });
    if (!said || *said == "cannot mount") {
        GTEST_SKIP() << "no file system of its own without root";
    }
    const std::string folder = dir.path().string();
    EXPECT_EQ(*said, "File access denied.\n" + folder + "/lpt1.out: the file system is read-only.|" +
                         "File access denied.\n" + folder + "/new.out: the file system is read-only.|kept|none");
}

// /dev mounted a second time elsewhere is /dev all the same: no plain file
// is made there for a printer that is not plugged in.
TEST(PortFailureOnRealThings, DevMountedElsewhereGetsNoNewFile) {
    test::TempDir dir;
    const std::string elsewhere = dir.file("devices");
    fs::create_directory(elsewhere);
    const std::string leaf = "morvanta-missing-" + std::to_string(::getpid());
    auto said = test::withPrivateMounts([&] {
        if (::mount("/dev", elsewhere.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            return std::string("cannot mount");
        }
        std::string text = openFailureText(elsewhere + "/" + leaf);
        return text + "|" + (fs::exists("/dev/" + leaf) ? "made" : "none");
    });
    if (!said || *said == "cannot mount") {
        GTEST_SKIP() << "no mount of its own without root";
    }
    EXPECT_EQ(said->substr(0, said->find('\n')), "File not found.");
    EXPECT_NE(said->find(": no such device"), std::string::npos) << *said;
    EXPECT_TRUE(said->ends_with("|none")) << *said;
}

// A name in morvanta.ini can be anything: the box shows it as a settings
// value is shown, so that it comes up at once and fits the screen.
TEST(PortFailureDetail, NameIsShownAsASettingsValueIs) {
    const std::string folder = "/morvanta-missing-" + std::to_string(::getpid());
    struct Case {
        std::string name;
        std::string shown;
    };
    const std::string longName = folder + "/" + std::string(990 * 1024, 'x');
    const Case cases[] = {
        {folder + "/a\x1B" "b\x07" "c\x0C" "d", folder + "/a<ESC>b<BEL>c<FF>d"},
        {longName, longName.substr(0, 60) + "..."},
    };
    for (const Case& c : cases) {
        const std::u16string detail = portErrorDetail(ENOENT, c.name, DeviceKind::unknown);
        EXPECT_TRUE(cp1250::encode(detail).starts_with(c.shown + ": the folder ")) << cp1250::encode(detail).substr(0, 200);
        EXPECT_LT(detail.size(), 300u);
        for (char16_t ch : detail) {
            EXPECT_GE(ch, u' ') << "no control character reaches the box";
        }
    }
}

}  // namespace
}  // namespace morvanta
