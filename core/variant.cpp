/*
 * Reads a game's kind from its parameter text, writes it back, and works out block places, turned
 * cells and home numbers from it. Parsing eats a view of the text from the front: each Take helper
 * shortens it on success and leaves it alone otherwise, so the order of the calls is the grammar.
 * The first problem ends the parse with its reason, kept both as a Reason and in English. The
 * geometry functions assume a kind whose block fits its board.
 */
#include "variant.h"

#include "catalogued.h"

#include <algorithm>
#include <charconv>

Variant SquareVariant(int n)
{
    return {n, n, 2, false, false, 0};
}

bool IsClassic(const Variant &v)
{
    return PlaysAsSquare(v) && v.ShuffleTurns == 0;
}

bool PlaysAsSquare(const Variant &v)
{
    return v.Width == v.Height && v.Width >= 3 && v.Block == 2 && !v.Orientable && !v.RowsOnly;
}

int BlockColumns(const Variant &v)
{
    return v.Width - v.Block + 1;
}

int BlockRows(const Variant &v)
{
    return v.Height - v.Block + 1;
}

std::vector<TurnedCell> TurnedCells(const Variant &v, int top, int left, bool clockwise)
{
    const int n = v.Block;
    std::vector<TurnedCell> cells;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Clockwise, a row becomes a column counted from the right; the other way, a column
            // becomes a row counted from the bottom. With n = 3, Width 4 and the block at 0, 0,
            // the tile at i = 0, j = 1 leaves cell 1 for cell 6 clockwise, or for cell 4
            // counter-clockwise.
            const int toRow = clockwise ? j : n - 1 - j;
            const int toCol = clockwise ? n - 1 - i : i;
            cells.push_back({(top + i) * v.Width + left + j, (top + toRow) * v.Width + left + toCol});
        }
    }
    return cells;
}

int HomeNumber(const Variant &v, int r, int c)
{
    // Row 1, column 2 at Width 4 gives 7, or 2 when only rows count.
    return v.RowsOnly ? r + 1 : r * v.Width + c + 1;
}

int MostNumber(const Variant &v)
{
    return v.RowsOnly ? v.Height : v.Width * v.Height;
}

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks, since Qt looks a translation up
// by context and source text together.
Reason Wording(const char *text, std::vector<Reason> arguments = {})
{
    return {"Variant", text, nullptr, -1, std::move(arguments), {}};
}

VariantParse Refused(Reason why)
{
    // Made first, because the next line moves why away.
    std::string english = English(why);
    return {std::nullopt, std::move(english), std::move(why)};
}

// The digits at the text's front, taken off it; nothing when there are none.
std::optional<int> TakeNumber(std::string_view &text)
{
    // When the text is digits to its end the search gives npos, which min turns into the length.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    int value = 0;
    // At most four digits keep the value within int. 1000 is still read, so the caller can refuse
    // it by its range, while 12345 counts as no number.
    if (digits == 0 || digits > 4 || std::from_chars(text.data(), text.data() + digits, value).ec != std::errc()) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return value;
}

bool TakePrefix(std::string_view &text, char ch)
{
    if (text.empty() || text.front() != ch) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::optional<Reason> SideProblem(const char *side, int value)
{
    if (value >= MinSide && value <= MaxSide) {
        return std::nullopt;
    }
    //: %1 is the word width or height; %2 its value.
    return Wording(QT_TRANSLATE_NOOP("Variant", "the %1 %2 is not from %3 to %4"),
                   {Wording(side), Shown(value), Shown(MinSide), Shown(MaxSide)});
}

std::optional<Reason> BlockProblem(const Variant &v)
{
    if (v.Block < 2 || v.Block > std::min(v.Width, v.Height)) {
        //: The block is the square of tiles that turns.
        return Wording(QT_TRANSLATE_NOOP("Variant", "block %1 does not fit a %2 by %3 board"),
                       {Shown(v.Block), Shown(v.Width), Shown(v.Height)});
    }
    // Also reached with no b in the text: 2x2 keeps Block 2 and is refused here, while 4x3b3
    // passes with two places.
    if (v.Block == v.Width && v.Block == v.Height) {
        return Wording(QT_TRANSLATE_NOOP("Variant", "block %1 has only one place on a %2 by %3 board"),
                       {Shown(v.Block), Shown(v.Width), Shown(v.Height)});
    }
    return std::nullopt;
}

} // namespace

VariantParse ParseVariant(std::string_view text)
{
    const Reason quoted = Shown(Printable(text, 20));
    std::string_view rest = text;
    Variant v;
    const std::optional<int> width = TakeNumber(rest);
    if (!width || !TakePrefix(rest, 'x')) {
        return Refused(Wording(
            QT_TRANSLATE_NOOP("Variant", "'%1' is no game: it starts with its width, x and its height, as in 4x4"),
            {quoted}));
    }
    const std::optional<int> height = TakeNumber(rest);
    if (!height) {
        return Refused(Wording(
            QT_TRANSLATE_NOOP("Variant", "'%1' is no game: it starts with its width, x and its height, as in 4x4"),
            {quoted}));
    }
    v.Width = *width;
    v.Height = *height;
    //: Said of a board's width, in "the width 12 is not from 2 to 9".
    if (auto problem = SideProblem(QT_TRANSLATE_NOOP("Variant", "width"), v.Width)) {
        return Refused(*problem);
    }
    //: Said of a board's height, in "the height 12 is not from 2 to 9".
    if (auto problem = SideProblem(QT_TRANSLATE_NOOP("Variant", "height"), v.Height)) {
        return Refused(*problem);
    }
    if (TakePrefix(rest, 'b')) {
        const std::optional<int> block = TakeNumber(rest);
        if (!block) {
            return Refused(Wording(QT_TRANSLATE_NOOP("Variant", "the block in '%1' has no size, as in b3"), {quoted}));
        }
        v.Block = *block;
    }
    if (auto problem = BlockProblem(v)) {
        return Refused(*problem);
    }
    // The order is fixed and each letter comes once: in 3x3ro the r is taken, then the o is left
    // over and refused below.
    v.Orientable = TakePrefix(rest, 'o');
    v.RowsOnly = TakePrefix(rest, 'r');
    if (TakePrefix(rest, 'm')) {
        const std::optional<int> turns = TakeNumber(rest);
        // m0 is refused though 0 is the field's value for a full shuffle, which is written by
        // leaving m out.
        if (!turns || *turns < 1 || *turns > MostShuffleTurns) {
            //: mK: a shuffle of exactly K turns.
            return Refused(Wording(QT_TRANSLATE_NOOP("Variant", "the shuffle in '%1' is not m and 1 to %2 turns"),
                                   {quoted, Shown(MostShuffleTurns)}));
        }
        v.ShuffleTurns = *turns;
    }
    if (!rest.empty()) {
        //: bN, o, r and mK are the parameters' own letters: keep them.
        return Refused(Wording(QT_TRANSLATE_NOOP("Variant", "'%1' is not a parameter: after the size come bN, o, r "
                                                            "and mK, in that order"),
                               {Shown(Printable(rest, 12))}));
    }
    return {v, {}, {}};
}

std::string FormatVariant(const Variant &v)
{
    std::string text = std::to_string(v.Width);
    text += 'x';
    text += std::to_string(v.Height);
    // Left out at its default, so 4x4b2 is read and written back as 4x4.
    if (v.Block != 2) {
        text += 'b';
        text += std::to_string(v.Block);
    }
    text += v.Orientable ? "o" : "";
    text += v.RowsOnly ? "r" : "";
    if (v.ShuffleTurns > 0) {
        text += 'm';
        text += std::to_string(v.ShuffleTurns);
    }
    return text;
}

std::vector<Variant> VariantPresets()
{
    return {
        {3, 3, 2, false, true, 0}, {3, 3, 2, true, false, 0}, {4, 4, 2, true, false, 0},
        {4, 4, 3, false, false, 0}, {5, 5, 3, false, false, 0}, {6, 6, 4, false, false, 0},
    };
}
