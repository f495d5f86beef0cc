#include "boardtext.h"

#include "catalogued.h"

#include <algorithm>
#include <charconv>

namespace {

// Far beyond the longest board, 9:81,80,...; a longer text is refused
// before it is read.
constexpr std::size_t MaxTextLength = 1000;

bool AllDigits(std::string_view s)
{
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
    if (!AllDigits(s) || s.size() > 9 || std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

Reason Wording(const char *text, std::vector<Reason> arguments = {})
{
    return {"BoardText", text, nullptr, -1, std::move(arguments), {}};
}

Reason Counting(const char *text, const char *one, std::int64_t count, std::vector<Reason> arguments = {})
{
    return {"BoardText", text, one, count, std::move(arguments), {}};
}

BoardParse Refused(Reason why)
{
    std::string english = English(why);
    return {std::nullopt, std::move(english), std::move(why)};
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
    const std::optional<int> size = Number(text.substr(0, colon));
    if (!size) {
        return Refused(
            Wording(QT_TRANSLATE_NOOP("BoardText", "the size '%1' is not a number"), {Quoted(text.substr(0, colon))}));
    }
    if (*size < MinBoardSize || *size > MaxBoardSize) {
        return Refused(Wording(QT_TRANSLATE_NOOP("BoardText", "the size %1 is not from %2 to %3"),
                               {Shown(*size), Shown(MinBoardSize), Shown(MaxBoardSize)}));
    }
    BoardText board {*size, {}};
    std::string_view rest = text.substr(colon + 1);
    for (;;) {
        const std::size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        const std::optional<int> value = Number(item);
        if (!value) {
            //: The place of a number in the board's list, counted from 1.
            return Refused(item.empty()
                               ? Wording(QT_TRANSLATE_NOOP("BoardText", "a number is missing at place %1"),
                                         {Shown(board.Numbers.size() + 1)})
                               : Wording(QT_TRANSLATE_NOOP("BoardText", "'%1' is not a number"), {Quoted(item)}));
        }
        board.Numbers.push_back(*value);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    const int cells = *size * *size;
    if (int(board.Numbers.size()) != cells) {
        return Refused(Counting(QT_TRANSLATE_N_NOOP("BoardText", "expected %n numbers, found %1"),
                                "expected %n number, found %1", cells, {Shown(board.Numbers.size())}));
    }
    std::vector<bool> seen(cells + 1, false);
    for (std::int32_t value : board.Numbers) {
        if (value < 1 || value > cells) {
            return Refused(Wording(QT_TRANSLATE_NOOP("BoardText", "the number %1 is not from 1 to %2"),
                                   {Shown(value), Shown(cells)}));
        }
        if (seen[value]) {
            return Refused(Wording(QT_TRANSLATE_NOOP("BoardText", "the number %1 appears twice"), {Shown(value)}));
        }
        seen[value] = true;
    }
    return {std::move(board), {}, {}};
}

std::string FormatBoardText(const BoardState &s)
{
    std::string text = std::to_string(s.BoardSize) + ":";
    const char *separator = "";
    for (const auto &row : s.Board) {
        for (std::int32_t value : row) {
            text += separator;
            text += std::to_string(value);
            separator = ",";
        }
    }
    return text;
}

BoardState BoardFromText(const BoardText &board)
{
    BoardState s;
    ResetToOrder(s, board.Size);
    LoadFromList(s, board.Numbers);
    return s;
}

BoardText TextOfBoard(const BoardState &s)
{
    BoardText text {s.BoardSize, {}};
    for (const auto &row : s.Board) {
        text.Numbers.insert(text.Numbers.end(), row.begin(), row.end());
    }
    return text;
}

std::string FormatBoardPicture(const BoardState &s)
{
    const std::size_t width = std::to_string(s.BoardSize * s.BoardSize).size();
    std::string picture;
    for (const auto &row : s.Board) {
        const char *separator = "";
        for (std::int32_t value : row) {
            const std::string number = std::to_string(value);
            picture += separator;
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
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    const std::size_t newline = text.find_last_of('\n');
    std::string_view line = newline == std::string_view::npos ? text : text.substr(newline + 1);
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    return ParseBoardText(line);
}
