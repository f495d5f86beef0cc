/*
 * Checks the game's menu: what opens it, which entries it enables in each state of the game, what
 * the entries carry out and how a screen reader reads them. Expected states are written as the
 * full list of names less the disabled ones, and are compared with what the menu reports after a
 * refresh, for which it need not be open. A turn or a set-up runs inside the key press or click
 * that starts it, so a watcher is registered beforehand to look at the menu from within.
 */
#include "gamemenu.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <map>

namespace {

// The menu's entries in order, by their names as a screen reader hears them.
const QStringList EntryNames = {
    "New 3x3",
    "New 4x4",
    "New 5x5",
    "New game",
    "Undo",
    "Redo",
    "Back to the start",
    "Forward to the last turn",
    "Hint",
    "Copy",
    "Paste",
    "Save…",
    "Open…",
    "Best results…",
    "Settings…",
    "Rules",
    "Quit",
};

class MenuTest : public WindowTest
{
protected:
    // As the desktop delivers it: the button's press and release, and the
    // context menu event the platform adds for the right button.
    void rightClick(QWidget *target, QPoint at)
    {
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
    }

    GameMenu *menu() const { return window->findChild<GameMenu *>("mnuGame"); }

    // The active popup belongs to the whole application. With no popup, or one that is no QMenu,
    // the cast gives nullptr, so a non-null result means that a menu is on the screen and not
    // merely built.
    QMenu *openMenu() const { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    void closeMenu()
    {
        if (QMenu *open = openMenu()) {
            open->close();
        }
    }

    // The names of the entries the menu offers now, as it shows them.
    QStringList enabledEntries() const
    {
        // Refreshing first brings the entries into line with the game as it is now, which lets
        // this be called from a watcher in the middle of a turn. The menu's order is kept, so a
        // comparison also checks the order.
        menu()->Refresh();
        QStringList names;
        for (QAction *action : menu()->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                names << action->text();
            }
        }
        return names;
    }
};

// Keeps the order of EntryNames. A name misspelt in left removes nothing, and the entry it was
// meant for stays in the expected list, so the comparison fails instead of passing unnoticed.
QStringList AllBut(const QStringList &left)
{
    QStringList names = EntryNames;
    for (const QString &name : left) {
        names.removeAll(name);
    }
    return names;
}

} // namespace

TEST_F(MenuTest, MenuOpensOutsideTheBoardAndARightClickOnTheBoardStillTurns)
{
    show();
    const struct {
        const char *what;
        std::function<void()> open;
    } ways[] = {
        {"a right click beside the board",
         [this] {
             rightClick(window.get(), {20, 150});
         }},
        {"a right click on the time",
         [this] {
             rightClick(control("stTime"), {5, 5});
         }},
        {"a right click on a size button",
         [this] {
             rightClick(control("sbtnEasy"), {5, 5});
         }},
        {"the Menu key", [this] { pressKey(Qt::Key_Menu); }},
        {"Shift+F10", [this] { pressKey(Qt::Key_F10, Qt::ShiftModifier); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        way.open();
        ASSERT_EQ(openMenu(), menu());
        // The right button turns blocks on the board, so a click beside it must open the menu
        // without counting a move.
        EXPECT_EQ(MoveCount, 0);
        closeMenu();
        EXPECT_EQ(openMenu(), nullptr);
    }

    // On the tiles and just beside them a right click is the board's: it
    // turns where it lands on a block, and opens nothing.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The first point is the corner where the first four tiles meet, so block 0, 0 turns. The
    // second lies 6 pixels left of the tiles: too far out to turn a block, yet near enough to
    // count as the board's, so the count stays 1.
    rightClick(window.get(), {BoardLeft + 28, BoardTop + 28});
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(MoveCount, 1);
    rightClick(window.get(), {BoardLeft - 6, BoardTop + 40});
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(MoveCount, 1);
}

TEST_F(MenuTest, EntriesAreEnabledExactlyWhenTheirCommandsAreAccepted)
{
    show();
    const QStringList history = {"Undo", "Redo", "Back to the start", "Forward to the last turn"};
    const QStringList undo = {"Undo", "Back to the start"};
    const QStringList redo = {"Redo", "Forward to the last turn"};

    // Nothing on the clipboard that the game can play.
    QGuiApplication::clipboard()->setText("no board");
    // The clipboard text is no board, so Paste is disabled along with the four history entries.
    EXPECT_EQ(enabledEntries(), AllBut(history + QStringList {"Paste"})) << "a new game: an empty history";

    // A size, a colon and the nine tiles row by row make a text the game can play, which enables
    // Paste from here on.
    QGuiApplication::clipboard()->setText("3:9,8,7,6,5,4,3,2,1");
    EXPECT_EQ(enabledEntries(), AllBut(history)) << "a board on the clipboard";

    pressKey(Qt::Key_Comma);
    EXPECT_EQ(enabledEntries(), AllBut(redo)) << "after a turn";
    shortcut(Qt::Key_Z);
    EXPECT_EQ(enabledEntries(), AllBut(undo)) << "the turn taken back";

    // While a turn is on its way, and while a new game is set up.
    QStringList duringTurn, duringSetUp;
    // Registered before the key press, because that call returns when the turn is already over.
    // The list is taken at the first sight of Rotating and checked afterwards.
    WhenIdleUntil(window.get(), [&] {
        if (Rotating) {
            duringTurn = enabledEntries();
            return true;
        }
        return false;
    });
    pressKey(Qt::Key_Period);
    EXPECT_EQ(duringTurn, AllBut(history + QStringList {"Hint"})) << "during a turn";
    WhenIdleUntil(window.get(), [&] {
        if (StartingGame) {
            duringSetUp = enabledEntries();
            return true;
        }
        return false;
    });
    click("sbtnNormal");
    // A set-up disables more than a turn does: the new games, Copy, Paste, Save and Open stay
    // enabled while a block turns, but not while a board is being made.
    EXPECT_EQ(
        duringSetUp,
        AllBut(history
               + QStringList {"New 3x3", "New 4x4", "New 5x5", "New game", "Hint", "Copy", "Paste", "Save…", "Open…"}))
        << "during a set-up";

    // A solved board takes no hint; a box keeps the menu away altogether.
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    EXPECT_EQ(enabledEntries(), AllBut(history + QStringList {"Hint"})) << "the ordered board";
    // Starts as true so that the check below also fails if no box opens and the callback is not
    // run.
    bool menuDuringBox = true;
    boxes.onBox = [&](QMessageBox *) {
        rightClick(window.get(), {20, 150});
        QTest::keyClick(window.get(), Qt::Key_Menu);
        menuDuringBox = openMenu() != nullptr;
    };
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    ASSERT_TRUE(IsSolved(Game));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_FALSE(menuDuringBox) << "with the congratulation box open";
    EXPECT_EQ(enabledEntries(), AllBut(redo + QStringList {"Hint"})) << "solved after two turns";
}

// A turn that ends while the menu is open leaves it telling the truth.
TEST_F(MenuTest, AnOpenMenuFollowsTheTurnThatEnds)
{
    show();
    QStringList whileOpen;
    // Works in two steps: the first sight of Rotating opens the menu and keeps the watcher going,
    // and a later call that finds the menu open ends it. The turn then finishes under the open
    // menu.
    WhenIdleUntil(window.get(), [&] {
        if (Rotating && !openMenu()) {
            rightClick(window.get(), {20, 150});
            return false;
        }
        return openMenu() != nullptr;
    });
    pressKey(Qt::Key_Comma);
    ASSERT_EQ(openMenu(), menu());
    // Undo has index 4 in EntryNames but 5 here, since actions() also counts a separator before
    // it. The entry is read directly: enabledEntries() would refresh the menu itself and hide a
    // state left over from the turn.
    EXPECT_TRUE(menu()->actions().at(5)->isEnabled()) << "Undo, once the turn is over";
    closeMenu();
}

TEST_F(MenuTest, EntriesCarryOutTheirCommandsAndShowTheirKeys)
{
    show();
    QStringList names, keys;
    for (QAction *action : menu()->actions()) {
        if (!action->isSeparator()) {
            names << action->text();
            keys << action->shortcut().toString(QKeySequence::PortableText);
        }
    }
    EXPECT_EQ(names, EntryNames);
    // Portable text reads the same in every language and on every platform. The empty string
    // belongs to New game, which shows no key.
    EXPECT_EQ(keys,
              QStringList({"Alt+3", "Alt+4", "Alt+5", "", "Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Home", "Ctrl+End", "H",
                           "Ctrl+C", "Ctrl+V", "Ctrl+S", "Ctrl+O", "Ctrl+B", "Ctrl+,", "F1", "Ctrl+Q"}));

    const auto choose = [this](const QString &name) {
        for (QAction *action : menu()->actions()) {
            if (action->text() == name) {
                action->trigger();
                return;
            }
        }
        // Reached when no entry has the name, so a renamed entry fails the test instead of being
        // skipped.
        ADD_FAILURE() << name.toStdString();
    };
    pressKey(Qt::Key_Comma);
    choose("Undo");
    EXPECT_EQ(MoveCount, 0);
    choose("Redo");
    EXPECT_EQ(MoveCount, 1);
    choose("New 5x5");
    expectFreshGame(5);
    choose("Rules");
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, TfmMain::InformationText());
    choose("Quit");
    EXPECT_FALSE(window->isVisible());
}

// Read as a menu of items, each named by its text and with its keys.
TEST_F(MenuTest, ScreenReaderReadsAMenu)
{
    show();
    pressKey(Qt::Key_Menu);
    ASSERT_EQ(openMenu(), menu());
    QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(menu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    QStringList names;
    std::map<QString, QAccessibleInterface *> items;
    for (int k = 0; k < popup->childCount(); ++k) {
        QAccessibleInterface *item = popup->child(k);
        // Separators have another role and are left out, so the names can be compared with
        // EntryNames.
        if (item->role() == QAccessible::MenuItem) {
            names << item->text(QAccessible::Name);
            items[names.last()] = item;
        }
    }
    EXPECT_EQ(names, EntryNames);
    EXPECT_EQ(items["Undo"]->text(QAccessible::Accelerator), QKeySequence("Ctrl+Z").toString());
    EXPECT_TRUE(items["Redo"]->state().disabled) << "with nothing to redo";
    EXPECT_FALSE(items["Rules"]->state().disabled);
    closeMenu();
}
