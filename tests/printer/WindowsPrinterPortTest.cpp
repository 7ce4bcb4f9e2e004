// The printer port on Windows, where the system says what kind of device a
// name leads to.
#include "printer/IoError.h"
#include "printer/PrinterPort.h"

#include <gtest/gtest.h>

namespace morvanta {
namespace {

TEST(WindowsPrinterPort, DeviceOfNoKnownKindIsClosedAgainWith105) {
    // Wine opens a drive's volume for writing but cannot tell its kind.
    PrinterPort port("\\\\.\\C:");
    try {
        port.open();
        FAIL() << "opened " << port.deviceName();
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), io_code::UnknownDeviceKind);
        EXPECT_STREQ(error.what(), "I/O error 105");
    }
    EXPECT_THROW(port.close(), IoError) << "a failed open leaves the port closed";
}

}  // namespace
}  // namespace morvanta
