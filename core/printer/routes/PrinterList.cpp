/*
 * Joins the system's printer names with commas into a clause for an error line, or a hint when
 * there are none.
 */
#include "printer/routes/PrinterRoute.h"

namespace morvanta {

std::string printerListText() {
    std::string names;
    for (const std::string& name : systemPrinterNames()) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "there is no printer here; add one in the system's printer settings"
                         : "the printers here are " + names;
}

}  // namespace morvanta
