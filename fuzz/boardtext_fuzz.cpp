// The board's text form, from any bytes at all: the parser gives either a
// board or a reason, never both; a board holds one tile a cell of its kind,
// each number once (each row's number once a column in a rows-only game),
// and it formats back to a text that parses to the same board; a reason is
// one short printable line.
#include "boardtext.h"

#include <algorithm>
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

bool HoldsItsTiles(const BoardText &board)
{
    const Variant &v = board.Kind;
    const std::size_t cells = std::size_t(v.Width * v.Height);
    if (v.Width < MinSide || v.Height < MinSide || v.Width > MaxSide || v.Height > MaxSide
        || board.Size != v.Width || board.Numbers.size() != cells
        || board.Facing.size() != (v.Orientable ? cells : 0)) {
        return false;
    }
    const int each = v.RowsOnly ? v.Width : 1;
    std::vector<int> seen(std::size_t(MostNumber(v)) + 1, 0);
    for (std::int32_t value : board.Numbers) {
        if (value < 1 || value > MostNumber(v) || ++seen[std::size_t(value)] > each) {
            return false;
        }
    }
    return std::all_of(board.Facing.begin(), board.Facing.end(), [](std::int8_t f) { return f >= 0 && f <= 3; });
}

bool SameBoard(const BoardText &a, const BoardText &b)
{
    return a.Size == b.Size && a.Kind == b.Kind && a.Numbers == b.Numbers && a.Facing == b.Facing;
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
    Check(HoldsItsTiles(*parsed.Board));
    const BoardState s = BoardFromText(*parsed.Board);
    Check(s.BoardSize == parsed.Board->Size && s.FramePos == 1);
    const std::string formatted = FormatBoardText(s);
    const BoardParse again = ParseBoardText(formatted);
    Check(again.Board && SameBoard(*again.Board, *parsed.Board));
    Check(FormatBoardText(BoardFromText(*again.Board)) == formatted);
    return 0;
}
