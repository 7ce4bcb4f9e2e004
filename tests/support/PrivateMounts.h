#pragma once

#include <functional>
#include <optional>
#include <string>

namespace morvanta::test {

// Runs `action` in a child process with a mount namespace of its own, so
// that the file systems it mounts (a small tmpfs that fills up, a read-only
// one, /dev bound elsewhere) go with it and nobody else sees them. The
// action's result comes back as text; nullopt where this process may not
// mount (only root may).
std::optional<std::string> withPrivateMounts(const std::function<std::string()>& action);

// Mounts a tmpfs of `size` ("64k") on `folder`; read-only after `fill` has
// run with it still writable, where `fill` is given.
bool mountTmpfs(const std::string& folder, const std::string& size, const std::function<void()>& fill = {});

}  // namespace morvanta::test
