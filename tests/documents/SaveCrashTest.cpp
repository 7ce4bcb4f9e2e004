// Saves killed at every call that changes a file, in a real process of their
// own (probe/SaveProbe.cpp), and what each left on the disk.
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace morvanta {
namespace {
namespace fs = std::filesystem;
using test::readFile;
using test::TempDir;
using test::writeFile;

// Long enough that a cut write shows, and different at every offset from
// the new text, so a mix of the two is told from either.
std::string textOf(char first, std::size_t size) {
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += static_cast<char>(first + i % 20);
    }
    return text;
}

const std::string OldText = textOf('a', 3000);
const std::string NewText = textOf('A', 1800);
const std::string LongerText = textOf('A', 4500);

struct Run {
    bool killed = false;
    int exitCode = 0;
};

// The probe saving `text` into `document`, as the ordinary user where told.
Run runProbe(const std::string& document, const std::string& text, const std::vector<std::string>& options,
             bool asOrdinaryUser) {
    TempDir scratch;
    const std::string textFile = scratch.file("text");
    writeFile(textFile, text);
    ::chmod(scratch.path().c_str(), 0755);
    ::chmod(textFile.c_str(), 0644);
    // The ordinary user may not reach the build folder (a checkout under
    // root's home), so it runs a copy beside the text.
    std::string probe = MORVANTA_SAVE_PROBE;
    if (asOrdinaryUser) {
        probe = scratch.file("probe");
        fs::copy_file(MORVANTA_SAVE_PROBE, probe);
        ::chmod(probe.c_str(), 0755);
    }
    std::vector<std::string> words = {probe, document, textFile};
    words.insert(words.end(), options.begin(), options.end());
    pid_t child = ::fork();
    if (child == 0) {
        if (asOrdinaryUser && !test::becomeOrdinaryUser()) {
            ::_exit(3);
        }
        int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
        return {WTERMSIG(status) == SIGKILL, -1};
    }
    return {false, WEXITSTATUS(status)};
}

std::vector<fs::path> namesStarting(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// What a killed save left: the old text or the new one whole; the old text
// kept whole beside a file written over; or, where nothing could be kept,
// the new text's start and the old text's rest.
enum class Left { oldText, newText, keptBeside, newStartOldRest, broken };

const char* nameOf(Left left) {
    switch (left) {
    case Left::oldText: return "old text";
    case Left::newText: return "new text";
    case Left::keptBeside: return "old text kept beside";
    case Left::newStartOldRest: return "new start, old rest";
    default: return "broken";
    }
}

bool isNewStartOldRest(const std::string& file, const std::string& newText) {
    for (std::size_t cut = 1; cut <= newText.size(); ++cut) {
        std::string mixed = newText.substr(0, cut) + (cut < OldText.size() ? OldText.substr(cut) : "");
        if (file == mixed) {
            return true;
        }
    }
    return false;
}

Left classify(const std::string& document, const std::string& newText) {
    const std::string now = readFile(document);
    if (now == OldText) {
        return Left::oldText;
    }
    if (now == newText) {
        return Left::newText;
    }
    for (const fs::path& kept : namesStarting(fs::path(document).parent_path(), ".morvanta-kept-")) {
        if (readFile(kept.string()) == OldText) {
            return Left::keptBeside;
        }
    }
    return isNewStartOldRest(now, newText) ? Left::newStartOldRest : Left::broken;
}

struct Scenario {
    const char* what;
    // Makes the document in the folder and says whether the save is the
    // ordinary user's.
    std::function<bool(const fs::path& folder, const std::string& document)> make;
    std::set<Left> allowed;
};

// Every point of the save in turn, until the save runs to its end, each
// from a fresh folder; what each left, by how often.
std::map<Left, int> killEverywhere(const Scenario& scenario, const std::string& newText) {
    std::map<Left, int> seen;
    for (bool within : {false, true}) {
        for (int stop = 1;; ++stop) {
            TempDir dir;
            const std::string document = dir.file("doc.txt");
            writeFile(document, OldText);
            const bool asUser = scenario.make(dir.path(), document);
            std::vector<std::string> options = {"--stop-at", std::to_string(stop)};
            if (within) {
                options.push_back("--within");
            }
            Run run = runProbe(document, newText, options, asUser);
            if (!run.killed) {
                EXPECT_EQ(run.exitCode, 0) << scenario.what << ": the save failed";
                EXPECT_EQ(readFile(document), newText) << scenario.what;
                EXPECT_TRUE(namesStarting(dir.path(), ".morvanta-").empty()) << scenario.what << ": left files";
                break;
            }
            Left left = classify(document, newText);
            ++seen[left];
            EXPECT_TRUE(scenario.allowed.contains(left))
                << scenario.what << ", killed " << (within ? "within" : "before") << " call " << stop << ": "
                << nameOf(left);
            for (const fs::path& kept : namesStarting(dir.path(), ".morvanta-kept-")) {
                EXPECT_EQ(readFile(kept.string()), OldText) << scenario.what << ": a kept copy is always whole";
            }
            // The next save, by a program started after the killed one,
            // leaves the new text and nothing of the killed save's own.
            EXPECT_EQ(runProbe(document, newText, {}, asUser).exitCode, 0) << scenario.what;
            EXPECT_EQ(readFile(document), newText) << scenario.what;
            EXPECT_TRUE(namesStarting(dir.path(), ".morvanta-save-").empty())
                << scenario.what << ", killed at call " << stop << ": a temporary file stays";
            if (stop == 100) {
                ADD_FAILURE() << scenario.what << ": the save never ends";
                break;
            }
        }
    }
    return seen;
}

class SaveKilled : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::asOrdinaryUser([] { return std::string(); })) {
            GTEST_SKIP() << "this process cannot run anything as an ordinary user";
        }
    }
};

TEST_F(SaveKilled, LeavesTheOldTextOrTheNewOneWholeOrTheOldKeptBeside) {
    const std::set<Left> whole = {Left::oldText, Left::newText};
    const std::set<Left> kept = {Left::oldText, Left::newText, Left::keptBeside};
    const Scenario scenarios[] = {
        {"plain file", [](const fs::path&, const std::string&) { return false; }, whole},
        {"hard-linked file",
         [](const fs::path& folder, const std::string& document) {
             fs::create_hard_link(document, folder / "other-name.txt");
             return false;
         },
         kept},
        {"file with an access list",
         [](const fs::path&, const std::string& document) {
             // user::rw- user:4321:rw- group::r-- mask::rw- other::r--
             const unsigned char list[] = {2, 0, 0, 0, 1, 0, 6, 0, 255, 255, 255, 255, 2, 0, 6, 0, 0xE1, 0x10, 0, 0,
                                           4, 0, 4, 0, 255, 255, 255, 255, 0x10, 0, 6, 0, 255, 255, 255, 255,
                                           0x20, 0, 4, 0, 255, 255, 255, 255};
             ::setxattr(document.c_str(), "system.posix_acl_access", list, sizeof list, 0);
             return false;
         },
         whole},
        {"root's file that anyone may write",
         [](const fs::path& folder, const std::string& document) {
             test::giveToOrdinaryUser(folder);
             ::chmod(document.c_str(), 0666);
             return true;
         },
         kept},
    };
    for (const Scenario& scenario : scenarios) {
        // Only under root is the file another user's.
        if (std::string_view(scenario.what).starts_with("root's") && ::geteuid() != 0) {
            continue;
        }
        for (const std::string& text : {NewText, LongerText}) {
            std::map<Left, int> seen = killEverywhere(scenario, text);
            EXPECT_GT(seen[Left::oldText], 0) << scenario.what;
            EXPECT_GT(seen[Left::newText], 0) << scenario.what;
            if (scenario.allowed.contains(Left::keptBeside)) {
                EXPECT_GT(seen[Left::keptBeside], 0) << scenario.what << ": the file was never written over";
            }
        }
    }
}

TEST_F(SaveKilled, InAFolderThatTakesNoNewFileLeavesAtWorstTheNewStartAndTheOldRest) {
    const Scenario scenario{"folder that takes no new file",
                            [](const fs::path& folder, const std::string& document) {
                                test::giveToOrdinaryUser(document);
                                ::chmod(folder.c_str(), 0555);
                                return true;
                            },
                            {Left::oldText, Left::newText, Left::newStartOldRest}};
    for (const std::string& text : {NewText, LongerText}) {
        std::map<Left, int> seen = killEverywhere(scenario, text);
        EXPECT_GT(seen[Left::oldText], 0);
        // Only a kill within the one write, or between it and the cut to
        // the new length, can mix them.
        EXPECT_LE(seen[Left::newStartOldRest], 2);
    }
}

}  // namespace
}  // namespace morvanta
