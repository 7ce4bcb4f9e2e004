#pragma once

#include "printer/DeviceKind.h"

#include <string>

namespace morvanta {

// The line under an error box's message: the device by name, and what most
// likely went wrong with it and how to mend that. `error` is the errno of
// the failed call; `leadsTo` is where a name that does not exist really
// leads, when that differs from the name. Names are shown as settings
// values are (errors/ShownValue.h): a name from morvanta.ini can be of any
// length and hold any byte.
std::u16string portErrorDetail(int error, const std::string& name, DeviceKind kind, const std::string& leadsTo = {});

// For a write that the device took nothing of without naming an error.
std::u16string tookNothingDetail(const std::string& name);

// For a disk or partition, which no printer ever is.
std::u16string blockDeviceDetail(const std::string& name);

}  // namespace morvanta
