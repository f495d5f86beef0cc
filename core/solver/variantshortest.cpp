// The variants' shortest ways: iterative deepening under the largest of
// three bounds, each no more than the turns still needed: the tiles' own
// distances home shared among the tiles a turn moves, and where the board
// is small enough, the exact distance of its labels alone and of its
// facings alone, from tables built breadth first once a kind.
#include "variantshortest.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace vsolve {

namespace {

// Tables up to about half a million boards: a few MB, a tenth of a second.
constexpr std::int64_t MostTable = 1 << 19;

// Distances by a packed key, open addressing; absent keys are unreachable.
class Table
{
public:
    // The size is a power of two so that a mask can wrap the slots, and at least twice count so
    // that empty slots remain: 24 keys get 64 slots. count must not be less than the number of
    // keys inserted, as both probing loops rely on meeting an empty slot to end.
    void Reserve(std::int64_t count)
    {
        std::size_t size = 16;
        while (std::int64_t(size) < 2 * count) {
            size *= 2;
        }
        keys_.assign(size, Empty);
        values_.assign(size, 0);
    }
    // A key already present keeps its value and gives false. Build inserts by rising distance, so
    // the value kept is the least.
    bool Insert(std::uint64_t key, std::uint8_t value)
    {
        std::size_t i = Slot(key);
        while (keys_[i] != Empty) {
            if (keys_[i] == key) {
                return false;
            }
            i = (i + 1) & (keys_.size() - 1);
        }
        keys_[i] = key;
        values_[i] = value;
        return true;
    }
    int Find(std::uint64_t key) const
    {
        for (std::size_t i = Slot(key);; i = (i + 1) & (keys_.size() - 1)) {
            if (keys_[i] == key) {
                return values_[i];
            }
            if (keys_[i] == Empty) {
                return -1;
            }
        }
    }

private:
    // Marks a free slot, so no key may equal it. Label keys cannot, as that would take label 15 on
    // all 16 cells, and face keys fill 20 bits at most.
    static constexpr std::uint64_t Empty = ~std::uint64_t(0);
    std::size_t Slot(std::uint64_t key) const
    {
        // The low bits of the product depend only on the low bits of the key, so the slot is taken
        // from higher up, where more cells have a say.
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 20) & (keys_.size() - 1);
    }
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint8_t> values_;
};

// Four bits a cell, which holds for labels below 16 on at most 16 cells. ReadyTables builds the
// label table only within that limit, and Bound asks for this key only when the table exists.
std::uint64_t LabelKey(const Geometry &g, const Position &p)
{
    std::uint64_t key = 0;
    for (int c = 0; c < g.Cells; ++c) {
        key = key << 4 | p.Label[std::size_t(c)];
    }
    return key;
}

std::uint64_t FaceKey(const Geometry &g, const Position &p)
{
    std::uint64_t key = 0;
    for (int c = 0; c < g.Cells; ++c) {
        key = key << 2 | p.Face[std::size_t(c)];
    }
    return key;
}

// How many arrangements the labels have: the cells' multinomial.
std::int64_t LabelArrangements(const Geometry &g)
{
    std::int64_t count = 1;
    int placed = 0;
    const int each = g.Kind.RowsOnly ? g.Kind.Width : 1;
    for (int label = 0; label < g.Labels(); ++label) {
        for (int k = 1; k <= each; ++k) {
            // The division leaves no remainder, because count is then the earlier arrangements
            // times the ways to choose k of the placed cells. Two rows of two give 1, 1, 3, 6.
            count = count * ++placed / k;
            // Each factor is at least 1, so the count cannot fall back under the limit. Leaving
            // here keeps it from overflowing, and the value returned then only says "too many".
            if (count > MostTable) {
                return count;
            }
        }
    }
    return count;
}

// Breadth first from the ordered board, over the boards key tells apart.
template <typename Key, typename Keep>
std::unique_ptr<Table> Build(const Geometry &g, std::int64_t count, Key key, Keep keep)
{
    auto table = std::make_unique<Table>();
    table->Reserve(count);
    Position start;
    for (int c = 0; c < g.Cells; ++c) {
        start.Label[std::size_t(c)] = std::uint8_t(g.HomeLabel(c));
    }
    keep(start);
    table->Insert(key(g, start), 0);
    std::vector<Position> frontier {start};
    for (std::uint8_t d = 1; !frontier.empty(); ++d) {
        std::vector<Position> next;
        for (const Position &p : frontier) {
            for (int m = 0; m < int(g.Moves.size()); ++m) {
                Position q = p;
                // Labels move the same whatever the facings, and facings whatever the labels, so
                // each half can be walked alone. Its distance never exceeds that of the whole
                // board.
                g.Apply(q, m);
                keep(q);
                if (table->Insert(key(g, q), d)) {
                    next.push_back(q);
                }
            }
        }
        frontier = std::move(next);
    }
    return table;
}

struct Tables {
    std::unique_ptr<Geometry> Shape;
    std::once_flag Once;
    std::unique_ptr<Table> Labels; // facings left out
    std::unique_ptr<Table> Faces;  // labels left out
};

// ShuffleTurns is left out of the key, and zeroed in the kept shape, because it does not change
// the turns. Entries are never removed and sit behind pointers, so the references handed out stay
// valid.
Tables &TablesOf(const Variant &kind)
{
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int, bool, bool>, std::unique_ptr<Tables>> kept;
    const std::lock_guard lock(mutex);
    auto &slot = kept[{kind.Width, kind.Height, kind.Block, kind.Orientable, kind.RowsOnly}];
    if (!slot) {
        slot = std::make_unique<Tables>();
        Variant shape = kind;
        shape.ShuffleTurns = 0;
        slot->Shape = std::make_unique<Geometry>(shape);
    }
    return *slot;
}

// The tables are built outside TablesOf's mutex, so a slow build holds up only callers who need
// the tables of the same kind. After call_once they are only read, which needs no lock.
Tables &ReadyTables(const Variant &kind)
{
    Tables &t = TablesOf(kind);
    std::call_once(t.Once, [&t] {
        const Geometry &g = *t.Shape;
        const std::int64_t labels = LabelArrangements(g);
        if (g.Cells <= 16 && labels <= MostTable) {
            t.Labels = Build(g, labels, LabelKey, [](Position &p) { p.Face.fill(0); });
        }
        if (g.Kind.Orientable && g.Cells <= 10) {
            t.Faces = Build(g, std::int64_t(1) << (2 * g.Cells), FaceKey, [](Position &p) { p.Label.fill(0); });
        }
    });
    return t;
}

class Search
{
public:
    Search(const Geometry &g, const Tables &t, std::int64_t budget, const std::atomic<bool> *stop)
        : g_(g)
        , t_(t)
        , budget_(budget)
        , stop_(stop)
    {
    }

    int Bound(const Position &p, int sum) const
    {
        // A turn brings each of at most Moved tiles one step nearer, so the sum is divided by
        // Moved and rounded up: 9 steps with 4 tiles a turn need 3 turns.
        int h = (sum + g_.Moved - 1) / g_.Moved;
        if (t_.Labels) {
            const int l = t_.Labels->Find(LabelKey(g_, Blank(p, true)));
            // A board missing from the table cannot be ordered at all. Unreachable outlasts the
            // std::max below, since the tables' values fit in a byte.
            h = l < 0 ? Unreachable : std::max(h, l);
        }
        if (t_.Faces) {
            const int f = t_.Faces->Find(FaceKey(g_, Blank(p, false)));
            h = f < 0 ? Unreachable : std::max(h, f);
        }
        return h;
    }

    int Sum(const Position &p) const
    {
        int sum = 0;
        for (int c = 0; c < g_.Cells; ++c) {
            sum += g_.Distance(p.Label[std::size_t(c)], c, p.Face[std::size_t(c)]);
        }
        return sum;
    }

    // Deepens until a way within the bound is found, the bound passes
    // longest or the work runs out.
    ShortestFound Run(const Position &p, int longest)
    {
        // A round that fails proves there is no way within its bound, so the first way found is a
        // shortest one. The work counted in examined_ runs on over all rounds.
        ShortestFound found;
        const int sum = Sum(p);
        int bound = Bound(p, sum);
        if (bound >= Unreachable) {
            found.NoneUpTo = true;
            return found;
        }
        while (bound <= longest) {
            next_ = Unreachable;
            path_.clear();
            Position q = p;
            if (Deepen(q, sum, 0, bound, -1, -1)) {
                found.Moves = path_;
                return found;
            }
            // Out of work or stopped, nothing is proven: both Moves and NoneUpTo stay unset, which
            // tells this apart from a finished search.
            if (examined_ > budget_) {
                return found;
            }
            if (next_ >= Unreachable) {
                break;
            }
            // Jumps to the least total that was cut off: with cuts at 8 and 10 under bound 7, the
            // next round takes 8.
            bound = next_;
        }
        found.NoneUpTo = true;
        return found;
    }

    std::int64_t Examined() const { return examined_; }

private:
    static constexpr int Unreachable = 1000;

    static Position Blank(const Position &p, bool faces)
    {
        Position q = p;
        (faces ? q.Face : q.Label).fill(0);
        return q;
    }

    // Tries every continuation of p within the bound; last and before are the two moves just made,
    // or -1. On success p is left ordered and path_ holds the way, so Run passes in a copy.
    bool Deepen(Position &p, int sum, int depth, int bound, int last, int before)
    {
        if (++examined_ > budget_) {
            return false;
        }
        // Asked now and then, so that the search costs no more for it.
        if (stop_ && examined_ % 4096 == 0 && stop_->load(std::memory_order_relaxed)) {
            // With no budget left, every later check fails as if the work had run out, and the
            // whole recursion unwinds.
            budget_ = 0;
            return false;
        }
        const int h = Bound(p, sum);
        if (depth + h > bound) {
            next_ = std::min(next_, depth + h);
            return false;
        }
        if (h == 0 && g_.Solved(p)) {
            return true;
        }
        const int count = int(g_.Moves.size());
        for (int m = 0; m < count; ++m) {
            if (last >= 0) {
                if (m == g_.Inverse[std::size_t(last)]) {
                    continue;
                }
                // Three quarter turns one way are one the other; two
                // counter-clockwise are two clockwise.
                if (m == last && (m == before || !g_.Moves[std::size_t(m)].Clockwise)) {
                    continue;
                }
                // Turns of blocks apart go in one order only.
                if (m < last && !g_.Meets[std::size_t(m)][std::size_t(last)]) {
                    continue;
                }
            }
            const Move &move = g_.Moves[std::size_t(m)];
            const Position saved = p;
            int changed = sum;
            // Only the turned block's tiles change their distance, so their old shares are taken
            // off before Apply and the new ones added after it. This spares a full Sum for every
            // board.
            for (const std::uint8_t c : move.Cells) {
                changed -= g_.Distance(p.Label[c], c, p.Face[c]);
            }
            g_.Apply(p, m);
            for (const std::uint8_t c : move.Cells) {
                changed += g_.Distance(p.Label[c], c, p.Face[c]);
            }
            path_.push_back(m);
            if (Deepen(p, changed, depth + 1, bound, m, last)) {
                return true;
            }
            path_.pop_back();
            p = saved;
            if (examined_ > budget_) {
                return false;
            }
        }
        return false;
    }

    const Geometry &g_;
    const Tables &t_;
    std::int64_t budget_;
    const std::atomic<bool> *stop_;
    std::int64_t examined_ = 0;
    int next_ = Unreachable;
    std::vector<int> path_;
};

} // namespace

// Makes the geometry but not the distance tables, which wait for the first Shortest of the kind.
const Geometry &GeometryOf(const Variant &kind)
{
    return *TablesOf(kind).Shape;
}

ShortestFound Shortest(const Geometry &g, const Position &p, std::int64_t budget, int longest, std::int64_t *examined,
                       const std::atomic<bool> *stop)
{
    // Building the tables, on a kind's first search, counts neither against budget nor heeds stop.
    const Tables &t = ReadyTables(g.Kind);
    Search search(g, t, budget, stop);
    ShortestFound found = search.Run(p, longest);
    if (examined) {
        *examined = search.Examined();
    }
    return found;
}

} // namespace vsolve
