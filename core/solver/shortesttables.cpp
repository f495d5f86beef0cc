// The 4 x 4 proof's pattern tables: each built by a search from the
// followed numbers at home, counted in steps so that a partition's tables
// add up, and read through the square's symmetries.
#include "shortesttables.h"

#include "symmetry.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace solver::proof {

MoveSet::MoveSet()
{
    // The solver's own turns of the 4 x 4, copied into arrays of fixed size.
    const Geometry &g = GeometryOf(Side);
    for (int move = 0; move < Moves; ++move) {
        Cycle[move] = g.Cycle[move];
        for (int cell = 0; cell < CellCount; ++cell) {
            Dest[move][cell] = g.Dest[std::size_t(move) * CellCount + cell];
        }
        Touches[move] = std::uint16_t(g.Touches[move]);
    }
    for (int last = 0; last < Moves; ++last) {
        for (int move = 0; move < Moves; ++move) {
            // Taking the last turn back, and twice counter-clockwise (the same as
            // twice clockwise), are never shortest; of two turns with no common
            // cell only one order is tried.
            Follows[last][move] = move != (last ^ 1) && !(move == last && move % 2 == 0)
                && !(g.Disjoint(move, last) && move / 2 < last / 2);
        }
    }
}

const MoveSet &FourMoves()
{
    static const MoveSet moves;
    return moves;
}

namespace {

// A pattern table: for every placing of a few numbers, wherever the others
// are, the least number of steps that brings them home, a step being one
// followed number moved by one turn. A turn moves four numbers, so the steps
// of a partition of all sixteen, summed over its parts and divided by four,
// never exceed the turns still needed: a bound that adds up, where tables
// counting turns could only be maxed, a turn moving numbers of several
// parts at once. Indexed by the followed numbers' cells, four bits each.
std::vector<std::uint8_t> BuildPattern(const Tiles &tiles)
{
    const MoveSet &g = FourMoves();
    const int k = int(tiles.size());
    std::vector<std::uint8_t> distance(std::size_t(1) << (4 * k), 255);
    std::uint32_t home = 0;
    for (int i = 0; i < k; ++i) {
        home |= std::uint32_t(tiles[i]) << (4 * i);
    }
    // Costs are small whole numbers: a queue for each, taken in order.
    std::vector<std::vector<std::uint32_t>> queues(1);
    queues[0].push_back(home);
    distance[home] = 0;
    for (std::size_t d = 0; d < queues.size(); ++d) {
        for (std::size_t head = 0; head < queues[d].size(); ++head) {
            const std::uint32_t index = queues[d][head];
            if (distance[index] != d) {
                continue; // reached more cheaply since
            }
            unsigned occupied = 0;
            for (int i = 0; i < k; ++i) {
                occupied |= 1u << ((index >> (4 * i)) & 15);
            }
            for (int move = 0; move < Moves; ++move) {
                const unsigned moved = g.Touches[move] & occupied;
                if (!moved) {
                    continue;
                }
                const std::size_t next = d + std::size_t(__builtin_popcount(moved));
                std::uint32_t to = 0;
                for (int i = 0; i < k; ++i) {
                    to |= std::uint32_t(g.Dest[move][(index >> (4 * i)) & 15]) << (4 * i);
                }
                if (next < distance[to]) {
                    distance[to] = std::uint8_t(next);
                    if (queues.size() <= next) {
                        queues.resize(next + 1);
                    }
                    queues[next].push_back(to);
                }
            }
        }
        std::vector<std::uint32_t>().swap(queues[d]);
    }
    return distance;
}

// The square's symmetries as cell maps; a board seen through one is
// relabelled too, so that order stays order, and a reflection swaps the
// two ways round, which the tables do not tell apart.
std::array<std::array<std::uint8_t, CellCount>, 8> SymmetryMaps()
{
    std::array<std::array<std::uint8_t, CellCount>, 8> maps {};
    for (int which = 0; which < 8; ++which) {
        const Symmetry symmetry(Side, which);
        std::copy(symmetry.Map.begin(), symmetry.Map.begin() + CellCount, maps[which].begin());
    }
    return maps;
}

// Partitions of all sixteen numbers, counted in steps, each through every
// symmetry: two opposite corner blocks and the four numbers between them;
// a top and bottom hook around an S of the middle.
const std::vector<std::vector<Tiles>> StepPartitions {
    {{0, 1, 2, 4, 5, 6}, {15, 14, 13, 11, 10, 9}, {3, 7, 8, 12}},
    {{0, 1, 2, 3, 7}, {15, 14, 13, 12, 8}, {4, 5, 6, 9, 10, 11}},
};

// Four numbers a part, 64 KB a table, built in milliseconds: far weaker,
// enough to prove boards a few turns from order within a hint's budget.
// The corner blocks, and the rows (the columns through the symmetries).
const std::vector<std::vector<Tiles>> SmallStepPartitions {
    {{0, 1, 4, 5}, {2, 3, 6, 7}, {13, 12, 9, 8}, {15, 14, 11, 10}},
    {{0, 1, 2, 3}, {4, 5, 6, 7}, {11, 10, 9, 8}, {15, 14, 13, 12}},
};
} // namespace

Reading::Reading(const std::vector<std::uint8_t> &table, const Tiles &tiles,
                 const std::array<std::uint8_t, CellCount> &map)
    : Table(table.data())
    , Count(int(tiles.size()))
{
    std::array<std::uint8_t, CellCount> back {};
    for (int cell = 0; cell < CellCount; ++cell) {
        back[map[cell]] = std::uint8_t(cell);
    }
    for (int i = 0; i < Count; ++i) {
        Source[i] = back[tiles[i]];
        for (int cell = 0; cell < CellCount; ++cell) {
            Weight[i][cell] = std::uint32_t(map[cell]) << (4 * i);
        }
    }
}

namespace {

// Every pattern table built so far in this process, each once; a deque, so
// that the readings' pointers into them stay valid as more are added.
struct TableStore {
    std::mutex Lock;
    std::deque<std::pair<Tiles, std::vector<std::uint8_t>>> Built;

    const std::vector<std::uint8_t> *Find(const Tiles &tiles)
    {
        for (const auto &[built, table] : Built) {
            if (built == tiles) {
                return &table;
            }
        }
        return nullptr;
    }
};

// The cores this process may run on, fewer than the machine's when it is
// pinned to some: tables built side by side on one core take more than
// twice as long as one after another, each crowding the others out of the
// cache.
unsigned UsableCores()
{
#ifdef __linux__
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return unsigned(CPU_COUNT(&set));
    }
#endif
    return std::thread::hardware_concurrency();
}

TableStore &Store()
{
    static TableStore store;
    return store;
}

// The tables of the patterns given, the large ones missing built side by
// side where the machine has the cores: each table is the same whichever
// thread builds it, and a thread that cannot start leaves its table to
// this one. Built outside the lock, so that small tables asked for
// meanwhile need not wait; a table two callers built at once is kept once.
std::vector<const std::vector<std::uint8_t> *> TablesOf(const std::vector<Tiles> &patterns)
{
    TableStore &store = Store();
    std::vector<Tiles> missing;
    {
        const std::lock_guard<std::mutex> lock(store.Lock);
        for (const Tiles &tiles : patterns) {
            if (!store.Find(tiles) && std::find(missing.begin(), missing.end(), tiles) == missing.end()) {
                missing.push_back(tiles);
            }
        }
    }
    std::vector<std::vector<std::uint8_t>> built(missing.size());
    std::vector<std::thread> builders;
    const bool sideBySide = UsableCores() > 1 && missing.size() > 1;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (sideBySide && missing[i].size() > 4) {
            try {
                builders.emplace_back([&built, &missing, i] { built[i] = BuildPattern(missing[i]); });
                continue;
            } catch (const std::system_error &) {
            }
        }
        built[i] = BuildPattern(missing[i]);
    }
    for (std::thread &t : builders) {
        t.join();
    }
    const std::lock_guard<std::mutex> lock(store.Lock);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        if (!store.Find(missing[i])) {
            store.Built.emplace_back(missing[i], std::move(built[i]));
        }
    }
    std::vector<const std::vector<std::uint8_t> *> tables;
    for (const Tiles &tiles : patterns) {
        tables.push_back(store.Find(tiles));
    }
    return tables;
}

} // namespace

Tiles Estimates::Followed(const Reading &r)
{
    Tiles tiles(r.Source.begin(), r.Source.begin() + r.Count);
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

Estimates::Estimates(const std::vector<std::vector<Tiles>> &partitions)
{
    const auto maps = SymmetryMaps();
    // Each part, or the part of which it is the image by the half turn,
    // which is read from that one's table through the half turn.
    struct Part {
        Tiles Read;
        bool Turned;
    };
    std::vector<std::vector<Part>> parts;
    std::vector<Tiles> patterns;
    for (const auto &partition : partitions) {
        std::vector<Part> &these = parts.emplace_back();
        for (const Tiles &tiles : partition) {
            Tiles turned(tiles.size());
            std::transform(tiles.begin(), tiles.end(), turned.begin(),
                           [](std::uint8_t cell) { return std::uint8_t(CellCount - 1 - cell); });
            const bool isImage = std::find(partition.data(), &tiles, turned) != &tiles;
            these.push_back({isImage ? turned : tiles, isImage});
            patterns.push_back(these.back().Read);
        }
    }
    const std::vector<const std::vector<std::uint8_t> *> tables = TablesOf(patterns);
    std::size_t next = 0;
    std::vector<std::vector<Tiles>> seenSteps;
    for (const auto &partition : parts) {
        const std::size_t first = next;
        for (const auto &map : maps) {
            next = first;
            std::vector<Reading> readings;
            std::vector<Tiles> key;
            for (const Part &part : partition) {
                std::array<std::uint8_t, CellCount> through = map;
                if (part.Turned) {
                    for (std::uint8_t &cell : through) {
                        cell = std::uint8_t(CellCount - 1 - cell);
                    }
                }
                readings.emplace_back(*tables[next++], part.Read, through);
                key.push_back(Followed(readings.back()));
            }
            std::sort(key.begin(), key.end());
            if (std::find(seenSteps.begin(), seenSteps.end(), key) == seenSteps.end()) {
                seenSteps.push_back(key);
                Steps.push_back(readings);
            }
        }
    }
}

const Estimates &Tables()
{
    static std::once_flag once;
    static const Estimates *estimates = nullptr;
    std::call_once(once, [] { estimates = new Estimates(StepPartitions); });
    return *estimates;
}

const Estimates &ProofTables()
{
    static std::once_flag once;
    static const Estimates *estimates = nullptr;
    std::call_once(once, [] { estimates = new Estimates({StepPartitions[0]}); });
    return *estimates;
}

const Estimates &SmallTables()
{
    static const Estimates estimates(SmallStepPartitions);
    return estimates;
}

} // namespace solver::proof
