/*
 * Tests where the Open and Save dialogs start, when Save asks before replacing a file, and how
 * text kept for recovery is offered back. The dialog tests use real folders in a temporary
 * directory, because the results depend on what exists on disk. SaveScript plays the user: it
 * feeds chooseSaveName queued names and answers, and records what each dialog and question was
 * given.
 */
#include "documents/CurrentDocument.h"
#include "documents/RecoveryFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvanta {
namespace {
namespace fs = std::filesystem;

class DialogStartTest : public ::testing::Test {
protected:
    // Must stay first: the paths below are built from it in declaration order.
    test::TempDir dir;
    fs::path home = dir.path() / "home";
    fs::path documents = home / "Dokumenty";
    // Lies outside home, so a dialog that starts here got the folder from the current document and
    // not from a fallback.
    fs::path letters = dir.path() / "letters";
    UserFolders folders{documents, home};

    void SetUp() override {
        fs::create_directories(documents);
        fs::create_directories(letters);
    }
};

TEST_F(DialogStartTest, WithoutADocumentBothStartInTheDocumentsFolderElseHome) {
    const CurrentDocument none;
    EXPECT_EQ(openDialogStart(none, folders).folder, documents);
    EXPECT_EQ(saveDialogStart(none, folders).folder, documents);
    EXPECT_EQ(saveDialogStart(none, folders).name, fs::path());
    fs::remove(documents);
    EXPECT_EQ(openDialogStart(none, folders).folder, home);
    // An empty documents path falls back to home just as a removed folder does.
    EXPECT_EQ(openDialogStart(none, {fs::path(), home}).folder, home);
}

TEST_F(DialogStartTest, BothStartInTheCurrentDocumentsFolderAndSaveProposesItsName) {
    const CurrentDocument letter{letters / "list.txt", {}};
    EXPECT_EQ(openDialogStart(letter, folders).folder, letters);
    EXPECT_EQ(saveDialogStart(letter, folders).folder, letters);
    EXPECT_EQ(saveDialogStart(letter, folders).name, fs::path("list.txt"));
    // A folder taken away since falls back as if there were no document.
    fs::remove(letters);
    EXPECT_EQ(openDialogStart(letter, folders).folder, documents);
    // Only the folder falls back; the proposed name outlives the folder it came from.
    EXPECT_EQ(saveDialogStart(letter, folders).name, fs::path("list.txt"));
}

TEST_F(DialogStartTest, AsksBeforeReplacingAnyFileButTheCurrentDocument) {
    test::writeFile((letters / "a.txt").string(), "a");
    test::writeFile((letters / "b.txt").string(), "b");
    const CurrentDocument a{letters / "a.txt", {}};
    struct Case {
        fs::path chosen;
        CurrentDocument current;
        bool asks;
    };
    // The third case spells the current document's path with an extra "." and must still count as
    // the same file. In the last there is no current document, so even a.txt asks.
    std::vector<Case> cases = {Case{letters / "new.txt", a, false}, Case{letters / "a.txt", a, false},
                               Case{letters / "." / "a.txt", a, false}, Case{letters / "b.txt", a, true},
                               Case{letters / "a.txt", {}, true}};
#ifndef _WIN32
    // The link's target does not exist but the name is taken, so a check that follows links would
    // wrongly find nothing to replace.
    fs::create_symlink("nowhere", letters / "dangling");
    cases.push_back({letters / "dangling", a, true});
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(asksBeforeReplacing(c.chosen, c.current), c.asks) << c.chosen;
    }
}

TEST(ReplaceQuestion, NamesTheFileWithoutItsFolder) {
    EXPECT_EQ(replaceQuestionText(fs::path("/home/ola") / u8"list żółw.txt"),
              u"Zastapic plik list żółw.txt?/ Replace list żółw.txt?");
}

// The Save dialog and the question, scripted, and what they were shown.
struct SaveScript {
    // Names and answers are used up from the front. A test must supply one for each dialog or
    // question it expects, since front() needs a vector that is not empty.
    std::vector<std::optional<fs::path>> names;
    std::vector<bool> answers;
    std::vector<DialogStart> starts;
    std::vector<fs::path> asked;

    std::optional<fs::path> choose(const CurrentDocument& current, const UserFolders& folders) {
        return chooseSaveName(
            current, folders,
            [&](const DialogStart& start) {
                starts.push_back(start);
                auto name = names.front();
                names.erase(names.begin());
                return name;
            },
            [&](const fs::path& name) {
                asked.push_back(name);
                bool answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            });
    }
};

TEST_F(DialogStartTest, NoToReplacingShowsTheDialogAgainAtThatName) {
    test::writeFile((letters / "b.txt").string(), "b");
    // No to b.txt brings the dialog back, Yes to the same name ends the loop, and c.txt is left
    // unused.
    SaveScript script{{letters / "b.txt", letters / "b.txt", letters / "c.txt"}, {false, true}, {}, {}};
    EXPECT_EQ(script.choose({letters / "a.txt", {}}, folders), letters / "b.txt");
    EXPECT_EQ(script.asked, (std::vector<fs::path>{letters / "b.txt", letters / "b.txt"}));
    ASSERT_EQ(script.starts.size(), 2u);
    EXPECT_EQ(script.starts[0].name, fs::path("a.txt"));
    EXPECT_EQ(script.starts[1].folder, letters);
    EXPECT_EQ(script.starts[1].name, fs::path("b.txt"));

    // The nullopt is Cancel in the second dialog, which ends the loop without a second question.
    SaveScript cancelled{{letters / "b.txt", std::nullopt}, {false}, {}, {}};
    EXPECT_EQ(cancelled.choose({}, folders), std::nullopt);
    EXPECT_EQ(cancelled.starts.size(), 2u);
}

TEST_F(DialogStartTest, SavingTheCurrentDocumentOrANewFileAsksNothing) {
    test::writeFile((letters / "a.txt").string(), "a");
    // No answers are scripted, because neither call may reach the question. The first call takes
    // a.txt and the second new.txt.
    SaveScript script{{letters / "a.txt", letters / "new.txt"}, {}, {}, {}};
    EXPECT_EQ(script.choose({letters / "a.txt", {}}, folders), letters / "a.txt");
    EXPECT_EQ(script.choose({letters / "a.txt", {}}, folders), letters / "new.txt");
    EXPECT_TRUE(script.asked.empty());
}

// keepForRecovery and recoverText take no path, so each test makes its temporary directory the
// current one to find the file there.
class RecoveryFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
    test::CurrentDirectory here{dir.path()};
};

TEST_F(RecoveryFileTest, KeptTextIsOfferedOnceAndGivenBackOnYes) {
    keepForRecovery("Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9");
    EXPECT_EQ(test::readFile(dir.file("morvanta-recovered.txt")), "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9");
    int asked = 0;
    const auto yes = [&] {
        ++asked;
        return true;
    };
    EXPECT_EQ(recoverText(yes), "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9");
    EXPECT_FALSE(fs::exists(dir.file("morvanta-recovered.txt")));
    // The first Yes removed the file, so this call has nothing to offer and must not ask; asked
    // stays 1.
    EXPECT_EQ(recoverText(yes), std::nullopt);
    EXPECT_EQ(asked, 1);
}

TEST_F(RecoveryFileTest, NoGivesTheTextUp) {
    keepForRecovery("text");
    EXPECT_EQ(recoverText([] { return false; }), std::nullopt);
    // nullopt alone would also fit a missing file; this shows that the kept text was really
    // discarded.
    EXPECT_FALSE(fs::exists(dir.file("morvanta-recovered.txt")));
}

TEST_F(RecoveryFileTest, AFileThatCannotBeReadStaysAndIsNotAsked) {
    // A directory under the file's name exists but cannot be read as a file, which brings about
    // the failure without touching permissions.
    fs::create_directory(dir.file("morvanta-recovered.txt"));
    bool asked = false;
    // The assignment also yields true, so the callback would answer Yes if it were called.
    EXPECT_ANY_THROW(recoverText([&] { return asked = true; }));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(fs::exists(dir.file("morvanta-recovered.txt")));
}

}  // namespace
}  // namespace morvanta
