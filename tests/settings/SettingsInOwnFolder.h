#pragma once

#include "settings/Settings.h"
#include "support/FakeWindow.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace morvanta::test {

// Runs each test in an empty directory of its own, where the reader looks
// for the settings file.
class SettingsInOwnFolder : public testing::Test {
protected:
    TempDir dir;
    CurrentDirectory here{dir.path()};
    Settings settings;
    bool condensed = true;
    FakeWindow window;
};

}  // namespace morvanta::test
