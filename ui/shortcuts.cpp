/*
 * Ties key combinations to the main window through two tables: one clicks the tool buttons, the
 * other calls the window's own action methods. The shortcuts are children of the window, which
 * deletes them, and each has auto-repeat off, so a key held down acts once.
 */
#include "shortcuts.h"

#include "MainU.h"

#include <QShortcut>
#include <QToolButton>

#include <utility>

void InstallShortcuts(TfmMain *window, const ShortcutButtons &buttons)
{
    // The buttons must already exist, since the connections below are made to them at once.
    const std::pair<QKeySequence, QToolButton *> buttonKeys[] = {
        {QKeySequence(Qt::ALT | Qt::Key_3), buttons.Easy},
        {QKeySequence(Qt::ALT | Qt::Key_4), buttons.Normal},
        {QKeySequence(Qt::ALT | Qt::Key_5), buttons.Hard},
        {QKeySequence(Qt::Key_F1), buttons.Info},
    };
    for (const auto &[keys, button] : buttonKeys) {
        auto *shortcut = new QShortcut(keys, window);
        shortcut->setAutoRepeat(false);
        // Goes through the button's click, so a disabled button ignores its key, and the handler
        // sees the button as the sender.
        QObject::connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    quit->setAutoRepeat(false);
    // Closes the window as its close button does, so a close event still comes first and can be
    // refused.
    QObject::connect(quit, &QShortcut::activated, window, &QWidget::close);

    // Redo answers to the keys of every desktop and to Ctrl+R, as in other
    // rotation puzzles.
    const std::pair<QKeySequence, void (TfmMain::*)()> actionKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &TfmMain::actUndoExecute},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TfmMain::actRedoExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &TfmMain::actRedoExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &TfmMain::actRedoExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_Home), &TfmMain::actStartOverExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_End), &TfmMain::actForwardToEndExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_C), &TfmMain::actCopyExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_V), &TfmMain::actPasteExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_S), &TfmMain::actSaveExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_O), &TfmMain::actOpenExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_B), &TfmMain::actBestResultsExecute},
        {QKeySequence(Qt::CTRL | Qt::Key_Comma), &TfmMain::actSettingsExecute},
    };
    for (const auto &[keys, handler] : actionKeys) {
        auto *shortcut = new QShortcut(keys, window);
        shortcut->setAutoRepeat(false);
        // Called on the window directly, with no button between, so each method must itself cope
        // with being asked at any moment.
        QObject::connect(shortcut, &QShortcut::activated, window, handler);
    }
}
