// A board as a member of its kind's group, one chain a kind kept for every
// caller, and the three questions asked of it: whether the turns reach a
// board, a board drawn evenly, and turns that order one.
#include "turngroup.h"

#include "draw.h"
#include "permchain.h"
#include "turnwords.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

struct Group {
    std::once_flag ChainBuilt, WordsBuilt;
    PermChain Chain;
    TurnWordChain Words;
};

// A kind's group depends on its board and block alone.
Group &GroupOf(const Variant &v)
{
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int, bool>, std::unique_ptr<Group>> groups;
    const std::lock_guard<std::mutex> lock(mutex);
    std::unique_ptr<Group> &group = groups[{v.Width, v.Height, v.Block, v.Orientable}];
    if (!group) {
        group = std::make_unique<Group>();
    }
    return *group;
}

const PermChain &ChainOf(const Variant &v)
{
    Group &group = GroupOf(v);
    std::call_once(group.ChainBuilt, [&] { group.Chain = BuildPermChain(v); });
    return group.Chain;
}

const TurnWordChain &WordsOf(const Variant &v)
{
    const PermChain &chain = ChainOf(v);
    Group &group = GroupOf(v);
    std::call_once(group.WordsBuilt, [&] { group.Words = BuildTurnWords(v, chain); });
    return group.Words;
}

bool WellFormed(const BoardState &s)
{
    const Variant &v = s.Kind;
    if (int(s.Board.size()) != v.Height || (v.Orientable && int(s.Facing.size()) != v.Height)) {
        return false;
    }
    for (int r = 0; r < v.Height; ++r) {
        if (int(s.Board[std::size_t(r)].size()) != v.Width
            || (v.Orientable && int(s.Facing[std::size_t(r)].size()) != v.Width)) {
            return false;
        }
        for (std::int32_t number : s.Board[std::size_t(r)]) {
            if (number < 1 || number > MostNumber(v)) {
                return false;
            }
        }
    }
    return true;
}

int FacingAt(const BoardState &s, int cell)
{
    return s.Kind.Orientable ? s.Facing[std::size_t(cell / s.Kind.Width)][std::size_t(cell % s.Kind.Width)] & 3 : 0;
}

// The group's element that makes s from the ordered board, the tile on
// each cell being the one from home[cell].
Perm ElementOf(const BoardState &s, const std::vector<int> &home)
{
    const int facings = FacingsOf(s.Kind);
    Perm g(std::size_t(PointsOf(s.Kind)));
    for (std::size_t cell = 0; cell < home.size(); ++cell) {
        const int a = FacingAt(s, int(cell));
        for (int b = 0; b < facings; ++b) {
            g[std::size_t(home[cell] * facings + b)] = std::uint16_t(int(cell) * facings + (a + b) % facings);
        }
    }
    return g;
}

// Calls accept with every arrangement of the tiles within each group,
// until it returns true.
template<typename Accept>
bool EveryArrangement(std::vector<std::vector<int>> &groups, std::size_t from, Accept &accept)
{
    if (from == groups.size()) {
        return accept();
    }
    std::vector<int> &tiles = groups[from];
    std::sort(tiles.begin(), tiles.end());
    do {
        if (EveryArrangement(groups, from + 1, accept)) {
            return true;
        }
    } while (std::next_permutation(tiles.begin(), tiles.end()));
    return false;
}

// The element of the group that makes s, its alike tiles labelled so that
// the turns reach it if they reach any labelling; nothing when they reach
// none. Tiles of one row can stand where the group takes their home
// point; once each stands in such a place, the sign of the arrangement on
// each orbit of cells is all that can still differ, and a swap of two
// alike tiles changes it. Where the group is smaller than those
// invariants allow (only on the smallest boards) every labelling is tried.
std::optional<Perm> Labelled(const BoardState &s)
{
    if (!WellFormed(s)) {
        return std::nullopt;
    }
    const Variant &v = s.Kind;
    const PermChain &chain = ChainOf(v);
    const int cells = v.Width * v.Height, facings = FacingsOf(v);
    std::vector<int> home(std::size_t(cells), -1);
    if (!v.RowsOnly) {
        std::vector<bool> seen(std::size_t(cells), false);
        for (int cell = 0; cell < cells; ++cell) {
            const int h = s.Board[std::size_t(cell / v.Width)][std::size_t(cell % v.Width)] - 1;
            if (seen[std::size_t(h)]) {
                return std::nullopt;
            }
            seen[std::size_t(h)] = true;
            home[std::size_t(cell)] = h;
        }
        const Perm g = ElementOf(s, home);
        return Contains(chain, g) ? std::optional<Perm>(g) : std::nullopt;
    }
    // The cells and the tiles of each row and orbit of points, in reading order.
    std::map<std::pair<int, int>, std::pair<std::vector<int>, std::vector<int>>> alike;
    for (int cell = 0; cell < cells; ++cell) {
        const int row = s.Board[std::size_t(cell / v.Width)][std::size_t(cell % v.Width)] - 1;
        alike[{row, chain.PointOrbit[std::size_t(cell * facings + FacingAt(s, cell))]}].first.push_back(cell);
        alike[{cell / v.Width, chain.PointOrbit[std::size_t(cell * facings)]}].second.push_back(cell);
    }
    std::vector<std::vector<int>> places, tiles;
    for (auto &[key, group] : alike) {
        if (group.first.size() != group.second.size()) {
            return std::nullopt;
        }
        places.push_back(group.first);
        tiles.push_back(group.second);
    }
    std::optional<Perm> found;
    const auto accept = [&] {
        for (std::size_t k = 0; k < places.size(); ++k) {
            for (std::size_t m = 0; m < places[k].size(); ++m) {
                home[std::size_t(places[k][m])] = tiles[k][m];
            }
        }
        Perm g = ElementOf(s, home);
        if (Contains(chain, g)) {
            found = std::move(g);
            return true;
        }
        return false;
    };
    if (!chain.Largest) {
        EveryArrangement(tiles, 0, accept);
        return found;
    }
    // One swap of alike tiles for each orbit of cells that has two of them.
    std::vector<std::size_t> swaps;
    std::vector<bool> orbitSwapped(std::size_t(cells), false);
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const int orbit = chain.CellOrbit[std::size_t(tiles[k].front())];
        if (tiles[k].size() >= 2 && !orbitSwapped[std::size_t(orbit)]) {
            orbitSwapped[std::size_t(orbit)] = true;
            swaps.push_back(k);
        }
    }
    for (std::size_t mask = 0; mask < (std::size_t(1) << swaps.size()); ++mask) {
        for (std::size_t k = 0; k < swaps.size(); ++k) {
            if ((mask >> k & 1) != 0) {
                std::swap(tiles[swaps[k]][0], tiles[swaps[k]][1]);
            }
        }
        if (accept()) {
            return found;
        }
        for (std::size_t k = 0; k < swaps.size(); ++k) {
            if ((mask >> k & 1) != 0) {
                std::swap(tiles[swaps[k]][0], tiles[swaps[k]][1]);
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool TurnsReach(const BoardState &s)
{
    return Labelled(s).has_value();
}

BoardState DrawReachableBoard(const Variant &v, std::mt19937 &generator)
{
    const PermChain &chain = ChainOf(v);
    // A product of one coset's representative drawn from each level: every
    // member of the group once among all draws.
    Perm g = Identity(chain.Points);
    for (const PermChain::Level &level : chain.Levels) {
        if (level.Orbit.size() > 1) {
            g = Compose(g, level.Back[Draw(generator, std::uint32_t(level.Orbit.size()))]);
        }
    }
    BoardState s;
    ResetToOrder(s, v);
    const int facings = FacingsOf(v);
    for (int h = 0; h < v.Width * v.Height; ++h) {
        const int point = g[std::size_t(h * facings)], cell = point / facings;
        s.Board[std::size_t(cell / v.Width)][std::size_t(cell % v.Width)] = HomeNumber(v, h / v.Width, h % v.Width);
        s.Facing[std::size_t(cell / v.Width)][std::size_t(cell % v.Width)] = std::int8_t(point % facings);
    }
    return s;
}

std::optional<std::vector<Turn>> OrderThroughGroup(const BoardState &s)
{
    const std::optional<Perm> g = Labelled(s);
    if (!g) {
        return std::nullopt;
    }
    const Variant &v = s.Kind;
    const std::optional<TurnWord> word = OrderingWord(WordsOf(v), *g);
    if (!word) {
        return std::nullopt;
    }
    std::vector<Turn> turns;
    for (std::uint8_t t : Reduced(v, *word)) {
        const int place = t / 2;
        turns.push_back({place / BlockColumns(v), place % BlockColumns(v),
                         t % 2 ? Direction::CounterClockwise : Direction::Clockwise});
    }
    return turns;
}
