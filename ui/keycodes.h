// The one place where the toolkit's keys become the game's key codes: the
// Windows virtual-key numbers the game's commands are bound to, and the
// keys among them that open the menu.
#pragma once

#include <Qt>

// The keys that open the menu, as Windows numbers them.
constexpr int KeyApps = 0x5D, KeyF10 = 0x79;

// The game's code for a toolkit key, 0 for a key the game has no use for.
int WindowsKeyCode(int qtKey);

// Whether a key, by its game code, asks for the menu as a desktop's keys
// for a context menu do: the Menu key, or Shift+F10.
bool OpensMenu(int keyCode, Qt::KeyboardModifiers modifiers);
