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
    //: The Settings button's description: the game's settings, not its rules.
    QT_TRANSLATE_NOOP("Page", "Change how the game plays (Ctrl+,)"),
    QT_TRANSLATE_NOOP("Page", "The best result of each size (Ctrl+B)"),
    QT_TRANSLATE_NOOP("Page", "Close"),
    //: The clock stops counting the seconds, and goes on when the page is back.
    QT_TRANSLATE_NOOP("Page", "The clock rests while the page is hidden"),
    QT_TRANSLATE_NOOP("Page", "The game is kept in this browser and taken up again after a reload."),
};
