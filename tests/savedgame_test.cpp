/*
 * Checks the text form of a saved game in both directions: what the writer produces, what the
 * reader accepts, and the reason it gives for each refusal. Session plays a game on a board and a
 * history side by side, and RoundTrip sends its saved form through writer and reader, after which
 * PlayedBoard rebuilds the position for comparison. The refusals start from one good file,
 * GoodLines, which small helpers change in one place for each row of a table. Further tests hold
 * the limits on turns, seconds and file size to the same values in the game and in the reader.
 */
#include "history.h"
#include "savedgame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr Direction Cw = Direction::Clockwise;
constexpr Direction Ccw = Direction::CounterClockwise;

// Gets the board's text form by writing it out and parsing it again. The parse result is
// dereferenced unchecked, so the state must hold a complete board.
BoardText TextOf(const BoardState &s)
{
    return *ParseBoardText(FormatBoardText(s)).Board;
}

// The same size and seed are meant to give the same board. The reset comes first, giving the state
// its size and its frame position before the numbers are loaded.
BoardState Shuffled(int n, std::uint32_t seed)
{
    BoardState s;
    ResetToOrder(s, n);
    LoadFromList(s, MakeRandomPermutation(n, seed));
    return s;
}

// Turns over the whole board, its first and last blocks among them. The
// generator's raw output is the same everywhere, so are the turns.
std::vector<Turn> TurnsOver(int n, std::uint32_t seed, std::size_t count)
{
    // A block is named by its top left cell, so rows and columns run from 0 to n - 2; on a 3 by 3
    // board that is 0 or 1. The remainder is used because the standard leaves the results of its
    // distributions to each library. Row, column and direction are drawn in a fixed order, which
    // keeps the sequence repeatable. The two corner turns are there even if count is below 2.
    std::mt19937 random(seed);
    std::vector<Turn> turns {{0, 0, Cw}, {n - 2, n - 2, Ccw}};
    while (turns.size() < count) {
        const int row = int(random() % unsigned(n - 1));
        const int col = int(random() % unsigned(n - 1));
        turns.push_back({row, col, random() % 2 ? Cw : Ccw});
    }
    return turns;
}

// A game played as the window plays it: each turn recorded and made, a turn
// taken back by making its reverse.
struct Session {
    // Start keeps the text of the position before any turn, while Board moves on with the play. A
    // saved game needs both ends: the start is written, and the turns lead from it to the board.
    explicit Session(const BoardState &start)
        : Start(TextOf(start))
        , Board(start)
    {
    }
    // History and board must change together, or Undo would reverse a turn that the board has not
    // made. The result of Record is not looked at, so the history must still have room.
    void Make(const Turn &t)
    {
        History.Record(t);
        ApplyTurn(Board, t);
    }
    // Needs a played turn to take back, as the history's answer is dereferenced unchecked; Redo
    // likewise needs an undone one.
    void Undo() { ApplyTurn(Board, Reversed(*History.Undo())); }
    void Redo() { ApplyTurn(Board, *History.Redo()); }
    // Turns holds the undone turns too, and Played says how many of them are on the board. The
    // move count is taken from Played because the reader refuses a file where the two differ.
    SavedGame Saved(std::int32_t seconds, bool solved) const
    {
        return {Start, History.Turns(), History.Played(), std::int32_t(History.Played()), seconds, solved};
    }

    BoardText Start;
    BoardState Board;
    TurnHistory History;
};

// Writes the game, reads it back and writes it again; the second text must equal the first. A
// failed parse is reported and an empty game returned, because GoogleTest's ASSERT macros can't be
// used in a function that returns a value. Callers compare the result with what they saved.
SavedGame RoundTrip(const SavedGame &game)
{
    const std::string text = FormatSavedGame(game);
    const SavedGameParse parsed = ParseSavedGame(text);
    EXPECT_TRUE(parsed.Game) << parsed.Error << "\n" << text;
    EXPECT_EQ(parsed.Error, "");
    if (!parsed.Game) {
        return {};
    }
    EXPECT_EQ(FormatSavedGame(*parsed.Game), text);
    return *parsed.Game;
}

// The frame position counts cells from 1, row by row: the turn at row 1, column 1 of a 3 by 3
// board gives 1 * 3 + 1 + 1 = 5.
int FrameAt(const Turn &t, int n)
{
    return t.Row * n + t.Col + 1;
}

class SavedGameSizes : public ::testing::TestWithParam<int>
{
};
// Range leaves out its end, so the + 1 brings in the largest size.
INSTANTIATE_TEST_SUITE_P(Sizes, SavedGameSizes, ::testing::Range(MinBoardSize, MaxBoardSize + 1));

} // namespace

// With no turns played there is no last turn to place the frame, so it must come out at cell 1.
TEST_P(SavedGameSizes, FreshGameRoundTripsWithFrameTopLeft)
{
    const int n = GetParam();
    const Session session(Shuffled(n, 100 + n));
    const SavedGame game = RoundTrip(session.Saved(0, false));
    EXPECT_EQ(game, session.Saved(0, false));
    const BoardState board = PlayedBoard(game);
    EXPECT_EQ(board.Board, session.Board.Board);
    EXPECT_EQ(board.FramePos, 1);
}

TEST_P(SavedGameSizes, MidHistoryRoundTripsAndUndoRedoGoOn)
{
    const int n = GetParam();
    Session session(Shuffled(n, 200 + n));
    // 40 turns are made and 15 taken back, so the saved game has 25 played turns and 15 that can
    // still be made again.
    for (const Turn &t : TurnsOver(n, n, 40)) {
        session.Make(t);
    }
    for (int k = 0; k < 15; ++k) {
        session.Undo();
    }
    const SavedGame saved = session.Saved(137, false);
    const SavedGame game = RoundTrip(saved);
    ASSERT_EQ(game, saved);
    EXPECT_EQ(game.Played, 25u);
    EXPECT_EQ(game.Turns.size(), 40u);

    const BoardState board = PlayedBoard(game);
    EXPECT_EQ(board.Board, session.Board.Board);
    // The frame stands on the last played turn, the 25th, which has index 24; the undone turns
    // after it must not move it.
    EXPECT_EQ(board.FramePos, FrameAt(game.Turns[24], n));

    // The opened game takes back and makes again the turns the saved one would.
    Session opened(board);
    // The session was built from the position after 25 turns, so the board is already right and
    // the history alone is filled in. Its Start is that position too, not the start of the game,
    // so this session is not saved.
    ASSERT_TRUE(opened.History.Restore(game.Turns, game.Played));
    for (int k = 0; k < 5; ++k) {
        opened.Undo();
        session.Undo();
    }
    EXPECT_EQ(opened.Board.Board, session.Board.Board);
    // Five more undos left 20 played turns, so 20 redos reach all 40. They pass through the turns
    // undone before saving, which shows that those survived the file.
    for (int k = 0; k < 20; ++k) {
        opened.Redo();
        session.Redo();
    }
    EXPECT_EQ(opened.Board.Board, session.Board.Board);
    EXPECT_FALSE(opened.History.CanRedo());
}

TEST_P(SavedGameSizes, SolvedStaysSolvedWhenTurnedOn)
{
    const int n = GetParam();
    BoardState start;
    ResetToOrder(start, n);
    // Scrambling the ordered board with known turns gives a start whose solution is known as well:
    // the same turns reversed, last one first.
    const std::vector<Turn> scramble = TurnsOver(n, 300 + n, 12);
    for (const Turn &t : scramble) {
        ApplyTurn(start, t);
    }
    Session session(start);
    for (auto t = scramble.rbegin(); t != scramble.rend(); ++t) {
        session.Make(Reversed(*t));
    }
    ASSERT_TRUE(IsSolved(session.Board));

    // The clock stopped at the solution; a turn after it keeps the game solved.
    session.Make({0, 0, Cw});
    SavedGame game = RoundTrip(session.Saved(59, true));
    EXPECT_TRUE(game.Solved);
    EXPECT_EQ(game.Seconds, 59);
    // The flag and the board are separate facts. After the extra turn the board is out of order,
    // yet the game still counts as solved, so the reader must not derive one from the other.
    EXPECT_FALSE(IsSolved(PlayedBoard(game)));

    session.Undo();
    game = RoundTrip(session.Saved(59, true));
    EXPECT_TRUE(game.Solved);
    // The undo leaves 12 played turns out of 13, which is exactly the solution, so the board is in
    // order again.
    EXPECT_EQ(game.Played, scramble.size());
    EXPECT_TRUE(IsSolved(PlayedBoard(game)));
}

TEST(SavedGame, WritesOneFieldALine)
{
    // Turns count rows and columns from 0 in memory and from 1 in the file, so {1, 1} is written
    // as "2 2". One of the two turns is undone, and it is written all the same.
    const SavedGame game {{3, {2, 1, 3, 4, 5, 6, 7, 8, 9}}, {{0, 0, Cw}, {1, 1, Ccw}}, 1, 1, 42, false};
    const std::string text = "quillamor-game 1\n"
                             "id 3:2,1,3,4,5,6,7,8,9\n"
                             "turns 2\n"
                             "1 1 cw\n"
                             "2 2 ccw\n"
                             "played 1\n"
                             "moves 1\n"
                             "seconds 42\n"
                             "solved no\n";
    EXPECT_EQ(FormatSavedGame(game), text);
}

// What a hand or another editor may change without changing the game.
TEST(SavedGame, ReadsWhatOnlyLooksDifferent)
{
    const SavedGame game {{3, {2, 1, 3, 4, 5, 6, 7, 8, 9}}, {{0, 0, Cw}, {1, 1, Ccw}}, 1, 1, 42, false};
    // Each text describes the game above. In the second row the ID comes last, after the turns, so
    // whether a turn fits the board can't be settled until the whole file has been read.
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"\\r\\n line ends",
         "quillamor-game 1\r\nid 3:2,1,3,4,5,6,7,8,9\r\nturns 2\r\n1 1 cw\r\n2 2 ccw\r\nplayed 1\r\nmoves 1\r\n"
         "seconds 42\r\nsolved no\r\n"},
        {"fields in another order",
         "quillamor-game 1\nsolved no\nseconds 42\nmoves 1\nplayed 1\nturns 2\n1 1 cw\n2 2 ccw\nid "
         "3:2,1,3,4,5,6,7,8,9\n"},
        {"leading zeros",
         "quillamor-game 01\nid 03:2,1,3,4,5,6,7,8,9\nturns 002\n01 1 cw\n2 02 ccw\nplayed 01\nmoves 1\nseconds 042\n"
         "solved no\n"},
        // As editors that mark their UTF-8 write it.
        {"a UTF-8 byte order mark",
         "\xEF\xBB\xBFquillamor-game 1\nid 3:2,1,3,4,5,6,7,8,9\nturns 2\n1 1 cw\n2 2 ccw\nplayed 1\nmoves 1\n"
         "seconds 42\nsolved no\n"},
        {"the mark and \\r\\n line ends",
         "\xEF\xBB\xBFquillamor-game 1\r\nid 3:2,1,3,4,5,6,7,8,9\r\nturns 2\r\n1 1 cw\r\n2 2 ccw\r\nplayed 1\r\n"
         "moves 1\r\nseconds 42\r\nsolved no\r\n"},
    };
    for (const auto &c : cases) {
        const SavedGameParse parsed = ParseSavedGame(c.text);
        ASSERT_TRUE(parsed.Game) << c.what << ": " << parsed.Error;
        EXPECT_EQ(*parsed.Game, game) << c.what;
    }
}

TEST(SavedGame, PlayedBoardMakesOnlyThePlayedTurns)
{
    // The move count stays 0 while Played varies. The reader would refuse such a file, but here
    // the game goes straight to PlayedBoard without being written.
    SavedGame game {{3, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {{0, 0, Cw}, {1, 1, Ccw}}, 0, 0, 0, false};
    // The first turn takes the block 1 2 over 4 5 clockwise to 4 1 over 5 2. The second takes 2 6
    // over 8 9 counterclockwise to 6 9 over 2 8, and moves the frame to 1 * 3 + 1 + 1 = 5.
    const struct {
        std::size_t played;
        std::vector<std::vector<std::int32_t>> board;
        int framePos;
    } cases[] = {
        {0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 1},
        {1, {{4, 1, 3}, {5, 2, 6}, {7, 8, 9}}, 1},
        {2, {{4, 1, 3}, {5, 6, 9}, {7, 2, 8}}, 5},
    };
    for (const auto &c : cases) {
        game.Played = c.played;
        const BoardState s = PlayedBoard(game);
        EXPECT_EQ(s.BoardSize, 3);
        EXPECT_EQ(s.Board, c.board) << "played " << c.played;
        EXPECT_EQ(s.FramePos, c.framePos) << "played " << c.played;
    }
}

// The longest file a game can give: the most turns, each in its longest
// form, the longest ID and counts, and \r\n line ends. The limits let it
// through.
TEST(SavedGame, LongestGameFitsTheLimits)
{
    // All 81 numbers of a 9 by 9 board are listed, downwards from 81, so the ID is as long as a
    // valid one can be.
    std::string text = "quillamor-game 1\r\nid 9:81";
    for (int k = 80; k >= 1; --k) {
        text += ',';
        text += std::to_string(k);
    }
    text += "\r\nturns " + std::to_string(MaxSavedTurns) + "\r\n";
    text.reserve(MaxSavedGameSize);
    // Each turn takes 9 bytes with its line end, so a million of them come to 9,000,000 bytes,
    // under the limit of 16777216. Row and column 8 are the last on which a block fits in this
    // size.
    for (std::size_t k = 0; k < MaxSavedTurns; ++k) {
        text += "8 8 ccw\r\n";
    }
    const std::string count = std::to_string(MaxSavedTurns);
    text += "played " + count + "\r\nmoves " + count + "\r\nseconds 2147483647\r\nsolved yes\r\n";
    ASSERT_LE(text.size(), MaxSavedGameSize);

    const SavedGameParse parsed = ParseSavedGame(text);
    ASSERT_TRUE(parsed.Game) << parsed.Error;
    EXPECT_EQ(parsed.Game->Turns.size(), MaxSavedTurns);
    EXPECT_EQ(parsed.Game->Turns.back(), (Turn {7, 7, Ccw}));
    EXPECT_EQ(parsed.Game->Seconds, 2147483647);
}

namespace {

// A good file, and bad ones made from it one change at a time.
const std::vector<std::string> GoodLines = {
    "quillamor-game 1",       // 1
    "id 3:2,1,3,4,5,6,7,8,9", // 2
    "turns 2",                // 3
    "1 1 cw",                 // 4
    "2 2 ccw",                // 5
    "played 1",               // 6
    "moves 1",                // 7
    "seconds 42",             // 8
    "solved no",              // 9
};

// Ends each line with a line end, the last one too, since the reader refuses a file whose last
// line lacks it.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        text += line + "\n";
    }
    return text;
}

// Lines count from 1, as in the reader's reasons; the number must be from 1 to 9, because the
// index is not checked.
std::string Replaced(int line, const std::string &with)
{
    std::vector<std::string> lines = GoodLines;
    lines[line - 1] = with;
    return Joined(lines);
}

std::string Inserted(int line, const std::string &what)
{
    std::vector<std::string> lines = GoodLines;
    lines.insert(lines.begin() + (line - 1), what);
    return Joined(lines);
}

// Cuts between lines, so what remains still ends in a line end and the missing fields are what
// gets reported. The count may be at most 9.
std::string FirstLines(int count)
{
    return Joined({GoodLines.begin(), GoodLines.begin() + count});
}

// The text in UTF-16, its mark first if asked.
std::string Utf16(const std::string &text, bool bigEndian, bool mark)
{
    // Pairs each byte with a zero byte, which is UTF-16 for ASCII text only; GoodLines holds
    // nothing else. The braces build a two-character string, so the zero byte is kept.
    std::string wide = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char ch : text) {
        wide += bigEndian ? std::string {'\0', ch} : std::string {ch, '\0'};
    }
    return wide;
}

// One refused file: its name becomes part of the test's name, and the reason may be just a piece
// of the full message.
struct BadFile {
    const char *name;
    std::string text;
    std::string reason; // a part of the reason it must give
};

// GoogleTest would otherwise print the bytes of the strings' storage, some
// of them never written.
void PrintTo(const BadFile &file, std::ostream *out)
{
    *out << file.name;
}

class BadFiles : public ::testing::TestWithParam<BadFile>
{
};

const BadFile BadFileCases[] = {
    {"Empty", "", "the file is empty"},
    {"NotOurs", "hello, world\n", "not a Quillamor saved game"},
    {"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a Quillamor saved game"},
    {"OtherFirstLine", Replaced(1, "quillamor-games 1"), "not a Quillamor saved game"},
    {"NewerVersion", Replaced(1, "quillamor-game 2"), "made by a newer Quillamor (version 2)"},
    {"FarNewerVersion", Replaced(1, "quillamor-game 1234567890123456789012"),
     "made by a newer Quillamor (version 123456789012...)"},
    {"VersionZero", Replaced(1, "quillamor-game 0"), "line 1: there is no version 0"},
    {"VersionNotANumber", Replaced(1, "quillamor-game one"), "line 1: the version 'one' is not a number"},
    {"OnlyTheFirstLine", FirstLines(1), "the file is cut short: it has no 'id' line"},
    {"CutAfterPlayed", FirstLines(6), "the file is cut short: it has no 'moves' line"},
    {"CutInsideTurns", FirstLines(4), "the file is cut short: it ends after 1 of its 2 turns"},
    {"CutInsideLastLine", Joined(GoodLines).substr(0, Joined(GoodLines).size() - 2),
     "its last line, line 9, has no line end"},
    {"IdTooShort", Replaced(2, "id 3:1,2,3"), "line 2: the game's ID: expected 9 numbers, found 3"},
    {"IdNumberTwice", Replaced(2, "id 3:1,1,3,4,5,6,7,8,9"), "line 2: the game's ID: the number 1 appears twice"},
    {"IdSizeTen", Replaced(2, "id 10:1,2,3"), "line 2: the game's ID: the size 10 is not from 3 to 9"},
    {"NegativeSeconds", Replaced(8, "seconds -5"), "line 8: seconds '-5' is not a whole number from 0 to 2147483647"},
    {"SecondsOverflow", Replaced(8, "seconds 2147483648"), "line 8: seconds '2147483648' is not a whole number"},
    {"SecondsFarOverflow", Replaced(8, "seconds 123456789012345678901234567890"),
     "line 8: seconds '12345678901234567890...' is not a whole number"},
    {"MovesNotDigits", Replaced(7, "moves 1a"), "line 7: moves '1a' is not a whole number"},
    {"PlayedEmpty", Replaced(6, "played "), "line 6: played '' is not a whole number"},
    {"PlayedNoValue", Replaced(6, "played"), "line 6: 'played' has no value"},
    {"TurnsBeyondTheCap", Replaced(3, "turns 1000001"),
     "line 3: turns '1000001' is not a whole number from 0 to 1000000"},
    {"TurnsNegative", Replaced(3, "turns -1"), "line 3: turns '-1' is not a whole number"},
    {"TurnOffTheBottom", Replaced(5, "3 1 cw"), "line 5: turn 2 at row 3, column 1 does not fit a 3 by 3 board"},
    {"TurnOffTheRight", Replaced(4, "1 3 ccw"), "line 4: turn 1 at row 1, column 3 does not fit a 3 by 3 board"},
    {"TurnAtColumnZero", Replaced(4, "1 0 cw"), "line 4: turn 1 at row 1, column 0 does not fit a 3 by 3 board"},
    {"TurnDirectionUnknown", Replaced(4, "1 1 left"),
     "line 4: turn 1 of 2 is not ROW COL cw or ROW COL ccw: '1 1 left'"},
    {"TurnWithoutColumn", Replaced(5, "2 ccw"), "line 5: turn 2 of 2 is not ROW COL cw or ROW COL ccw"},
    {"TurnTwoSpaces", Replaced(4, "1  1 cw"), "line 4: turn 1 of 2 is not ROW COL cw or ROW COL ccw"},
    {"TurnNegativeRow", Replaced(4, "-1 1 cw"), "line 4: turn 1 of 2 is not ROW COL cw or ROW COL ccw"},
    {"FewerTurnsThanDeclared", Replaced(3, "turns 3"), "line 6: expected turn 3 of 3, found the 'played' line"},
    {"MoreTurnsThanDeclared", Replaced(3, "turns 1"), "line 5: more turns than the 1 its 'turns' line declares"},
    {"TurnBeforeItsCount", Inserted(3, "1 1 cw"), "line 3: a turn before the 'turns' line"},
    {"PlayedBeyondTheTurns", Replaced(6, "played 3"), "line 6: played 3 is more than the 2 turns"},
    {"MovesNotPlayed", Replaced(7, "moves 2"), "line 7: moves 2 is not played 1"},
    {"DuplicateField", Inserted(9, "seconds 43"), "line 9: a second 'seconds' line, after line 8"},
    {"DuplicateTurns", Inserted(6, "turns 0"), "line 6: a second 'turns' line, after line 3"},
    {"UnknownField", Inserted(9, "frame 1 1"), "line 9: unknown field 'frame'"},
    {"EmptyLine", Inserted(9, ""), "line 9: the line is empty"},
    {"SolvedNeither", Replaced(9, "solved maybe"), "line 9: solved 'maybe' is neither yes nor no"},
    {"SolvedTrailingSpace", Replaced(9, "solved no "), "line 9: solved 'no ' is neither yes nor no"},
    {"NulByte", Replaced(9, std::string("solved no\0", 10)), "line 9: solved 'no?' is neither yes nor no"},
    {"TooLarge", Joined(GoodLines) + std::string(MaxSavedGameSize, '#'), "the file is too large for a saved game"},
    {"Utf16LittleEndian", Utf16(Joined(GoodLines), false, true),
     "the file is UTF-16 text; a saved game is read as UTF-8 only"},
    {"Utf16BigEndian", Utf16(Joined(GoodLines), true, true), "the file is UTF-16 text"},
    {"Utf16WithoutItsMark", Utf16(Joined(GoodLines), false, false), "the file is UTF-16 text"},
    {"Utf16AsABrowserDecodesIt", "\xEF\xBF\xBD\xEF\xBF\xBD" + Utf16(Joined(GoodLines), false, false),
     "the file is UTF-16 text"},
    {"OnlyTheMarkOfUtf8", "\xEF\xBB\xBF", "not a Quillamor saved game"},
};

// GoogleTest would number the cases otherwise. It wants names that are unique and made of letters
// and digits, so the table's names must keep to that.
std::string CaseName(const ::testing::TestParamInfo<BadFile> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, BadFiles, ::testing::ValuesIn(BadFileCases), CaseName);

} // namespace

// Without this the table would prove little: if the unchanged lines were refused, a bad case could
// fail for a reason other than its own change.
TEST(SavedGame, GoodFileOfTheBadFilesTableReads)
{
    EXPECT_TRUE(ParseSavedGame(Joined(GoodLines)).Game);
}

// Where the counts end, the writer and the reader agree: the clock stops
// at the largest number a file holds, and a history holds no more turns
// than a file does.
TEST(SavedGame, TheClockAndTheHistoryStopWhereTheReaderDoes)
{
    // One step below the limit still counts up, and at the limit the clock stays, so a game left
    // running can still be saved and read.
    EXPECT_EQ(NextSecond(0), 1);
    EXPECT_EQ(NextSecond(MostSeconds - 1), MostSeconds);
    EXPECT_EQ(NextSecond(MostSeconds), MostSeconds);
    EXPECT_EQ(MaxSavedTurns, MostTurns);

    TurnHistory history;
    ASSERT_TRUE(history.Restore(std::vector<Turn>(MostTurns, Turn {0, 0, Cw}), MostTurns));
    EXPECT_FALSE(history.CanRecord());
    // A refused turn must leave the history as it was, with both counts unchanged.
    EXPECT_FALSE(history.Record({1, 1, Ccw}));
    EXPECT_EQ(history.Turns().size(), MostTurns);
    EXPECT_EQ(history.Played(), MostTurns);
    EXPECT_EQ(English(FullHistoryReason()),
              "the game has made 1000000 turns, the most a game keeps; undo a turn or start a new game");
    // A turn taken back makes room for one, and no more.
    history.Undo();
    // The new turn takes the place of the undone one, so the history is full again with MostTurns
    // turns, not one more.
    EXPECT_TRUE(history.Record({1, 1, Ccw}));
    EXPECT_FALSE(history.CanRecord());

    const SavedGame game {{3, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, history.Turns(),         history.Played(),
                          std::int32_t(history.Played()),   NextSecond(MostSeconds), false};
    const SavedGame read = RoundTrip(game);
    EXPECT_EQ(read.Turns.size(), MostTurns);
    EXPECT_EQ(read.Seconds, MostSeconds);
}

// Refused text is quoted one '?' a character, whether the reader was handed
// the file's raw bytes or the text a browser decoded from them, where each
// broken sequence became one U+FFFD.
TEST(SavedGame, QuotesRawAndDecodedBytesAlike)
{
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: the b of "boo" or the 3 of "31m" would become part of the number.
    const struct {
        const char *what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"two bytes of no character",
         "\xFF\xFE"
         "boo",
         "??boo"},
        {"the same as a browser decodes them",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "boo",
         "??boo"},
        {"a letter of two bytes", "gr\xC3\xBCn", "gr?n"},
        {"a sign of four bytes", "\xF0\x9F\x98\x80!", "?!"},
        {"a character cut short",
         "\xE2\x82"
         "x",
         "?x"},
        {"a surrogate, three bytes of none", "\xED\xA0\x80", "???"},
        {"a C1 control",
         "\xC2\x9B"
         "31m",
         "?31m"},
        {"tabs and NUL", std::string("a\tb\0c", 5), "a?b?c"},
        {"twenty characters", std::string("\xC3\xBC").append(19, 'x'), std::string("?").append(19, 'x')},
        {"more than twenty", std::string("\xC3\xBC").append(20, 'x'), std::string("?").append(19, 'x').append("...")},
    };
    for (const auto &c : cases) {
        // The limit of 20 counts characters, not bytes. A two-byte letter and 19 x make 21 bytes
        // but 20 characters and are shown whole; one more x cuts the text to 20 characters and
        // adds the dots.
        EXPECT_EQ(Printable(c.text, 20), c.shown) << c.what;
        // The same text inside a file must be quoted the same way, which holds the reader to the
        // limit of 20 as well.
        EXPECT_EQ(ParseSavedGame(Replaced(9, std::string("solved ").append(c.text))).Error,
                  std::string("line 9: solved '").append(c.shown).append("' is neither yes nor no"))
            << c.what;
    }
}

// A file's size alone tells it is too large, in the words its text would
// give, so that a front end need not read it.
TEST(SavedGame, TooLargeIsSaidAlikeBeforeAndAfterReading)
{
    // The limit itself is still allowed; the text below goes past it by the length of the good
    // lines.
    EXPECT_FALSE(SavedGameSizeProblem(MaxSavedGameSize));
    const std::string text = Joined(GoodLines) + std::string(MaxSavedGameSize, '#');
    const std::optional<Reason> bySize = SavedGameSizeProblem(text.size());
    ASSERT_TRUE(bySize);
    EXPECT_EQ(English(*bySize), ParseSavedGame(text).Error);
    EXPECT_EQ(English(*bySize),
              "the file is too large for a saved game (" + std::to_string(text.size()) + " bytes, at most 16777216)");
}

// English says a count of one in the singular; the other languages take
// their forms from the catalogues.
TEST(SavedGame, ReasonsCountingOneTurnSayTurn)
{
    const std::string start = "quillamor-game 1\nid 3:2,1,3,4,5,6,7,8,9\n";
    // The move count agrees with "played 2", so the number of turns is the one thing left to
    // refuse.
    const std::string rest = "moves 2\nseconds 0\nsolved no\n";
    const struct {
        std::string text;
        const char *reason;
    } cases[] = {
        {start + "turns 1\n", "the file is cut short: it ends after 0 of its 1 turn"},
        {start + "turns 1\n1 1 cw\nplayed 2\n" + rest, "line 5: played 2 is more than the 1 turn"},
        {start + "turns 0\nplayed 2\n" + rest, "line 4: played 2 is more than the 0 turns"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ParseSavedGame(c.text).Error, c.reason);
    }
}

// The whole file or nothing, and a reason short enough for a message box,
// on one line whatever the file held.
TEST_P(BadFiles, AreRefusedWithTheirReason)
{
    const SavedGameParse parsed = ParseSavedGame(GetParam().text);
    EXPECT_FALSE(parsed.Game);
    // A search for part of the message is enough, so a row may leave out the end of a long reason.
    EXPECT_NE(parsed.Error.find(GetParam().reason), std::string::npos) << parsed.Error;
    // The size is in bytes. Some rows quote values longer than the limit for quoted text, which is
    // what keeps their messages this short.
    EXPECT_LE(parsed.Error.size(), 120u) << parsed.Error;
    EXPECT_EQ(parsed.Error.find_first_of("\r\n"), std::string::npos) << parsed.Error;
}
