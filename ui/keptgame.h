// The game kept when the window closes, in the application's data folder,
// in the saved-game format.
#pragma once

#include "savedgame.h"

#include <QString>

#include <optional>

QString KeptGamePath();
// Empty, or the reason the game could not be kept.
QString KeepGame(const SavedGame &game);

struct KeptGame {
    std::optional<SavedGame> Game;
    // One line when a kept file could not be read and was set aside.
    QString Problem;
};

// The kept game, if there is one. A file that cannot be read is moved out
// of the way under another name, so that it neither comes back at every
// start nor is lost.
KeptGame TakeKeptGame();
