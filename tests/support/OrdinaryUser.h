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

// Gives root up for the ordinary user, in a process about to run a program
// as them; true where this process is that user already.
bool becomeOrdinaryUser();

// The user such an action runs as: nobody under root, else this one.
uid_t ordinaryUserId();
gid_t ordinaryGroupId();
// A further group the user is a member of, as a team shares files in;
// "users" under root, and none where this user has no second group.
std::optional<gid_t> sharedGroupId();

// Makes `path` the ordinary user's, as a file of theirs would be.
void giveToOrdinaryUser(const std::filesystem::path& path);

}  // namespace morvanta::test
