// The stages of the 4 x 4 and 5 x 5 plans and of the rings of a 6 x 6 or
// 7 x 7, with their pattern tables, each made once on first use.
#include "stages.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace solver {

namespace {

struct Plan4 {
    Pattern Row {4, {0, 1, 2, 3}};
    Pattern RowAndOne {4, {0, 1, 2, 3, 4}};
    std::vector<Stage> Stages {{{0, 1, 2, 3}, {{&Row}}}, {{0, 1, 2, 3, 4, 8, 12}, {{&RowAndOne}, {&RowAndOne, true}}}};
};

struct Plan5 {
    Pattern Corner {5, {0, 1, 2}};
    Pattern RowLeft {5, {0, 1, 2, 3}};
    Pattern RowRight {5, {1, 2, 3, 4}};
    Pattern Bend {5, {0, 1, 5, 10}};
    std::vector<Stage> Stages {
        {{0, 1, 2}, {{&Corner}}},
        {{0, 1, 2, 3, 4}, {{&RowLeft}, {&RowRight}}},
        {{0, 1, 2, 3, 4, 5, 10}, {{&RowLeft}, {&RowRight}, {&Bend}}},
        {{0, 1, 2, 3, 4, 5, 10, 15, 20}, {{&RowLeft}, {&RowRight}, {&RowLeft, true}, {&RowRight, true}}}};
};

// The ring of a 6 x 6 or 7 x 7 for a large budget: the top row, then the
// left column, a number or two a stage, each stage free to move the
// numbers already home as long as they are home again at its end. Placing
// them with those cells held still, as the plain solver does, costs the
// long detours that made most of a large board's turns. (Row and column
// by turns from the corner came out longer on the reversed boards.) The
// estimates follow runs of up to four numbers of the row, and the same
// across the diagonal for the column; a stage reads only the tables whose
// numbers it brings home, so that it never overestimates and reads 0 at
// its goal.
struct PlanLarge {
    std::vector<std::unique_ptr<Pattern>> Tables;
    std::vector<Stage> Stages;

    explicit PlanLarge(int m)
    {
        std::vector<std::vector<std::uint8_t>> runs {{0}, {0, 1}, {0, 1, 2}};
        for (int i = 0; i + 4 <= m; ++i) {
            runs.push_back({std::uint8_t(i), std::uint8_t(i + 1), std::uint8_t(i + 2), std::uint8_t(i + 3)});
        }
        for (const auto &run : runs) {
            Tables.push_back(std::make_unique<Pattern>(m, run));
        }
        // The cells each stage brings home; the last two of a line come home
        // together, as the last cell of a line is only reached through its
        // neighbour's block.
        std::vector<std::vector<std::uint8_t>> adds {{0, 1}};
        for (int stride : {1, m}) { // along the row, then down the column
            const auto cell = [&](int i) { return std::uint8_t(i * stride); };
            if (stride == m) {
                adds.push_back({cell(1)});
            }
            for (int i = 2; i < m; i += 2) {
                if (i + 3 == m) {
                    adds.push_back({cell(i)});
                    --i;
                } else {
                    adds.push_back({cell(i), cell(i + 1)});
                }
            }
        }
        std::vector<std::uint8_t> goal;
        for (const auto &add : adds) {
            goal.insert(goal.end(), add.begin(), add.end());
            Stage stage {goal, {}};
            const auto home = [&](int cell) { return std::find(goal.begin(), goal.end(), cell) != goal.end(); };
            for (const auto &table : Tables) {
                const auto &tiles = table->Tiles;
                if (std::all_of(tiles.begin(), tiles.end(), home)) {
                    stage.Estimates.push_back({table.get(), false});
                }
                if (std::all_of(tiles.begin(), tiles.end(), [&](int t) { return home(t * m); })) {
                    stage.Estimates.push_back({table.get(), true});
                }
            }
            Stages.push_back(std::move(stage));
        }
    }
};

} // namespace

const std::vector<Stage> &StagesOf(int m)
{
    static std::once_flag once4, once5;
    static const Plan4 *plan4 = nullptr;
    static const Plan5 *plan5 = nullptr;
    if (m == 4) {
        std::call_once(once4, [] { plan4 = new Plan4; });
        return plan4->Stages;
    }
    std::call_once(once5, [] { plan5 = new Plan5; });
    return plan5->Stages;
}

// The stages of a ring for the beam: a 5 x 5 keeps the plan's own.
const std::vector<Stage> &RingStagesOf(int m)
{
    if (m == 5) {
        return StagesOf(5);
    }
    static std::once_flag once6, once7;
    static const PlanLarge *plan6 = nullptr, *plan7 = nullptr;
    if (m == 6) {
        std::call_once(once6, [] { plan6 = new PlanLarge(6); });
        return plan6->Stages;
    }
    std::call_once(once7, [] { plan7 = new PlanLarge(7); });
    return plan7->Stages;
}

} // namespace solver
