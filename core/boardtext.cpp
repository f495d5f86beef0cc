/*
 * Turns boards into text and back. Parsing cuts the text at its colon and commas, then checks the
 * count, range and repeats, and the first failure becomes the reason in the BoardParse. What
 * passes holds each number from 1 to N x N once, which BoardFromText relies on, as it checks
 * nothing. The frame's place is not part of the text.
 */
#include "boardtext.h"

#include <algorithm>
#include <charconv>

namespace {

// Far beyond the longest board, 9:81,80,...; a longer text is refused
// before it is read.
constexpr std::size_t MaxTextLength = 1000;

// Signs and spaces fail here, and so does an empty text, which all_of alone would accept.
bool AllDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The text as it may be quoted in a reason: short, and only what prints.
std::string Quoted(std::string_view s)
{
    std::string shown;
    for (char ch : s.substr(0, 12)) {
        shown += (ch >= ' ' && ch <= '~') ? ch : '?';
    }
    return "'" + shown + (s.size() > 12 ? "...'" : "'");
}

// A whole number of at most nine digits, or nothing.
std::optional<int> Number(std::string_view s)
{
    int value = 0;
    // Nine digits stay below the limit of a 32-bit int, so the value cannot overflow. Leading
    // zeros are allowed: "007" is 7.
    if (!AllDigits(s) || s.size() > 9 || std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

BoardParse Refused(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

} // namespace

BoardParse ParseBoardText(std::string_view text)
{
    if (text.empty()) {
        return Refused("the board is empty");
    }
    if (text.size() > MaxTextLength) {
        return Refused("the board is too long (" + std::to_string(text.size()) + " characters)");
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return Refused("no size: a board starts with its size and a colon, as in 3:");
    }
    const std::optional<int> size = Number(text.substr(0, colon));
    if (!size) {
        return Refused("the size " + Quoted(text.substr(0, colon)) + " is not a number");
    }
    if (*size < MinBoardSize || *size > MaxBoardSize) {
        return Refused("the size " + std::to_string(*size) + " is not from 3 to 9");
    }
    BoardText board {*size, {}};
    std::string_view rest = text.substr(colon + 1);
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Without a comma the item is all that is left. An empty item is refused, so "3:" lacks a
        // number at place 1 and "3:1,2," at place 3.
        const std::string_view item = rest.substr(0, comma);
        const std::optional<int> value = Number(item);
        if (!value) {
            return Refused(item.empty() ? "a number is missing at place " + std::to_string(board.Numbers.size() + 1)
                                        : Quoted(item) + " is not a number");
        }
        board.Numbers.push_back(*value);
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    const int cells = *size * *size;
    if (int(board.Numbers.size()) != cells) {
        return Refused("expected " + std::to_string(cells) + " numbers, found " + std::to_string(board.Numbers.size()));
    }
    // One place more than there are cells, so that a number is its own index and place 0 goes
    // unused.
    std::vector<bool> seen(cells + 1, false);
    for (std::int32_t value : board.Numbers) {
        // Must come before seen is read, as the number is used as an index there. With the count
        // right and no repeats, no number can be missing.
        if (value < 1 || value > cells) {
            return Refused("the number " + std::to_string(value) + " is not from 1 to " + std::to_string(cells));
        }
        if (seen[value]) {
            return Refused("the number " + std::to_string(value) + " appears twice");
        }
        seen[value] = true;
    }
    return {std::move(board), {}};
}

// ParseBoardText reads this form back. The empty first separator keeps a comma from following the
// colon.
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
    // As wide as the largest number: 16 on a 4 x 4 board makes it 2, so 7 is printed with a space
    // before it.
    const std::size_t width = std::to_string(s.BoardSize * s.BoardSize).size();
    std::string picture;
    for (const auto &row : s.Board) {
        const char *separator = "";
        for (std::int32_t value : row) {
            const std::string number = std::to_string(value);
            picture += separator;
            // The min keeps the unsigned difference from wrapping round to a huge count when a
            // number is wider than the column.
            picture.append(width - std::min(width, number.size()), ' ');
            picture += number;
            separator = " ";
        }
        picture += '\n';
    }
    // The board's text comes last, where ParseBoardAtEnd looks, so a copied picture can be read
    // back.
    return picture + FormatBoardText(s) + '\n';
}

BoardParse ParseBoardAtEnd(std::string_view text)
{
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    // Blanks at the end go first. Otherwise a closing newline would be the last one found and the
    // line after it empty.
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    const std::size_t newline = text.find_last_of('\n');
    std::string_view line = newline == std::string_view::npos ? text : text.substr(newline + 1);
    while (!line.empty() && blank(line.front())) {
        line.remove_prefix(1);
    }
    // Only the last line counts towards the length limit, whatever stands above it. A text of
    // blanks alone is refused as empty.
    return ParseBoardText(line);
}
