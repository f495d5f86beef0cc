// The effort search's beam: its shape for a budget, the stages of every
// ring run for each member as a task of its own, and the members with the
// fewest turns finished by the proven 4 x 4 search.
#include "beam.h"

#include "planner.h"
#include "shorten.h"
#include "tasks.h"
#include "wholebeam.h"

#include <algorithm>
#include <array>

namespace solver {

namespace {

struct BeamShape {
    int Width;
    int Slack;
    std::size_t Ways;       // kept from one member's stage
    std::int64_t StageWork; // for one member's stage at most
    std::size_t Finished;   // members given the proven 4 x 4 search
    // Scores count tenths of a turn, in whole numbers, so that no rounding
    // can order two boards one way on one machine and the other on another.
    int RingTenths;  // a tenth of a turn for each step the ring's numbers still have to go
    int InnerTenths; // the same for the numbers inside
    // Members whose 5 x 5 still to order gets the whole-board beam, and the
    // work of each; none in the narrower shapes.
    int WholeFinished = 0;
    std::int64_t WholeWork = 0;
};

// The beam widens with the work up to 256 members, whose stages' boards
// held at once take some 150 MB on a 7 x 7 (a wider beam came out no
// shorter on the reversed boards); a member's stage gets a fixed amount,
// enough for the ways a stage has within its slack, and the finishing
// searches share half the work. The weights make the estimate prefer, of
// two boards alike for the pattern tables, the one whose numbers stand
// nearer home, the ring's numbers most: a turn moves four numbers a step
// each, and a good way moves about two of them the right way.
BeamShape BeamShapeOf(std::int64_t budget)
{
    return {int(std::clamp<std::int64_t>(budget / 4000000, 8, 256)), 2, 1024, 8000000, 64, 5, 1};
}

// From the work of the first two shapes on, each stage lets a member take
// ways up to 3 turns longer than its shortest, which took the reversed
// 6 x 6 from 92 to 90 and the 7 x 7 from 152 to 148 (4 was no better: 90
// and 150). Such a beam is not monotone in its width nor in its work
// (widths from 96 to 320 gave 148 to 158 on the 7 x 7; the 6 x 6 took 90
// with a quarter of the work that gave 92), so more work tries more
// shapes, each with work of its own, and keeps the shortest answer. Each
// holds up to its width times 4,096 boards at once, about 1.1 GB on a
// 7 x 7 at 256, which caps the width.
struct WideBeam {
    int Width;
    std::int64_t Work;
};
// The wide beams' first four members to reach a 5 x 5 get the whole-board
// beam at a width of 300,000 each: on the reversed 7 x 7 the first two
// came out 146 where the rings' own finish gave 148.
constexpr int WideWholeFinished = 4;
constexpr std::int64_t WideWholeWork = 3000000000;
constexpr std::array<WideBeam, 8> WideBeams {{{256, 4000000000},
                                              {256, 16000000000},
                                              {128, 16000000000},
                                              {128, 4000000000},
                                              {160, 16000000000},
                                              {192, 4000000000},
                                              {224, 16000000000},
                                              {96, 4000000000}}};

struct Partial {
    Cells Board; // the square still to order, relabelled as a board of its own
    Steps Done;  // on the whole square
};

// The rings place their numbers by searches that see only the ring, and
// the 4 x 4 proof finishes whatever 5 x 5 ring the last of them left; the
// whole-board beam orders a 5 x 5 as a whole, some four turns shorter than
// a plan of its rings. So the first members to reach a 5 x 5, the best the
// beam holds, get that beam, and the shortest whole way is kept beside the
// rings' own.
Steps FinishedByWholeBeam(int m, const std::vector<Partial> &beam, int offset, const BeamShape &shape, int threads)
{
    Steps best;
    for (int i = 0; i < shape.WholeFinished && i < int(beam.size()); ++i) {
        const Steps rest = SolveFiveByWholeBeam(beam[i].Board, shape.WholeWork, threads);
        if (rest.empty()) {
            continue;
        }
        Steps whole = beam[i].Done;
        for (Step step : rest) {
            whole.push_back(Shifted(step, offset, offset));
        }
        Shorten(m, whole);
        if (best.empty() || whole.size() < best.size()) {
            best = whole;
        }
    }
    return best;
}

Steps RunBeam(int m, const Cells &board, std::int64_t budget, int threads, const BeamShape &shape)
{
    const std::int64_t finishWork = budget / 2;
    // The stages share the other half, what one leaves going to those after it.
    int stagesLeft = 0;
    for (int side = m; side > 4; --side) {
        stagesLeft += int(RingStagesOf(side).size());
    }
    std::int64_t stagesWork = budget - finishWork;
    std::vector<Partial> beam {{board, {}}};
    Steps wholeBest;
    for (int side = m, offset = 0; side > 4; --side, ++offset) {
        if (side == 5) {
            wholeBest = FinishedByWholeBeam(m, beam, offset, shape, threads);
        }
        const Geometry &g = GeometryOf(side);
        const std::vector<Stage> &stages = RingStagesOf(side);
        const Stage &ring = stages.back();
        const auto left = [&](const Cells &at) {
            Cells pos {};
            for (int cell = 0; cell < g.CellCount; ++cell) {
                pos[at[cell]] = std::uint8_t(cell);
            }
            int h = 0;
            for (const PatternView &p : ring.Estimates) {
                h = std::max(h, p.Lookup(pos));
            }
            int ringSteps = 0, innerSteps = 0;
            for (int label = 0; label < g.CellCount; ++label) {
                const int d = std::abs(pos[label] / side - label / side) + std::abs(pos[label] % side - label % side);
                (label < side || label % side == 0 ? ringSteps : innerSteps) += d;
            }
            return std::max(10 * h, ringSteps * shape.RingTenths) + innerSteps * shape.InnerTenths;
        };
        for (const Stage &stage : stages) {
            std::vector<std::vector<Partial>> children(beam.size());
            std::vector<std::int64_t> spent(beam.size(), 0);
            const std::int64_t each
                = std::clamp<std::int64_t>(stagesWork / stagesLeft / std::int64_t(beam.size()), 1, shape.StageWork);
            RunTasks(int(beam.size()), threads, [&](int i) {
                Planner planner(each);
                std::vector<std::pair<Cells, std::vector<int>>> ways;
                planner.Ways(side, stage, beam[i].Board, shape.Slack, shape.Ways, ways);
                for (auto &[at, path] : ways) {
                    Partial child {at, beam[i].Done};
                    for (int move : path) {
                        child.Done.push_back(Shifted(g.ToStep(move), offset, offset));
                    }
                    children[i].push_back(std::move(child));
                }
                spent[i] = planner.Nodes();
            });
            for (std::int64_t nodes : spent) {
                stagesWork -= nodes;
            }
            --stagesLeft;
            struct Ranked {
                std::int64_t Score; // in tenths of a turn
                std::size_t Turns;
                const Partial *Member;
            };
            std::vector<Ranked> ranked;
            for (const auto &list : children) {
                for (const Partial &p : list) {
                    ranked.push_back({10 * std::int64_t(p.Done.size()) + left(p.Board), p.Done.size(), &p});
                }
            }
            if (ranked.empty()) {
                return {}; // no member got through the stage within its work
            }
            std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
                if (a.Score != b.Score) {
                    return a.Score < b.Score;
                }
                if (a.Turns != b.Turns) {
                    return a.Turns < b.Turns;
                }
                return a.Member->Board < b.Member->Board;
            });
            // The same board reached twice goes on once, by its fewest turns.
            std::vector<Partial> next;
            std::vector<Cells> seen;
            for (const Ranked &r : ranked) {
                if (int(next.size()) == shape.Width) {
                    break;
                }
                if (std::find(seen.begin(), seen.end(), r.Member->Board) == seen.end()) {
                    seen.push_back(r.Member->Board);
                    next.push_back(*r.Member);
                }
            }
            beam = std::move(next);
        }
        for (Partial &p : beam) {
            p.Board = Inner(p.Board, side);
        }
    }
    // The proven 4 x 4 search is dear: only the members with the fewest
    // turns so far get it, each with its own share of the work, and a
    // member whose search runs out takes the 4 x 4 plan instead.
    beam.resize(std::min(beam.size(), shape.Finished));
    std::vector<Steps> whole(beam.size());
    const std::int64_t finishEach = std::max<std::int64_t>(1, finishWork / std::int64_t(beam.size()));
    RunTasks(int(beam.size()), threads, [&](int i) {
        whole[i] = beam[i].Done;
        const auto found = ShortestFourByFour(FourByFour(beam[i].Board), finishEach);
        for (Step step : found ? StepsOf(*found) : SolveWithPlan(4, beam[i].Board, WorkOf(4), MostSlack)) {
            whole[i].push_back(Shifted(step, m - 4, m - 4));
        }
        Shorten(m, whole[i]);
    });
    std::size_t best = 0;
    for (std::size_t i = 1; i < whole.size(); ++i) {
        if (whole[i].size() < whole[best].size()) {
            best = i;
        }
    }
    if (!wholeBest.empty() && wholeBest.size() < whole[best].size()) {
        return wholeBest;
    }
    return whole[best];
}

} // namespace

Steps SolveByWideBeam(int m, const Cells &board, int width, std::int64_t work, std::int64_t wholeWork, int threads)
{
    return RunBeam(m, board, work, threads, {width, 3, 4096, 32000000, 64, 5, 1, WideWholeFinished, wholeWork});
}

Steps SolveByBeam(int m, const Cells &board, std::int64_t budget, int threads)
{
    if (budget < WideBeams[0].Work + WideBeams[1].Work) {
        return RunBeam(m, board, budget, threads, BeamShapeOf(budget));
    }
    Steps best;
    for (const WideBeam &wide : WideBeams) {
        if (wide.Work > budget) {
            break;
        }
        budget -= wide.Work;
        const Steps found = SolveByWideBeam(m, board, wide.Width, wide.Work, WideWholeWork, threads);
        if (!found.empty() && (best.empty() || found.size() < best.size())) {
            best = found;
        }
    }
    return best;
}

} // namespace solver
