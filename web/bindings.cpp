// The core as the page sees it: the board with its frame, the history, the
// shuffle and tour, the solver, the board text, the hit rule and the saved
// game and the best results' rules, each a thin wrapper over the desktop's
// own code. Answers that hold
// several values come back as plain JavaScript objects and arrays, so that
// the page owns no C++ object but the board and the history it keeps.
#include "board.h"
#include "boardhit.h"
#include "boardtext.h"
#include "history.h"
#include "reason.h"
#include "records.h"
#include "savedgame.h"
#include "solver.h"
#include "turn.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using emscripten::val;

namespace {

template <typename T> val ArrayOf(const std::vector<T> &items)
{
    val array = val::array();
    for (const T &item : items) {
        array.call<void>("push", item);
    }
    return array;
}

val TurnValue(const Turn &t)
{
    val turn = val::object();
    turn.set("row", t.Row);
    turn.set("col", t.Col);
    turn.set("cw", t.Dir == Direction::Clockwise);
    return turn;
}

Turn TurnOf(const val &turn)
{
    return {turn["row"].as<int>(), turn["col"].as<int>(),
            turn["cw"].as<bool>() ? Direction::Clockwise : Direction::CounterClockwise};
}

val TurnsValue(const std::vector<Turn> &turns)
{
    val array = val::array();
    for (const Turn &t : turns) {
        array.call<void>("push", TurnValue(t));
    }
    return array;
}

val OptionalTurn(const std::optional<Turn> &t)
{
    return t ? TurnValue(*t) : val::null();
}

std::vector<std::int32_t> NumbersOf(const val &list)
{
    return emscripten::vecFromJSArray<std::int32_t>(list);
}

val Numbers(const BoardState &s)
{
    return ArrayOf(TextOfBoard(s).Numbers);
}

// A reason as { context, text, count, args } for the page to translate,
// or { shown } for an argument shown as it is.
val ReasonValue(const Reason &reason)
{
    val answer = val::object();
    if (!reason.Text) {
        answer.set("shown", reason.Shown);
        return answer;
    }
    answer.set("context", std::string(reason.Context));
    answer.set("text", std::string(reason.Text));
    answer.set("count", double(reason.Count));
    val args = val::array();
    for (const Reason &argument : reason.Arguments) {
        args.call<void>("push", ReasonValue(argument));
    }
    answer.set("args", args);
    return answer;
}

// A parsed board as { size, numbers } or { error, reason }, the reason in
// English and as the page translates it.
val BoardParseValue(const BoardParse &parse)
{
    val answer = val::object();
    if (parse.Board) {
        answer.set("size", parse.Board->Size);
        answer.set("numbers", ArrayOf(parse.Board->Numbers));
    } else {
        answer.set("error", parse.Error);
        answer.set("reason", ReasonValue(parse.Why));
    }
    return answer;
}

BoardState StateOf(int n, const val &numbers)
{
    return BoardFromText({n, NumbersOf(numbers)});
}

val ParseBoard(const std::string &text)
{
    return BoardParseValue(ParseBoardText(text));
}

val ParseBoardEnd(const std::string &text)
{
    return BoardParseValue(ParseBoardAtEnd(text));
}

// A saved game as { size, start, turns, played, moves, seconds, solved },
// with the number of its turns (count) in place of the turns when they stay
// in the core, or { error, reason }.
val GameValue(const SavedGameParse &parse, bool withTurns)
{
    val answer = val::object();
    if (!parse.Game) {
        answer.set("error", parse.Error);
        answer.set("reason", ReasonValue(parse.Why));
        return answer;
    }
    const SavedGame &g = *parse.Game;
    answer.set("size", g.Start.Size);
    answer.set("start", ArrayOf(g.Start.Numbers));
    if (withTurns) {
        answer.set("turns", TurnsValue(g.Turns));
    } else {
        answer.set("count", double(g.Turns.size()));
    }
    answer.set("played", double(g.Played));
    answer.set("moves", g.Moves);
    answer.set("seconds", g.Seconds);
    answer.set("solved", g.Solved);
    return answer;
}

val ParseGame(const std::string &text)
{
    return GameValue(ParseSavedGame(text), true);
}

std::string FormatGame(const val &game)
{
    SavedGame g;
    g.Start = {game["size"].as<int>(), NumbersOf(game["start"])};
    const val turns = game["turns"];
    const int count = turns["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        g.Turns.push_back(TurnOf(turns[i]));
    }
    g.Played = std::size_t(game["played"].as<double>());
    g.Moves = game["moves"].as<std::int32_t>();
    g.Seconds = game["seconds"].as<std::int32_t>();
    g.Solved = game["solved"].as<bool>();
    return FormatSavedGame(g);
}

// A saved game read by the core and held there, so that a game of a million
// turns is taken up without passing every turn through JavaScript.
class HeldGame
{
public:
    explicit HeldGame(const std::string &text)
        : m_parse(ParseSavedGame(text))
    {
    }

    // What the page shows of it, its turns left out.
    val Summary() const { return GameValue(m_parse, false); }

    // The board where play began, the board where the player stands and the
    // history; a refused text leaves them as they are. Taken up once: the
    // turns move into the history rather than being copied.
    void TakeUp(BoardState &start, BoardState &game, TurnHistory &history)
    {
        if (m_parse.Game) {
            start = BoardFromText(m_parse.Game->Start);
            game = PlayedBoard(*m_parse.Game);
            history.Restore(std::move(m_parse.Game->Turns), m_parse.Game->Played);
            m_parse.Game.reset();
        }
    }

private:
    SavedGameParse m_parse;
};

// The game as the page plays it: the board where play began, its history
// and the counts, gathered for the core's writer without passing every turn
// through JavaScript.
SavedGame GameOf(const BoardState &start, std::vector<Turn> turns, std::size_t played, std::int32_t moves,
                 std::int32_t seconds, bool solved)
{
    SavedGame g;
    g.Start = TextOfBoard(start);
    g.Turns = std::move(turns);
    g.Played = played;
    g.Moves = moves;
    g.Seconds = seconds;
    g.Solved = solved;
    return g;
}

std::string FormatPlayed(const BoardState &start, const TurnHistory &history, std::int32_t moves, std::int32_t seconds,
                         bool solved)
{
    return FormatSavedGame(GameOf(start, history.Turns(), history.Played(), moves, seconds, solved));
}

// The saved game's text with its turn lines left out, its "turns" line
// still counting them all: what a tick of the clock has to keep, however
// long the game.
std::string FormatHead(const BoardState &start, const TurnHistory &history, std::int32_t moves, std::int32_t seconds,
                       bool solved)
{
    return FormatSavedGameAround(GameOf(start, {}, history.Played(), moves, seconds, solved), history.Turns().size(),
                                 {});
}

// The lines of the turns from begin up to end, as the writer writes them
// after its "turns" line.
std::string TurnLinesOf(const TurnHistory &history, double begin, double end)
{
    const std::vector<Turn> &all = history.Turns();
    const std::size_t from = std::min(std::size_t(begin), all.size());
    return FormatTurnLines(all, from, std::clamp(std::size_t(end), from, all.size()));
}

val SolveBoard(int n, const val &numbers)
{
    return TurnsValue(Solve(StateOf(n, numbers)));
}

val Shuffle(int n, double seed)
{
    return ArrayOf(MakeRandomPermutation(n, std::uint32_t(seed)));
}

val Tour(int n)
{
    return ArrayOf(ExpandTour(n));
}

val HitTurn(int left, int top, int size, int pitch, int tileSize, int x, int y, bool cw)
{
    return OptionalTurn(TurnAtPoint({left, top, size, pitch, tileSize}, x, y,
                                    cw ? Direction::Clockwise : Direction::CounterClockwise));
}

// A game's conduct from { origin, hintTaken, undoneToStart }, the origin
// named as the page names it; a name it does not know never counts.
GameConduct ConductOf(const val &conduct)
{
    const std::string origin = conduct["origin"].as<std::string>();
    GameConduct c;
    c.Origin = origin == "shuffled" ? GameOrigin::Shuffled
        : origin == "ordered"       ? GameOrigin::Ordered
        : origin == "fromId"        ? GameOrigin::FromId
        : origin == "pasted"        ? GameOrigin::Pasted
                                    : GameOrigin::Opened;
    c.HintTaken = conduct["hintTaken"].as<bool>();
    c.UndoneToStart = conduct["undoneToStart"].as<bool>();
    return c;
}

val BestValue(const std::optional<BestResult> &best)
{
    if (!best) {
        return val::null();
    }
    val answer = val::object();
    answer.set("value", best->Value);
    answer.set("date", best->Date);
    return answer;
}

val RecordsValue(const SizeRecords &records)
{
    val answer = val::object();
    answer.set("fewestMoves", BestValue(records.FewestMoves));
    answer.set("shortestTime", BestValue(records.ShortestTime));
    answer.set("solved", records.Solved);
    return answer;
}

std::string TextOf(const val &text)
{
    return text.isString() ? text.as<std::string>() : std::string();
}

// A result as storage holds it, its value and its date each a string or
// nothing: both good, or no result.
std::optional<BestResult> ReadBest(const val &value, const val &date)
{
    const std::optional<std::int32_t> number = ParseRecordNumber(TextOf(value));
    const std::string day = TextOf(date);
    if (!number || !IsRecordDate(day)) {
        return std::nullopt;
    }
    return BestResult {*number, day};
}

// One size's results from the strings storage holds, by the desktop's
// rules for each value.
SizeRecords RecordsOf(const val &stored)
{
    SizeRecords records;
    records.FewestMoves = ReadBest(stored["fewestMoves"], stored["fewestMovesDate"]);
    records.ShortestTime = ReadBest(stored["shortestTime"], stored["shortestTimeDate"]);
    records.Solved = ParseRecordNumber(TextOf(stored["solved"])).value_or(0);
    return records;
}

// { records, moves, time }: the results after the game and what it improved.
val BookGame(const val &stored, const val &conduct, std::int32_t moves, std::int32_t seconds, const std::string &date)
{
    SizeRecords records = RecordsOf(stored);
    const RecordNews news = BookSolvedGame(records, ConductOf(conduct), moves, seconds, date);
    val answer = val::object();
    answer.set("records", RecordsValue(records));
    answer.set("moves", news.Moves);
    answer.set("time", news.Time);
    return answer;
}

} // namespace

EMSCRIPTEN_BINDINGS(quillamor)
{
    using emscripten::class_;
    using emscripten::function;
    using emscripten::optional_override;

    class_<BoardState>("Board")
        .constructor<>()
        .function("reset", optional_override([](BoardState &s, int n) { ResetToOrder(s, n); }))
        .function("load", optional_override([](BoardState &s, val list) { LoadFromList(s, NumbersOf(list)); }))
        .function("setFrom", optional_override([](BoardState &s, int n, val numbers) { s = StateOf(n, numbers); }))
        .function("copyFrom", optional_override([](BoardState &s, const BoardState &other) { s = other; }))
        .function("size", optional_override([](const BoardState &s) { return s.BoardSize; }))
        .function("framePos", optional_override([](const BoardState &s) { return s.FramePos; }))
        .function("frameRow", optional_override([](const BoardState &s) { return FrameRow(s); }))
        .function("frameCol", optional_override([](const BoardState &s) { return FrameCol(s); }))
        .function("numbers", optional_override([](const BoardState &s) { return Numbers(s); }))
        .function("applyKey", optional_override([](BoardState &s, int key) { ApplyKeyCode(s, key); }))
        .function("placeFrame", optional_override([](BoardState &s, int row, int col) { PlaceFrame(s, row, col); }))
        .function("applyTurn", optional_override([](BoardState &s, val turn) { ApplyTurn(s, TurnOf(turn)); }))
        .function("isSolved", optional_override([](const BoardState &s) { return IsSolved(s); }))
        .function("text", optional_override([](const BoardState &s) { return FormatBoardText(s); }))
        .function("picture", optional_override([](const BoardState &s) { return FormatBoardPicture(s); }));

    class_<TurnHistory>("History")
        .constructor<>()
        .function("clear", &TurnHistory::Clear)
        .function("record", optional_override([](TurnHistory &h, val turn) { return h.Record(TurnOf(turn)); }))
        .function("canRecord", &TurnHistory::CanRecord)
        .function("canUndo", &TurnHistory::CanUndo)
        .function("canRedo", &TurnHistory::CanRedo)
        .function("undo", optional_override([](TurnHistory &h) { return OptionalTurn(h.Undo()); }))
        .function("redo", optional_override([](TurnHistory &h) { return OptionalTurn(h.Redo()); }))
        .function("played", optional_override([](const TurnHistory &h) { return double(h.Played()); }))
        .function("count", optional_override([](const TurnHistory &h) { return double(h.Turns().size()); }));

    class_<HeldGame>("HeldGame")
        .constructor<std::string>()
        .function("summary", &HeldGame::Summary)
        .function("takeUp", &HeldGame::TakeUp);

    function("parseBoardText", &ParseBoard);
    function("parseBoardAtEnd", &ParseBoardEnd);
    function("parseSavedGame", &ParseGame);
    function("formatSavedGame", &FormatGame);
    function("formatPlayedGame", &FormatPlayed);
    function("formatGameHead", &FormatHead);
    function("formatTurnLines", &TurnLinesOf);
    function("solve", &SolveBoard);
    function("shuffle", &Shuffle);
    function("tour", &Tour);
    function("turnAtPoint", &HitTurn);
    function("reversed", optional_override([](val turn) { return TurnValue(Reversed(TurnOf(turn))); }));
    function("countsForRecords", optional_override([](val conduct) { return CountsForRecords(ConductOf(conduct)); }));
    function("readRecords", optional_override([](val stored) { return RecordsValue(RecordsOf(stored)); }));
    function("bookSolvedGame", &BookGame);
    // Where the writers and the readers agree to stop: the clock's next
    // second, the reason a turn past the history's most is refused, the
    // reason a file's size alone refuses it (or null).
    function("nextSecond", optional_override([](std::int32_t seconds) { return NextSecond(seconds); }));
    function("fullHistoryReason", optional_override([] { return ReasonValue(FullHistoryReason()); }));
    function("savedGameSizeProblem", optional_override([](double bytes) {
                 const std::optional<Reason> problem = SavedGameSizeProblem(std::uint64_t(bytes));
                 return problem ? ReasonValue(*problem) : val::null();
             }));
}
