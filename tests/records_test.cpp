/*
 * Checks how a solved game changes the records of one board size, and how stored record numbers
 * and dates are parsed. The booking tests start from a copy of Earlier or from empty records, book
 * through BookSolvedGame, and compare the changed records and the returned news. Table rows carry
 * a text that names them when they fail.
 */
#include "records.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Copied for each case, so one booking can't affect the next. The two dates differ, so a date kept
// with the wrong result shows up.
const SizeRecords Earlier {BestResult {40, "2026-01-02"}, BestResult {90, "2026-01-03"}, 2};

} // namespace

TEST(Records, OnlyThePlayersOwnSolutionOfAShuffledBoardCounts)
{
    const struct {
        const char *what;
        GameConduct conduct;
        bool counts;
    } cases[] = {
        {"shuffled, played through", {GameOrigin::Shuffled, false, false}, true},
        {"a hint taken", {GameOrigin::Shuffled, true, false}, false},
        {"undone back to the start", {GameOrigin::Shuffled, false, true}, false},
        {"the ordered board", {GameOrigin::Ordered, false, false}, false},
        {"opened from a file", {GameOrigin::Opened, false, false}, false},
        {"a game ID", {GameOrigin::FromId, false, false}, false},
        {"pasted", {GameOrigin::Pasted, false, false}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountsForRecords(c.conduct), c.counts);
        SizeRecords records = Earlier;
        // 10 moves and 20 seconds beat both earlier results, 40 and 90, so the conduct alone
        // decides whether they are booked.
        const RecordNews news = BookSolvedGame(records, c.conduct, 10, 20, "2026-12-19");
        if (c.counts) {
            EXPECT_EQ(records, (SizeRecords {BestResult {10, "2026-12-19"}, BestResult {20, "2026-12-19"}, 3}));
            EXPECT_EQ(news, (RecordNews {true, true}));
        } else {
            EXPECT_EQ(records, Earlier);
            EXPECT_FALSE(news.Any());
        }
    }
}

TEST(Records, EachResultImprovesOnItsOwnAndATieIsNoRecord)
{
    // Each row plays against 40 moves and 90 seconds: 39 in 91 replaces the moves and keeps the
    // time, while 40 in 90 equals both and replaces neither. Zero is a result like any other, not
    // a sign that none is set.
    const struct {
        std::int32_t moves, seconds;
        RecordNews news;
        std::int32_t fewest, shortest;
    } cases[] = {
        {39, 91, {true, false}, 39, 90},
        {41, 89, {false, true}, 40, 89},
        {40, 90, {false, false}, 40, 90},
        {0, 0, {true, true}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.moves << " moves in " << c.seconds << " s");
        SizeRecords records = Earlier;
        EXPECT_EQ(BookSolvedGame(records, {}, c.moves, c.seconds, "2026-12-19"), c.news);
        // The count rises from 2 to 3 in each row, even where no result improves.
        EXPECT_EQ(records.Solved, 3);
        EXPECT_EQ(records.FewestMoves->Value, c.fewest);
        EXPECT_EQ(records.FewestMoves->Date, c.news.Moves ? "2026-12-19" : "2026-01-02");
        EXPECT_EQ(records.ShortestTime->Value, c.shortest);
        EXPECT_EQ(records.ShortestTime->Date, c.news.Time ? "2026-12-19" : "2026-01-03");
    }
}

TEST(Records, TheFirstSolvedGameSetsBothAndTheCountStopsAtItsLimit)
{
    SizeRecords records;
    EXPECT_EQ(BookSolvedGame(records, {}, 12, 34, "2026-12-19"), (RecordNews {true, true}));
    EXPECT_EQ(records, (SizeRecords {BestResult {12, "2026-12-19"}, BestResult {34, "2026-12-19"}, 1}));

    // Adding one here would overflow the signed 32-bit count, so it has to stay as it is.
    records.Solved = std::numeric_limits<std::int32_t>::max();
    BookSolvedGame(records, {}, 50, 50, "2026-12-20");
    EXPECT_EQ(records.Solved, std::numeric_limits<std::int32_t>::max());
}

TEST(Records, StoredNumbersAndDatesAreCheckedWhole)
{
    // 2147483647 is the largest signed 32-bit value; one more must be refused, not wrapped round
    // to a negative number.
    const struct {
        const char *text;
        std::optional<std::int32_t> number;
    } numbers[] = {
        {"0", 0},
        {"42", 42},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1x", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto &c : numbers) {
        EXPECT_EQ(ParseRecordNumber(c.text), c.number) << '"' << c.text << '"';
    }
    // 400 divides 2000, so that year has a February 29; 1900 is divisible by 100 but not by 400,
    // so it has none.
    const struct {
        const char *text;
        bool valid;
    } dates[] = {
        {"2026-12-19", true},  {"2024-02-29", true},   {"2000-02-29", true},  {"1900-02-29", false},
        {"2026-02-29", false}, {"2026-13-01", false},  {"2026-00-10", false}, {"2026-04-31", false},
        {"2026-4-1", false},   {"26-12-19", false},    {"2026/12/19", false}, {"", false},
        {"0000-01-01", false}, {"2026-12-19x", false},
    };
    for (const auto &c : dates) {
        EXPECT_EQ(IsRecordDate(c.text), c.valid) << '"' << c.text << '"';
    }
}
