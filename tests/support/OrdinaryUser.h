#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace morvanta::test {

// Root may write whatever it likes, so tests of permissions run their
// action in a child process that has given root up for "nobody". The
// action's result comes back as text; nullopt when the process can change
// to no ordinary user.
std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& action);

// The user such an action runs as: nobody under root, else this one.
uid_t ordinaryUserId();
gid_t ordinaryGroupId();

// Makes `path` the ordinary user's, as a file of theirs would be.
void giveToOrdinaryUser(const std::filesystem::path& path);

}  // namespace morvanta::test
