#include "savedgame.h"

#include "catalogued.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view Magic = "quillamor-game ";
// What editors put before the text to say it is UTF-8.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The bound on every number read outside the header and the turn count; it lets the later casts to
// 32 bits keep the value.
constexpr std::int64_t MaxNumber = std::numeric_limits<std::int32_t>::max();

// The fields after the first line, in the order they are written.
enum Field { Id, TurnCount, Played, Moves, Seconds, Solved, FieldCount };
// Indexed by Field, so the names must stand in the order of the enum; FieldNamed turns a position
// here straight into a Field.
constexpr std::string_view FieldNames[FieldCount] = {"id", "turns", "played", "moves", "seconds", "solved"};

bool AllDigits(std::string_view s)
{
    // Rules out what from_chars alone would let through: a leading minus, or digits followed by
    // other text, as in "12x".
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The text as it may be quoted in a reason: short, and only what prints.
Reason Quoted(std::string_view s)
{
    return Shown(Printable(s, 20));
}

// A whole number from 0 to max, or nothing.
std::optional<std::int64_t> Count(std::string_view s, std::int64_t max)
{
    std::int64_t value = 0;
    // Any 18-digit number fits in 64 bits, so the length check rules out overflow before max is
    // compared. Leading zeros are accepted but count towards the 18: "007" gives 7.
    if (!AllDigits(s) || s.size() > 18 || std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc()
        || value > max) {
        return std::nullopt;
    }
    return value;
}

Reason Wording(const char *text, std::vector<Reason> arguments = {})
{
    return {"SavedGame", text, nullptr, -1, std::move(arguments), {}};
}

Reason Counting(const char *text, const char *one, std::int64_t count, std::vector<Reason> arguments = {})
{
    return {"SavedGame", text, one, count, std::move(arguments), {}};
}

Reason At(int line, Reason reason)
{
    return Wording(QT_TRANSLATE_NOOP("SavedGame", "line %1: %2"), {Shown(line), std::move(reason)});
}

// What a field's line holds is not a whole number from 0 to most.
Reason NotAWholeNumber(std::string_view field, std::string_view value, std::int64_t most)
{
    //: %1 is the field's name as the file spells it (turns, played, moves, seconds), %2 its value.
    return Wording(QT_TRANSLATE_NOOP("SavedGame", "%1 '%2' is not a whole number from 0 to %3"),
                   {Shown(field), Quoted(value), Shown(most)});
}

SavedGameParse Refused(Reason why)
{
    std::string english = English(why);
    return {std::nullopt, std::move(english), std::move(why)};
}

std::optional<Field> FieldNamed(std::string_view name)
{
    // The whole name must match, in lower case as in the table.
    const auto *found = std::find(std::begin(FieldNames), std::end(FieldNames), name);
    if (found == std::end(FieldNames)) {
        return std::nullopt;
    }
    return Field(found - std::begin(FieldNames));
}

// "ROW COL cw" or "ROW COL ccw", the block counted from 1 as the player sees
// it. Whether the block fits the board is for the caller, who knows its size.
std::optional<Turn> TurnOfLine(std::string_view line)
{
    // For "2 3 cw" the spaces are at 1 and 3, so the parts are "2", "3" and "cw", and the turn is
    // row 1, column 2, clockwise. A doubled space leaves the column empty, which Count refuses.
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto row = Count(line.substr(0, first), MaxNumber);
    const auto col = Count(line.substr(first + 1, second - first - 1), MaxNumber);
    const std::string_view dir = line.substr(second + 1);
    if (!row || !col || (dir != "cw" && dir != "ccw")) {
        return std::nullopt;
    }
    // Turns count from 0 in memory. A written row of 0 becomes -1 here and is left to the caller's
    // FitsBoard check.
    return Turn {int(*row) - 1, int(*col) - 1, dir == "cw" ? Direction::Clockwise : Direction::CounterClockwise};
}

// The lines of a text whose every line ends in \n, each without its line
// end; a \r before the \n goes with it.
class LineReader
{
public:
    explicit LineReader(std::string_view text)
        : m_rest(text)
    {
    }
    bool Next(std::string_view &line)
    {
        if (m_rest.empty()) {
            return false;
        }
        const std::size_t end = m_rest.find('\n');
        line = m_rest.substr(0, end);
        // Needs the \n to be there: with none, end is npos, end + 1 wraps to 0 and the same text
        // would be given forever. ParseSavedGame refuses a text without a final line end before it
        // makes a reader.
        m_rest.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++m_number;
        return true;
    }
    int Number() const { return m_number; } // of the line Next gave last

private:
    std::string_view m_rest;
    int m_number = 0;
};

// The first line's version, or the reason the file is not one this program
// reads.
std::optional<Reason> HeaderProblem(std::string_view text)
{
    std::string_view header = text.substr(0, text.find('\n'));
    if (!header.empty() && header.back() == '\r') {
        header.remove_suffix(1);
    }
    if (!header.starts_with(Magic)) {
        return Wording(
            QT_TRANSLATE_NOOP("SavedGame", "not a Quillamor saved game: its first line is not 'quillamor-game %1'"),
            {Shown(SavedGameVersion)});
    }
    const std::string_view version = header.substr(Magic.size());
    if (!AllDigits(version)) {
        return At(1, Wording(QT_TRANSLATE_NOOP("SavedGame", "the version '%1' is not a number"), {Quoted(version)}));
    }
    // Leading zeros say nothing; a number too long to read is newer still.
    std::string_view digits = version.substr(std::min(version.find_first_not_of('0'), version.size()));
    if (digits.empty()) {
        digits = "0";
    }
    const auto number = Count(digits, SavedGameVersion);
    if (number && *number == SavedGameVersion) {
        return std::nullopt;
    }
    if (number) {
        return At(1, Wording(QT_TRANSLATE_NOOP("SavedGame", "there is no version %1"), {Shown(digits)}));
    }
    return Wording(QT_TRANSLATE_NOOP("SavedGame", "made by a newer Quillamor (version %1)"),
                   {Shown(digits.size() > 12 ? std::string(digits.substr(0, 12)) + "..." : std::string(digits))});
}

// Whether the text begins as a saved game's first line would in UTF-16,
// either way round and with or without its byte order mark: as its bytes,
// or as a browser decoded them as UTF-8, the mark then two U+FFFD.
bool LooksLikeUtf16(std::string_view text)
{
    std::string little, big;
    for (char ch : Magic.substr(0, Magic.size() - 1)) {
        little += ch;
        little += '\0';
        big += '\0';
        big += ch;
    }
    const std::string_view head = text.substr(0, 8 + little.size());
    return head.find(little) != std::string_view::npos || head.find(big) != std::string_view::npos;
}

} // namespace

std::optional<Reason> SavedGameSizeProblem(std::uint64_t bytes)
{
    if (bytes <= MaxSavedGameSize) {
        return std::nullopt;
    }
    return Counting(QT_TRANSLATE_N_NOOP("SavedGame", "the file is too large for a saved game (%n bytes, at most %1)"),
                    "the file is too large for a saved game (%n byte, at most %1)",
                    std::int64_t(std::min<std::uint64_t>(bytes, std::numeric_limits<std::int64_t>::max())),
                    {Shown(MaxSavedGameSize)});
}

Reason NotAPlainFileReason()
{
    //: Said of what a saved game's name leads to when it is neither a file nor a folder.
    return Wording(QT_TRANSLATE_NOOP("SavedGame", "it is not a plain file but a pipe, a device or a socket"));
}

bool operator==(const SavedGame &a, const SavedGame &b)
{
    return a.Start.Kind == b.Start.Kind && a.Start.Numbers == b.Start.Numbers && a.Start.Facing == b.Start.Facing
        && a.Turns == b.Turns
        && a.Played == b.Played && a.Moves == b.Moves && a.Seconds == b.Seconds && a.Solved == b.Solved;
}

SavedGameParse ParseSavedGame(std::string_view text)
{
    if (text.empty()) {
        return Refused(Wording(QT_TRANSLATE_NOOP("SavedGame", "the file is empty")));
    }
    if (std::optional<Reason> tooLarge = SavedGameSizeProblem(text.size())) {
        return Refused(std::move(*tooLarge));
    }
    // An editor's mark of UTF-8 is no part of the game; the lines count
    // from the one it stands on all the same.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    if (LooksLikeUtf16(text)) {
        //: UTF-16 and UTF-8 are the names of the text encodings, as editors show them.
        return Refused(
            Wording(QT_TRANSLATE_NOOP("SavedGame", "the file is UTF-16 text; a saved game is read as UTF-8 only")));
    }
    if (std::optional<Reason> header = HeaderProblem(text)) {
        return Refused(std::move(*header));
    }
    if (text.back() != '\n') {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        return Refused(
            Wording(QT_TRANSLATE_NOOP("SavedGame", "the file is cut short: its last line, line %1, has no line end"),
                    {Shown(lines)}));
    }

    // Each field's line and text; every check of a value waits until the
    // whole file has been read, when the board's size is known.
    int lineOf[FieldCount] = {};
    std::string_view valueOf[FieldCount];
    std::vector<Turn> turns;
    std::vector<int> turnLines;
    std::size_t declaredTurns = 0;

    LineReader reader(text);
    std::string_view line;
    reader.Next(line); // the header, checked above
    while (reader.Next(line)) {
        const int number = reader.Number();
        if (line.empty()) {
            return Refused(At(number, Wording(QT_TRANSLATE_NOOP("SavedGame", "the line is empty"))));
        }
        const std::size_t space = line.find(' ');
        const std::string_view name = line.substr(0, space);
        const std::optional<Field> field = FieldNamed(name);
        if (!field) {
            if (TurnOfLine(line)) {
                //: 'turns' is the field's name as the file spells it.
                return Refused(
                    At(number,
                       lineOf[TurnCount]
                           ? Wording(QT_TRANSLATE_NOOP("SavedGame", "more turns than the %1 its 'turns' line declares"),
                                     {Shown(declaredTurns)})
                           : Wording(QT_TRANSLATE_NOOP("SavedGame", "a turn before the 'turns' line"))));
            }
            //: A field is a line's first word, the name of what it holds.
            return Refused(At(number, Wording(QT_TRANSLATE_NOOP("SavedGame", "unknown field '%1'"), {Quoted(name)})));
        }
        if (lineOf[*field]) {
            //: %1 is the field's name as the file spells it.
            return Refused(At(number,
                              Wording(QT_TRANSLATE_NOOP("SavedGame", "a second '%1' line, after line %2"),
                                      {Shown(name), Shown(lineOf[*field])})));
        }
        if (space == std::string_view::npos) {
            //: %1 is the field's name as the file spells it.
            return Refused(At(number, Wording(QT_TRANSLATE_NOOP("SavedGame", "'%1' has no value"), {Shown(name)})));
        }
        lineOf[*field] = number;
        valueOf[*field] = line.substr(space + 1);
        if (*field != TurnCount) {
            continue;
        }
        // The turns follow their count, one a line.
        const auto count = Count(valueOf[TurnCount], MaxSavedTurns);
        if (!count) {
            return Refused(At(number, NotAWholeNumber(FieldNames[TurnCount], valueOf[TurnCount], MaxSavedTurns)));
        }
        declaredTurns = std::size_t(*count);
        while (turns.size() < declaredTurns) {
            if (!reader.Next(line)) {
                return Refused(Counting(
                    QT_TRANSLATE_N_NOOP("SavedGame", "the file is cut short: it ends after %1 of its %n turns"),
                    "the file is cut short: it ends after %1 of its %n turn", std::int64_t(declaredTurns),
                    {Shown(turns.size())}));
            }
            const std::optional<Turn> turn = TurnOfLine(line);
            if (!turn) {
                const Reason ordinal = Shown(turns.size() + 1);
                const Reason of = Shown(declaredTurns);
                const std::string_view other = line.substr(0, line.find(' '));
                if (FieldNamed(other)) {
                    //: %3 is a field's name as the file spells it.
                    return Refused(
                        At(reader.Number(),
                           Wording(QT_TRANSLATE_NOOP("SavedGame", "expected turn %1 of %2, found the '%3' line"),
                                   {ordinal, of, Shown(other)})));
                }
                //: ROW COL cw and ROW COL ccw are the form of a turn's line in the file: keep cw and ccw.
                return Refused(
                    At(reader.Number(),
                       Wording(QT_TRANSLATE_NOOP("SavedGame", "turn %1 of %2 is not ROW COL cw or ROW COL ccw: '%3'"),
                               {ordinal, of, Quoted(line)})));
            }
            turns.push_back(*turn);
            turnLines.push_back(reader.Number());
        }
    }
    for (int f = 0; f < FieldCount; ++f) {
        if (!lineOf[f]) {
            //: %1 is the field's name as the file spells it.
            return Refused(Wording(QT_TRANSLATE_NOOP("SavedGame", "the file is cut short: it has no '%1' line"),
                                   {Shown(FieldNames[f])}));
        }
    }

    SavedGame game;
    BoardParse start = ParseBoardText(valueOf[Id]);
    if (!start.Board) {
        return Refused(
            At(lineOf[Id], Wording(QT_TRANSLATE_NOOP("SavedGame", "the game's ID: %1"), {std::move(start.Why)})));
    }
    game.Start = std::move(*start.Board);
    const Variant &kind = game.Start.Kind;
    for (std::size_t k = 0; k < turns.size(); ++k) {
        if (FitsBoard(turns[k], kind)) {
            continue;
        }
        std::vector<Reason> where {Shown(k + 1), Shown(turns[k].Row + 1), Shown(turns[k].Col + 1), Shown(kind.Width)};
        if (PlaysAsSquare(kind)) {
            return Refused(At(turnLines[k], Wording(QT_TRANSLATE_NOOP("SavedGame", "turn %1 at row %2, column %3 "
                                                                                    "does not fit a %4 by %4 board"),
                                                    std::move(where))));
        }
        where.push_back(Shown(kind.Height));
        where.push_back(Shown(kind.Block));
        return Refused(At(turnLines[k], Wording(QT_TRANSLATE_NOOP("SavedGame", "turn %1 at row %2, column %3 does not "
                                                                                "fit a %4 by %5 board with block %6"),
                                                std::move(where))));
    }
    game.Turns = std::move(turns);

    std::int64_t numbers[FieldCount] = {};
    for (Field f : {Played, Moves, Seconds}) {
        const auto value = Count(valueOf[f], MaxNumber);
        if (!value) {
            return Refused(At(lineOf[f], NotAWholeNumber(FieldNames[f], valueOf[f], MaxNumber)));
        }
        numbers[f] = *value;
    }
    if (std::size_t(numbers[Played]) > game.Turns.size()) {
        //: played is the field's name as the file spells it.
        return Refused(At(lineOf[Played],
                          Counting(QT_TRANSLATE_N_NOOP("SavedGame", "played %1 is more than the %n turns"),
                                   "played %1 is more than the %n turn", std::int64_t(game.Turns.size()),
                                   {Shown(numbers[Played])})));
    }
    if (numbers[Moves] != numbers[Played]) {
        //: moves and played are the fields' names as the file spells them.
        return Refused(
            At(lineOf[Moves],
               Wording(QT_TRANSLATE_NOOP("SavedGame", "moves %1 is not played %2: every played turn is one move"),
                       {Shown(numbers[Moves]), Shown(numbers[Played])})));
    }
    game.Played = std::size_t(numbers[Played]);
    game.Moves = std::int32_t(numbers[Moves]);
    game.Seconds = std::int32_t(numbers[Seconds]);

    if (valueOf[Solved] != "yes" && valueOf[Solved] != "no") {
        //: solved, yes and no are words of the file, as it spells them.
        return Refused(At(
            lineOf[Solved],
            Wording(QT_TRANSLATE_NOOP("SavedGame", "solved '%1' is neither yes nor no"), {Quoted(valueOf[Solved])})));
    }
    game.Solved = valueOf[Solved] == "yes";
    return {std::move(game), {}, {}};
}

std::string FormatTurnLines(const std::vector<Turn> &turns, std::size_t from, std::size_t to)
{
    std::string lines;
    lines.reserve(8 * (to - from));
    for (std::size_t k = from; k < to; ++k) {
        const Turn &t = turns[k];
        lines += std::to_string(t.Row + 1);
        lines += ' ';
        lines += std::to_string(t.Col + 1);
        lines += t.Dir == Direction::Clockwise ? " cw\n" : " ccw\n";
    }
    return lines;
}

std::string FormatSavedGame(const SavedGame &game)
{
    return FormatSavedGameAround(game, game.Turns.size(), FormatTurnLines(game.Turns, 0, game.Turns.size()));
}

std::string FormatSavedGameAround(const SavedGame &game, std::size_t turnCount, std::string_view turnLines)
{
    std::string text;
    text.reserve(100 + 4 * game.Start.Numbers.size() + turnLines.size());
    text += std::string(Magic) + std::to_string(SavedGameVersion) + "\n";
    text += "id " + FormatBoardText(BoardFromText(game.Start)) + "\n";
    text += "turns " + std::to_string(turnCount) + "\n";
    text += turnLines;
    text += "played " + std::to_string(game.Played) + "\n";
    text += "moves " + std::to_string(game.Moves) + "\n";
    text += "seconds " + std::to_string(game.Seconds) + "\n";
    text += game.Solved ? "solved yes\n" : "solved no\n";
    return text;
}

BoardState PlayedBoard(const SavedGame &game)
{
    BoardState s = BoardFromText(game.Start);
    // Keeps the loop inside Turns even for a game that was not parsed and has a larger Played.
    // With two turns and Played 1, only the first is made.
    const std::size_t played = std::min(game.Played, game.Turns.size());
    for (std::size_t k = 0; k < played; ++k) {
        ApplyTurn(s, game.Turns[k]);
    }
    return s;
}
