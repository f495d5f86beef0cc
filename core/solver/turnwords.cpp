// Words for the chain's coset representatives. Each level searches a tree
// of its generators, shortest words first: the turns that keep every base
// before it, then conjugates x y x' of turns, and only where those leave
// part of the orbit unreached, random words of turns sifted through the
// levels above, which are longer.
#include "turnwords.h"

#include "draw.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace {

struct Generator {
    Perm Forth;
    TurnWord Word;
};

// The shortest words the generators make from base to every point they
// reach, as words back.
TurnWordChain::Level Tree(int points, int base, const std::vector<Generator> &generators)
{
    TurnWordChain::Level level;
    level.Base = base;
    level.Where.assign(std::size_t(points), -1);
    std::vector<std::pair<int, std::size_t>> parent;
    const std::vector<int> order = NearestFirst(
        points, base,
        [&generators](int p, const auto &visit) {
            for (std::size_t g = 0; g < generators.size(); ++g) {
                visit(generators[g].Forth[std::size_t(p)], generators[g].Word.size(), g);
            }
        },
        parent);
    std::vector<TurnWord> forthWords(static_cast<std::size_t>(points));
    std::vector<Perm> forth(static_cast<std::size_t>(points));
    forth[std::size_t(base)] = Identity(points);
    for (int p : order) {
        const auto [from, g] = parent[std::size_t(p)];
        if (from >= 0) {
            forthWords[std::size_t(p)] = forthWords[std::size_t(from)];
            forthWords[std::size_t(p)].insert(forthWords[std::size_t(p)].end(), generators[g].Word.begin(),
                                              generators[g].Word.end());
            forth[std::size_t(p)] = Compose(forth[std::size_t(from)], generators[g].Forth);
        }
        level.Where[std::size_t(p)] = int(level.Words.size());
        level.Orbit.push_back(p);
        level.Words.push_back(Undoing(forthWords[std::size_t(p)]));
        level.Back.push_back(Inverse(forth[std::size_t(p)]));
    }
    return level;
}

// A word kept reduced as it grows: each entry a block's place and its
// quarter turns clockwise, a turn merged into the last entry of its block
// when only blocks clear of it stand between.
class Reducer
{
public:
    explicit Reducer(const Variant &v)
        : columns(BlockColumns(v))
        , block(v.Block)
    {
    }

    void Append(const TurnWord &word)
    {
        for (std::uint8_t t : word) {
            Append(t);
        }
    }

    void Append(std::uint8_t t)
    {
        constexpr std::size_t LookBack = 24;
        const int place = t / 2, quarters = t % 2 ? 3 : 1;
        for (std::size_t k = kept.size(); k > 0 && kept.size() - k < LookBack;) {
            --k;
            if (kept[k].first == place) {
                length -= Length(kept[k].second);
                kept[k].second = (kept[k].second + quarters) % 4;
                length += Length(kept[k].second);
                if (kept[k].second == 0) {
                    kept.erase(kept.begin() + std::ptrdiff_t(k));
                }
                return;
            }
            if (!Clear(kept[k].first, place)) {
                break;
            }
        }
        kept.push_back({place, quarters});
        length += 1;
    }

    std::size_t Size() const { return length; }

    TurnWord Word() const
    {
        TurnWord word;
        word.reserve(length);
        for (const auto &[place, quarters] : kept) {
            const std::uint8_t clockwise = std::uint8_t(2 * place);
            if (quarters == 3) {
                word.push_back(clockwise + 1);
            } else {
                word.insert(word.end(), std::size_t(quarters), clockwise);
            }
        }
        return word;
    }

private:
    static std::size_t Length(int quarters) { return quarters == 2 ? 2 : quarters == 0 ? 0 : 1; }

    bool Clear(int a, int b) const
    {
        return std::abs(a / columns - b / columns) >= block || std::abs(a % columns - b % columns) >= block;
    }

    int columns, block;
    std::vector<std::pair<int, int>> kept;
    std::size_t length = 0;
};

} // namespace

TurnWord Undoing(const TurnWord &word)
{
    TurnWord back(word.rbegin(), word.rend());
    for (std::uint8_t &t : back) {
        t ^= 1;
    }
    return back;
}

TurnWord Reduced(const Variant &v, const TurnWord &word)
{
    Reducer reduced(v);
    reduced.Append(word);
    return reduced.Word();
}

namespace {

// Sifts the word w, which does g and keeps the bases above level from,
// down the chain: where w brings a level's base to a point with no word or
// a longer one, w's undoing becomes that point's word, and the longer one
// sifts on (Minkwitz's way to short words).
void Sift(const Variant &v, TurnWordChain &words, std::size_t from, const TurnWord &start, Perm g, std::size_t limit)
{
    Reducer w(v);
    w.Append(start);
    for (std::size_t l = from; l < words.Levels.size() && w.Size() <= limit; ++l) {
        TurnWordChain::Level &level = words.Levels[l];
        const int p = g[std::size_t(level.Base)];
        if (p == level.Base) {
            continue;
        }
        const int k = level.Where[std::size_t(p)];
        if (k < 0) {
            level.Where[std::size_t(p)] = int(level.Orbit.size());
            level.Orbit.push_back(p);
            level.Words.push_back(Undoing(w.Word()));
            level.Back.push_back(Inverse(g));
            return;
        }
        if (w.Size() < level.Words[std::size_t(k)].size()) {
            const TurnWord longer = std::exchange(level.Words[std::size_t(k)], Undoing(w.Word()));
            const Perm back = std::exchange(level.Back[std::size_t(k)], Inverse(g));
            g = Compose(g, back);
            w.Append(longer);
        } else {
            g = Compose(g, level.Back[std::size_t(k)]);
            w.Append(level.Words[std::size_t(k)]);
        }
    }
}

Generator RandomWord(const std::vector<Perm> &turns, const std::vector<std::uint8_t> &pool, std::size_t length,
                     std::mt19937 &random)
{
    Generator g {Identity(int(turns.front().size())), {}};
    for (std::size_t k = 0; k < length; ++k) {
        const std::uint8_t t = pool[Draw(random, std::uint32_t(pool.size()))];
        g.Word.push_back(t);
        g.Forth = Compose(g.Forth, turns[t]);
    }
    return g;
}

// Points that g takes from the level's orbit to beyond it get their words.
bool Widen(TurnWordChain::Level &level, const Generator &g)
{
    bool widened = false;
    const Perm back = Inverse(g.Forth);
    const TurnWord undo = Undoing(g.Word);
    for (std::size_t k = 0; k < level.Orbit.size(); ++k) {
        const int q = g.Forth[std::size_t(level.Orbit[k])];
        if (level.Where[std::size_t(q)] < 0) {
            level.Where[std::size_t(q)] = int(level.Orbit.size());
            level.Orbit.push_back(q);
            TurnWord word = undo;
            word.insert(word.end(), level.Words[k].begin(), level.Words[k].end());
            level.Words.push_back(std::move(word));
            level.Back.push_back(Compose(back, level.Back[k]));
            widened = true;
        }
    }
    return widened;
}

} // namespace

TurnWordChain BuildTurnWords(const Variant &v, const PermChain &chain)
{
    const int points = chain.Points;
    const std::vector<Perm> turns = TurnPerms(v);
    std::vector<Generator> generators;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        generators.push_back({turns[t], {std::uint8_t(t)}});
    }
    std::set<std::pair<int, int>> conjugated;
    std::mt19937 random(0x7ac0u);
    TurnWordChain words;
    std::vector<int> fixed;
    // The turns clear of the bases before each level.
    std::vector<std::vector<std::uint8_t>> freeTurns;
    std::vector<std::vector<Generator>> gapGenerators(chain.Levels.size());
    std::size_t firstGap = chain.Levels.size();
    for (std::size_t l = 0; l < chain.Levels.size(); ++l) {
        const PermChain::Level &target = chain.Levels[l];
        if (l > 0) {
            const int previous = chain.Levels[l - 1].Base;
            std::erase_if(generators,
                          [previous](const Generator &g) { return g.Forth[std::size_t(previous)] != previous; });
        }
        std::vector<std::uint8_t> free;
        for (const Generator &g : generators) {
            if (g.Word.size() == 1) {
                free.push_back(g.Word.front());
            }
        }
        freeTurns.push_back(free);
        TurnWordChain::Level level = Tree(points, target.Base, generators);
        if (level.Words.size() < target.Orbit.size()) {
            for (std::size_t x = 0; x < turns.size(); ++x) {
                const Perm &back = turns[x ^ 1];
                for (std::size_t y = 0; y < turns.size(); ++y) {
                    if (y / 2 == x / 2 || conjugated.count({int(x), int(y)})) {
                        continue;
                    }
                    bool keeps = true;
                    for (std::size_t b = 0; b < fixed.size() && keeps; ++b) {
                        keeps = back[turns[y][turns[x][std::size_t(fixed[b])]]] == fixed[b];
                    }
                    if (!keeps) {
                        continue;
                    }
                    Perm conjugate = Compose(Compose(turns[x], turns[y]), back);
                    if (conjugate != turns[y]) {
                        conjugated.insert({int(x), int(y)});
                        generators.push_back(
                            {std::move(conjugate), {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ 1)}});
                    }
                }
            }
            level = Tree(points, target.Base, generators);
        }
        if (level.Words.size() < target.Orbit.size()) {
            firstGap = std::min(firstGap, l);
            gapGenerators[l] = generators;
        }
        words.Levels.push_back(std::move(level));
        fixed.push_back(target.Base);
    }
    if (firstGap == chain.Levels.size()) {
        return words;
    }
    // Short random words of the turns free at the last level where two
    // blocks at least were, sifted from there down; where they leave gaps,
    // longer ones and words from further up, until none is left.
    std::size_t source = firstGap;
    while (source > 0 && freeTurns[source].size() < 4) {
        --source;
    }
    const int rounds = std::clamp(100 * int(chain.Levels.size() - source), 1000, 4000);
    constexpr std::size_t ShortWord = 4000;
    // Longer words sift fewer times, so that each pass costs about the same.
    const auto improve = [&](std::size_t limit) {
        const std::vector<std::uint8_t> &pool = freeTurns[source];
        const int count = std::max(200, int(std::int64_t(rounds) * std::int64_t(ShortWord) / std::int64_t(limit)));
        for (int round = 0; round < count; ++round) {
            const Generator g = RandomWord(turns, pool, 1 + Draw(random, std::uint32_t(pool.size() + 4)), random);
            Sift(v, words, source, g.Word, g.Forth, limit);
        }
    };
    // Beyond these the rarest kinds, two or three places of a large block,
    // keep the gaps: their words would fill the memory.
    constexpr std::size_t LongestWord = 1 << 14, MostTurnsKept = std::size_t(1) << 22;
    for (std::size_t limit = ShortWord;; limit *= 4) {
        improve(limit);
        bool complete = true;
        for (std::size_t l = firstGap; l < chain.Levels.size(); ++l) {
            TurnWordChain::Level &level = words.Levels[l];
            const std::size_t wanted = chain.Levels[l].Orbit.size();
            for (const Generator &g : gapGenerators[l]) {
                while (level.Orbit.size() < wanted && Widen(level, g)) {
                }
            }
            // The level's own words, which lie in its stabiliser, make more.
            const std::size_t found = level.Orbit.size();
            for (std::size_t k = 1; k < found && level.Orbit.size() < wanted; ++k) {
                const Generator g {Inverse(level.Back[k]), Undoing(level.Words[k])};
                while (level.Orbit.size() < wanted && Widen(level, g)) {
                }
            }
            complete = complete && level.Orbit.size() == wanted;
        }
        std::size_t kept = 0;
        for (const TurnWordChain::Level &level : words.Levels) {
            for (const TurnWord &word : level.Words) {
                kept += word.size();
            }
        }
        if (complete || limit > LongestWord || kept > MostTurnsKept) {
            words.Complete = complete;
            break;
        }
        while (source > 0 && freeTurns[source - 1].size() == freeTurns[source].size()) {
            --source;
        }
        source = source > 0 ? source - 1 : 0;
    }
    // Each pass shortens the words less; stop when one gains little.
    const auto longest = [&words] {
        std::size_t sum = 0;
        for (const TurnWordChain::Level &level : words.Levels) {
            std::size_t most = 0;
            for (const TurnWord &word : level.Words) {
                most = std::max(most, word.size());
            }
            sum += most;
        }
        return sum;
    };
    for (int pass = 0; pass < 12; ++pass) {
        const std::size_t before = longest();
        improve(ShortWord);
        if (longest() * 50 > before * 49) {
            break;
        }
    }
    return words;
}

std::optional<TurnWord> OrderingWord(const TurnWordChain &words, Perm g)
{
    TurnWord word;
    for (const TurnWordChain::Level &level : words.Levels) {
        const int k = level.Where[g[std::size_t(level.Base)]];
        if (k < 0) {
            return std::nullopt;
        }
        word.insert(word.end(), level.Words[std::size_t(k)].begin(), level.Words[std::size_t(k)].end());
        g = Compose(g, level.Back[std::size_t(k)]);
    }
    return word;
}
