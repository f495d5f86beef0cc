// Permutations of the points a kind of game's turns move, and the chain
// of stabilisers of the group they make (Schreier-Sims): the turns as
// permutations, the group's order, a membership test and the coset
// representatives a board is drawn from.
#pragma once

#include "variant.h"

#include <cstdint>
#include <vector>

// The image of every point: (a * b)[x] = b[a[x]], a first.
using Perm = std::vector<std::uint16_t>;

Perm Identity(int points);
Perm Compose(const Perm &first, const Perm &second);
Perm Inverse(const Perm &p);

// A kind's points: a cell and, where orientation counts, where its tile's
// top points; point = cell * facings + facing.
int FacingsOf(const Variant &v);
int PointsOf(const Variant &v);
// The turns as permutations of the points, place by place in reading
// order, clockwise before counter-clockwise: turn 2 * place + 1 undoes
// turn 2 * place.
std::vector<Perm> TurnPerms(const Variant &v);
// The cells in the order the chain fixes them: row by row, but the last
// rows column by column and the bottom-right corner last, so that turns
// clear of the cells already fixed remain as long as possible.
std::vector<int> BaseCells(const Variant &v);

// A group's order as the exponents of the primes below 400.
using Order = std::vector<int>;

struct PermChain {
    struct Level {
        int Base = 0;                 // the point this level fixes
        std::vector<int> Orbit;       // where the stabiliser above takes it
        std::vector<int> Where;       // a point's place in Orbit, or -1
        std::vector<Perm> Back;       // Back[k] takes Orbit[k] back to Base
        std::vector<Perm> Generators; // those fixing every base point before
        std::vector<Perm> Inverses;
    };
    int Points = 0;
    std::vector<Level> Levels;
    std::vector<int> PointOrbit; // the group's orbit of every point, numbered
    std::vector<int> CellOrbit;  // and of every cell
    // Whether the group is every permutation its orbits and the turns'
    // signs and quarter turns allow: then a board's reach depends on
    // those alone.
    bool Largest = false;
};

// The chain of the group the turns of v make, based on BaseCells(v) at
// facing up. Deterministic: random elements from a fixed seed, the
// result proven by the order's bound or by every Schreier generator.
PermChain BuildPermChain(const Variant &v);
// Whether g lies in the group.
bool Contains(const PermChain &chain, Perm g);
Order OrderOf(const PermChain &chain);
