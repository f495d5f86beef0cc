// The chain's words made of few-cell elements (fewcells.h): a
// breadth-first search of the turns on tuples of cells finds, for every
// level, conjugates of them that move the level's base and touch no cell
// fixed before; the level's tree is a search over those, shortest words
// first.
#include "supportwords.h"

#include "fewcells.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The turns' breadth-first search on tuples of distinct cells from one
// element's support: the shortest word carrying it to every tuple, with
// the quarter turns each of its tiles gains on the way.
struct TupleTree {
    // Tuples are stored as one number in base cells, the first cell the lowest digit: with 16
    // cells, the tuple {1, 5} is 5 * 16 + 1 = 81. The arrays below, except At, are indexed by that
    // number.
    int Size = 0;
    // The tuple searched from is its own parent, which is how a walk back along the tree knows
    // where to stop.
    std::vector<int> Parent;          // -1 where not reached
    std::vector<std::uint8_t> Turn;   // the last turn on the way
    // Gains along the same parent path that gives the word, so word and gains have to be read from
    // the same state. Eight bits hold four tiles at most.
    std::vector<std::uint8_t> Turned; // two bits a cell of the tuple
    std::vector<std::uint16_t> Depth;
    std::vector<std::vector<int>> At; // [i * cells + cell]: tuples with cell at i, nearest first
};

// Keeps one search tree for each support asked for and reads from it the word that carries the
// support to any tuple. Elements with the same support share a tree, so the costly search runs
// once for them.
class Conjugates
{
public:
    Conjugates(const Variant &v, const std::vector<Perm> &turns)
        : cells(v.Width * v.Height)
        , facings(FacingsOf(v))
    {
        // A point is cell * facings + facing. Looking at facing 0 alone is enough, since a turn
        // carries a tile as a whole: where facing 0 lands gives both the new cell and the quarter
        // turns gained by all its facings.
        for (const Perm &t : turns) {
            std::vector<int> to, turned;
            for (int c = 0; c < cells; ++c) {
                to.push_back(t[std::size_t(c * facings)] / facings);
                turned.push_back(t[std::size_t(c * facings)] % facings);
            }
            turnCell.push_back(std::move(to));
            turnFacing.push_back(std::move(turned));
        }
    }

    const TupleTree &TreeOf(const std::vector<int> &support)
    {
        // Size is still 0 only in an entry the map has just made. References into a std::map
        // survive later insertions, so a caller may hold one tree while others are grown.
        TupleTree &tree = trees[support];
        if (tree.Size == 0) {
            Grow(tree, support);
        }
        return tree;
    }

    std::vector<int> Cells(const TupleTree &tree, int state) const
    {
        std::vector<int> tuple;
        // Takes the digits off lowest first, undoing the packing in Grow: with 16 cells, 81 gives
        // 81 % 16 = 1, then 81 / 16 = 5.
        for (int j = 0; j < tree.Size; ++j) {
            tuple.push_back(state % cells);
            state /= cells;
        }
        return tuple;
    }

    TurnWord Word(const TupleTree &tree, int state) const
    {
        TurnWord word;
        // The walk runs from the state back to the start, so the turns come out last first and are
        // reversed below. For the start itself the word is empty.
        for (int s = state; tree.Parent[std::size_t(s)] != s; s = tree.Parent[std::size_t(s)]) {
            word.push_back(tree.Turn[std::size_t(s)]);
        }
        std::reverse(word.begin(), word.end());
        return word;
    }

    int CellCount() const { return cells; }

private:
    void Grow(TupleTree &tree, const std::vector<int> &support)
    {
        const int k = int(support.size());
        tree.Size = k;
        // One slot for every tuple, those with repeated cells included, though a turn keeps
        // distinct cells distinct and so never reaches them. The memory grows as cells to the
        // power of the support's size.
        std::size_t states = 1;
        for (int j = 0; j < k; ++j) {
            states *= std::size_t(cells);
        }
        tree.Parent.assign(states, -1);
        tree.Turn.assign(states, 0);
        tree.Turned.assign(states, 0);
        tree.Depth.assign(states, 0);
        tree.At.assign(std::size_t(k * cells), {});
        int start = 0;
        // From the last cell down to the first, so that the first ends as the lowest digit, where
        // Cells expects it.
        for (int j = k - 1; j >= 0; --j) {
            start = start * cells + support[std::size_t(j)];
        }
        tree.Parent[std::size_t(start)] = start;
        std::vector<int> queue {start};
        std::vector<int> tuple(static_cast<std::size_t>(k));
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const int state = queue[q];
            int rest = state;
            for (int j = 0; j < k; ++j) {
                tuple[std::size_t(j)] = rest % cells;
                rest /= cells;
                // States leave the queue in order of depth, so filling the lists here, and not on
                // discovery, is also what sorts each of them nearest first.
                tree.At[std::size_t(j * cells + tuple[std::size_t(j)])].push_back(state);
            }
            for (std::size_t t = 0; t < turnCell.size(); ++t) {
                int next = 0, turned = 0;
                for (int j = k - 1; j >= 0; --j) {
                    const int c = tuple[std::size_t(j)];
                    next = next * cells + turnCell[t][std::size_t(c)];
                    // The shift binds before the mask: this is tile j's own two bits, its quarter
                    // turns so far. The sum below wraps at four, so 3 and a gain of 2 become 1.
                    const int old = tree.Turned[std::size_t(state)] >> (2 * j) & 3;
                    turned |= ((old + turnFacing[t][std::size_t(c)]) & 3) << (2 * j);
                }
                // The first arrival is a shortest one, as every turn costs the same. Later
                // arrivals are dropped along with their gains, which may differ from those of the
                // path kept.
                if (tree.Parent[std::size_t(next)] < 0) {
                    tree.Parent[std::size_t(next)] = state;
                    tree.Turn[std::size_t(next)] = std::uint8_t(t);
                    tree.Turned[std::size_t(next)] = std::uint8_t(turned);
                    tree.Depth[std::size_t(next)] = std::uint16_t(tree.Depth[std::size_t(state)] + 1);
                    queue.push_back(next);
                }
            }
        }
    }

    int cells, facings;
    std::vector<std::vector<int>> turnCell, turnFacing;
    // Keyed by the support in the order given, which also fixes which digit of a state belongs to
    // which of its cells.
    std::map<std::vector<int>, TupleTree> trees;
};

// A conjugate c' e c of an element, c carrying its support to Cells.
struct Generator {
    // Index and state are enough to spell the word later. Many generators are made and few end up
    // in the tree, so only those chosen have their words written out.
    std::size_t ElementIndex = 0;
    int State = 0;
    std::vector<int> Cells;
    std::vector<std::pair<int, int>> Moves; // point to point, on Cells only
    // Turns in the word before any reduction, the weight the tree's search compares.
    std::size_t Length = 0;
    bool Whole = false; // an element of its own, with its word below
    TurnWord Word;
};

// An element with its word as a generator of a level's tree.
Generator Whole(const Perm &p, const TurnWord &word, int facings)
{
    Generator g;
    g.Whole = true;
    g.Word = word;
    g.Length = word.size();
    g.Cells = MovedCells(p, facings);
    // Only the points that move are listed; whoever rebuilds the permutation starts from the
    // identity.
    for (std::size_t x = 0; x < p.size(); ++x) {
        if (p[x] != x) {
            g.Moves.push_back({int(x), p[x]});
        }
    }
    return g;
}

// Sifts p through a level: what is left fixes its base too, or nothing
// when the level lacks the point.
bool SiftThrough(const TurnWordChain::Level &level, Perm &p, TurnWord &word)
{
    // Where the base's point has been sent, as an index into the level's orbit. On failure p and
    // word are left untouched.
    const int k = level.Where[p[std::size_t(level.Base)]];
    if (k < 0) {
        return false;
    }
    // Back takes that point home to the base, and its word is appended in step, so that word still
    // spells p.
    p = Compose(p, level.Back[std::size_t(k)]);
    word.insert(word.end(), level.Words[std::size_t(k)].begin(), level.Words[std::size_t(k)].end());
    return true;
}

} // namespace

TurnWordChain BuildSupportWords(const Variant &v, const PermChain &chain)
{
    const std::vector<Perm> turns = TurnPerms(v);
    const std::vector<FewCellElement> elements = FewCellElements(v, chain, turns);
    const int facings = FacingsOf(v), cells = v.Width * v.Height, points = chain.Points;
    const int count = int(turns.size());

    Conjugates conjugates(v, turns);
    TurnWordChain words;
    // Cells of the bases of the levels done so far. A conjugate whose tuple avoids them leaves all
    // those bases in place, as this level's elements must.
    std::vector<bool> fixed(std::size_t(cells), false);
    // Where the few-cell elements leave a level short (a sign that only
    // more cells change), the turns and their pairs, sifted through the
    // levels above, join its generators: long, but the stabiliser there
    // is small.
    std::vector<std::pair<Perm, TurnWord>> sifted;
    bool siftedSeeded = false;
    for (std::size_t l = 0; l < chain.Levels.size(); ++l) {
        const PermChain::Level &target = chain.Levels[l];
        const int b = target.Base / facings;
        // Per element, per place of b in its tuple, one conjugate for each
        // cell it sends b's tile to: the nearest.
        std::vector<Generator> generators;
        // An orbit of one point needs no generators: the tree is then the base alone, with an
        // empty word.
        if (target.Orbit.size() > 1) {
            for (std::size_t e = 0; e < elements.size(); ++e) {
                const FewCellElement &element = elements[e];
                const TupleTree &tree = conjugates.TreeOf(element.Support);
                for (int i = 0; i < tree.Size; ++i) {
                    // The element sends the tile at place i of its support to place m. Carried to
                    // a tuple with b at place i, the conjugate therefore sends b's tile to the
                    // tuple's cell at place m.
                    const int image = element.Forth[std::size_t(element.Support[std::size_t(i)] * facings)] / facings;
                    const int m = int(std::find(element.Support.begin(), element.Support.end(), image)
                                      - element.Support.begin());
                    std::vector<bool> sent(std::size_t(cells), false);
                    // Nearest first, so the first tuple to pass for a target cell has the shortest
                    // carrying word. Where the element only turns the tile in place, m equals i,
                    // every target is b, and a single conjugate is kept.
                    for (int state : tree.At[std::size_t(i * cells + b)]) {
                        std::vector<int> tuple = conjugates.Cells(tree, state);
                        if (sent[std::size_t(tuple[std::size_t(m)])]
                            || std::any_of(tuple.begin(), tuple.end(), [&](int c) { return fixed[std::size_t(c)]; })) {
                            continue;
                        }
                        sent[std::size_t(tuple[std::size_t(m)])] = true;
                        Generator g;
                        g.ElementIndex = e;
                        g.State = state;
                        // The carrying word counts twice, once undone and once done: depth 2 and
                        // an element of 4 turns make 2 * 2 + 4 = 8.
                        g.Length = 2 * std::size_t(tree.Depth[std::size_t(state)]) + element.Word.size();
                        for (int j = 0; j < tree.Size; ++j) {
                            const int turned = tree.Turned[std::size_t(state)] >> (2 * j) & 3;
                            for (int a = 0; a < facings; ++a) {
                                // Back through the carrying word: the facing seen as a on the
                                // tuple was a less the turns gained. With four facings, a = 1 and
                                // turned = 3 give (1 - 3 + 4) % 4 = 2; the 4 keeps the remainder
                                // from going negative.
                                const int from = element.Support[std::size_t(j)] * facings + (a - turned + 4) % facings;
                                const int to = element.Forth[std::size_t(from)];
                                const int n
                                    = int(std::find(element.Support.begin(), element.Support.end(), to / facings)
                                          - element.Support.begin());
                                // Forth again, with the gain of the place the tile has come to,
                                // not of the one it left. Facing 3 with a gain of 2 ends as (3 +
                                // 2) % 4 = 1.
                                const int toTurned = tree.Turned[std::size_t(state)] >> (2 * n) & 3;
                                g.Moves.push_back(
                                    {tuple[std::size_t(j)] * facings + a,
                                     tuple[std::size_t(n)] * facings + (to % facings + toTurned) % facings});
                            }
                        }
                        // Moved only now, as the loop above still reads the tuple.
                        g.Cells = std::move(tuple);
                        generators.push_back(std::move(g));
                    }
                }
            }
        }
        // Follows the generators from the base and compares the number of points met with the
        // chain's orbit. Going forward is enough: a permutation's inverse is one of its powers, so
        // no point is reached only by going backwards.
        const auto generatorsCover = [&] {
            std::vector<bool> reached(std::size_t(points), false);
            std::vector<int> queue {target.Base};
            reached[std::size_t(target.Base)] = true;
            std::vector<std::vector<std::size_t>> from(static_cast<std::size_t>(points));
            for (std::size_t g = 0; g < generators.size(); ++g) {
                for (std::size_t m = 0; m < generators[g].Moves.size(); ++m) {
                    from[std::size_t(generators[g].Moves[m].first)].push_back(
                        std::size_t(generators[g].Moves[m].second));
                }
            }
            for (std::size_t q = 0; q < queue.size(); ++q) {
                for (std::size_t to : from[std::size_t(queue[q])]) {
                    if (!reached[to]) {
                        reached[to] = true;
                        queue.push_back(int(to));
                    }
                }
            }
            return queue.size() == target.Orbit.size();
        };
        if (target.Orbit.size() > 1 && !generatorsCover()) {
            // Done once, at the first level that falls short. Later levels take what the end of
            // this loop has sifted on.
            if (!siftedSeeded) {
                siftedSeeded = true;
                std::vector<TurnWord> seeds;
                // Every turn and every ordered pair: 18 turns would give 18 + 18 * 18 = 342 seeds.
                for (int x = 0; x < count; ++x) {
                    seeds.push_back({std::uint8_t(x)});
                    for (int y = 0; y < count; ++y) {
                        seeds.push_back({std::uint8_t(x), std::uint8_t(y)});
                    }
                }
                std::set<Perm> seen;
                for (const TurnWord &seed : seeds) {
                    Perm p = Identity(points);
                    for (std::uint8_t t : seed) {
                        p = Compose(p, turns[t]);
                    }
                    TurnWord word = seed;
                    bool through = true;
                    // A seed must fix the bases of all levels above before it may serve here; one
                    // that a level cannot take is dropped. Seeds that sift to the identity or to a
                    // permutation already seen add nothing.
                    for (std::size_t above = 0; above < l && through; ++above) {
                        through = SiftThrough(words.Levels[above], p, word);
                    }
                    if (through && p != Identity(points) && seen.insert(p).second) {
                        sifted.push_back({p, Reduced(v, word)});
                    }
                }
            }
            for (const auto &[p, word] : sifted) {
                generators.push_back(Whole(p, word, facings));
            }
        }
        // Generators by the cells they touch, so that the search tries at each point only those
        // that can move it.
        std::vector<std::vector<std::size_t>> at(static_cast<std::size_t>(cells));
        for (std::size_t g = 0; g < generators.size(); ++g) {
            for (int c : generators[g].Cells) {
                at[std::size_t(c)].push_back(g);
            }
        }
        // The tree: shortest words from the base to every point.
        std::vector<std::pair<int, std::size_t>> parent;
        // Each edge weighs its generator's whole length, so a path's cost is the length of the
        // words strung together. Parent records the point before and the generator used, and is
        // negative at the base.
        const std::vector<int> order = NearestFirst(
            points, target.Base,
            [&](int p, const auto &visit) {
                for (std::size_t g : at[std::size_t(p / facings)]) {
                    for (const auto &[from, to] : generators[g].Moves) {
                        if (from == p) {
                            visit(to, generators[g].Length, g);
                        }
                    }
                }
            },
            parent);
        TurnWordChain::Level level;
        level.Base = target.Base;
        // The -1 left at a point the tree misses is what makes SiftThrough refuse it.
        level.Where.assign(std::size_t(points), -1);
        std::vector<TurnWord> forthWords(static_cast<std::size_t>(points));
        std::vector<Perm> forth(static_cast<std::size_t>(points));
        forth[std::size_t(target.Base)] = Identity(points);
        // A point's word extends that of its parent, so the parent has to come earlier in the
        // order.
        for (int p : order) {
            const auto [from, g] = parent[std::size_t(p)];
            if (from >= 0) {
                const Generator &generator = generators[g];
                TurnWord &word = forthWords[std::size_t(p)];
                word = forthWords[std::size_t(from)];
                if (generator.Whole) {
                    word.insert(word.end(), generator.Word.begin(), generator.Word.end());
                } else {
                    const FewCellElement &element = elements[generator.ElementIndex];
                    const TupleTree &tree = conjugates.TreeOf(element.Support);
                    const TurnWord carry = conjugates.Word(tree, generator.State);
                    const TurnWord back = Undoing(carry);
                    // Undo the carrying word, do the element, carry again: the tiles on the tuple
                    // go to the element's support, are moved there, and come back, while every
                    // other cell ends as it began.
                    word.insert(word.end(), back.begin(), back.end());
                    word.insert(word.end(), element.Word.begin(), element.Word.end());
                    word.insert(word.end(), carry.begin(), carry.end());
                }
                // The generator as a full permutation, from its listed moves, which spares
                // composing every turn of its word.
                Perm step = Identity(points);
                for (const auto &[x, y] : generator.Moves) {
                    step[std::size_t(x)] = std::uint16_t(y);
                }
                forth[std::size_t(p)] = Compose(forth[std::size_t(from)], step);
            }
            // Taken before the pushes below, so that Where, Orbit, Words and Back share one index.
            level.Where[std::size_t(p)] = int(level.Words.size());
            level.Orbit.push_back(p);
            // Stored the other way round, from the point home to the base, because sifting appends
            // it; Back is the same thing as a permutation.
            level.Words.push_back(Reduced(v, Undoing(forthWords[std::size_t(p)])));
            level.Back.push_back(Inverse(forth[std::size_t(p)]));
        }
        // One short level makes the whole chain incomplete for good. The level is stored all the
        // same, which keeps the levels in step with the chain's.
        words.Complete = words.Complete && level.Orbit.size() == target.Orbit.size();
        words.Levels.push_back(std::move(level));
        // Only after the level is built: its own generators have to touch this cell.
        fixed[std::size_t(b)] = true;
        // The sifted elements on to the next level: each still does what
        // its word does, and keeps this level's base too.
        std::vector<std::pair<Perm, TurnWord>> deeper;
        std::set<Perm> seen;
        for (auto &[p, word] : sifted) {
            // The order of the tests matters: sifting changes p and word first, and the other two
            // judge the result. The set takes its copy of p before p is moved from below.
            if (SiftThrough(words.Levels.back(), p, word) && p != Identity(points) && seen.insert(p).second) {
                deeper.push_back({std::move(p), Reduced(v, word)});
            }
        }
        sifted = std::move(deeper);
    }
    return words;
}
