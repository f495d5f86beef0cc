/*
 * Turns a board into one line of text and back, and refuses a text that is no playable board with
 * a reason. Parsing cuts the text at the first colon: what stands before it sets the kind of game,
 * and the kind decides how an item of the list is read, how many there must be and which numbers
 * they may hold. One BoardText is filled step by step and the first fault ends the parse, so the
 * order of the checks decides which reason a player sees. Writing starts from a BoardState, and
 * the picture ends with the same line the parser reads.
 */
#include "boardtext.h"

#include "catalogued.h"
#include "turngroup.h"

#include <algorithm>
#include <charconv>

namespace {

// Far beyond the longest board, 9:81,80,...; a longer text is refused
// before it is read.
constexpr std::size_t MaxTextLength = 1000;

bool AllDigits(std::string_view s)
{
    // all_of is true for an empty range, so emptiness needs its own test.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The text as it may be quoted in a reason: short, and only what prints.
Reason Quoted(std::string_view s)
{
    return Shown(Printable(s, 12));
}

// A whole number of at most nine digits, or nothing.
std::optional<int> Number(std::string_view s)
{
    int value = 0;
    // Nine digits reach 999999999 at most, which fits an int. AllDigits is needed because
    // from_chars would take a minus sign and stop without an error at the first character after
    // the digits.
    if (!AllDigits(s) || s.size() > 9 || std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

Reason Wording(const char *text, std::vector<Reason> arguments = {})
{
    // The count of -1 tells English that there is no %n to fill.
    return {"BoardText", text, nullptr, -1, std::move(arguments), {}};
}

Reason Counting(const char *text, const char *one, std::int64_t count, std::vector<Reason> arguments = {})
{
    return {"BoardText", text, one, count, std::move(arguments), {}};
}

BoardParse Refused(Reason why)
{
    // The English is made first, because why is moved from in the next statement.
    std::string english = English(why);
    return {std::nullopt, std::move(english), std::move(why)};
}

} // namespace

namespace {

// What stands before the colon: a square game's size, or the parameters.
std::optional<Reason> ReadKind(std::string_view head, BoardText &board)
{
    // Digits alone are a square game's size. A head that starts with a digit but holds more, such
    // as 3x3o, goes to ParseVariant; an empty head or any other start is refused as a size.
    if (AllDigits(head)) {
        // The head is known to be digits here, so this fails only for more than nine of them.
        const std::optional<int> size = Number(head);
        if (!size) {
            return Wording(QT_TRANSLATE_NOOP("BoardText", "the size '%1' is not a number"), {Quoted(head)});
        }
        if (*size < MinBoardSize || *size > MaxBoardSize) {
            return Wording(QT_TRANSLATE_NOOP("BoardText", "the size %1 is not from %2 to %3"),
                           {Shown(*size), Shown(MinBoardSize), Shown(MaxBoardSize)});
        }
        board.Kind = SquareVariant(*size);
    } else if (head.empty() || head.front() < '0' || head.front() > '9') {
        return Wording(QT_TRANSLATE_NOOP("BoardText", "the size '%1' is not a number"), {Quoted(head)});
    } else {
        VariantParse kind = ParseVariant(head);
        if (!kind.Kind) {
            return std::move(kind.Why);
        }
        board.Kind = *kind.Kind;
    }
    board.Size = board.Kind.Width;
    return std::nullopt;
}

std::optional<std::int8_t> FacingOfLetter(char letter)
{
    switch (letter) {
    case 'u':
        return FacingUp;
    case 'r':
        return FacingRight;
    case 'd':
        return FacingDown;
    case 'l':
        return FacingLeft;
    default:
        return std::nullopt;
    }
}

char FacingLetter(std::int8_t facing)
{
    static constexpr char Letters[] = {'u', 'r', 'd', 'l'};
    // The mask keeps the index from 0 to 3. The letters must stand in the order of the values
    // FacingOfLetter returns, or a written board would read back with its tiles turned.
    return Letters[facing & 3];
}

// One item of the list: a number, and in an orientable game its letter.
std::optional<Reason> ReadItem(std::string_view item, std::size_t place, BoardText &board)
{
    if (item.empty()) {
        //: The place of a number in the board's list, counted from 1.
        return Wording(QT_TRANSLATE_NOOP("BoardText", "a number is missing at place %1"), {Shown(place)});
    }
    // The letter comes off before the number is read, since Number takes digits only: 12r gives
    // the facing of r and then 12. A lone r leaves an empty text, which is refused as no number.
    if (board.Kind.Orientable) {
        const std::optional<std::int8_t> facing = FacingOfLetter(item.back());
        if (!facing) {
            //: u, r, d and l are the letters of the file's form: keep them.
            return Wording(QT_TRANSLATE_NOOP("BoardText", "'%1' does not end in u, r, d or l, where its top points"),
                           {Quoted(item)});
        }
        board.Facing.push_back(*facing);
        item.remove_suffix(1);
    }
    const std::optional<int> value = Number(item);
    if (!value) {
        return Wording(QT_TRANSLATE_NOOP("BoardText", "'%1' is not a number"), {Quoted(item)});
    }
    board.Numbers.push_back(*value);
    return std::nullopt;
}

// Every number once, or in a rows-only game every row's number once a column.
std::optional<Reason> CheckTiles(const BoardText &board)
{
    const Variant &v = board.Kind;
    const int most = MostNumber(v);
    // In a rows-only game three tiles wide, each row's number may stand three times; a fourth is
    // refused.
    const int each = v.RowsOnly ? v.Width : 1;
    // Indexed by the number itself, so slot 0 stays unused. The range check in the loop must come
    // before the count, or a number from the text could index outside the vector.
    std::vector<int> seen(most + 1, 0);
    for (std::int32_t value : board.Numbers) {
        if (value < 1 || value > most) {
            return Wording(QT_TRANSLATE_NOOP("BoardText", "the number %1 is not from 1 to %2"),
                           {Shown(value), Shown(most)});
        }
        if (++seen[value] > each) {
            if (v.RowsOnly) {
                return Counting(QT_TRANSLATE_N_NOOP("BoardText", "the row %1 appears more than %n times"),
                                "the row %1 appears more than once", each, {Shown(value)});
            }
            return Wording(QT_TRANSLATE_NOOP("BoardText", "the number %1 appears twice"), {Shown(value)});
        }
    }
    return std::nullopt;
}

} // namespace

BoardParse ParseBoardText(std::string_view text)
{
    if (text.empty()) {
        return Refused(Wording(QT_TRANSLATE_NOOP("BoardText", "the board is empty")));
    }
    if (text.size() > MaxTextLength) {
        return Refused(Counting(QT_TRANSLATE_N_NOOP("BoardText", "the board is too long (%n characters)"),
                                "the board is too long (%n character)", std::int64_t(text.size())));
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return Refused(
            Wording(QT_TRANSLATE_NOOP("BoardText", "no size: a board starts with its size and a colon, as in 3:")));
    }
    BoardText board;
    if (auto problem = ReadKind(text.substr(0, colon), board)) {
        return Refused(std::move(*problem));
    }
    std::string_view rest = text.substr(colon + 1);
    // The body runs at least once, so an empty rest, as in 3:, and the end after a trailing comma
    // both reach ReadItem as an empty item and are refused there. The place passed on is one more
    // than the numbers read so far.
    for (;;) {
        const std::size_t comma = rest.find(',');
        if (auto problem = ReadItem(rest.substr(0, comma), board.Numbers.size() + 1, board)) {
            return Refused(std::move(*problem));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    const int cells = board.Kind.Width * board.Kind.Height;
    if (int(board.Numbers.size()) != cells) {
        return Refused(Counting(QT_TRANSLATE_N_NOOP("BoardText", "expected %n numbers, found %1"),
                                "expected %n number, found %1", cells, {Shown(board.Numbers.size())}));
    }
    // Comes after the count and before BoardFromText, so that a state is built only from a list of
    // the right length with its numbers in range.
    if (auto problem = CheckTiles(board)) {
        return Refused(std::move(*problem));
    }
    // Square games of 2 x 2 blocks reach every arrangement.
    if (!PlaysAsSquare(board.Kind) && !TurnsReach(BoardFromText(board))) {
        return Refused(Wording(QT_TRANSLATE_NOOP("BoardText", "no turns of this game can order this board")));
    }
    // The one return that sets Board; Error and Why stay empty.
    return {std::move(board), {}, {}};
}

std::string FormatGameKind(const Variant &v)
{
    // The width alone is read back through SquareVariant, the longer form through ParseVariant.
    return IsClassic(v) ? std::to_string(v.Width) : FormatVariant(v);
}

std::string FormatBoardText(const BoardState &s)
{
    std::string text = FormatGameKind(s.Kind) + ":";
    // Empty for the first cell only and kept across rows, so the list runs on with a comma where a
    // new row begins.
    const char *separator = "";
    for (std::size_t r = 0; r < s.Board.size(); ++r) {
        for (std::size_t c = 0; c < s.Board[r].size(); ++c) {
            text += separator;
            text += std::to_string(s.Board[r][c]);
            if (s.Kind.Orientable) {
                text += FacingLetter(s.Facing[r][c]);
            }
            separator = ",";
        }
    }
    return text;
}

BoardState BoardFromText(const BoardText &board)
{
    BoardState s;
    ResetToOrder(s, board.Kind);
    LoadFromList(s, board.Numbers);
    // Called for every kind, with an empty list where orientation does not count.
    LoadFacing(s, board.Facing);
    return s;
}

BoardText TextOfBoard(const BoardState &s)
{
    BoardText text {s.Kind, {}};
    // Rows are joined from the top, so on a board three wide the cell at row 1, column 2, counted
    // from 0, lands at index 5. Facings go in the same order, which keeps the two lists in step.
    for (std::size_t r = 0; r < s.Board.size(); ++r) {
        text.Numbers.insert(text.Numbers.end(), s.Board[r].begin(), s.Board[r].end());
        if (s.Kind.Orientable) {
            text.Facing.insert(text.Facing.end(), s.Facing[r].begin(), s.Facing[r].end());
        }
    }
    return text;
}

std::string FormatBoardPicture(const BoardState &s)
{
    // With a largest number of 16 a cell is two characters wide, or three with its letter.
    const std::size_t width = std::to_string(MostNumber(s.Kind)).size() + (s.Kind.Orientable ? 1 : 0);
    std::string picture;
    for (std::size_t r = 0; r < s.Board.size(); ++r) {
        const char *separator = "";
        for (std::size_t c = 0; c < s.Board[r].size(); ++c) {
            std::string number = std::to_string(s.Board[r][c]);
            if (s.Kind.Orientable) {
                number += FacingLetter(s.Facing[r][c]);
            }
            picture += separator;
            // Pads on the left: 7 in a cell two wide gets one blank. The lengths are unsigned, so
            // min keeps the difference from wrapping round should a number be longer than width.
            picture.append(width - std::min(width, number.size()), ' ');
            picture += number;
            separator = " ";
        }
        picture += '\n';
    }
    return picture + FormatBoardText(s) + '\n';
}

BoardParse ParseBoardAtEnd(std::string_view text)
{
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    // Line ends at the back must go before the last newline is looked for; otherwise a text that
    // ends in one would give an empty last line.
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    const std::size_t newline = text.find_last_of('\n');
    std::string_view line = newline == std::string_view::npos ? text : text.substr(newline + 1);
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    // Blanks inside the line are left for the parser to refuse, and a text of nothing but blanks
    // arrives empty and is refused as an empty board.
    return ParseBoardText(line);
}
