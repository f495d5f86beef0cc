// The variants' solver against the tests' model of the board: its proven
// shortest ways against a breadth-first search of every board of small
// kinds, every answer played out, the par, and the same answer every time.
#include "boardtext.h"
#include "solver.h"
#include "turngroup.h"
#include "variantmodel.h"
#include "variantshuffle.h"
#include "variantsolver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

// A board of any kind in the tests' own model (variantmodel.h), played
// by the turns a solver names.
struct Model {
    Variant Kind;
    model::Tiles Tiles;

    explicit Model(const BoardState &s)
        : Kind(s.Kind)
        , Tiles(model::TilesOf(s))
    {
    }

    // False for a turn whose block leaves the board.
    bool Turn(int row, int col, bool clockwise)
    {
        if (row < 0 || col < 0 || row + Kind.Block > Kind.Height || col + Kind.Block > Kind.Width) {
            return false;
        }
        model::Turn(Kind, Tiles, row, col, clockwise);
        return true;
    }

    bool Play(const std::vector<::Turn> &turns)
    {
        for (const ::Turn &t : turns) {
            if (!Turn(t.Row, t.Col, t.Dir == Direction::Clockwise)) {
                return false;
            }
        }
        return true;
    }

    bool Ordered() const { return model::InOrder(Kind, Tiles); }

    std::string Key() const
    {
        std::string key;
        for (const int tile : Tiles) {
            key += char('a' + tile / 4);
            key += char('0' + tile % 4);
        }
        return key;
    }

    BoardState Board() const { return model::BoardOfTiles(Kind, Tiles); }
};

Variant Kind(const char *text)
{
    const VariantParse parsed = ParseVariant(text);
    EXPECT_TRUE(parsed.Kind) << text << ": " << parsed.Error;
    return parsed.Kind.value_or(Variant {});
}

Model Ordered(const Variant &v)
{
    BoardState s;
    ResetToOrder(s, v);
    return Model(s);
}

// Every board the turns reach from order, no further than deepest turns,
// with its distance, and one board each in the order first met.
struct Reached {
    std::unordered_map<std::string, int> Distance;
    std::vector<Model> Boards;
};

Reached Everything(const Variant &v, int deepest = 1000)
{
    Reached reached;
    std::vector<Model> frontier {Ordered(v)};
    reached.Distance[frontier[0].Key()] = 0;
    reached.Boards = frontier;
    for (int d = 1; d <= deepest && !frontier.empty(); ++d) {
        std::vector<Model> next;
        for (const Model &m : frontier) {
            for (int r = 0; r + v.Block <= v.Height; ++r) {
                for (int c = 0; c + v.Block <= v.Width; ++c) {
                    for (const bool cw : {false, true}) {
                        Model turned = m;
                        turned.Turn(r, c, cw);
                        if (reached.Distance.emplace(turned.Key(), d).second) {
                            next.push_back(turned);
                            reached.Boards.push_back(turned);
                        }
                    }
                }
            }
        }
        frontier = std::move(next);
    }
    return reached;
}

constexpr std::int64_t Budget = 50000000;

TEST(VariantShortest, MatchesEveryBoardsDistanceOnSmallKinds)
{
    for (const char *text : {"3x2", "2x3o", "3x3r", "4x2", "3x2or"}) {
        SCOPED_TRACE(text);
        const Variant v = Kind(text);
        const Reached all = Everything(v);
        // Every board on the smallest, a spread with the farthest elsewhere.
        const std::size_t step = std::max<std::size_t>(1, all.Boards.size() / 300);
        for (std::size_t k = 0; k < all.Boards.size(); k += (k + step < all.Boards.size() ? step : 1)) {
            const Model &board = all.Boards[k];
            const std::optional<std::vector<Turn>> found = SolveVariantShortest(board.Board(), Budget);
            ASSERT_TRUE(found) << board.Key();
            EXPECT_EQ(int(found->size()), all.Distance.at(board.Key())) << board.Key();
            Model played = board;
            EXPECT_TRUE(played.Play(*found) && played.Ordered()) << board.Key();
        }
    }
}

TEST(VariantShortest, MatchesLimitedShufflesOfThreeByThree)
{
    // The boards within the shuffle's turns of order.
    for (const auto &[text, deepest] : {std::pair {"3x3m8", 8}, std::pair {"3x3om6", 6}, std::pair {"3x3orm7", 7}}) {
        SCOPED_TRACE(text);
        const Variant v = Kind(text);
        const Reached near = Everything(v, deepest);
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            const BoardState start = ShuffleVariant(v, seed);
            const int distance = near.Distance.at(Model(start).Key());
            const std::optional<std::vector<Turn>> found = SolveVariantShortest(start, Budget);
            ASSERT_TRUE(found) << seed;
            EXPECT_EQ(int(found->size()), distance) << seed;
            EXPECT_EQ(KnownPar(start), distance) << seed;
            Model played(start);
            EXPECT_TRUE(played.Play(*found) && played.Ordered()) << seed;
        }
    }
}

TEST(VariantShortest, ProvesThreeByThreeOrientableAndSaysNothingBeyondItsBudget)
{
    const BoardState start = ShuffleVariant(Kind("3x3o"), 7);
    const std::optional<std::vector<Turn>> found = SolveVariantShortest(start, Budget);
    ASSERT_TRUE(found);
    Model played(start);
    EXPECT_TRUE(played.Play(*found) && played.Ordered());
    EXPECT_FALSE(SolveVariantShortest(ShuffleVariant(Kind("9x9o"), 7), 100000));
    EXPECT_EQ(SolveVariantShortest(Ordered(Kind("5x4o")).Board(), 1), std::vector<Turn> {});
}

// The preset kinds and a custom one of each parameter, with the shuffles
// they start from.
const char *const Kinds[] = {"3x3r", "3x3o",  "4x4o", "4x4",   "5x5o",    "9x9",   "9x9o",  "9x9or", "2x9o",  "9x2",
                             "7x5o", "5x7or", "6x3r", "4x4m6", "8x8om40", "4x4b3", "5x5b3", "6x6b4", "7x4b3o"};

TEST(VariantSolve, EveryAnswerOrdersTheBoard)
{
    for (const char *text : Kinds) {
        const Variant v = Kind(text);
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(text) + " seed " + std::to_string(seed));
            const BoardState start = ShuffleVariant(v, seed);
            const std::vector<Turn> turns = SolveVariant(start, 3000000);
            Model played(start);
            EXPECT_TRUE(played.Play(turns)) << "a turn off the board";
            EXPECT_TRUE(played.Ordered());
            if (!PlaysAsSquare(v)) {
                EXPECT_EQ(Solve(start), turns); // the hint's entry gives the same
            }
        }
    }
}

TEST(VariantSolve, RefusesWhatIsNoBoardOfItsKind)
{
    BoardState s;
    ResetToOrder(s, Kind("4x3o"));
    EXPECT_TRUE(SolveVariant(s, 3000000).empty());
    s.Board[0][0] = s.Board[0][1]; // a number twice
    EXPECT_TRUE(SolveVariant(s, 3000000).empty());
    EXPECT_FALSE(SolveVariantShortest(s, Budget));
    EXPECT_FALSE(KnownPar(s));
    s.Board.pop_back(); // a row short
    EXPECT_TRUE(SolveVariant(s, 3000000).empty());
}

TEST(VariantPar, IsTheProofOrTheLimitedShufflesLength)
{
    // Fully shuffled large boards have none within the fixed budget.
    EXPECT_FALSE(KnownPar(ShuffleVariant(Kind("9x9o"), 3)));
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        // A shuffle of 12 turns on a 6 x 6: at most 12, and its own turns
        // taken back order it.
        const BoardState start = ShuffleVariant(Kind("6x6om12"), seed);
        const std::optional<int> par = KnownPar(start);
        ASSERT_TRUE(par);
        EXPECT_LE(*par, 12);
        // A 3 x 3 rows-only game's par is its proven shortest way.
        const BoardState rows = ShuffleVariant(Kind("3x3r"), seed);
        EXPECT_EQ(KnownPar(rows), int(SolveVariantShortest(rows, Budget)->size()));
    }
}

TEST(VariantSolve, GivesTheSameAnswerEveryTimeAndFromAnyThread)
{
    for (const char *text : {"3x3o", "5x5o", "9x9or", "3x5r"}) {
        SCOPED_TRACE(text);
        const BoardState start = ShuffleVariant(Kind(text), 11);
        const std::vector<Turn> first = SolveVariant(start, 3000000);
        EXPECT_EQ(SolveVariant(start, 3000000), first);
        std::vector<Turn> a, b;
        std::optional<int> parA, parB;
        std::thread one([&] {
            a = SolveVariant(start, 3000000);
            parA = KnownPar(start);
        });
        std::thread two([&] {
            b = SolveVariant(start, 3000000);
            parB = KnownPar(start);
        });
        one.join();
        two.join();
        EXPECT_EQ(a, first);
        EXPECT_EQ(b, first);
        EXPECT_EQ(parA, parB);
    }
}

} // namespace
