#pragma once

namespace morvanta {

// What a device name leads to, as far as the failure it caused or the
// writes it takes depend on it.
enum class DeviceKind { unknown, characterDevice, fifo, socket, directory, file };

}  // namespace morvanta
