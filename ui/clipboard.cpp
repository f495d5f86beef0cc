/*
 * Passes boards through the clipboard as plain text; text that does not parse and an unplayable
 * size both give nothing.
 */
#include "clipboard.h"

#include "gamefiles.h"

void CopyBoard(const BoardState &board)
{
    SetClipboardText(QString::fromStdString(FormatBoardPicture(board)));
}

std::optional<BoardText> PastedBoard()
{
    const BoardParse pasted = ParseBoardAtEnd(ClipboardText().toStdString());
    if (pasted.Board && UnplayableSizeReason(pasted.Board->Size).isEmpty()) {
        return pasted.Board;
    }
    return std::nullopt;
}
