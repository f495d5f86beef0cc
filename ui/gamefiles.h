// What the game's files and the clipboard need of Qt: the clipboard's
// text, the file dialogs for saved games, a file written whole or not at
// all, and a saved game read back and checked. Nothing here knows the
// window; the window decides when each is asked for.
#pragma once

#include "savedgame.h"

#include <QString>

#include <optional>

class QByteArray;
class QWidget;

QString ClipboardText();
void SetClipboardText(const QString &text);

// The platform's file dialogs, for files named *.quillamor; an empty name
// when the player cancels.
QString AskSaveFileName(QWidget *parent);
QString AskOpenFileName(QWidget *parent);

// Writes bytes to path through a file beside it that replaces the old one
// only once every byte has reached the disk, so that a failed or
// interrupted save never leaves half a file and the old one stays as it
// was. Empty, or the reason the save failed.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);

// The widths the window plays: every one a game has, a board too large
// for the window's own size growing it.
constexpr int MinWindowBoardSize = MinSide;
constexpr int MaxWindowBoardSize = MaxSide;
// Why the window cannot play a board of width n, "the board is 10 by 10;
// the game plays 2 by 2 to 9 by 9"; empty when it can.
QString UnplayableSizeReason(int n);

// A saved game the window can show, or the reason the file gives none.
struct OpenedGame {
    std::optional<SavedGame> Game;
    QString Error;
};

// Reads the file whole, if it is a plain file no larger than a saved game
// may be, and checks all of it; what is not a plain file is refused
// unopened.
OpenedGame ReadGameFile(const QString &path);
