// Shortening a solution once found, through the 3 x 3 table and the small
// tables' 4 x 4 proof.
#include "shorten.h"

#include "threebythree.h"

#include <algorithm>

namespace solver {

namespace {

// Trades turns of a finished solution for fewer that do the same. ShortenOnce replays a run inside
// a 3 x 3 window on an ordered board, compares its count with the table's distance and rewrites
// the list at the first window that saves a turn; Shorten repeats it until none does.
// ProveCornerFourByFour takes the run found by LastTurnsInCorner, searches that corner as a
// separate 4 x 4 and swaps the tail for a shorter way. The steps must order the board for this
// second part, since the corner is relabelled by its own cells.
bool ShortenOnce(int n, Steps &steps)
{
    const Geometry &g3 = GeometryOf(3);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Windows that hold the whole turn: for n = 5, a turn at row 2 fits those from row 1 or 2,
        // one at row 3 just the last.
        for (int wr = std::max(0, steps[i].Row - 1); wr <= std::min(n - 3, int(steps[i].Row)); ++wr) {
            for (int wc = std::max(0, steps[i].Col - 1); wc <= std::min(n - 3, int(steps[i].Col)); ++wc) {
                Cells window {};
                for (int cell = 0; cell < 9; ++cell) {
                    window[cell] = std::uint8_t(cell);
                }
                std::vector<std::size_t> inside;
                std::size_t keep = 0;
                int saving = 0;
                Cells best {};
                for (std::size_t j = i; j < steps.size(); ++j) {
                    const int r = steps[j].Row - wr, c = steps[j].Col - wc;
                    if (r >= 0 && r <= 1 && c >= 0 && c <= 1) {
                        g3.Apply(window.data(), g3.Move(r, c, steps[j].Clockwise));
                        inside.push_back(j);
                        const int shorter = int(inside.size()) - Distance3(window.data());
                        if (shorter > saving) {
                            saving = shorter;
                            keep = inside.size();
                            best = window;
                        }
                    } else if (r >= -1 && r <= 2 && c >= -1 && c <= 2) {
                        break; // shares cells with the window
                    }
                }
                if (saving == 0) {
                    continue;
                }
                // The table's way back from the rearrangement, turned round.
                Steps way = Solve3(best);
                std::reverse(way.begin(), way.end());
                Steps replaced;
                for (Step step : way) {
                    replaced.push_back({std::uint8_t(step.Row + wr), std::uint8_t(step.Col + wc), !step.Clockwise});
                }
                // With turns 4, 6 and 7 inside and the best saving after two, 4 and 6 go, 5
                // follows the replacement and 7 stays where it is. Outer turns keep their order
                // among themselves.
                inside.resize(keep);
                for (std::size_t j = i, k = 0; j <= inside.back(); ++j) {
                    if (k < inside.size() && inside[k] == j) {
                        ++k;
                    } else {
                        replaced.push_back(steps[j]);
                    }
                }
                steps.erase(steps.begin() + i, steps.begin() + inside.back() + 1);
                steps.insert(steps.begin() + i, replaced.begin(), replaced.end());
                return true;
            }
        }
    }
    return false;
}

} // namespace

void Shorten(int n, Steps &steps)
{
    // Ends because a successful pass leaves at least one turn fewer.
    while (ShortenOnce(n, steps)) {
    }
}

std::optional<CornerRun> LastTurnsInCorner(int n, const Cells &board, const Steps &steps, int side, int wr, int wc)
{
    const auto inside = [&](int r, int c) { return r >= wr && r < wr + side && c >= wc && c < wc + side; };
    std::size_t from = steps.size();
    while (from > 0 && inside(steps[from - 1].Row, steps[from - 1].Col)
           && inside(steps[from - 1].Row + 1, steps[from - 1].Col + 1)) {
        --from;
    }
    if (steps.size() - from < 2) {
        return std::nullopt;
    }
    const Geometry &g = GeometryOf(n);
    Cells at = board;
    for (std::size_t i = 0; i < from; ++i) {
        g.Apply(at.data(), g.Move(steps[i].Row, steps[i].Col, steps[i].Clockwise));
    }
    // The turns after from touch nothing outside the corner, so everything
    // outside is home already and the corner holds its own numbers.
    CornerRun run {from, {}};
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            // A number is its home cell. For n = 5 and the 4 x 4 corner at (1, 1), 13 is row 2,
            // column 3, which becomes 1 * 4 + 2 = 6.
            const int home = at[(wr + r) * n + wc + c];
            run.Corner[r * side + c] = std::uint8_t((home / n - wr) * side + home % n - wc);
        }
    }
    return run;
}

void ProveCornerFourByFour(int n, const Cells &board, Steps &steps, std::int64_t budget)
{
    for (const int wr : {0, n - 4}) {
        for (const int wc : {0, n - 4}) {
            const std::optional<CornerRun> run = LastTurnsInCorner(n, board, steps, 4, wr, wc);
            if (!run) {
                continue;
            }
            // Each corner gets the whole budget. When it runs out there is no proof and the steps
            // stay as they are; a way of equal length changes nothing either.
            const auto proven = ShortestFourByFourSmall(FourByFour(run->Corner), budget);
            if (proven && proven->size() < steps.size() - run->From) {
                steps.resize(run->From);
                for (Step step : StepsOf(*proven)) {
                    steps.push_back(Shifted(step, wr, wc));
                }
                return;
            }
        }
    }
}

} // namespace solver
