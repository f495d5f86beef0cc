// Elements that move few cells, as powers of short words of turns, of
// random ones and of commutators.
#include "fewcells.h"

#include "draw.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <random>

namespace {

constexpr int MostCells = 3;     // the largest support kept
constexpr std::size_t Kept = 24; // elements kept, the shortest of each kind
// Permutations whose order passes this bound are dropped. The test runs after every cycle, so the
// running lcm stays far below 64 bits: at most 2^20 times one cycle's length.
constexpr std::uint64_t MostOrder = 1 << 20;
// Elements moving 4 to 16 cells aren't results themselves; they are raw material for the
// commutators of the last round.
constexpr int MiddleCells = 16;
constexpr std::size_t MiddleWord = 400, MiddleKept = 40;

// What sorts the elements into kinds: each moved cell's orbit, the length
// of its cycle and the quarter turns it gives its tile.
std::vector<int> Shape(const FewCellElement &e, const std::vector<int> &cellOrbit, int facings)
{
    std::vector<int> shape;
    for (int c : e.Support) {
        int length = 1;
        // Follows the cell's first facing from cell to cell until it comes back to c. A tile that
        // only turns in place gives length 1.
        for (int x = e.Forth[std::size_t(c * facings)] / facings; x != c;
             x = e.Forth[std::size_t(x * facings)] / facings) {
            ++length;
        }
        // Packs three numbers into one: orbit 1, a cycle of 3 and no quarter turn give (1 * 16 +
        // 3) * 4 + 0 = 76. The packing needs lengths below 16, which MostCells ensures, and
        // quarter turns below 4.
        shape.push_back((cellOrbit[std::size_t(c)] * 16 + length) * 4 + e.Forth[std::size_t(c * facings)] % facings);
    }
    // Sorting makes the key independent of the order in which the support lists its cells.
    std::sort(shape.begin(), shape.end());
    return shape;
}

// Collects candidates over many calls of Try: small supports go to best, one per shape, middling
// ones to middle. Middle is read once the short and random words have been tried, Elements at the
// very end.
class Finder
{
public:
    Finder(const Variant &v, const PermChain &chain, const std::vector<Perm> &turns)
        : facings(FacingsOf(v))
        , chain(chain)
        , turns(turns)
    {
    }

    // The powers of the word that move few cells.
    void Try(const Variant &v, const TurnWord &word)
    {
        Perm p = Identity(chain.Points);
        for (std::uint8_t t : word) {
            p = Compose(p, turns[t]);
        }
        Try(v, word, p);
    }

    // The same for a word whose permutation p is known.
    void Try(const Variant &v, const TurnWord &word, const Perm &p)
    {
        std::vector<std::vector<int>> cycles;
        std::vector<bool> seen(p.size(), false);
        std::uint64_t order = 1;
        for (std::size_t x = 0; x < p.size(); ++x) {
            if (seen[x] || p[x] == x) {
                continue;
            }
            std::vector<int> cycle;
            for (std::size_t y = x; !seen[y]; y = p[y]) {
                seen[y] = true;
                cycle.push_back(int(y));
            }
            order = std::lcm(order, std::uint64_t(cycle.size()));
            if (order > MostOrder) {
                return;
            }
            cycles.push_back(std::move(cycle));
        }
        std::vector<std::uint64_t> primes;
        // Trial division: once d * d passes rest, what is left is itself prime, so d jumps to it.
        // Order 12 gives 2, leaves 3, then jumps to 3 and ends.
        for (std::uint64_t rest = order, d = 2; rest > 1; ++d) {
            if (d * d > rest) {
                d = rest;
            }
            if (rest % d == 0) {
                primes.push_back(d);
                while (rest % d == 0) {
                    rest /= d;
                }
            }
        }
        for (std::uint64_t prime : primes) {
            // Raising p to order / prime leaves an element of prime order, and cycles whose length
            // divides that power stand still. With cycles of 4 and 3 the order is 12: power 4
            // keeps only the 3-cycle moving, power 6 only the 4-cycle, as two swaps.
            const std::uint64_t power = order / prime;
            FewCellElement e {Identity(chain.Points), {}, {}};
            for (const std::vector<int> &cycle : cycles) {
                // Steps along each cycle directly instead of composing p power times; a shift of 0
                // leaves the cycle's points fixed.
                const std::size_t shift = std::size_t(power % cycle.size());
                for (std::size_t k = 0; k < cycle.size(); ++k) {
                    e.Forth[std::size_t(cycle[k])] = std::uint16_t(cycle[(k + shift) % cycle.size()]);
                }
            }
            e.Support = MovedCells(e.Forth, facings);
            if (e.Support.empty() || int(e.Support.size()) > MostCells) {
                // The length is worked out before the word is built, so an element needing over
                // 400 turns costs nothing. This limit holds for middling elements only.
                if (int(e.Support.size()) <= MiddleCells
                    && std::min(power, order - power) * word.size() <= MiddleWord) {
                    const std::uint64_t back = order - power;
                    const TurnWord step = back < power ? Undoing(word) : word;
                    for (std::uint64_t k = std::min(power, back); k > 0; --k) {
                        e.Word.insert(e.Word.end(), step.begin(), step.end());
                    }
                    middle.push_back(std::move(e));
                }
                continue;
            }
            const std::uint64_t back = order - power;
            const TurnWord step = back < power ? Undoing(word) : word;
            for (std::uint64_t k = std::min(power, back); k > 0; --k) {
                e.Word.insert(e.Word.end(), step.begin(), step.end());
            }
            // Must come before Keep, which compares words by length.
            e.Word = Reduced(v, e.Word);
            Keep(std::move(e));
        }
    }

    // Elements of a middling support, whose commutators, where their
    // supports barely overlap, move fewer cells still.
    std::vector<FewCellElement> Middle() const
    {
        std::vector<FewCellElement> kept = middle;
        // A small support matters as much as a short word here: 4 cells in 30 turns (120) goes
        // before 10 cells in 16 turns (160).
        std::stable_sort(kept.begin(), kept.end(), [](const FewCellElement &a, const FewCellElement &b) {
            return a.Support.size() * a.Word.size() < b.Support.size() * b.Word.size();
        });
        if (kept.size() > MiddleKept) {
            kept.resize(MiddleKept);
        }
        return kept;
    }

    // The shortest of each shape, the shortest shapes first, with their
    // inverses.
    std::vector<FewCellElement> Elements() const
    {
        std::vector<FewCellElement> all;
        for (const auto &[shape, e] : best) {
            all.push_back(e);
        }
        // The map hands the elements over in order of shape, and the stable sort keeps that order
        // among words of equal length.
        std::stable_sort(all.begin(), all.end(), [](const FewCellElement &a, const FewCellElement &b) {
            return a.Word.size() < b.Word.size();
        });
        if (all.size() > Kept) {
            all.resize(Kept);
        }
        // Fixed before the loop, since all grows in it. The inverse of element k lands at k +
        // count, so at most 48 come back; an element of order two appears twice as a permutation.
        const std::size_t count = all.size();
        for (std::size_t k = 0; k < count; ++k) {
            all.push_back({Inverse(all[k].Forth), Undoing(all[k].Word), all[k].Support});
        }
        return all;
    }

private:
    void Keep(FewCellElement e)
    {
        const std::vector<int> shape = Shape(e, chain.CellOrbit, facings);
        const auto found = best.find(shape);
        // Strictly shorter, so of two words of equal length the one tried first stays.
        if (found == best.end() || e.Word.size() < found->second.Word.size()) {
            best[shape] = std::move(e);
        }
    }

    int facings;
    // Both references point at the caller's objects, which must outlive the Finder.
    const PermChain &chain;
    const std::vector<Perm> &turns;
    std::map<std::vector<int>, FewCellElement> best;
    std::vector<FewCellElement> middle;
};

} // namespace

std::vector<int> MovedCells(const Perm &p, int facings)
{
    std::vector<int> cells;
    // Points are numbered cell * facings + facing. A cell counts as soon as one of its facings
    // moves, so a tile merely turned in place is listed too, and the break lists it only once.
    for (std::size_t x = 0; x < p.size(); x += std::size_t(facings)) {
        for (int a = 0; a < facings; ++a) {
            if (p[x + std::size_t(a)] != x + std::size_t(a)) {
                cells.push_back(int(x) / facings);
                break;
            }
        }
    }
    return cells;
}

std::vector<FewCellElement> FewCellElements(const Variant &v, const PermChain &chain, const std::vector<Perm> &turns)
{
    Finder finder(v, chain, turns);
    const int count = int(turns.size());
    const auto commutator = [](const TurnWord &x, const TurnWord &y) {
        TurnWord w = x;
        w.insert(w.end(), y.begin(), y.end());
        const TurnWord xBack = Undoing(x), yBack = Undoing(y);
        w.insert(w.end(), xBack.begin(), xBack.end());
        w.insert(w.end(), yBack.begin(), yBack.end());
        return w;
    };
    for (int x = 0; x < count; ++x) {
        for (int y = 0; y < count; ++y) {
            // Turns 2k and 2k + 1 count as a pair: x = 4 skips y = 4 and y = 5.
            if (x / 2 == y / 2) {
                continue;
            }
            const TurnWord a {std::uint8_t(x)}, b {std::uint8_t(y)};
            finder.Try(v, commutator(a, b));
            finder.Try(v, {std::uint8_t(x), std::uint8_t(y)});
            // Triples grow with the cube of the number of turns; 24 turns already make 13,824 of
            // them.
            if (count <= 24) {
                for (int z = 0; z < count; ++z) {
                    if (z / 2 != y / 2) {
                        finder.Try(v, commutator(a, {std::uint8_t(y), std::uint8_t(z)}));
                        finder.Try(v, {std::uint8_t(x), std::uint8_t(y), std::uint8_t(z)});
                    }
                }
            }
        }
    }
    // The seed is fixed, so the search doesn't vary from one call to the next.
    std::mt19937 random(0x5a11u);
    const auto randomWord = [&](std::size_t length) {
        TurnWord w;
        for (std::size_t k = 0; k < length; ++k) {
            w.push_back(std::uint8_t(Draw(random, std::uint32_t(count))));
        }
        return w;
    };
    for (int round = 0; round < 2000; ++round) {
        finder.Try(v, randomWord(2 + Draw(random, 10)));
        finder.Try(v, commutator(randomWord(1 + Draw(random, 4)), randomWord(1 + Draw(random, 4))));
    }
    // A copy of its own: the Try calls below may append to the finder's list while this one is
    // being walked.
    const std::vector<FewCellElement> middle = finder.Middle();
    // Composes in the same order as commutator joins the words, so that word and permutation
    // agree. It spares replaying up to 1,600 turns. Where two supports share a single cell, the
    // result moves at most three.
    const auto commuted
        = [](const Perm &x, const Perm &y) { return Compose(Compose(Compose(x, y), Inverse(x)), Inverse(y)); };
    for (const FewCellElement &x : middle) {
        for (int t = 0; t < count; ++t) {
            finder.Try(v, commutator(x.Word, {std::uint8_t(t)}), commuted(x.Forth, turns[std::size_t(t)]));
        }
        for (const FewCellElement &y : middle) {
            // An element's commutator with itself is the identity.
            if (&x != &y) {
                finder.Try(v, commutator(x.Word, y.Word), commuted(x.Forth, y.Forth));
            }
        }
    }
    return finder.Elements();
}
