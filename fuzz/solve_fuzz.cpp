// The solver's options and board from any bytes, one argument a line: the
// options are either read or refused with one printable line, never both;
// a number read is within its range; and the board they name, when it is
// one (up to 5 x 5), is ordered by the turns of a small budget at one or
// two threads alike, and on 3 x 3 by the proven shortest way.
#include "boardtext.h"
#include "solveoptions.h"
#include "solver.h"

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

bool Orders(BoardState s, const std::vector<Turn> &turns)
{
    for (const Turn &t : turns) {
        Check(FitsBoard(t, s.Kind));
        ApplyTurn(s, t);
    }
    return IsSolved(s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const SolveOptions options = ReadSolveOptions(args);
    Check(options.Error.empty() == (options.BoardAt >= 0));
    if (!options.Error.empty()) {
        Check(options.Error.size() < 200);
        for (char ch : options.Error) {
            Check(ch >= ' ' && ch <= '~');
        }
        return 0;
    }
    Check(options.BoardAt < int(args.size()));
    Check(options.Effort >= 0 && options.Effort <= MostEffort);
    Check(options.Threads >= 0 && options.Threads <= MostThreads);
    Check(!(options.Optimal && options.Effort > 0));
    const BoardParse parsed = ParseBoardText(args[std::size_t(options.BoardAt)]);
    if (!parsed.Board) {
        return 0;
    }
    const BoardState s = BoardFromText(*parsed.Board);
    if (s.Kind.Width > 5 || s.Kind.Height > 5) {
        return 0; // the larger boards' searches are the same code, slower
    }
    // A budget small enough for the fuzzer's pace, from the one given.
    const std::int64_t effort = 1 + (options.Effort > 0 ? options.Effort : 1) % 500;
    const std::vector<Turn> one = SolveWithEffort(s, effort, 1);
    Check(Orders(s, one));
    if (size > 0 && data[0] % 8 == 0) {
        Check(SolveWithEffort(s, effort, 2) == one); // threads cost the sanitizers dear: now and then
    }
    if (!PlaysAsSquare(s.Kind)) {
        return 0; // the variants' proofs are searches of their own, too slow for this pace
    }
    if (s.BoardSize == 3) {
        const auto shortest = SolveShortest(s);
        Check(shortest && Orders(s, *shortest) && shortest->size() <= one.size());
    } else if (s.BoardSize != 4) {
        Check(!SolveShortest(s));
    }
    return 0;
}
