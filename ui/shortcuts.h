// The window's keys for the commands that have no key of the game's own:
// the size buttons', the rules', quitting, and every command of the menu.
#pragma once

class QToolButton;
class TfmMain;

// The buttons whose clicks have keys: the three sizes and the rules.
struct ShortcutButtons {
    QToolButton *Easy, *Normal, *Hard, *Info;
};

// Every command has a key, for players who do not use a mouse. A shortcut
// clicks its button, so the game sees the very sender and guards a mouse
// click meets; Ctrl+Q closes as the title bar's button does. They take no
// focus from the window, and a modal box, being the active window, keeps
// them away from the game.
void InstallShortcuts(TfmMain *window, const ShortcutButtons &buttons);
