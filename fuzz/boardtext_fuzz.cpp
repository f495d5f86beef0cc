// The board's text form, from any bytes at all: the parser gives either a
// board or a reason, never both; a board is N x N numbers 1 ... N x N each
// once, and it formats back to a text that parses to the same board; a
// reason is one short printable line.
#include "boardtext.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

void Check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

bool IsPermutation(const BoardText &board)
{
    const int n = board.Size;
    if (n < MinBoardSize || n > MaxBoardSize || int(board.Numbers.size()) != n * n) {
        return false;
    }
    std::vector<bool> seen(n * n + 1, false);
    for (std::int32_t value : board.Numbers) {
        if (value < 1 || value > n * n || seen[value]) {
            return false;
        }
        seen[value] = true;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const BoardParse parsed = ParseBoardText(text);
    Check(parsed.Board.has_value() == parsed.Error.empty());
    if (!parsed.Board) {
        Check(parsed.Error.size() < 120);
        for (char ch : parsed.Error) {
            Check(ch >= ' ' && ch <= '~');
        }
        return 0;
    }
    Check(IsPermutation(*parsed.Board));
    const BoardState s = BoardFromText(*parsed.Board);
    Check(s.BoardSize == parsed.Board->Size && s.FramePos == 1);
    const std::string formatted = FormatBoardText(s);
    const BoardParse again = ParseBoardText(formatted);
    Check(again.Board && again.Board->Size == parsed.Board->Size && again.Board->Numbers == parsed.Board->Numbers);
    Check(FormatBoardText(BoardFromText(*again.Board)) == formatted);
    return 0;
}
