// The core as the page sees it: the board with its frame and its kind of
// game, the history, the shuffles and tour, the solver and the par, the
// board text, the kinds' parameter text, the hit rule and the saved game
// and the best results' rules, each a thin wrapper over the desktop's own
// code. Answers that hold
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
#include "variant.h"
#include "variantshuffle.h"
#include "variantsolver.h"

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

// Where each tile's top points, in reading order: 0 upright, then quarter
// turns clockwise.
val Facings(const BoardState &s)
{
    val array = val::array();
    for (const auto &row : s.Facing) {
        for (const std::int8_t facing : row) {
            array.call<void>("push", int(facing));
        }
    }
    return array;
}

// A kind of game as { id, width, height, block, orientable, rowsOnly,
// shuffleTurns, classic }: its parameter text and what the page draws.
val KindValue(const Variant &v)
{
    val kind = val::object();
    kind.set("id", FormatVariant(v));
    kind.set("width", v.Width);
    kind.set("height", v.Height);
    kind.set("block", v.Block);
    kind.set("orientable", v.Orientable);
    kind.set("rowsOnly", v.RowsOnly);
    kind.set("shuffleTurns", v.ShuffleTurns);
    kind.set("classic", IsClassic(v));
    return kind;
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
        answer.set("kind", KindValue(parse.Board->Kind));
        BoardState s = BoardFromText(*parse.Board);
        answer.set("text", FormatBoardText(s));
    } else {
        answer.set("error", parse.Error);
        answer.set("reason", ReasonValue(parse.Why));
    }
    return answer;
}

// The board a text names, when it names one.
std::optional<BoardState> StateOfText(const std::string &text)
{
    const BoardParse parse = ParseBoardText(text);
    if (!parse.Board) {
        return std::nullopt;
    }
    return BoardFromText(*parse.Board);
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
    answer.set("kind", KindValue(g.Start.Kind));
    answer.set("id", FormatBoardText(BoardFromText(g.Start)));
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
    // A game of any kind names its start by its ID; a square one may give its size and numbers alone.
    const BoardParse start = game["id"].isString() ? ParseBoardText(game["id"].as<std::string>()) : BoardParse {};
    g.Start = start.Board ? *start.Board : BoardText(game["size"].as<int>(), NumbersOf(game["start"]));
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

val SolveText(const std::string &text)
{
    const std::optional<BoardState> s = StateOfText(text);
    return TurnsValue(s ? Solve(*s) : std::vector<Turn> {});
}

// The fewest turns that order the board the text names, when they are
// known; null for a square game, whose sentences name no par.
val ParOf(const std::string &text)
{
    const std::optional<BoardState> s = StateOfText(text);
    if (!s || IsClassic(s->Kind)) {
        return val::null();
    }
    const std::optional<int> par = KnownPar(*s);
    return par ? val(*par) : val::null();
}

// A kind's parameters, or the reason the text names none.
val ParseKind(const std::string &text)
{
    const VariantParse parse = ParseVariant(text);
    if (parse.Kind) {
        return KindValue(*parse.Kind);
    }
    val answer = val::object();
    answer.set("error", parse.Error);
    answer.set("reason", ReasonValue(parse.Why));
    return answer;
}

Variant VariantOf(const std::string &id)
{
    const VariantParse parse = ParseVariant(id);
    return parse.Kind.value_or(SquareVariant(3));
}

// A new game of the kind the ID names, shuffled from a seed: its board's text.
std::string ShuffleKind(const std::string &id, double seed)
{
    return FormatBoardText(ShuffleVariant(VariantOf(id), std::uint32_t(seed)));
}

val Presets()
{
    val array = val::array();
    for (const Variant &v : VariantPresets()) {
        array.call<void>("push", KindValue(v));
    }
    return array;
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

// The same on a board of any kind, by the same rule: for an even block
// the one whose centre lies nearest, for an odd one the one whose centre
// tile holds the press.
val HitBoardTurn(const BoardState &s, int left, int top, int pitch, int tileSize, int x, int y, bool cw)
{
    const Variant &v = s.Kind;
    return OptionalTurn(TurnAtPoint({left, top, v.Width, pitch, tileSize, v.Height, v.Block}, x, y,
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
        .function("resetKind",
                  optional_override([](BoardState &s, const std::string &id) { ResetToOrder(s, VariantOf(id)); }))
        .function("setFromText", optional_override([](BoardState &s, const std::string &text) {
                      const std::optional<BoardState> read = StateOfText(text);
                      if (read) {
                          s = *read;
                      }
                      return bool(read);
                  }))
        .function("kind", optional_override([](const BoardState &s) { return KindValue(s.Kind); }))
        .function("facings", optional_override([](const BoardState &s) { return Facings(s); }))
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
    function("solveText", &SolveText);
    function("knownPar", &ParOf);
    function("parseKind", &ParseKind);
    function("presets", &Presets);
    function("shuffleKind", &ShuffleKind);
    function("shuffle", &Shuffle);
    function("tour", &Tour);
    function("turnAtPoint", &HitTurn);
    function("turnOnBoard", &HitBoardTurn);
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
