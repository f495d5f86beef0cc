// The plain solver of the larger boards: each group of a few numbers comes
// home by a breadth-first search over where they stand, with the turns
// that would move a placed number left out.
#include "groups.h"

#include "threebythree.h"

#include <algorithm>

namespace solver {

namespace {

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

} // namespace

Steps SolveByGroupsDownTo(int m, Cells &board, int last)
{
    Steps steps;
    for (int side = m, offset = 0; side >= 3 && side > last; --side, ++offset) {
        if (side == 3) {
            for (Step step : Solve3(board)) {
                steps.push_back(Shifted(step, offset, offset));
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
            steps.push_back(Shifted(g.ToStep(move), offset, offset));
        }
        board = Inner(board, side);
    }
    return steps;
}

Steps SolveByGroups(int m, Cells board)
{
    return SolveByGroupsDownTo(m, board, 2);
}

} // namespace solver
