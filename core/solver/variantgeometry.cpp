// Builds the cell maps of a kind's turns and each tile's own distance home.
#include "variantgeometry.h"

#include <algorithm>

namespace vsolve {

// Turns a kind's shape into tables once, so that a search only has to index them. The constructor
// lists the turns, and from that one list derives which undo each other, which share cells and, by
// breadth-first walks, the fewest turns a lone tile needs. Solved and Apply work on a Position,
// which PositionOf makes from a checked BoardState, while TurnOf and MoveOf go between turns and
// their indices. The order in which the turns are listed is a rule the rest counts on, as Inverse
// and MoveOf compute an index instead of looking it up.
Geometry::Geometry(const Variant &kind)
    : Kind(kind)
    , Cells(kind.Width * kind.Height)
    , Moved(kind.Block * kind.Block)
{
    const int n = kind.Block;
    for (int r = 0; r < BlockRows(kind); ++r) {
        for (int c = 0; c < BlockColumns(kind); ++c) {
            // Counter-clockwise comes first, so a block's two turns sit side by side, even index
            // then odd: 4 and 5 undo each other. Both k ^ 1 below and MoveOf's formula break if
            // these loops change their order.
            for (const bool cw : {false, true}) {
                Move m;
                m.Row = r;
                m.Col = c;
                m.Clockwise = cw;
                for (const TurnedCell &cell : TurnedCells(kind, r, c, cw)) {
                    m.Cells.push_back(std::uint8_t(cell.From));
                    m.To.push_back(std::uint8_t(cell.To));
                }
                Moves.push_back(std::move(m));
            }
        }
    }
    const int count = int(Moves.size());
    for (int k = 0; k < count; ++k) {
        Inverse.push_back(k ^ 1);
    }
    Meets.assign(std::size_t(count), std::vector<bool>(std::size_t(count)));
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) {
            const Move &x = Moves[std::size_t(a)];
            const Move &y = Moves[std::size_t(b)];
            // Blocks n wide overlap when their corners lie less than n apart both ways: with n =
            // 2, columns 0 and 1 share cells, 0 and 2 do not. A move meets itself.
            Meets[std::size_t(a)][std::size_t(b)] = std::abs(x.Row - y.Row) < n && std::abs(x.Col - y.Col) < n;
        }
    }
    // 0xff means not reached yet, and it stays where no turns lead from one cell to the other.
    Reach.assign(std::size_t(Cells) * Cells, 0xff);
    for (int from = 0; from < Cells; ++from) {
        std::uint8_t *row = &Reach[std::size_t(from) * Cells];
        row[from] = 0;
        std::vector<int> frontier {from};
        for (std::uint8_t d = 1; !frontier.empty(); ++d) {
            std::vector<int> next;
            for (const int cell : frontier) {
                for (const Move &m : Moves) {
                    const auto at = std::find(m.Cells.begin(), m.Cells.end(), cell);
                    if (at != m.Cells.end() && row[m.To[std::size_t(at - m.Cells.begin())]] == 0xff) {
                        row[m.To[std::size_t(at - m.Cells.begin())]] = d;
                        next.push_back(m.To[std::size_t(at - m.Cells.begin())]);
                    }
                }
            }
            frontier = std::move(next);
        }
    }
    // A tile alone: breadth first from its homes, upright, over the turns
    // taken back, which are turns too.
    const int faces = kind.Orientable ? 4 : 1;
    Dist.assign(std::size_t(Labels()) * Cells * 4, 0xff);
    for (int label = 0; label < Labels(); ++label) {
        std::vector<int> frontier;
        for (int cell = 0; cell < Cells; ++cell) {
            if (HomeLabel(cell) == label) {
                // Every home of the label starts at 0, so in a rows-only game the distance is to
                // the nearest home in the row.
                Dist[(std::size_t(label) * Cells + cell) * 4] = 0;
                // A state packs cell and facing into one number: cell 5 with facing 3 is 23.
                frontier.push_back(cell * 4);
            }
        }
        for (std::uint8_t d = 1; !frontier.empty(); ++d) {
            std::vector<int> next;
            for (const int state : frontier) {
                const int cell = state / 4, face = state % 4;
                for (const Move &m : Moves) {
                    const auto at = std::find(m.Cells.begin(), m.Cells.end(), cell);
                    if (at == m.Cells.end()) {
                        continue;
                    }
                    const int to = m.To[std::size_t(at - m.Cells.begin())];
                    // Counter-clockwise adds 3 rather than taking 1 away, so facing 0 becomes 3
                    // and never goes negative. Where facings do not count, only the slots of face
                    // 0 are filled.
                    const int toFace = faces == 1 ? 0 : (face + (m.Clockwise ? 1 : 3)) & 3;
                    std::uint8_t &slot = Dist[(std::size_t(label) * Cells + to) * 4 + toFace];
                    // Breadth first, the first visit is the shortest, so a filled slot is left
                    // alone.
                    if (slot == 0xff) {
                        slot = d;
                        next.push_back(to * 4 + toFace);
                    }
                }
            }
            frontier = std::move(next);
        }
    }
}

bool Geometry::Solved(const Position &p) const
{
    for (int cell = 0; cell < Cells; ++cell) {
        if (p.Label[std::size_t(cell)] != HomeLabel(cell) || p.Face[std::size_t(cell)] != 0) {
            return false;
        }
    }
    return true;
}

void Geometry::Apply(Position &p, int move) const
{
    const Move &m = Moves[std::size_t(move)];
    const std::uint8_t quarter = Kind.Orientable ? (m.Clockwise ? 1 : 3) : 0;
    std::array<std::uint8_t, MostCells> label, face;
    const std::size_t k = m.Cells.size();
    // All moved tiles are copied out before one is written, since a turn's target cells are also
    // the sources of its other tiles.
    for (std::size_t i = 0; i < k; ++i) {
        label[i] = p.Label[m.Cells[i]];
        face[i] = p.Face[m.Cells[i]];
    }
    for (std::size_t i = 0; i < k; ++i) {
        p.Label[m.To[i]] = label[i];
        p.Face[m.To[i]] = std::uint8_t((face[i] + quarter) & 3);
    }
}

std::optional<Position> PositionOf(const BoardState &s)
{
    const Variant &v = s.Kind;
    if (int(s.Board.size()) != v.Height || int(s.Facing.size()) != v.Height) {
        return std::nullopt;
    }
    Position p;
    std::vector<int> seen(std::size_t(MostNumber(v) + 1));
    const int each = v.RowsOnly ? v.Width : 1;
    for (int r = 0; r < v.Height; ++r) {
        if (int(s.Board[std::size_t(r)].size()) != v.Width || int(s.Facing[std::size_t(r)].size()) != v.Width) {
            return std::nullopt;
        }
        for (int c = 0; c < v.Width; ++c) {
            const int number = s.Board[std::size_t(r)][std::size_t(c)];
            // The range is checked before the number indexes seen, so the order of these tests
            // matters. A number may come up Width times in a rows-only game and once otherwise.
            if (number < 1 || number > MostNumber(v) || ++seen[std::size_t(number)] > each) {
                return std::nullopt;
            }
            const std::size_t cell = std::size_t(r * v.Width + c);
            p.Label[cell] = std::uint8_t(number - 1);
            p.Face[cell] = v.Orientable ? std::uint8_t(s.Facing[std::size_t(r)][std::size_t(c)] & 3) : 0;
        }
    }
    return p;
}

Turn TurnOf(const Move &m)
{
    return {m.Row, m.Col, m.Clockwise ? Direction::Clockwise : Direction::CounterClockwise};
}

// Repeats the constructor's listing order: with 3 block columns, row 1, column 2, clockwise is (1
// * 3 + 2) * 2 + 1 = 11.
int MoveOf(const Geometry &g, const Turn &t)
{
    return (t.Row * BlockColumns(g.Kind) + t.Col) * 2 + (t.Dir == Direction::Clockwise ? 1 : 0);
}

} // namespace vsolve
