/*
 * Builds the whole menu once, in the constructor, and leaves every command to the window: an entry
 * either calls one of its methods or clicks one of its buttons. Entries that depend on the state
 * of the game are stored in m_guards beside the question that decides them. Refresh puts those
 * questions again and sets the entries' enabled state, which then stands until the next Refresh.
 */
#include "gamemenu.h"

#include "MainU.h"
#include "variantnames.h"

// The window is the menu's parent and deletes it, so the plain window pointer held by the lambdas
// serves for the menu's whole life.
GameMenu::GameMenu(TfmMain *window)
    : QMenu(window)
{
    setObjectName("mnuGame");
    // The size buttons themselves are clicked, so that a new game from the
    // menu meets the very guards and sender of a mouse click.
    const auto click = [](QToolButton *button) { return [button] { button->click(); }; };
    const auto newGame = [window] { return window->NewGameAccepted(); };
    // The buttons are looked up by object name here and now, so the window must have created and
    // named them before it builds this menu.
    AddEntry(tr("New 3x3"), QKeySequence(Qt::ALT | Qt::Key_3), click(window->findChild<QToolButton *>("sbtnEasy")),
             newGame);
    AddEntry(tr("New 4x4"), QKeySequence(Qt::ALT | Qt::Key_4), click(window->findChild<QToolButton *>("sbtnNormal")),
             newGame);
    AddEntry(tr("New 5x5"), QKeySequence(Qt::ALT | Qt::Key_5), click(window->findChild<QToolButton *>("sbtnHard")),
             newGame);
    QMenu *variants = addMenu(tr("New game"));
    variants->setObjectName("mnuNewGame");
    // The submenu's own action is guarded as well, so that the submenu as a whole is greyed out
    // along with its entries.
    m_guards.emplace_back(variants->menuAction(), newGame);
    for (const Variant &v : VariantPresets()) {
        QAction *action = variants->addAction(MenuName(v));
        action->setData(QString::fromStdString(FormatVariant(v)));
        // The variant is captured by value, because the loop's reference is gone by the time the
        // entry is chosen.
        connect(action, &QAction::triggered, this, [window, v] { window->StartVariant(v); });
        m_guards.emplace_back(action, newGame);
    }
    variants->addSeparator();
    QAction *custom = variants->addAction(tr("Custom…"));
    custom->setObjectName("actCustomGame");
    connect(custom, &QAction::triggered, this, [window] { window->actCustomGameExecute(); });
    m_guards.emplace_back(custom, newGame);
    addSeparator();
    const auto undo = [window] { return window->UndoAccepted(); };
    const auto redo = [window] { return window->RedoAccepted(); };
    AddEntry(
        tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [window] { window->actUndoExecute(); }, undo);
    AddEntry(
        tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [window] { window->actRedoExecute(); }, redo);
    // Going all the way back shares the guard of a single undo, as going forward to the end shares
    // that of a single redo.
    AddEntry(
        tr("Back to the start"), QKeySequence(Qt::CTRL | Qt::Key_Home), [window] { window->actStartOverExecute(); },
        undo);
    AddEntry(
        tr("Forward to the last turn"), QKeySequence(Qt::CTRL | Qt::Key_End),
        [window] { window->actForwardToEndExecute(); }, redo);
    AddEntry(
        tr("Hint"), QKeySequence(Qt::Key_H), [window] { window->GiveHint(); },
        [window] { return window->HintAccepted(); });
    addSeparator();
    const auto gameCommand = [window] { return window->GameCommandAccepted(); };
    AddEntry(
        tr("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [window] { window->actCopyExecute(); }, gameCommand);
    AddEntry(
        tr("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [window] { window->actPasteExecute(); },
        [window] { return window->PasteAccepted(); });
    AddEntry(
        tr("Save…"), QKeySequence(Qt::CTRL | Qt::Key_S), [window] { window->actSaveExecute(); }, gameCommand);
    AddEntry(
        tr("Open…"), QKeySequence(Qt::CTRL | Qt::Key_O), [window] { window->actOpenExecute(); }, gameCommand);
    addSeparator();
    // The entries from here on pass no guard, so Refresh never touches them and they stay enabled;
    // Rules alone goes through a button.
    AddEntry(tr("Best results…"), QKeySequence(Qt::CTRL | Qt::Key_B), [window] { window->actBestResultsExecute(); });
    AddEntry(tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), [window] { window->actSettingsExecute(); });
    AddEntry(tr("Rules"), QKeySequence(Qt::Key_F1), click(window->findChild<QToolButton *>("sbtnInfo")));
    AddEntry(tr("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [window] { window->close(); });
    // The signal comes just before the menu appears, so the entries are up to date when first
    // seen.
    connect(this, &QMenu::aboutToShow, this, &GameMenu::Refresh);
}

void GameMenu::AddEntry(const QString &text, const QKeySequence &keys, std::function<void()> run,
                        std::function<bool()> accepted)
{
    QAction *action = addAction(text);
    // Shown beside the text and heard with it; the window's own shortcuts
    // do the work, and while the menu is open its keys act on the entry.
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, std::move(run));
    // An empty std::function counts as false here, and calling one in Refresh would throw, so an
    // entry without a guard must stay out of the list.
    if (accepted) {
        m_guards.emplace_back(action, std::move(accepted));
    }
}

void GameMenu::Refresh()
{
    for (const auto &[action, accepted] : m_guards) {
        action->setEnabled(accepted());
    }
}
