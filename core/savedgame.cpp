#include "savedgame.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view Magic = "quillamor-game ";
constexpr std::int64_t MaxNumber = std::numeric_limits<std::int32_t>::max();

// The fields after the first line, in the order they are written.
enum Field { Id, TurnCount, Played, Moves, Seconds, Solved, FieldCount };
constexpr std::string_view FieldNames[FieldCount] = {"id", "turns", "played", "moves", "seconds", "solved"};

bool AllDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The text as it may be quoted in a reason: short, and only what prints.
std::string Quoted(std::string_view s)
{
    constexpr std::size_t shownLength = 20;
    std::string shown;
    for (char ch : s.substr(0, shownLength)) {
        shown += (ch >= ' ' && ch <= '~') ? ch : '?';
    }
    return "'" + shown + (s.size() > shownLength ? "...'" : "'");
}

// A whole number from 0 to max, or nothing.
std::optional<std::int64_t> Count(std::string_view s, std::int64_t max)
{
    std::int64_t value = 0;
    if (!AllDigits(s) || s.size() > 18 || std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc()
        || value > max) {
        return std::nullopt;
    }
    return value;
}

std::string Plural(std::size_t n, const char *word)
{
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

std::string At(int line, const std::string &reason)
{
    return "line " + std::to_string(line) + ": " + reason;
}

SavedGameParse Refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

std::optional<Field> FieldNamed(std::string_view name)
{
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
std::string HeaderProblem(std::string_view text)
{
    std::string_view header = text.substr(0, text.find('\n'));
    if (!header.empty() && header.back() == '\r') {
        header.remove_suffix(1);
    }
    if (!header.starts_with(Magic)) {
        return "not a Quillamor saved game: its first line is not 'quillamor-game " + std::to_string(SavedGameVersion)
            + "'";
    }
    const std::string_view version = header.substr(Magic.size());
    if (!AllDigits(version)) {
        return At(1, "the version " + Quoted(version) + " is not a number");
    }
    // Leading zeros say nothing; a number too long to read is newer still.
    std::string_view digits = version.substr(std::min(version.find_first_not_of('0'), version.size()));
    if (digits.empty()) {
        digits = "0";
    }
    const auto number = Count(digits, SavedGameVersion);
    if (number && *number == SavedGameVersion) {
        return {};
    }
    if (number) {
        return At(1, "there is no version " + std::string(digits));
    }
    return "made by a newer Quillamor (version "
        + (digits.size() > 12 ? std::string(digits.substr(0, 12)) + "..." : std::string(digits)) + ")";
}

} // namespace

bool operator==(const SavedGame &a, const SavedGame &b)
{
    return a.Start.Size == b.Start.Size && a.Start.Numbers == b.Start.Numbers && a.Turns == b.Turns
        && a.Played == b.Played && a.Moves == b.Moves && a.Seconds == b.Seconds && a.Solved == b.Solved;
}

SavedGameParse ParseSavedGame(std::string_view text)
{
    if (text.empty()) {
        return Refused("the file is empty");
    }
    if (text.size() > MaxSavedGameSize) {
        return Refused("the file is too large for a saved game (" + std::to_string(text.size()) + " bytes, at most "
                       + std::to_string(MaxSavedGameSize) + ")");
    }
    if (std::string header = HeaderProblem(text); !header.empty()) {
        return Refused(std::move(header));
    }
    if (text.back() != '\n') {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        return Refused("the file is cut short: its last line, line " + std::to_string(lines) + ", has no line end");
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
            return Refused(At(number, "the line is empty"));
        }
        const std::size_t space = line.find(' ');
        const std::string_view name = line.substr(0, space);
        const std::optional<Field> field = FieldNamed(name);
        if (!field) {
            if (TurnOfLine(line)) {
                return Refused(At(number,
                                  lineOf[TurnCount] ? "more turns than the " + std::to_string(declaredTurns)
                                          + " its 'turns' line declares"
                                                    : "a turn before the 'turns' line"));
            }
            return Refused(At(number, "unknown field " + Quoted(name)));
        }
        if (lineOf[*field]) {
            return Refused(
                At(number, "a second '" + std::string(name) + "' line, after line " + std::to_string(lineOf[*field])));
        }
        if (space == std::string_view::npos) {
            return Refused(At(number, std::string(1, '\'').append(name).append("' has no value")));
        }
        lineOf[*field] = number;
        valueOf[*field] = line.substr(space + 1);
        if (*field != TurnCount) {
            continue;
        }
        // The turns follow their count, one a line.
        const auto count = Count(valueOf[TurnCount], MaxSavedTurns);
        if (!count) {
            return Refused(At(number,
                              "turns " + Quoted(valueOf[TurnCount]) + " is not a whole number from 0 to "
                                  + std::to_string(MaxSavedTurns)));
        }
        declaredTurns = std::size_t(*count);
        while (turns.size() < declaredTurns) {
            if (!reader.Next(line)) {
                return Refused("the file is cut short: it ends after " + std::to_string(turns.size()) + " of its "
                               + Plural(declaredTurns, "turn"));
            }
            const std::optional<Turn> turn = TurnOfLine(line);
            if (!turn) {
                const std::string ordinal = std::to_string(turns.size() + 1) + " of " + std::to_string(declaredTurns);
                const std::string_view other = line.substr(0, line.find(' '));
                return Refused(At(reader.Number(),
                                  FieldNamed(other)
                                      ? "expected turn " + ordinal + ", found the '" + std::string(other) + "' line"
                                      : "turn " + ordinal + " is not ROW COL cw or ROW COL ccw: " + Quoted(line)));
            }
            turns.push_back(*turn);
            turnLines.push_back(reader.Number());
        }
    }
    for (int f = 0; f < FieldCount; ++f) {
        if (!lineOf[f]) {
            return Refused("the file is cut short: it has no '" + std::string(FieldNames[f]) + "' line");
        }
    }

    SavedGame game;
    BoardParse start = ParseBoardText(valueOf[Id]);
    if (!start.Board) {
        return Refused(At(lineOf[Id], "the game's ID: " + start.Error));
    }
    game.Start = std::move(*start.Board);
    const int n = game.Start.Size;
    for (std::size_t k = 0; k < turns.size(); ++k) {
        if (!FitsBoard(turns[k], n)) {
            return Refused(At(turnLines[k],
                              "turn " + std::to_string(k + 1) + " at row " + std::to_string(turns[k].Row + 1)
                                  + ", column " + std::to_string(turns[k].Col + 1) + " does not fit a "
                                  + std::to_string(n) + " by " + std::to_string(n) + " board"));
        }
    }
    game.Turns = std::move(turns);

    std::int64_t numbers[FieldCount] = {};
    for (Field f : {Played, Moves, Seconds}) {
        const auto value = Count(valueOf[f], MaxNumber);
        if (!value) {
            return Refused(At(lineOf[f],
                              std::string(FieldNames[f]) + " " + Quoted(valueOf[f])
                                  + " is not a whole number from 0 to " + std::to_string(MaxNumber)));
        }
        numbers[f] = *value;
    }
    if (std::size_t(numbers[Played]) > game.Turns.size()) {
        return Refused(
            At(lineOf[Played],
               "played " + std::to_string(numbers[Played]) + " is more than the " + Plural(game.Turns.size(), "turn")));
    }
    if (numbers[Moves] != numbers[Played]) {
        return Refused(At(lineOf[Moves],
                          "moves " + std::to_string(numbers[Moves]) + " is not played "
                              + std::to_string(numbers[Played]) + ": every played turn is one move"));
    }
    game.Played = std::size_t(numbers[Played]);
    game.Moves = std::int32_t(numbers[Moves]);
    game.Seconds = std::int32_t(numbers[Seconds]);

    if (valueOf[Solved] != "yes" && valueOf[Solved] != "no") {
        return Refused(At(lineOf[Solved], "solved " + Quoted(valueOf[Solved]) + " is neither yes nor no"));
    }
    game.Solved = valueOf[Solved] == "yes";
    return {std::move(game), {}};
}

std::string FormatSavedGame(const SavedGame &game)
{
    std::string text;
    text.reserve(100 + 4 * game.Start.Numbers.size() + 8 * game.Turns.size());
    text += std::string(Magic) + std::to_string(SavedGameVersion) + "\n";
    text += "id " + FormatBoardText(BoardFromText(game.Start)) + "\n";
    text += "turns " + std::to_string(game.Turns.size()) + "\n";
    for (const Turn &t : game.Turns) {
        text += std::to_string(t.Row + 1);
        text += ' ';
        text += std::to_string(t.Col + 1);
        text += t.Dir == Direction::Clockwise ? " cw\n" : " ccw\n";
    }
    text += "played " + std::to_string(game.Played) + "\n";
    text += "moves " + std::to_string(game.Moves) + "\n";
    text += "seconds " + std::to_string(game.Seconds) + "\n";
    text += game.Solved ? "solved yes\n" : "solved no\n";
    return text;
}

BoardState PlayedBoard(const SavedGame &game)
{
    BoardState s = BoardFromText(game.Start);
    const std::size_t played = std::min(game.Played, game.Turns.size());
    for (std::size_t k = 0; k < played; ++k) {
        ApplyTurn(s, game.Turns[k]);
    }
    return s;
}
