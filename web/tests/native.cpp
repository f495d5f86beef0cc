// The desktop's core, built natively, answering what the page's tests ask
// of it: one line of answer for each line of question on standard input,
// in the same words the page's test gives for the WebAssembly build.
//
//   shuffle N SEED      the shuffled numbers
//   tour N              the tour's key codes
//   solve ID            the solver's turns from that board
//   id TEXT             the board's ID as the core writes it, or the reason
//   picture ID          the board as Copy puts it on the clipboard
//   hit N X Y DIR       the turn a press there makes, or none
//   game PATH           the saved game read and written back, or the reason
//   played PATH         the board the saved game leaves
//   shufflekind ID SEED a new game of the kind the parameter text names
//   par ID              the fewest turns known for that board, or none
//   hitkind ID X Y DIR  the turn a press there makes on that board, its
//                       first tile's corner at 0, 0, or none
#include "boardhit.h"
#include "boardtext.h"
#include "savedgame.h"
#include "solver.h"
#include "variantshuffle.h"
#include "variantsolver.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string Escaped(const std::string &text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '\n') {
            out += "\\n";
        } else if (ch == '\r') {
            out += "\\r";
        } else {
            out += ch;
        }
    }
    return out;
}

template <typename T> std::string Joined(const T &items)
{
    std::string out;
    for (const auto &item : items) {
        out += (out.empty() ? "" : ",") + std::to_string(item);
    }
    return out;
}

std::string TurnText(const Turn &t)
{
    return std::to_string(t.Row + 1) + " " + std::to_string(t.Col + 1) + (t.Dir == Direction::Clockwise ? " cw" : " ccw");
}

std::string FileText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Answer(const std::string &line)
{
    std::istringstream in(line);
    std::string what;
    in >> what;
    if (what == "shuffle") {
        int n = 0;
        std::uint32_t seed = 0;
        in >> n >> seed;
        return Joined(MakeRandomPermutation(n, seed));
    }
    if (what == "tour") {
        int n = 0;
        in >> n;
        return Joined(ExpandTour(n));
    }
    if (what == "shufflekind") {
        std::string id;
        std::uint32_t seed = 0;
        in >> id >> seed;
        const VariantParse kind = ParseVariant(id);
        return kind.Kind ? FormatBoardText(ShuffleVariant(*kind.Kind, seed)) : "error: " + kind.Error;
    }
    std::string rest;
    std::getline(in >> std::ws, rest);
    if (what == "par") {
        const BoardParse parse = ParseBoardText(rest);
        const std::optional<int> par = parse.Board ? KnownPar(BoardFromText(*parse.Board)) : std::nullopt;
        return par ? std::to_string(*par) : "none";
    }
    if (what == "solve" || what == "id" || what == "picture") {
        const BoardParse parse = ParseBoardText(rest);
        if (!parse.Board) {
            return "error: " + parse.Error;
        }
        const BoardState board = BoardFromText(*parse.Board);
        if (what == "id") {
            return FormatBoardText(board);
        }
        if (what == "picture") {
            return Escaped(FormatBoardPicture(board));
        }
        std::string turns;
        for (const Turn &t : Solve(board)) {
            turns += (turns.empty() ? "" : ";") + TurnText(t);
        }
        return turns;
    }
    if (what == "hit") {
        std::istringstream args(rest);
        int n = 0, x = 0, y = 0;
        std::string dir;
        args >> n >> x >> y >> dir;
        const int corner = 90 - 16 * (n - 3);
        const auto turn = TurnAtPoint({corner, corner, n}, x, y, dir == "cw" ? Direction::Clockwise : Direction::CounterClockwise);
        return turn ? TurnText(*turn) : "none";
    }
    if (what == "hitkind") {
        std::istringstream args(rest);
        std::string id, dir;
        int x = 0, y = 0;
        args >> id >> x >> y >> dir;
        const BoardParse parse = ParseBoardText(id);
        if (!parse.Board) {
            return "error: " + parse.Error;
        }
        const Variant &v = parse.Board->Kind;
        const auto turn = TurnAtPoint({0, 0, v.Width, 32, 25, v.Height, v.Block}, x, y,
                                      dir == "cw" ? Direction::Clockwise : Direction::CounterClockwise);
        return turn ? TurnText(*turn) : "none";
    }
    if (what == "game" || what == "played") {
        const SavedGameParse parse = ParseSavedGame(FileText(rest));
        if (!parse.Game) {
            return "error: " + parse.Error;
        }
        if (what == "game") {
            return Escaped(FormatSavedGame(*parse.Game));
        }
        const BoardState board = PlayedBoard(*parse.Game);
        return FormatBoardText(board) + " frame " + std::to_string(FrameRow(board) + 1) + " " + std::to_string(FrameCol(board) + 1);
    }
    return "unknown question";
}

} // namespace

int main()
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::cout << Answer(line) << '\n';
    }
    return 0;
}
