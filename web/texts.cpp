// Written by translations/pagetexts.py from web/src/texts.ts: the page's own
// texts, for lupdate to put in the catalogues beside the window's. Never built.

static const char *const PageTexts[] = {
    QT_TRANSLATE_NOOP("Page", "OK"),
    QT_TRANSLATE_NOOP("Page", "Undo"),
    QT_TRANSLATE_NOOP("Page", "Redo"),
    QT_TRANSLATE_NOOP("Page", "Hint"),
    QT_TRANSLATE_NOOP("Page", "Share"),
    QT_TRANSLATE_NOOP("Page", "Save"),
    QT_TRANSLATE_NOOP("Page", "Open"),
    QT_TRANSLATE_NOOP("Page", "Take back the last turn (Ctrl+Z)"),
    QT_TRANSLATE_NOOP("Page", "Make the turn taken back again (Ctrl+Y)"),
    QT_TRANSLATE_NOOP("Page", "Play the next turn of a solution (H)"),
    QT_TRANSLATE_NOOP("Page", "Copy the link to this game"),
    QT_TRANSLATE_NOOP("Page", "Download this game as a file (Ctrl+S)"),
    QT_TRANSLATE_NOOP("Page", "Continue a game from a file (Ctrl+O)"),
    QT_TRANSLATE_NOOP("Page", "the file cannot be read"),
    //: The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.
    QT_TRANSLATE_NOOP("Page", "The link's game ID is no board the game plays: %1. A new game starts instead."),
    QT_TRANSLATE_NOOP("Page", "The link's game ID is no board the game plays: %1. The game in play goes on."),
    //: "It plays on": the game goes on as usual for now.
    QT_TRANSLATE_NOOP("Page", "This browser does not keep the game: it plays on, but is gone after a reload."),
    QT_TRANSLATE_NOOP("Page", "This browser does not keep the settings: they hold until the page is closed or reloaded."),
    QT_TRANSLATE_NOOP("Page", "This browser does not keep the best results: those of this visit show, but are gone after a reload."),
    QT_TRANSLATE_NOOP("Page", "Copied the link to this game."),
    QT_TRANSLATE_NOOP("Page", "The link to this game: %1"),
    //: A board's size in a game's name: %1 columns by %2 rows.
    QT_TRANSLATE_NOOP("Page", "%1 by %2"),
    //: Follows a board's size in a game's name: the square of tiles that turns is %1 by %1.
    QT_TRANSLATE_NOOP("Page", ", blocks of %1 by %1"),
    //: Follows a board's size in a game's name: each tile must end upright too.
    QT_TRANSLATE_NOOP("Page", ", orientable"),
    //: Follows a board's size in a game's name: only each tile's row counts.
    QT_TRANSLATE_NOOP("Page", ", rows only"),
    //: Follows a board's size in a game's name: the board was shuffled by exactly so many random turns.
    QT_TRANSLATE_N_NOOP("Page", ", shuffled by %n turns"),
    QT_TRANSLATE_NOOP("Page", "Every tile must end upright."),
    QT_TRANSLATE_NOOP("Page", "Each tile shows its row's number and must end in that row."),
    QT_TRANSLATE_NOOP("Page", "%1 numbers; the four selected turn together"),
    QT_TRANSLATE_NOOP("Page", "%1 numbers; the %2 by %2 selected turn together"),
    QT_TRANSLATE_NOOP("Page", "New game: %1. %2"),
    QT_TRANSLATE_N_NOOP("Page", "Opened %1: %2, %n moves. %3"),
    //: Said after the solving turn's sentence: the least number of turns that solve this game's starting board.
    QT_TRANSLATE_NOOP("Page", "The fewest possible: %1."),
    QT_TRANSLATE_NOOP("Page", "%1, turned right"),
    QT_TRANSLATE_NOOP("Page", "%1, upside down"),
    QT_TRANSLATE_NOOP("Page", "%1, turned left"),
    QT_TRANSLATE_NOOP("Page", "New best results for %1: fewest moves and shortest time."),
    QT_TRANSLATE_NOOP("Page", "New best result for %1: fewest moves."),
    QT_TRANSLATE_NOOP("Page", "New best result for %1: shortest time."),
    //: The fewest moves in the best results, %1, beside the fewest possible for that game's board, %2.
    QT_TRANSLATE_NOOP("Page", "%1 (par %2)"),
    //: The button that opens the choice of other kinds of board.
    QT_TRANSLATE_NOOP("Page", "Other games"),
    QT_TRANSLATE_NOOP("Page", "Other boards: the presets, or a game of your own (Ctrl+G)"),
    QT_TRANSLATE_NOOP("Page", "New game"),
    QT_TRANSLATE_NOOP("Page", "Presets"),
    //: A game of the player's own parameters.
    QT_TRANSLATE_NOOP("Page", "Custom"),
    QT_TRANSLATE_NOOP("Page", "Width:"),
    QT_TRANSLATE_NOOP("Page", "Height:"),
    //: The side of the square of tiles that turns together.
    QT_TRANSLATE_NOOP("Page", "Block:"),
    QT_TRANSLATE_NOOP("Page", "Orientable tiles"),
    QT_TRANSLATE_NOOP("Page", "Rows only"),
    //: Shuffle the board by a given number of random turns, rather than fully.
    QT_TRANSLATE_NOOP("Page", "Limited shuffle, turns:"),
    QT_TRANSLATE_NOOP("Page", "Start"),
    //: The Settings button's description: the game's settings, not its rules.
    QT_TRANSLATE_NOOP("Page", "Change how the game plays (Ctrl+,)"),
    QT_TRANSLATE_NOOP("Page", "The best result of each size (Ctrl+B)"),
    QT_TRANSLATE_NOOP("Page", "Close"),
    //: The clock stops counting the seconds, and goes on when the page is back.
    QT_TRANSLATE_NOOP("Page", "The clock rests while the page is hidden"),
    QT_TRANSLATE_NOOP("Page", "The game is kept in this browser and taken up again after a reload."),
};
