// Every text the page shows or says, in one place, so that a catalogue can
// stand in for this module later. The window's own texts are copied as the
// window has them; the page's additions follow its voice.

export const texts = {
    title: "Quillamor",
    easy: "3x3",
    normal: "4x4",
    hard: "5x5",
    easyDescription: "New 3 by 3 game (Alt+3)",
    normalDescription: "New 4 by 4 game (Alt+4)",
    hardDescription: "New 5 by 5 game (Alt+5)",
    information: "Information",
    informationDescription: "Show the rules (F1)",
    moves: (n: number) => `Moves :  ${n}`,
    time: (s: number) => `Time :  ${s} sec`,
    board: "Board",
    boardDescription: (n: number) => `${n} by ${n} numbers; the four selected turn together`,
    lastCommand: "Last command",
    ok: "OK",

    undo: "Undo",
    redo: "Redo",
    hint: "Hint",
    share: "Share",
    save: "Save",
    open: "Open",
    undoDescription: "Take back the last turn (Ctrl+Z)",
    redoDescription: "Make the turn taken back again (Ctrl+Y)",
    hintDescription: "Play the next turn of a solution (H)",
    shareDescription: "Copy the link to this game",
    saveDescription: "Download this game as a file (Ctrl+S)",
    openDescription: "Continue a game from a file (Ctrl+O)",

    congratulation: "Bravo we lame !!!\r\nAe vij si rezultata i se pohvali... ;-)",
    information_text: [
        "Quillamor - v1.1",
        "",
        " Use the arrows to move the",
        'selection frame and "<" or ">" key to',
        "rotate the numbers in that frame.",
        "",
        " Your goal is to make a correct number",
        "line: 1, 2, 3, ...",
        "",
        "Programmer: The Quillamor developers",
        "Web page: https://quillamor.example.org",
        "E-mail: quillamor@example.org",
    ].join("\r\n"),

    // The sentences said after each command, with the numbers as the tiles show them.
    frame: (row: number, col: number, numbers: string) => `Selection at row ${row}, column ${col}: ${numbers}.`,
    blank: "blank",
    rotation: (cw: boolean, frame: string) => `Turned ${direction(cw)}. ${frame}`,
    undone: (cwTakenBack: boolean, frame: string) => `Took back a ${direction(cwTakenBack)} turn. ${frame}`,
    redone: (cw: boolean, frame: string) => `Turned ${direction(cw)} again. ${frame}`,
    hinted: (cw: boolean, frame: string) => `Hint: turned ${direction(cw)}. ${frame}`,
    startOver: (frame: string) => `Back to the start, 0 moves. ${frame}`,
    forwardToEnd: (moves: number, frame: string) => `Forward to the last turn, ${movesPhrase(moves)}. ${frame}`,
    newGame: (n: number, frame: string) => `New ${n} by ${n} game. ${frame}`,
    solved: (moves: number) => `Solved in ${movesPhrase(moves)}.`,
    copied: "Copied the board.",
    saved: (name: string) => `Saved to ${name}.`,
    opened: (name: string, n: number, moves: number, frame: string) =>
        `Opened ${name}: ${n} by ${n}, ${movesPhrase(moves)}. ${frame}`,

    cannotOpen: (name: string, reason: string) => `Cannot open ${name}: ${reason}.`,
    unplayableSize: (n: number) => `the board is ${n} by ${n}; the game plays 3 by 3 to 5 by 5`,
    tooLarge: "the file is too large for a saved game",
    unreadable: "the file cannot be read",
    badId: (reason: string) => `The link's game ID is no board the game plays: ${reason}. A new game starts instead.`,
    notKept: "This browser does not keep the game: it plays on, but is gone after a reload.",
    linkCopied: "Copied the link to this game.",
    linkNotCopied: (link: string) => `The link to this game: ${link}`,
    saveName: (n: number) => `quillamor-${n}x${n}.quillamor`,

    // The settings and the best results, in the window's words where the
    // window has the same text.
    settings: "Settings",
    settingsDescription: "Change how the game plays (Ctrl+,)",
    bestResults: "Best results",
    bestResultsDescription: "The best result of each size (Ctrl+B)",
    close: "Close",
    animations: "Turn animations",
    blinkingBanner: "Blinking banner when solved",
    clockRests: "The clock rests while the page is hidden",
    firstGameSize: "First game's size:",
    boardSize: (n: number) => `${n}x${n}`,
    keptNote: "The game is kept in this browser and taken up again after a reload.",
    fewestMoves: "Fewest moves",
    setOn: "Set on",
    shortestTime: "Shortest time",
    gamesSolved: "Games solved",
    sizeRow: (n: number) => `${n} by ${n}`,
    noneYet: "none yet",
    seconds: (s: number) => `${s} sec`,
    newResult: (value: string) => `${value} (new)`,
    newBoth: (n: number) => `New best results for ${n} by ${n}: fewest moves and shortest time.`,
    newMoves: (n: number) => `New best result for ${n} by ${n}: fewest moves.`,
    newTime: (n: number) => `New best result for ${n} by ${n}: shortest time.`,
};

function direction(cw: boolean): string {
    return cw ? "clockwise" : "counter-clockwise";
}

function movesPhrase(moves: number): string {
    return `${moves} ${moves === 1 ? "move" : "moves"}`;
}
