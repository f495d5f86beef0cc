// The board through the clipboard: Copy writes it as its rows and its game
// ID, and Paste takes a game ID from the clipboard's last line, alone or
// as Copy wrote it, when the window can play its size.
#pragma once

#include "board.h"
#include "boardtext.h"

#include <optional>

void CopyBoard(const BoardState &board);
// The board a paste would start, or nothing for any other text.
std::optional<BoardText> PastedBoard();
