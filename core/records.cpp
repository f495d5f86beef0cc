/*
 * Decides whether a solved game counts, books it into one set of records, and checks numbers and
 * dates given as text. BookSolvedGame asks CountsForRecords before it changes anything, then lets
 * moves and time improve independently of each other. IsRecordDate reads its parts through
 * ParseRecordNumber, so a sign or a blank in a part is refused there.
 */
#include "records.h"

#include <limits>

bool CountsForRecords(const GameConduct &conduct)
{
    return conduct.Origin == GameOrigin::Shuffled && !conduct.HintTaken && !conduct.UndoneToStart;
}

namespace {

// The better of the old result and value; true when value is strictly better.
bool Improve(std::optional<BestResult> &best, std::int32_t value, const std::string &date)
{
    if (best && best->Value <= value) {
        return false;
    }
    best = BestResult {value, date};
    return true;
}

} // namespace

RecordNews BookSolvedGame(SizeRecords &records, const GameConduct &conduct, std::int32_t moves, std::int32_t seconds,
                          const std::string &date)
{
    if (!CountsForRecords(conduct) || moves < 0 || seconds < 0) {
        return {};
    }
    // At its largest value the count stays put instead of overflowing, and the results below are
    // still booked.
    if (records.Solved < std::numeric_limits<std::int32_t>::max()) {
        ++records.Solved;
    }
    RecordNews news;
    news.Moves = Improve(records.FewestMoves, moves, date);
    news.Time = Improve(records.ShortestTime, seconds, date);
    return news;
}

std::optional<std::int32_t> ParseRecordNumber(const std::string &text)
{
    // 2147483647 has ten digits. Ten digits also fit the 64-bit value, so the range can be checked
    // after the loop.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return std::int32_t(value);
}

bool IsRecordDate(const std::string &text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    const auto part = [&](std::size_t at, std::size_t length) { return ParseRecordNumber(text.substr(at, length)); };
    const std::optional<std::int32_t> year = part(0, 4);
    const std::optional<std::int32_t> month = part(5, 2);
    const std::optional<std::int32_t> day = part(8, 2);
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1) {
        return false;
    }
    // 2000 divides by 400 and is a leap year; 1900 does not and is none.
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The added condition counts as 1, giving February its 29th day.
    return *day <= Days[*month - 1] + (*month == 2 && leap);
}
