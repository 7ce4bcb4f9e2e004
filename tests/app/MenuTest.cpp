/*
 * Checks the main window's menus as a user meets them: which captions show, which entries are kept
 * hidden and disabled, and what the Ctrl keys do. Each test gets its own shown form, then looks
 * either at the QAction state or at the effects of simulated keys. Those effects are read from the
 * calls recorded in `dialogs`, the bytes returned by printed() and the editor's text.
 */
#include "app/support/WindowTest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace morvanta::test {
namespace {

// Captions come out in menu order, so comparing them with a list checks order as well as presence.
QStringList visibleEntries(const QList<QAction*>& actions) {
    QStringList captions;
    for (QAction* action : actions) {
        if (action->isVisible()) {
            captions.append(action->text());
        }
    }
    return captions;
}

class MenuTest : public WindowTest {
protected:
    void SetUp() override {
        makeWindow();
        // A window that is not shown never becomes active, and the Ctrl+O test waits for that.
        form->show();
    }
};

TEST_F(MenuTest, UserSeesFileCharactersAndHelp) {
    EXPECT_EQ(visibleEntries(form->menuBar()->actions()), QStringList({"File", "Characters", "Help"}));
    EXPECT_EQ(visibleEntries(form->File1->actions()), QStringList({"Open", "Save", "Print", "Printer...", "Preview"}));
    EXPECT_EQ(visibleEntries(form->Characters1->actions()), QStringList({"normal", "condensed"}));
    EXPECT_EQ(visibleEntries(form->Help1->actions()), QStringList({"About"}));
    // The search is recursive, so it reaches hidden entries and menu titles too. In a Qt caption,
    // '&' marks a mnemonic key.
    for (QAction* entry : form->findChildren<QAction*>()) {
        EXPECT_FALSE(entry->isCheckable()) << entry->text().toStdString();
        EXPECT_FALSE(entry->text().contains(u'&')) << entry->text().toStdString();
    }
}

TEST_F(MenuTest, ServiceEntriesAreHiddenAndDisabled) {
    // TEST1 is a menu, so its visible and enabled state is read from its menuAction(); polish1 is
    // an action itself.
    for (QAction* entry : {form->TEST1->menuAction(), form->polish1}) {
        EXPECT_FALSE(entry->isVisible()) << entry->text().toStdString();
        EXPECT_FALSE(entry->isEnabled()) << entry->text().toStdString();
    }
    EXPECT_EQ(form->N11->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(form->N21->shortcut(), QKeySequence("Ctrl+B"));
}

TEST_F(MenuTest, CtrlAAndCtrlBDoNothingInTheEditor) {
    for (Qt::Key key : {Qt::Key_A, Qt::Key_B}) {
        memo().setPlainText("some text");
        // Nothing is selected before the key, so a selection found afterwards must come from it.
        memo().moveCursor(QTextCursor::End);
        QTest::keyClick(form->Memo1, key, Qt::ControlModifier);
        EXPECT_FALSE(memo().textCursor().hasSelection());
        EXPECT_EQ(memo().toPlainText(), "some text");
    }
    EXPECT_TRUE(dialogs.inputBoxes.empty());
    EXPECT_EQ(printed(), "");
}

TEST_F(MenuTest, CtrlAAndCtrlBDoNothingInTheWindow) {
    // The keys go to the form here, so the editor's own key handling cannot be what keeps them
    // quiet.
    form->setFocus();
    QTest::keyClick(form.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.inputBoxes.empty());
    EXPECT_EQ(printed(), "");
}

TEST_F(MenuTest, CtrlORunsOpenCtrlSSaveAndCtrlPPrintFromTheEditor) {
    // A window's keys reach its menu while it is the active one.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    type("text");
    QTest::keyClick(form->Memo1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.openStartFolders.size(), 1u);
    QTest::keyClick(form->Memo1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.saveStarts.size(), 1u);
    QTest::keyClick(form->Memo1, Qt::Key_P, Qt::ControlModifier);
    // The printed line ends in CR LF although the text has no line break.
    EXPECT_EQ(printed(), "text\r\n");
    EXPECT_EQ(memo().toPlainText(), "text");
}

TEST_F(MenuTest, TheEditorsMenuOffersNoKeyThatDoesSomethingElse) {
    // The test owns the returned menu and deletes it.
    std::unique_ptr<QMenu> menu(form->editorContextMenu());
    QStringList captions;
    for (QAction* entry : menu->actions()) {
        captions.append(entry->text());
    }
    EXPECT_TRUE(captions.filter("Select All").size() == 1) << captions.join(", ").toStdString();
    // Captions carry their key as text, as the Ctrl+C check below relies on, so searching them is
    // enough.
    for (const QString& caption : captions) {
        EXPECT_FALSE(caption.contains("Ctrl+A")) << caption.toStdString();
        EXPECT_FALSE(caption.contains("Ctrl+B")) << caption.toStdString();
    }
    EXPECT_TRUE(captions.join(" ").contains("Ctrl+C")) << "keys that do their job stay";
}

}  // namespace
}  // namespace morvanta::test
