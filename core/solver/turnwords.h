// The chain of stabilisers written in turns: for every level and every
// point of its orbit, a word of turns that brings that point back to the
// level's base while keeping the bases before it, as short as a search
// through the turns, their conjugates and sifted random words finds.
#pragma once

#include "permchain.h"

#include <cstdint>
#include <optional>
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
