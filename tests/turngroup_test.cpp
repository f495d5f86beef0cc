// The turns' group against a breadth-first search of small kinds and
// against orders worked out by hand: its order, which boards it reaches,
// alike tiles of rows-only games, and how evenly boards are drawn.
#include "boardtext.h"
#include "solver/permchain.h"
#include "turngroup.h"
#include "variantmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <thread>

namespace {

Variant Kind(const char *text)
{
    return ParseVariant(text).Kind.value();
}

std::uint64_t Factorial(int n)
{
    return n <= 1 ? 1 : std::uint64_t(n) * Factorial(n - 1);
}

std::uint64_t OrderOfGroup(const Variant &v)
{
    std::uint64_t order = 1;
    for (const PermChain::Level &level : BuildPermChain(v).Levels) {
        order *= level.Orbit.size();
    }
    return order;
}



TEST(TurnGroup, OrderIsWhatASearchFinds)
{
    for (const char *text : {"3x2", "2x3", "2x3o", "3x2o", "4x3b3", "3x4b3", "2x4"}) {
        const Variant v = Kind(text);
        EXPECT_EQ(OrderOfGroup(v), model::Reachable(v).size()) << text;
    }
}

TEST(TurnGroup, OrderOfLargerKindsAsWorkedOut)
{
    const struct {
        const char *kind;
        std::uint64_t order;
    } cases[] = {
        // A 2 x 2 turn moves a tile one cell and turns it a quarter, so a
        // tile's facing is fixed but for a half turn by where it stands;
        // the quarter turns add up to a multiple of four.
        {"3x3o", Factorial(9) << 8},
        {"4x4o", Factorial(16) << 15},
        // A 3 x 3 turn keeps each colour of cell to itself and is even on both.
        {"4x4b3", Factorial(8) * Factorial(8) / 2},
        {"5x5b3", Factorial(13) * Factorial(12) / 2},
        // Every 2 x 2 turn is odd: all arrangements.
        {"4x5", Factorial(20)},
        {"3x3", Factorial(9)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OrderOfGroup(Kind(c.kind)), c.order) << c.kind;
    }
}

// Every arrangement of the small boards' tiles: reachable exactly when
// the search reaches it.
TEST(TurnGroup, ReachIsWhatASearchFinds)
{
    for (const char *text : {"3x2", "2x3", "3x2r", "3x3r", "2x3r", "2x3or", "4x2r"}) {
        const Variant v = Kind(text);
        const std::set<model::Tiles> reachable = model::Reachable(v);
        model::Tiles tiles = model::Ordered(v);
        std::sort(tiles.begin(), tiles.end());
        std::size_t reached = 0;
        do {
            std::vector<model::Tiles> facings {tiles};
            if (v.Orientable) {
                facings.clear();
                for (int code = 0; code < 1 << (2 * int(tiles.size())); ++code) {
                    model::Tiles turned = tiles;
                    for (std::size_t k = 0; k < turned.size(); ++k) {
                        turned[k] += code >> (2 * k) & 3;
                    }
                    facings.push_back(turned);
                }
            }
            for (const model::Tiles &board : facings) {
                const bool expected = reachable.count(board) > 0;
                ASSERT_EQ(TurnsReach(model::BoardOfTiles(v, board)), expected) << FormatBoardText(model::BoardOfTiles(v, board));
                reached += expected ? 1 : 0;
            }
        } while (std::next_permutation(tiles.begin(), tiles.end()));
        EXPECT_EQ(reached, reachable.size()) << text;
    }
}

// Boards drawn from the orders sampled at random, and boards one swap
// away, against the search on a board too large to list.
TEST(TurnGroup, ReachOfSampledBoards)
{
    for (const char *text : {"2x3o", "4x3b3", "3x3r"}) {
        const Variant v = Kind(text);
        const std::set<model::Tiles> reachable = model::Reachable(v);
        std::mt19937 generator(5);
        for (int k = 0; k < 300; ++k) {
            model::Tiles board = model::TilesOf(DrawReachableBoard(v, generator));
            EXPECT_TRUE(reachable.count(board)) << text;
            std::swap(board[generator() % board.size()], board[generator() % board.size()]);
            EXPECT_EQ(TurnsReach(model::BoardOfTiles(v, board)), reachable.count(board) > 0) << text;
        }
    }
}

TEST(TurnGroup, BoardsThatAreNoneRefused)
{
    BoardState s;
    ResetToOrder(s, Kind("3x3"));
    s.Board[0][0] = 2; // two tiles 2
    EXPECT_FALSE(TurnsReach(s));
    EXPECT_FALSE(OrderThroughGroup(s));
    s.Board.pop_back();
    EXPECT_FALSE(TurnsReach(s));
}

TEST(TurnGroup, OrderedBoardNeedsNoTurns)
{
    for (const Variant &v : VariantPresets()) {
        BoardState s;
        ResetToOrder(s, v);
        EXPECT_EQ(OrderThroughGroup(s), std::vector<Turn> {}) << FormatVariant(v);
    }
}

TEST(TurnGroup, UnreachableBoardHasNoTurns)
{
    BoardState s;
    ResetToOrder(s, Kind("4x4b3"));
    std::swap(s.Board[0][0], s.Board[0][2]); // same colour, but odd
    EXPECT_FALSE(TurnsReach(s));
    EXPECT_FALSE(OrderThroughGroup(s));
}

// Every board of a small kind drawn about equally often, from a fixed
// seed: a chi-square of the counts well within what even draws give.
TEST(TurnGroup, DrawnBoardsAreEven)
{
    for (const char *text : {"3x2", "2x3o", "3x2r", "4x3b3"}) {
        const Variant v = Kind(text);
        const std::size_t boards = model::Reachable(v).size();
        const std::size_t draws = boards * 50;
        std::map<model::Tiles, std::size_t> counts;
        std::mt19937 generator(2027);
        for (std::size_t k = 0; k < draws; ++k) {
            ++counts[model::TilesOf(DrawReachableBoard(v, generator))];
        }
        EXPECT_EQ(counts.size(), boards) << text << ": every board drawn";
        double chiSquare = 0;
        const double expected = double(draws) / double(boards);
        for (const auto &[board, count] : counts) {
            chiSquare += (double(count) - expected) * (double(count) - expected) / expected;
        }
        // Its mean is boards - 1, its deviation about sqrt(2 boards).
        EXPECT_LT(chiSquare, double(boards) + 6 * std::sqrt(2.0 * double(boards))) << text;
    }
}

// The window's hint thread and its own may ask of a kind at once: one
// chain is built, and every caller gets the same turns.
TEST(TurnGroup, CallersAtOnceShareOneChain)
{
    const Variant v = Kind("8x3b3o");
    std::mt19937 generator(11);
    const BoardState s = DrawReachableBoard(Kind("8x3b3o"), generator);
    std::vector<std::optional<std::vector<Turn>>> answers(4);
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < answers.size(); ++k) {
        threads.emplace_back([&answers, &s, k] { answers[k] = OrderThroughGroup(s); });
    }
    for (std::thread &t : threads) {
        t.join();
    }
    ASSERT_TRUE(answers[0]);
    for (const auto &answer : answers) {
        EXPECT_EQ(answer, answers[0]);
    }
    model::Tiles tiles = model::TilesOf(s);
    for (const Turn &t : *answers[0]) {
        model::Turn(v, tiles, t.Row, t.Col, t.Dir == Direction::Clockwise);
    }
    EXPECT_TRUE(model::InOrder(v, tiles));
}

} // namespace
