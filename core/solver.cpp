#include "solver.h"

#include "shortest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int MaxCells = 81;
using Cells = std::array<std::uint8_t, MaxCells>;

// A turn inside a square of side m, counted from its own top-left corner.
struct Step {
    std::uint8_t Row;
    std::uint8_t Col;
    bool Clockwise;
};
using Steps = std::vector<Step>;

// The turns of a square of side m: move index 2 * block + (clockwise), so
// that a move's inverse is its index with the last bit flipped. Each move
// carries its four cells in the order the numbers travel round.
struct Geometry {
    int Side = 0;
    int CellCount = 0;
    int Moves = 0;
    std::vector<std::array<std::uint8_t, 4>> Cycle;
    std::vector<std::uint8_t> Dest;     // Dest[move * CellCount + cell]: where that cell's number goes
    std::vector<std::uint64_t> Touches; // the cells of a move's block; the pattern tables' sides only

    explicit Geometry(int m)
        : Side(m)
        , CellCount(m * m)
        , Moves(2 * (m - 1) * (m - 1))
        , Cycle(Moves)
        , Dest(std::size_t(Moves) * CellCount)
        , Touches(Moves, 0)
    {
        for (int move = 0; move < Moves; ++move) {
            const int block = move / 2, r = block / (m - 1), c = block % (m - 1);
            const std::uint8_t tl = r * m + c, tr = tl + 1, bl = tl + m, br = bl + 1;
            // Clockwise the top-left number goes right; counter-clockwise it goes down.
            Cycle[move] = move % 2 ? std::array<std::uint8_t, 4> {tl, tr, br, bl}
                                   : std::array<std::uint8_t, 4> {tl, bl, br, tr};
            for (int cell = 0; cell < CellCount; ++cell) {
                Dest[std::size_t(move) * CellCount + cell] = cell;
            }
            for (int i = 0; i < 4; ++i) {
                Dest[std::size_t(move) * CellCount + Cycle[move][i]] = Cycle[move][(i + 1) % 4];
                if (Cycle[move][i] < 64) {
                    Touches[move] |= std::uint64_t(1) << Cycle[move][i];
                }
            }
        }
    }

    int Row(int move) const { return move / 2 / (Side - 1); }
    int Col(int move) const { return move / 2 % (Side - 1); }
    Step ToStep(int move) const { return {std::uint8_t(Row(move)), std::uint8_t(Col(move)), move % 2 == 1}; }
    int Move(int row, int col, bool clockwise) const { return 2 * (row * (Side - 1) + col) + (clockwise ? 1 : 0); }
    // Whether two moves touch no common cell, so that their order does not matter.
    bool Disjoint(int a, int b) const { return std::abs(Row(a) - Row(b)) >= 2 || std::abs(Col(a) - Col(b)) >= 2; }
    void Apply(std::uint8_t *at, int move) const
    {
        const auto &q = Cycle[move];
        const std::uint8_t last = at[q[3]];
        at[q[3]] = at[q[2]];
        at[q[2]] = at[q[1]];
        at[q[1]] = at[q[0]];
        at[q[0]] = last;
    }
};

const Geometry &GeometryOf(int m)
{
    static const std::array<Geometry, 10> all = {Geometry(2), Geometry(2), Geometry(2), Geometry(3), Geometry(4),
                                                 Geometry(5), Geometry(6), Geometry(7), Geometry(8), Geometry(9)};
    return all[m];
}

// ---- 3 x 3: the distance of every board, four bits each ----------------

constexpr int Factorial9 = 362880;
constexpr std::uint8_t Unvisited = 15;

constexpr std::array<std::uint8_t, 512> BitCounts()
{
    std::array<std::uint8_t, 512> counts {};
    for (int i = 1; i < 512; ++i) {
        counts[i] = std::uint8_t(counts[i / 2] + i % 2);
    }
    return counts;
}
constexpr std::array<std::uint8_t, 512> BitCount = BitCounts();

// The board's place in the lexicographic order of the 9! boards.
int RankOf(const std::uint8_t *at)
{
    static constexpr int Factorials[9] = {40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    int rank = 0;
    unsigned used = 0;
    for (int i = 0; i < 9; ++i) {
        const unsigned below = (1u << at[i]) - 1;
        const int smallerUnused = at[i] - BitCount[used & below];
        rank += smallerUnused * Factorials[i];
        used |= 1u << at[i];
    }
    return rank;
}

int Nibble(const std::vector<std::uint8_t> &table, int rank)
{
    return (table[rank / 2] >> (rank % 2 * 4)) & 15;
}

void SetNibble(std::vector<std::uint8_t> &table, int rank, int value)
{
    std::uint8_t &byte = table[rank / 2];
    byte = std::uint8_t((byte & ~(15 << (rank % 2 * 4))) | (value << (rank % 2 * 4)));
}

std::vector<std::uint8_t> BuildTable()
{
    const Geometry &g = GeometryOf(3);
    std::vector<std::uint8_t> table(Factorial9 / 2, 0xff);
    // Boards travel through the queue packed four bits a cell.
    std::vector<std::uint64_t> queue;
    queue.reserve(Factorial9);
    std::uint64_t ordered = 0;
    for (int i = 0; i < 9; ++i) {
        ordered |= std::uint64_t(i) << (4 * i);
    }
    queue.push_back(ordered);
    SetNibble(table, 0, 0);
    std::uint8_t at[9];
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint64_t packed = queue[head];
        for (int i = 0; i < 9; ++i) {
            at[i] = (packed >> (4 * i)) & 15;
        }
        const int next = Nibble(table, RankOf(at)) + 1;
        for (int move = 0; move < g.Moves; ++move) {
            g.Apply(at, move);
            const int rank = RankOf(at);
            if (Nibble(table, rank) == Unvisited) {
                SetNibble(table, rank, next);
                std::uint64_t moved = 0;
                for (int i = 0; i < 9; ++i) {
                    moved |= std::uint64_t(at[i]) << (4 * i);
                }
                queue.push_back(moved);
            }
            g.Apply(at, move ^ 1);
        }
    }
    return table;
}

const std::vector<std::uint8_t> &Table()
{
    static std::once_flag once;
    static std::vector<std::uint8_t> table;
    std::call_once(once, [] { table = BuildTable(); });
    return table;
}

int Distance3(const std::uint8_t *at)
{
    return Nibble(Table(), RankOf(at));
}

Steps Solve3(Cells at)
{
    const Geometry &g = GeometryOf(3);
    Steps steps;
    for (int d = Distance3(at.data()); d > 0; --d) {
        for (int move = 0; move < g.Moves; ++move) {
            g.Apply(at.data(), move);
            if (Distance3(at.data()) == d - 1) {
                steps.push_back(g.ToStep(move));
                break;
            }
            g.Apply(at.data(), move ^ 1);
        }
    }
    return steps;
}

// ---- symmetries of the square ---------------------------------------------

// One of the square's eight symmetries, as a map of cells. A board seen
// through it is relabelled too, so that the ordered board stays ordered.
struct Symmetry {
    int Side = 0;
    bool Mirror = false; // a reflection turns clockwise into counter-clockwise
    Cells Map {};
    Cells Back {};

    Symmetry(int m, int which)
        : Side(m)
    {
        const bool transpose = which & 4, flipRows = which & 1, flipCols = which & 2;
        Mirror = transpose != (flipRows != flipCols);
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c) {
                int r2 = flipRows ? m - 1 - r : r, c2 = flipCols ? m - 1 - c : c;
                if (transpose) {
                    std::swap(r2, c2);
                }
                Map[r * m + c] = r2 * m + c2;
                Back[r2 * m + c2] = r * m + c;
            }
        }
    }

    Cells Board(const Cells &at) const
    {
        Cells seen {};
        for (int cell = 0; cell < Side * Side; ++cell) {
            seen[Map[cell]] = Map[at[cell]];
        }
        return seen;
    }

    // A step on the board seen through the symmetry, as a step on the original.
    Step Original(const Step &s) const
    {
        int row = Side, col = Side;
        for (int dr = 0; dr < 2; ++dr) {
            for (int dc = 0; dc < 2; ++dc) {
                const int cell = Back[(s.Row + dr) * Side + s.Col + dc];
                row = std::min(row, cell / Side);
                col = std::min(col, cell % Side);
            }
        }
        return {std::uint8_t(row), std::uint8_t(col), s.Clockwise != Mirror};
    }
};

// The square of side m - 1 at the bottom right, relabelled as a board of its own.
Cells Inner(const Cells &at, int m)
{
    Cells inner {};
    const int k = m - 1;
    for (int r = 1; r < m; ++r) {
        for (int c = 1; c < m; ++c) {
            const int label = at[r * m + c];
            inner[(r - 1) * k + c - 1] = std::uint8_t((label / m - 1) * k + label % m - 1);
        }
    }
    return inner;
}

// ---- pattern tables -------------------------------------------------------

// The least number of turns that brings a few numbers home, wherever the
// others are: a lower bound for any board with those numbers where they are.
struct Pattern {
    int Side = 0;
    std::vector<std::uint8_t> Tiles;   // the numbers followed, each labelled by its home cell
    std::vector<std::uint32_t> Weight; // of each number's cell in a table index
    std::vector<std::uint8_t> Distance;

    Pattern(int m, std::vector<std::uint8_t> tiles)
        : Side(m)
        , Tiles(std::move(tiles))
    {
        const Geometry &g = GeometryOf(m);
        const int k = int(Tiles.size());
        std::uint32_t size = 1;
        for (int i = 0; i < k; ++i) {
            Weight.push_back(size);
            size *= g.CellCount;
        }
        Distance.assign(size, 255);
        std::vector<std::uint32_t> queue;
        queue.reserve(size);
        std::uint8_t home[8];
        std::copy(Tiles.begin(), Tiles.end(), home);
        queue.push_back(Index(home));
        Distance[queue[0]] = 0;
        std::uint8_t pos[8];
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const std::uint32_t index = queue[head];
            const std::uint8_t next = Distance[index] + 1;
            std::uint64_t occupied = 0;
            for (int i = 0; i < k; ++i) {
                pos[i] = index / Weight[i] % g.CellCount;
                occupied |= std::uint64_t(1) << pos[i];
            }
            for (int move = 0; move < g.Moves; ++move) {
                if (!(g.Touches[move] & occupied)) {
                    continue; // none of the followed numbers moves
                }
                const std::uint8_t *dest = &g.Dest[std::size_t(move) * g.CellCount];
                std::uint32_t to = index;
                for (int i = 0; i < k; ++i) {
                    to += (dest[pos[i]] - pos[i]) * Weight[i];
                }
                if (Distance[to] == 255) {
                    Distance[to] = next;
                    queue.push_back(to);
                }
            }
        }
    }

    std::uint32_t Index(const std::uint8_t *pos) const
    {
        std::uint32_t index = 0;
        for (std::size_t i = 0; i < Tiles.size(); ++i) {
            index += pos[i] * Weight[i];
        }
        return index;
    }
};

// A pattern table as it is read: straight, or across the diagonal for the
// numbers of the mirrored cells, since the turns look the same both ways.
struct PatternView {
    const Pattern *Table = nullptr;
    bool Transposed = false;

    int Lookup(const Cells &where) const
    {
        const Pattern &p = *Table;
        const int m = p.Side;
        std::uint32_t index = 0;
        for (std::size_t i = 0; i < p.Tiles.size(); ++i) {
            const int tile = p.Tiles[i];
            const int cell = Transposed ? Transpose(where[Transpose(tile, m)], m) : where[tile];
            index += cell * p.Weight[i];
        }
        return p.Distance[index];
    }

    static int Transpose(int cell, int m) { return cell % m * m + cell / m; }
};

// ---- a few numbers at a time, the placed ones left alone ------------------

// Brings the numbers of group home with the fewest turns of blocks that
// touch no fixed cell: a breadth-first search over where those numbers
// stand, which always ends, as the free cells leave room to pass. Plays
// the turns on at and appends them to moves.
void PlaceGroup(int m, Cells &at, const std::vector<bool> &fixed, const std::vector<std::uint8_t> &group,
                std::vector<int> &moves)
{
    const Geometry &g = GeometryOf(m);
    std::vector<int> allowed;
    for (int move = 0; move < g.Moves; ++move) {
        const auto &q = g.Cycle[move];
        if (!fixed[q[0]] && !fixed[q[1]] && !fixed[q[2]] && !fixed[q[3]]) {
            allowed.push_back(move);
        }
    }
    const int k = int(group.size());
    std::size_t size = 1;
    for (int i = 0; i < k; ++i) {
        size *= g.CellCount;
    }
    const auto index = [&](const std::uint8_t *pos) {
        std::uint32_t value = 0;
        for (int i = k - 1; i >= 0; --i) {
            value = value * g.CellCount + pos[i];
        }
        return value;
    };
    const auto decode = [&](std::uint32_t value, std::uint8_t *pos) {
        for (int i = 0; i < k; ++i) {
            pos[i] = value % g.CellCount;
            value /= g.CellCount;
        }
    };
    constexpr std::uint8_t NotReached = 255, Start = 254;
    std::uint8_t pos[4], next[4];
    for (int i = 0; i < k; ++i) {
        pos[i] = std::uint8_t(std::find(at.begin(), at.begin() + g.CellCount, group[i]) - at.begin());
    }
    const std::uint32_t from = index(pos), goal = index(group.data());
    std::vector<std::uint8_t> via(size, NotReached); // the move that first reached each state
    std::vector<std::uint32_t> queue {from};
    via[from] = Start;
    for (std::size_t head = 0; head < queue.size() && via[goal] == NotReached; ++head) {
        decode(queue[head], pos);
        for (int move : allowed) {
            const std::uint8_t *dest = &g.Dest[std::size_t(move) * g.CellCount];
            for (int i = 0; i < k; ++i) {
                next[i] = dest[pos[i]];
            }
            const std::uint32_t to = index(next);
            if (via[to] == NotReached) {
                via[to] = std::uint8_t(move);
                queue.push_back(to);
            }
        }
    }
    std::vector<int> way;
    for (std::uint32_t state = goal; via[state] != Start && via[state] != NotReached;) {
        const int move = via[state];
        way.push_back(move);
        decode(state, pos);
        const std::uint8_t *back = &g.Dest[std::size_t(move ^ 1) * g.CellCount];
        for (int i = 0; i < k; ++i) {
            next[i] = back[pos[i]];
        }
        state = index(next);
    }
    for (auto move = way.rbegin(); move != way.rend(); ++move) {
        g.Apply(at.data(), *move);
        moves.push_back(*move);
    }
}

// The numbers of a row or column in groups of at most size, the last two
// together: the last cell of a line can only be reached through its
// neighbour's block.
std::vector<std::vector<std::uint8_t>> Groups(const std::vector<std::uint8_t> &line, int size)
{
    std::vector<std::vector<std::uint8_t>> groups;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t left = line.size() - i;
        std::size_t take = std::min<std::size_t>(size, left);
        if (left - take == 1) {
            take = take > 2 ? take - 1 : take + 1;
        }
        groups.emplace_back(line.begin() + i, line.begin() + i + take);
        i += take;
    }
    return groups;
}

// Orders any board: the top row and left column group by group, then the
// square inside in the same way, down to the 3 x 3 the table finishes, or
// only until the square left has side last; board is then that square,
// relabelled as a board of its own.
Steps SolveByGroupsDownTo(int m, Cells &board, int last)
{
    Steps steps;
    for (int side = m, offset = 0; side >= 3 && side > last; --side, ++offset) {
        if (side == 3) {
            for (Step step : Solve3(board)) {
                steps.push_back({std::uint8_t(step.Row + offset), std::uint8_t(step.Col + offset), step.Clockwise});
            }
            break;
        }
        const Geometry &g = GeometryOf(side);
        const int groupSize = side <= 6 ? 3 : 2;
        std::vector<std::uint8_t> row, col;
        for (int i = 0; i < side; ++i) {
            row.push_back(std::uint8_t(i));
        }
        for (int i = 1; i < side; ++i) {
            col.push_back(std::uint8_t(i * side));
        }
        std::vector<bool> fixed(g.CellCount, false);
        std::vector<int> moves;
        for (const auto *line : {&row, &col}) {
            for (const auto &group : Groups(*line, groupSize)) {
                PlaceGroup(side, board, fixed, group, moves);
                for (std::uint8_t cell : group) {
                    fixed[cell] = true;
                }
            }
        }
        for (int move : moves) {
            const Step step = g.ToStep(move);
            steps.push_back({std::uint8_t(step.Row + offset), std::uint8_t(step.Col + offset), step.Clockwise});
        }
        board = Inner(board, side);
    }
    return steps;
}

Steps SolveByGroups(int m, Cells board)
{
    return SolveByGroupsDownTo(m, board, 2);
}

// ---- the shortest ways found within a fixed amount of work ---------------

// Each square is ordered in stages: its top row, then its left column too,
// then the square inside. A stage's goal is a set of cells whose numbers
// must be home, and its estimates are pattern tables of some of them.
struct Stage {
    std::vector<std::uint8_t> Goal;
    std::vector<PatternView> Estimates;
};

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

class Planner
{
public:
    explicit Planner(std::int64_t budget)
        : m_budget(budget)
    {
    }

    // Tries every way of the plan from the board, each stage taking its
    // shortest ways and those up to slack turns longer.
    void Run(int m, const Cells &board, int slack)
    {
        m_slack = slack;
        Level(m, board, 0);
    }
    // The ways through one stage from board, in the order the search meets
    // them: the shortest and those up to slack turns longer, at most most of
    // them, each with the board it leaves.
    void Ways(int m, const Stage &stage, const Cells &board, int slack, std::size_t most,
              std::vector<std::pair<Cells, std::vector<int>>> &out)
    {
        StageSearch search(*this, GeometryOf(m), stage, board, 0);
        int first = -1;
        for (int bound = search.Estimate(); !OutOfWork() && (first < 0 || bound <= first + slack); ++bound) {
            const bool any = search.Run(bound, [&] {
                out.emplace_back(search.Board(), search.Path());
                if (out.size() >= most) {
                    m_budget = m_nodes; // enough: the search stops at its next board
                }
            });
            if (any && first < 0) {
                first = bound;
            }
        }
    }
    // Only this view of the whole board, the inner squares still seen every way.
    void OnlyView(int view) { m_view = view; }
    // The inner 4 x 4 ordered by its proven shortest way rather than by stages.
    void ExactInner() { m_exactInner = true; }
    bool OutOfWork() const { return m_nodes > m_budget; }
    std::int64_t Nodes() const { return m_nodes; }
    const Steps &Best() const { return m_steps; }
    bool Found() const { return m_best < NoneYet; }

private:
    static constexpr int NoneYet = 1 << 30;

    struct Frame {
        int Side;
        const Symmetry *Sym;
        std::vector<int> Moves;
    };

    // Searches one stage to every bound from its estimate; the board is in
    // the frame's own view.
    class StageSearch
    {
    public:
        StageSearch(Planner &planner, const Geometry &g, const Stage &stage, const Cells &board, int depth)
            : m_planner(planner)
            , m_g(g)
            , m_stage(stage)
            , m_depth(depth)
        {
            m_at = board;
            for (int cell = 0; cell < g.CellCount; ++cell) {
                m_pos[m_at[cell]] = cell;
            }
        }

        int Estimate() const
        {
            int h = 0;
            for (const PatternView &p : m_stage.Estimates) {
                h = std::max(h, p.Lookup(m_pos));
            }
            return h;
        }

        // Every way to the goal of exactly bound turns; whether there was one.
        template <typename F> bool Run(int bound, F &&found)
        {
            m_bound = bound;
            m_any = false;
            m_path.clear();
            Dive(found);
            return m_any;
        }
        const std::vector<int> &Path() const { return m_path; }
        const Cells &Board() const { return m_at; }

    private:
        bool AtGoal() const
        {
            return std::all_of(m_stage.Goal.begin(), m_stage.Goal.end(),
                               [this](std::uint8_t cell) { return m_at[cell] == cell; });
        }

        void Play(int move)
        {
            m_g.Apply(m_at.data(), move);
            for (std::uint8_t cell : m_g.Cycle[move]) {
                m_pos[m_at[cell]] = cell;
            }
        }

        template <typename F> void Dive(F &found)
        {
            if (++m_planner.m_nodes > m_planner.m_budget) {
                return;
            }
            const int g = int(m_path.size());
            const int h = Estimate();
            if (g + h > m_bound || m_depth + g + h >= m_planner.m_best) {
                return;
            }
            if (h == 0 && AtGoal()) {
                if (g == m_bound) {
                    m_any = true;
                    found();
                }
                return;
            }
            if (g == m_bound) {
                return;
            }
            const int last = g ? m_path.back() : -1;
            const int before = g > 1 ? m_path[g - 2] : -1;
            for (int move = 0; move < m_g.Moves && !m_planner.OutOfWork(); ++move) {
                if (last >= 0) {
                    if (move == (last ^ 1)) {
                        continue; // takes the last turn back
                    }
                    if (move == last && (move % 2 == 0 || move == before)) {
                        continue; // twice counter-clockwise is twice clockwise; three times is once back
                    }
                    if (move / 2 < last / 2 && m_g.Disjoint(move, last)) {
                        continue; // the same two turns the other way round
                    }
                }
                m_path.push_back(move);
                Play(move);
                Dive(found);
                Play(move ^ 1);
                m_path.pop_back();
            }
        }

        Planner &m_planner;
        const Geometry &m_g;
        const Stage &m_stage;
        const int m_depth;
        Cells m_at {};
        Cells m_pos {};
        std::vector<int> m_path;
        int m_bound = 0;
        bool m_any = false;
    };

    void Level(int m, const Cells &board, int depth)
    {
        if (m == 3) {
            Finish(board, depth);
            return;
        }
        if (m == 4 && m_exactInner && !m_frames.empty()) {
            FinishShortest(board, depth);
            return;
        }
        const Geometry &g = GeometryOf(m);
        const std::vector<Stage> &stages = StagesOf(m);
        // The views most promising for the first stage first.
        std::vector<std::pair<int, int>> order;
        for (int which = 0; which < 8; ++which) {
            const StageSearch probe(*this, g, stages[0], Symmetries(m)[which].Board(board), depth);
            order.push_back({probe.Estimate(), which});
        }
        std::sort(order.begin(), order.end());
        for (const auto &[estimate, which] : order) {
            if (m_view >= 0 && m_frames.empty() && which != m_view) {
                continue;
            }
            const Symmetry &sym = Symmetries(m)[which];
            m_frames.push_back({m, &sym, {}});
            RunStage(0, sym.Board(board), depth);
            m_frames.pop_back();
            if (OutOfWork()) {
                break;
            }
        }
    }

    void RunStage(std::size_t index, const Cells &board, int depth)
    {
        const int m = m_frames.back().Side;
        const std::vector<Stage> &stages = StagesOf(m);
        if (index == stages.size()) {
            Level(m - 1, Inner(board, m), depth);
            return;
        }
        StageSearch search(*this, GeometryOf(m), stages[index], board, depth);
        int first = -1;
        for (int bound = search.Estimate(); !OutOfWork(); ++bound) {
            if ((first >= 0 && bound > first + m_slack) || depth + bound >= m_best) {
                break;
            }
            // By its place, not by reference: the levels inside push frames of their own.
            const std::size_t frame = m_frames.size() - 1;
            const bool any = search.Run(bound, [&] {
                const std::size_t before = m_frames[frame].Moves.size();
                m_frames[frame].Moves.insert(m_frames[frame].Moves.end(), search.Path().begin(), search.Path().end());
                RunStage(index + 1, search.Board(), depth + bound);
                m_frames[frame].Moves.resize(before);
            });
            if (any && first < 0) {
                first = bound;
            }
        }
    }

    // The inner 4 x 4 by its proven shortest way, when that beats the best so far.
    void FinishShortest(const Cells &board, int depth)
    {
        const int longest = m_best - depth - 1;
        if (longest < 0 || OutOfWork()) {
            return;
        }
        std::array<std::uint8_t, 16> inner {};
        std::copy(board.begin(), board.begin() + 16, inner.begin());
        std::int64_t examined = 0;
        const auto found = ShortestFourByFour(inner, m_budget - m_nodes, &examined, longest);
        m_nodes += examined;
        if (!found) {
            return;
        }
        m_best = depth + int(found->size());
        m_steps.clear();
        for (int i = 0; i < int(m_frames.size()); ++i) {
            const Geometry &g = GeometryOf(m_frames[i].Side);
            for (int move : m_frames[i].Moves) {
                m_steps.push_back(Outside(g.ToStep(move), i));
            }
        }
        for (const ShortStep &step : *found) {
            m_steps.push_back(Outside({std::uint8_t(step.Row + 1), std::uint8_t(step.Col + 1), step.Clockwise},
                                      int(m_frames.size()) - 1));
        }
    }

    // The step of frame index's view as a step on the whole board.
    Step Outside(Step step, int index) const
    {
        for (int j = index; j >= 0; --j) {
            step = m_frames[j].Sym->Original(step);
            if (j > 0) {
                ++step.Row;
                ++step.Col;
            }
        }
        return step;
    }

    void Finish(const Cells &board, int depth)
    {
        const int total = depth + Distance3(board.data());
        if (total >= m_best) {
            return;
        }
        m_best = total;
        m_steps.clear();
        for (int i = 0; i < int(m_frames.size()); ++i) {
            const Geometry &g = GeometryOf(m_frames[i].Side);
            for (int move : m_frames[i].Moves) {
                m_steps.push_back(Outside(g.ToStep(move), i));
            }
        }
        for (Step step : Solve3(board)) {
            m_steps.push_back(Outside({std::uint8_t(step.Row + 1), std::uint8_t(step.Col + 1), step.Clockwise},
                                      int(m_frames.size()) - 1));
        }
    }

    static const std::vector<Symmetry> &Symmetries(int m)
    {
        static const std::vector<Symmetry> four = AllOf(4), five = AllOf(5);
        return m == 4 ? four : five;
    }
    static std::vector<Symmetry> AllOf(int m)
    {
        std::vector<Symmetry> all;
        for (int which = 0; which < 8; ++which) {
            all.emplace_back(m, which);
        }
        return all;
    }

    std::int64_t m_budget;
    std::int64_t m_nodes = 0;
    int m_view = -1;
    bool m_exactInner = false;
    int m_slack = 0;
    int m_best = NoneYet;
    Steps m_steps;
    std::vector<Frame> m_frames;
};

// The work a plan may do, counted in boards looked at: a few tenths of a
// second on a desktop, the same answer on any machine.
std::int64_t WorkOf(int m)
{
    return m == 4 ? 3000000 : 4000000;
}
// Passes over the plan, each allowing every stage one more turn than its shortest.
constexpr int MostSlack = 3;
constexpr int MostEffortSlack = 12;
// The work from which a budget's searches finish with the inner 4 x 4's
// shortest way: its tables take seconds to build, worth it only then.
constexpr std::int64_t ExactInnerWork = 1000000;
// The work from which a 6 x 6 or 7 x 7 is planned stage by stage as a whole
// rather than placed number by number down to its inner 5 x 5.
constexpr std::int64_t LargePlanWork = 16000000;

Steps SolveWithPlan(int m, const Cells &board, std::int64_t budget, int slacks)
{
    Planner planner(budget);
    for (int slack = 0; slack <= slacks && !planner.OutOfWork(); ++slack) {
        planner.Run(m, board, slack);
    }
    return planner.Found() ? planner.Best() : SolveByGroups(m, board);
}

// For a work budget: the views of the 5 x 5 all, or only one, and the inner
// 4 x 4 by its shortest way.
Steps SolveWithPlanFromView(const Cells &board, int view, std::int64_t budget)
{
    Planner planner(budget);
    if (view >= 0) {
        planner.OnlyView(view);
    }
    if (budget >= ExactInnerWork) {
        planner.ExactInner();
    }
    // The work decides how far the stages may stray from their shortest.
    for (int slack = 0; slack <= MostEffortSlack && !planner.OutOfWork(); ++slack) {
        planner.Run(5, board, slack);
    }
    return planner.Found() ? planner.Best() : SolveByGroups(5, board);
}

// ---- shortening a solution --------------------------------------------------

// Where a run of turns keeps to one 3 x 3 window, the table knows the
// shortest way to the same rearrangement of its nine cells. Turns that
// touch no cell of the window may come in between: they change nothing
// inside it, so the run can be played before them.
bool ShortenOnce(int n, Steps &steps)
{
    const Geometry &g3 = GeometryOf(3);
    for (std::size_t i = 0; i < steps.size(); ++i) {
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

void Shorten(int n, Steps &steps)
{
    while (ShortenOnce(n, steps)) {
    }
}

} // namespace

std::vector<std::uint8_t> BuildThreeByThreeTable()
{
    return BuildTable();
}

namespace {

// The board as cells holding their numbers' home cells, or nothing when it
// is no board of 3 to 9 holding each of 1 ... N x N once.
std::optional<Cells> CellsOf(const BoardState &s)
{
    const int n = s.BoardSize;
    if (n < 3 || n > 9 || int(s.Board.size()) != n) {
        return std::nullopt;
    }
    Cells at {};
    std::vector<bool> seen(n * n, false);
    for (int r = 0; r < n; ++r) {
        if (int(s.Board[r].size()) != n) {
            return std::nullopt;
        }
        for (int c = 0; c < n; ++c) {
            const std::int32_t value = s.Board[r][c];
            if (value < 1 || value > n * n || seen[value - 1]) {
                return std::nullopt;
            }
            seen[value - 1] = true;
            at[r * n + c] = std::uint8_t(value - 1);
        }
    }
    return at;
}

std::vector<Turn> TurnsOf(const Steps &steps)
{
    std::vector<Turn> turns;
    for (const Step &step : steps) {
        turns.push_back({step.Row, step.Col, step.Clockwise ? Direction::Clockwise : Direction::CounterClockwise});
    }
    return turns;
}

std::array<std::uint8_t, 16> FourByFour(const Cells &at)
{
    std::array<std::uint8_t, 16> cells {};
    std::copy(at.begin(), at.begin() + 16, cells.begin());
    return cells;
}

Steps StepsOf(const std::vector<ShortStep> &found)
{
    Steps steps;
    for (const ShortStep &s : found) {
        steps.push_back({std::uint8_t(s.Row), std::uint8_t(s.Col), s.Clockwise});
    }
    return steps;
}

// Where a board's last turns keep to one corner 4 x 4 with everything
// outside it home, those turns are a 4 x 4 of its own: a proof of that
// one's shortest way within the plan's budget replaces them when shorter.
void ProveCornerFourByFour(int n, const Cells &board, Steps &steps, std::int64_t budget)
{
    const Geometry &g = GeometryOf(n);
    for (const int wr : {0, n - 4}) {
        for (const int wc : {0, n - 4}) {
            const auto inside = [&](int r, int c) { return r >= wr && r < wr + 4 && c >= wc && c < wc + 4; };
            std::size_t from = steps.size();
            while (from > 0 && inside(steps[from - 1].Row, steps[from - 1].Col)
                   && inside(steps[from - 1].Row + 1, steps[from - 1].Col + 1)) {
                --from;
            }
            if (steps.size() - from < 2) {
                continue;
            }
            Cells at = board;
            for (std::size_t i = 0; i < from; ++i) {
                g.Apply(at.data(), g.Move(steps[i].Row, steps[i].Col, steps[i].Clockwise));
            }
            std::array<std::uint8_t, 16> inner {};
            for (int r = 0; r < 4; ++r) {
                for (int c = 0; c < 4; ++c) {
                    const int home = at[(wr + r) * n + wc + c];
                    inner[r * 4 + c] = std::uint8_t((home / n - wr) * 4 + home % n - wc);
                }
            }
            const auto proven = ShortestFourByFourSmall(inner, budget);
            if (proven && proven->size() < steps.size() - from) {
                steps.resize(from);
                for (const ShortStep &step : *proven) {
                    steps.push_back({std::uint8_t(step.Row + wr), std::uint8_t(step.Col + wc), step.Clockwise});
                }
                return;
            }
        }
    }
}

// Runs task(0) ... task(count - 1), on up to threads threads; only more
// than one starts any thread at all.
template <typename F> void RunTasks(int count, int threads, F &&task)
{
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) {
            task(i);
        }
        return;
    }
    std::atomic<int> next {0};
    std::vector<std::thread> pool;
    for (int t = 0; t < std::min(threads, count); ++t) {
        pool.emplace_back([&] {
            for (int i; (i = next++) < count;) {
                task(i);
            }
        });
    }
    for (std::thread &t : pool) {
        t.join();
    }
}

// A 6 x 6 or 7 x 7 ring by ring down to its inner 4 x 4, for a large
// budget. One chain of each stage's shortest way is short-sighted: a way a
// turn or two longer often leaves the numbers still to come much nearer
// home, and more work spent on the same chain changed nothing. So a beam
// of the width best partial orderings goes through the stages of every
// ring; each stage brings every member home by its shortest ways and
// those up to slack turns longer, and of all the boards reached the width
// best go on, judged by the turns so far and an estimate of what the
// square's ring still needs. The members with the fewest turns then get
// the proven 4 x 4 search, and the shortest whole answer wins. The
// members are searched as separate tasks, each with an amount of work
// fixed before the stage from what the earlier stages used, and merged
// in their order, so the threads change only how soon. Nothing
// when no member got through a stage within its work.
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

Steps SolveByBeam(int m, const Cells &board, std::int64_t budget, int threads)
{
    struct Partial {
        Cells Board; // the square still to order, relabelled as a board of its own
        Steps Done;  // on the whole square
    };
    const BeamShape shape = BeamShapeOf(budget);
    const std::int64_t finishWork = budget / 2;
    // The stages share the other half, what one leaves going to those after it.
    int stagesLeft = 0;
    for (int side = m; side > 4; --side) {
        stagesLeft += int(RingStagesOf(side).size());
    }
    std::int64_t stagesWork = budget - finishWork;
    std::vector<Partial> beam {{board, {}}};
    for (int side = m, offset = 0; side > 4; --side, ++offset) {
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
                        const Step step = g.ToStep(move);
                        child.Done.push_back(
                            {std::uint8_t(step.Row + offset), std::uint8_t(step.Col + offset), step.Clockwise});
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
            whole[i].push_back({std::uint8_t(step.Row + m - 4), std::uint8_t(step.Col + m - 4), step.Clockwise});
        }
        Shorten(m, whole[i]);
    });
    std::size_t best = 0;
    for (std::size_t i = 1; i < whole.size(); ++i) {
        if (whole[i].size() < whole[best].size()) {
            best = i;
        }
    }
    return whole[best];
}

// Orders the outer rows and columns of a board of 6 or more number by
// number, seen through one of the square's symmetries, until a 5 x 5 is
// left; the planner then spends its work on that one.
Steps SolveLargeWithPlan(int n, const Cells &board, int view, std::int64_t budget, int threads)
{
    const Symmetry sym(n, view);
    Cells seen = sym.Board(board);
    int side = std::min(n, 7);
    Cells inner = seen; // the square at the bottom right, relabelled
    Steps outer = SolveByGroupsDownTo(n, inner, side);
    Steps rest = budget >= LargePlanWork ? SolveByBeam(side, inner, budget, threads) : Steps {};
    if (rest.empty()) {
        side = 5;
        inner = seen;
        outer = SolveByGroupsDownTo(n, inner, side);
        rest = SolveWithPlanFromView(inner, -1, budget);
    }
    Steps steps;
    for (const Step &step : outer) {
        steps.push_back(sym.Original(step));
    }
    for (Step step : rest) {
        step.Row = std::uint8_t(step.Row + n - side);
        step.Col = std::uint8_t(step.Col + n - side);
        steps.push_back(sym.Original(step));
    }
    return steps;
}

} // namespace

std::optional<std::vector<Turn>> SolveShortest(const BoardState &s)
{
    const std::optional<Cells> at = CellsOf(s);
    if (!at || (s.BoardSize != 3 && s.BoardSize != 4)) {
        return std::nullopt;
    }
    if (IsSolved(s)) {
        return std::vector<Turn> {};
    }
    if (s.BoardSize == 3) {
        return TurnsOf(Solve3(*at));
    }
    return TurnsOf(StepsOf(*ShortestFourByFour(FourByFour(*at), std::numeric_limits<std::int64_t>::max())));
}

std::vector<Turn> SolveWithEffort(const BoardState &s, std::int64_t effort, int threads)
{
    const std::optional<Cells> at = CellsOf(s);
    if (!at || IsSolved(s)) {
        return {};
    }
    const int n = s.BoardSize;
    effort = std::max<std::int64_t>(effort, 1);
    Steps steps;
    if (n == 3) {
        steps = Solve3(*at);
    } else if (n == 4) {
        if (effort >= ExactInnerWork) {
            if (const auto found = ShortestFourByFour(FourByFour(*at), effort)) {
                return TurnsOf(StepsOf(*found));
            }
        }
        steps = SolveWithPlan(4, *at, effort, MostSlack);
    } else {
        // Eight searches, one for each view of the board, each with its share
        // of the work: how many threads run them changes how soon, never what.
        std::array<Steps, 8> found;
        if (n >= 6 && effort / 8 >= LargePlanWork) {
            // The beam shares its own work out over the threads, view by view;
            // a view that sees the same board as an earlier one would only
            // find the same turns again.
            std::vector<Cells> seen;
            for (int view = 0; view < 8; ++view) {
                const Cells board = Symmetry(n, view).Board(*at);
                if (std::find(seen.begin(), seen.end(), board) == seen.end()) {
                    seen.push_back(board);
                    found[view] = SolveLargeWithPlan(n, *at, view, effort / 8, threads);
                    Shorten(n, found[view]);
                }
            }
        } else {
            RunTasks(8, threads, [&](int view) {
                found[view] = n == 5 ? SolveWithPlanFromView(*at, view, effort / 8)
                                     : SolveLargeWithPlan(n, *at, view, effort / 8, 1);
                Shorten(n, found[view]);
            });
        }
        steps = found[0]; // the straight view is never skipped
        for (const Steps &other : found) {
            if (!other.empty() && other.size() < steps.size()) {
                steps = other;
            }
        }
        ProveCornerFourByFour(n, *at, steps, std::min(effort, WorkOf(4)));
    }
    Shorten(n, steps);
    return TurnsOf(steps);
}

std::vector<Turn> Solve(const BoardState &s)
{
    const std::optional<Cells> parsed = CellsOf(s);
    if (!parsed || IsSolved(s)) {
        return {};
    }
    const int n = s.BoardSize;
    const Cells &at = *parsed;
    Steps steps;
    if (n == 3) {
        steps = Solve3(at);
    } else if (n == 4) {
        // Most boards have a proof of their shortest way within the plan's
        // own budget, and sooner than the plan; the others get the plan.
        const auto proven = ShortestFourByFourSmall(FourByFour(at), WorkOf(4));
        steps = proven ? StepsOf(*proven) : SolveWithPlan(4, at, WorkOf(4), MostSlack);
    } else if (n <= 5) {
        steps = SolveWithPlan(n, at, WorkOf(n), MostSlack);
    } else {
        steps = SolveByGroups(n, at);
    }
    if (n >= 5) {
        ProveCornerFourByFour(n, at, steps, WorkOf(4));
    }
    Shorten(n, steps);
    return TurnsOf(steps);
}
