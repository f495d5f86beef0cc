// The chain of stabilisers written in turns: for every level and every
// point of its orbit, a word of turns that brings that point back to the
// level's base while keeping the bases before it, as short as a search
// through the turns, their conjugates and sifted random words finds.
#pragma once

#include "permchain.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

// A turn's number in a word: 2 * place + 1 undoes 2 * place (TurnPerms).
using TurnWord = std::vector<std::uint8_t>;

struct TurnWordChain {
    struct Level {
        int Base = 0;
        std::vector<int> Orbit;      // the points the words start from
        std::vector<int> Where;      // a point's place in Orbit, or -1
        std::vector<TurnWord> Words; // each takes its point back to Base
        std::vector<Perm> Back;      // what each word does
    };
    std::vector<Level> Levels;
    // Whether every level's orbit has its words: not so for the rarest
    // kinds, whose words would fill the memory.
    bool Complete = true;
};

// The points a level's generators reach from base, nearest first: reach(p,
// visit) calls visit(q, turns, g) for each generator g that takes p to q in
// so many turns. parent[q] is the point q was first reached from at its
// least length, and the generator; -1 at base and where none reaches.
template <typename Reach>
std::vector<int> NearestFirst(int points, int base, Reach reach, std::vector<std::pair<int, std::size_t>> &parent)
{
    std::vector<std::size_t> length(std::size_t(points), SIZE_MAX);
    parent.assign(std::size_t(points), {-1, 0});
    using Entry = std::pair<std::size_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    length[std::size_t(base)] = 0;
    queue.push({0, base});
    std::vector<int> order;
    while (!queue.empty()) {
        const std::size_t d = queue.top().first;
        const int p = queue.top().second;
        queue.pop();
        if (d != length[std::size_t(p)]) {
            continue;
        }
        order.push_back(p);
        reach(p, [&](int q, std::size_t turns, std::size_t g) {
            if (d + turns < length[std::size_t(q)]) {
                length[std::size_t(q)] = d + turns;
                parent[std::size_t(q)] = {p, g};
                queue.push({d + turns, q});
            }
        });
    }
    return order;
}

// Covers every level's orbit of chain, which it takes as proven.
TurnWordChain BuildTurnWords(const Variant &v, const PermChain &chain);
// Turns that order the board g stands for (a member of the group);
// nothing where the chain lacks a word on its way.
std::optional<TurnWord> OrderingWord(const TurnWordChain &words, Perm g);
// The turns that undo word, last first.
TurnWord Undoing(const TurnWord &word);
// The same permutation in fewer turns: turns of one block merged across
// the turns of blocks clear of it, four quarter turns and a turn and its
// undoing dropped.
TurnWord Reduced(const Variant &v, const TurnWord &word);
