// The chain of stabilisers of a kind's turns: random Schreier-Sims from a
// fixed seed, finished when its order meets the largest the turns' orbits
// and abelian invariants allow, and otherwise proven by sifting every
// Schreier generator.
#include "permchain.h"

#include "draw.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>

// Turns a variant's moves into permutations of points, a point being a cell times the facings plus
// a facing, and builds from them a chain that answers membership and order. Builder sifts first
// the turns and then random products through the levels, and whatever gets stuck enlarges an
// orbit. BuildPermChain ends as soon as the order reaches OrderBound, or after a long run without
// news followed by a full proof. Contains and OrderOf then read the finished levels.
Perm Identity(int points)
{
    Perm p(static_cast<std::size_t>(points));
    std::iota(p.begin(), p.end(), std::uint16_t(0));
    return p;
}

// Applies first and then second. Sifting and the Schreier generators rely on this order, so
// swapping the arguments gives another element.
Perm Compose(const Perm &first, const Perm &second)
{
    Perm p(first.size());
    for (std::size_t x = 0; x < first.size(); ++x) {
        p[x] = second[first[x]];
    }
    return p;
}

// p must be a permutation: each point is then hit once and every entry of q gets written.
Perm Inverse(const Perm &p)
{
    Perm q(p.size());
    for (std::size_t x = 0; x < p.size(); ++x) {
        q[p[x]] = std::uint16_t(x);
    }
    return q;
}

// Without orientation a cell is a single point, and point and cell numbers coincide.
int FacingsOf(const Variant &v)
{
    return v.Orientable ? 4 : 1;
}

int PointsOf(const Variant &v)
{
    return v.Width * v.Height * FacingsOf(v);
}

// Each block gives its clockwise turn and then the inverse, so neighbours at 2k and 2k + 1 undo
// each other.
std::vector<Perm> TurnPerms(const Variant &v)
{
    const int facings = FacingsOf(v);
    std::vector<Perm> turns;
    for (int top = 0; top < BlockRows(v); ++top) {
        for (int left = 0; left < BlockColumns(v); ++left) {
            Perm clockwise = Identity(PointsOf(v));
            for (const auto &[from, to] : TurnedCells(v, top, left, true)) {
                for (int a = 0; a < facings; ++a) {
                    // The tile travels and turns a quarter as well: with four facings, cell 2 at
                    // facing 3 going to cell 5 takes point 11 to point 20. With one facing the
                    // remainder is 0.
                    clockwise[std::size_t(from * facings + a)] = std::uint16_t(to * facings + (a + 1) % facings);
                }
            }
            turns.push_back(clockwise);
            turns.push_back(Inverse(clockwise));
        }
    }
    return turns;
}

// The order fixes the chain's levels: top rows first, then the left columns of what remains, and
// last a corner of side Block + 1, so the deepest levels concern only that corner. For width 5,
// height 4 and Block 2 that is row 0, then columns 0 and 1 of rows 1 to 3, then the last 3 x 3.
std::vector<int> BaseCells(const Variant &v)
{
    const int w = v.Width, h = v.Height, corner = v.Block + 1;
    const int stripTop = std::max(0, h - corner), cornerLeft = std::max(0, w - corner);
    std::vector<int> cells;
    for (int r = 0; r < stripTop; ++r) {
        for (int c = 0; c < w; ++c) {
            cells.push_back(r * w + c);
        }
    }
    for (int c = 0; c < cornerLeft; ++c) {
        for (int r = stripTop; r < h; ++r) {
            cells.push_back(r * w + c);
        }
    }
    for (int r = stripTop; r < h; ++r) {
        for (int c = cornerLeft; c < w; ++c) {
            cells.push_back(r * w + c);
        }
    }
    return cells;
}

namespace {

// Multiply only divides by primes below this, so the factors it gets must have no larger prime
// factor.
constexpr int PrimeLimit = 400;

const std::vector<int> &Primes()
{
    static const std::vector<int> primes = [] {
        std::vector<int> found;
        for (int p = 2; p < PrimeLimit; ++p) {
            if (std::none_of(found.begin(), found.end(), [p](int q) { return p % q == 0; })) {
                found.push_back(p);
            }
        }
        return found;
    }();
    return primes;
}

// An Order holds one exponent for each entry of Primes(), since group orders soon outgrow any
// integer type. A factor of 12 with times = 2 adds 4 to the exponent of 2 and 2 to that of 3. The
// resize gives all orders one length, so that they compare with ==.
void Multiply(Order &order, int factor, int times = 1)
{
    order.resize(Primes().size(), 0);
    for (std::size_t k = 0; k < Primes().size() && factor > 1; ++k) {
        while (factor % Primes()[k] == 0) {
            factor /= Primes()[k];
            order[k] += times;
        }
    }
}

// The groups' orbits on the points and on the cells, numbered from 0.
std::vector<int> Orbits(int points, const std::vector<Perm> &generators, int facings, bool cells)
{
    const int count = cells ? points / facings : points;
    std::vector<int> orbit(std::size_t(count), -1);
    int next = 0;
    for (int start = 0; start < count; ++start) {
        if (orbit[std::size_t(start)] >= 0) {
            continue;
        }
        std::vector<int> queue {start};
        orbit[std::size_t(start)] = next;
        for (std::size_t k = 0; k < queue.size(); ++k) {
            for (const Perm &g : generators) {
                // Facing 0 speaks for the whole cell, because a turn carries all facings of a cell
                // to the same cell.
                const int image = cells ? g[std::size_t(queue[k] * facings)] / facings : g[std::size_t(queue[k])];
                if (orbit[std::size_t(image)] < 0) {
                    orbit[std::size_t(image)] = next;
                    queue.push_back(image);
                }
            }
        }
        ++next;
    }
    return orbit;
}

// The largest order the group can have: every permutation of each cell
// orbit, with every orientation its points' orbits allow, whose signs and
// quarter turns per orbit (the abelian quotient of that wreath product)
// lie in the subgroup the turns' own make. Nothing when there are too
// many orbits to count that subgroup.
std::optional<Order> OrderBound(const Variant &v, const std::vector<Perm> &turns, const std::vector<int> &pointOrbit)
{
    const int facings = FacingsOf(v), cellCount = v.Width * v.Height;
    const std::vector<int> cellOrbit = Orbits(PointsOf(v), turns, facings, true);
    const int orbitCount = *std::max_element(cellOrbit.begin(), cellOrbit.end()) + 1;
    // The table of reached codes has 8 to the power orbitCount entries, 262144 for six orbits.
    if (orbitCount > 6) {
        return std::nullopt;
    }
    std::vector<int> cellsOf(std::size_t(orbitCount), 0), pointsOf(std::size_t(orbitCount), 0);
    for (int c = 0; c < cellCount; ++c) {
        ++cellsOf[std::size_t(cellOrbit[std::size_t(c)])];
    }
    for (int c = 0; c < cellCount; ++c) {
        const int o = cellOrbit[std::size_t(c)];
        // Counted once an orbit, from its first cell; divided by the number of cells it later
        // gives how many facings a tile can take in a cell.
        if (pointsOf[std::size_t(o)] == 0) {
            pointsOf[std::size_t(o)] = int(std::count(pointOrbit.begin(), pointOrbit.end(),
                                                      pointOrbit[std::size_t(c * facings)]));
        }
    }
    // Each turn's sign and quarter turns on each orbit, three bits an orbit.
    std::vector<int> images;
    for (const Perm &t : turns) {
        int code = 0;
        for (int o = 0; o < orbitCount; ++o) {
            int sign = 0, quarters = 0;
            std::vector<bool> seen(std::size_t(cellCount), false);
            for (int c = 0; c < cellCount; ++c) {
                if (cellOrbit[std::size_t(c)] != o || seen[std::size_t(c)]) {
                    continue;
                }
                int length = 0;
                for (int x = c; !seen[std::size_t(x)]; x = t[std::size_t(x * facings)] / facings) {
                    seen[std::size_t(x)] = true;
                    ++length;
                }
                // A cycle of length L is L - 1 swaps, so only cycles of even length flip the sign.
                sign ^= (length - 1) & 1;
            }
            for (int c = 0; c < cellCount; ++c) {
                if (cellOrbit[std::size_t(c)] == o) {
                    quarters += t[std::size_t(c * facings)] % facings;
                }
            }
            // Bit 0 is the sign, bits 1 and 2 the quarter turns modulo 4. A single cycle of four
            // cells that each turn a quarter has sign 1 and four quarters, hence code 1.
            code |= (sign | (quarters & 3) << 1) << (3 * o);
        }
        images.push_back(code);
    }
    std::vector<bool> reached(std::size_t(1) << (3 * orbitCount), false);
    std::vector<int> queue {0};
    reached[0] = true;
    // Adds orbit by orbit with no carry into the next three bits: 6 and 3 give 1, as the quarters
    // 3 + 1 wrap to 0 and the signs 0 and 1 give 1.
    const auto add = [orbitCount](int a, int b) {
        int sum = 0;
        for (int o = 0; o < orbitCount; ++o) {
            const int x = a >> (3 * o) & 7, y = b >> (3 * o) & 7;
            sum |= (((x ^ y) & 1) | ((((x >> 1) + (y >> 1)) & 3) << 1)) << (3 * o);
        }
        return sum;
    };
    for (std::size_t k = 0; k < queue.size(); ++k) {
        for (int image : images) {
            const int next = add(queue[k], image);
            if (!reached[std::size_t(next)]) {
                reached[std::size_t(next)] = true;
                queue.push_back(next);
            }
        }
    }
    Order bound;
    // The queue now lists the whole subgroup the turns' codes generate, so its length is that
    // subgroup's order.
    Multiply(bound, int(queue.size()));
    for (int o = 0; o < orbitCount; ++o) {
        const int m = cellsOf[std::size_t(o)], d = pointsOf[std::size_t(o)] / m;
        if (m < 2) {
            continue;
        }
        // What signs and quarter turns leave free: d to the power m - 1 orientations and m! / 2
        // arrangements, hence the product from 3. With one orbit, one facing and odd turns the
        // subgroup has 2 members, and the bound is the full m!.
        Multiply(bound, d, m - 1);
        for (int k = 3; k <= m; ++k) {
            Multiply(bound, k);
        }
    }
    return bound;
}

// Grows the chain in place and keeps its rules: Where[x] is x's index in Orbit or -1, Back[k]
// carries Orbit[k] to Base, and a generator stored at a level fixes the bases of all earlier
// levels. The group acting at level l is therefore generated by what is stored at l and deeper.
class Builder
{
public:
    Builder(PermChain &chain, const std::vector<int> &basePoints)
        : chain(chain)
    {
        for (int b : basePoints) {
            PermChain::Level level;
            level.Base = b;
            level.Orbit = {b};
            level.Where.assign(std::size_t(chain.Points), -1);
            // The base sits at index 0 with the identity as its way back, which lets Sift skip the
            // product when k is 0.
            level.Where[std::size_t(b)] = 0;
            level.Back = {Identity(chain.Points)};
            chain.Levels.push_back(std::move(level));
        }
    }

    // The level at which g stops sifting, and what is left of it; the
    // chain's length when g sifts through.
    int Sift(Perm &g, int from) const
    {
        for (int l = from; l < int(chain.Levels.size()); ++l) {
            const PermChain::Level &level = chain.Levels[std::size_t(l)];
            const int k = level.Where[g[std::size_t(level.Base)]];
            if (k < 0) {
                return l;
            }
            if (k > 0) {
                // g takes the base to Orbit[k] and Back[k] takes it home, so the product fixes
                // this base and every earlier one.
                g = Compose(g, level.Back[std::size_t(k)]);
            }
        }
        // No comparison with the identity is needed here: the bases cover every cell at facing 0,
        // and an element of the group that fixes those fixes all points.
        return int(chain.Levels.size());
    }

    // g must be what Sift left at level at, so that it fixes all earlier bases. It then acts on
    // every level from 0 to at, and each of those orbits may grow.
    void Add(const Perm &g, int at)
    {
        chain.Levels[std::size_t(at)].Generators.push_back(g);
        chain.Levels[std::size_t(at)].Inverses.push_back(Inverse(g));
        const Perm &inverse = chain.Levels[std::size_t(at)].Inverses.back();
        for (int l = 0; l <= at; ++l) {
            PermChain::Level &level = chain.Levels[std::size_t(l)];
            const std::size_t old = level.Orbit.size();
            // Old orbit points are already closed under the old generators, so only g is tried on
            // them; points found since need every generator from this level down.
            for (std::size_t k = 0; k < old; ++k) {
                Reach(level, k, g, inverse);
            }
            for (std::size_t k = old; k < level.Orbit.size(); ++k) {
                for (std::size_t m = std::size_t(l); m < chain.Levels.size(); ++m) {
                    const PermChain::Level &holder = chain.Levels[m];
                    for (std::size_t s = 0; s < holder.Generators.size(); ++s) {
                        Reach(level, k, holder.Generators[s], holder.Inverses[s]);
                    }
                }
            }
        }
    }

    // Every Schreier generator sifted, from the deepest level up; any that
    // does not sift through joins the chain and the proof starts again
    // from its level.
    void Verify()
    {
        // A level's proof sifts through the deeper ones, so those must be proven first. Add at a
        // level leaves the deeper levels as they were, so going back to that level is enough.
        // Every restart has enlarged an orbit, so this ends.
        int l = int(chain.Levels.size()) - 1;
        while (l >= 0) {
            const int restart = VerifyLevel(l);
            l = restart >= 0 ? restart : l - 1;
        }
    }

private:
    void Reach(PermChain::Level &level, std::size_t k, const Perm &g, const Perm &inverse)
    {
        const int image = g[std::size_t(level.Orbit[k])];
        if (level.Where[std::size_t(image)] >= 0) {
            return;
        }
        level.Where[std::size_t(image)] = int(level.Orbit.size());
        level.Orbit.push_back(image);
        // The inverse takes image to Orbit[k], and Back[k] takes that on to the base. Orbit, Where
        // and Back must grow together.
        level.Back.push_back(Compose(inverse, level.Back[k]));
    }

    int VerifyLevel(int l)
    {
        const PermChain::Level &level = chain.Levels[std::size_t(l)];
        for (std::size_t k = 0; k < level.Orbit.size(); ++k) {
            const Perm forth = Inverse(level.Back[k]);
            for (std::size_t m = std::size_t(l); m < chain.Levels.size(); ++m) {
                for (const Perm &s : chain.Levels[m].Generators) {
                    // Base to Orbit[k], then s, then back to the base: by Schreier's lemma these
                    // products generate the stabiliser of the base, so the level is right once all
                    // of them sift through below it.
                    Perm schreier = Compose(forth, s);
                    // Never -1, since Add keeps the orbit closed under these generators.
                    const int back = level.Where[std::size_t(schreier[std::size_t(level.Base)])];
                    schreier = Compose(schreier, level.Back[std::size_t(back)]);
                    const int stop = Sift(schreier, l + 1);
                    if (stop < int(chain.Levels.size())) {
                        Add(schreier, stop);
                        // Leaves at once, because Add may have grown the very vector of generators
                        // this loop walks.
                        return stop;
                    }
                }
            }
        }
        return -1;
    }

    PermChain &chain;
};

// Product replacement: random elements of the group from a fixed seed.
class RandomElements
{
public:
    explicit RandomElements(const std::vector<Perm> &generators)
        : generator(0x5eed5u)
    {
        // Needs at least one generator; fewer than ten are repeated to fill the slots.
        for (std::size_t k = 0; k < 10; ++k) {
            slots.push_back(generators[k % generators.size()]);
        }
        accumulator = Identity(int(generators.front().size()));
        // Mixes the slots first, as early products are still close to single turns.
        for (int k = 0; k < 50; ++k) {
            Next();
        }
    }

    const Perm &Next()
    {
        const std::size_t count = slots.size();
        const std::size_t i = Draw(generator, std::uint32_t(count));
        std::size_t j = Draw(generator, std::uint32_t(count - 1));
        // Steps over i, so a draw of 3 with i = 3 becomes 4. A slot multiplied by its own inverse
        // would become the identity and could lose a generator; with two different slots the ten
        // still generate the same group.
        j += j >= i ? 1 : 0;
        slots[i] = Compose(slots[i], Draw(generator, 2) ? slots[j] : Inverse(slots[j]));
        accumulator = Compose(accumulator, slots[i]);
        // The reference shows the next element after another call, so a caller that keeps one must
        // copy it.
        return accumulator;
    }

private:
    std::mt19937 generator;
    std::vector<Perm> slots;
    Perm accumulator;
};

} // namespace

PermChain BuildPermChain(const Variant &v)
{
    PermChain chain;
    chain.Points = PointsOf(v);
    const std::vector<Perm> turns = TurnPerms(v);
    chain.PointOrbit = Orbits(chain.Points, turns, FacingsOf(v), false);
    chain.CellOrbit = Orbits(chain.Points, turns, FacingsOf(v), true);
    std::vector<int> basePoints;
    for (int cell : BaseCells(v)) {
        basePoints.push_back(cell * FacingsOf(v));
    }
    Builder builder(chain, basePoints);
    // Every turn goes in first, so that the chain's generators make the whole group and Verify
    // proves the right one.
    for (const Perm &t : turns) {
        Perm g = t;
        const int stop = builder.Sift(g, 0);
        if (stop < int(chain.Levels.size())) {
            builder.Add(g, stop);
        }
    }
    const std::optional<Order> bound = OrderBound(v, turns, chain.PointOrbit);
    RandomElements random(turns);
    for (int quiet = 0; quiet < 40;) {
        // The product of the orbit lengths never exceeds the group's order, nor that order the
        // bound, so equality proves the chain complete without Verify.
        if (bound && OrderOf(chain) == *bound) {
            chain.Largest = true;
            return chain;
        }
        Perm g = random.Next();
        const int stop = builder.Sift(g, 0);
        if (stop < int(chain.Levels.size())) {
            builder.Add(g, stop);
            // Any addition restarts the count. An incomplete chain stops at least half of evenly
            // drawn elements, so forty passes in a row make gaps unlikely but prove nothing.
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    builder.Verify();
    // The order is exact by now; without a bound Largest stays false.
    chain.Largest = bound && OrderOf(chain) == *bound;
    return chain;
}

bool Contains(const PermChain &chain, Perm g)
{
    for (const PermChain::Level &level : chain.Levels) {
        const int k = level.Where[g[std::size_t(level.Base)]];
        if (k < 0) {
            return false;
        }
        g = Compose(g, level.Back[std::size_t(k)]);
    }
    // Unlike in Sift, g may be any permutation of the points, even one that splits a cell's
    // facings, so fixing all bases does not yet make it the identity.
    return g == Identity(chain.Points);
}

// By the orbit-stabiliser theorem the order is the product of the orbit lengths: orbits of 4, 3
// and 2 give 24, kept as exponent 3 for 2 and 1 for 3.
Order OrderOf(const PermChain &chain)
{
    Order order(Primes().size(), 0);
    for (const PermChain::Level &level : chain.Levels) {
        Multiply(order, int(level.Orbit.size()));
    }
    return order;
}
