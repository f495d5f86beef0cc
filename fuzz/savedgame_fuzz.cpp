// libFuzzer target for the two readers of outside text: the saved game and
// the board's ID. Whatever they are given, they answer with a value or a
// reason, never both and never neither; what they accept writes back as
// text that reads as the same value.
//
// corpus/savedgame holds good and bad files and bare IDs to start from,
// savedgame.dict the format's words. A run is the same for the same -seed
// and -runs only with the address space laid out the same each time
// (setarch -R), since libFuzzer keeps the comparisons it has seen in a
// table keyed by code addresses and mutates from it, and with -reload=0,
// since it otherwise rereads its corpus folder every second.
#include "boardtext.h"
#include "savedgame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckSavedGame(std::string_view text)
{
    const SavedGameParse parsed = ParseSavedGame(text);
    Require(parsed.Game.has_value() == parsed.Error.empty());
    // A reason fits a message box on one line, whatever the file held.
    Require(parsed.Error.size() <= 120 && parsed.Error.find_first_of("\r\n") == std::string::npos);
    if (!parsed.Game) {
        return;
    }
    const std::string written = FormatSavedGame(*parsed.Game);
    const SavedGameParse again = ParseSavedGame(written);
    Require(again.Game && *again.Game == *parsed.Game);
    Require(FormatSavedGame(*again.Game) == written);
    // Every accepted turn fits the board, so making them moves numbers
    // about and loses none.
    const BoardState board = PlayedBoard(*parsed.Game);
    Require(TextOfBoard(board).Numbers.size() == parsed.Game->Start.Numbers.size());
    std::vector<std::int32_t> before = parsed.Game->Start.Numbers, after = TextOfBoard(board).Numbers;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    Require(before == after);
}

void CheckBoardText(std::string_view text)
{
    const BoardParse parsed = ParseBoardText(text);
    Require(parsed.Board.has_value() == parsed.Error.empty());
    if (!parsed.Board) {
        return;
    }
    const BoardParse again = ParseBoardText(FormatBoardText(BoardFromText(*parsed.Board)));
    Require(again.Board && again.Board->Kind == parsed.Board->Kind && again.Board->Numbers == parsed.Board->Numbers
            && again.Board->Facing == parsed.Board->Facing);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckSavedGame(text);
    CheckBoardText(text);
    return 0;
}
