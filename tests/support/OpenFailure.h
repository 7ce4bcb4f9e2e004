#pragma once

#include "printer/IoError.h"
#include "printer/PrinterPort.h"

#include <string>

namespace morvanta::test {

// The result code with which opening a port on `name` fails; 0 when it opens.
inline int openFailureCode(const std::string& name) {
    PrinterPort port(name);
    try {
        port.open();
    } catch (const IoError& error) {
        return error.code();
    }
    return 0;
}

}  // namespace morvanta::test
