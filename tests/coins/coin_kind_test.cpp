/*
 * Checks the two functions that choose a coin's kind, one from an income and a list of thresholds,
 * the other from a row of shares and a drawn number. Both are called directly on tables of values,
 * without a game world, and many of the cases sit on or just beside a boundary.
 */
#include <cstdint>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "coins/coin_kind.h"

namespace CoinTests {
namespace {

struct BracketCase {
    double income;
    int32_t bracket;
    friend void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.income; }
};

class CoinBracketTest : public ::testing::TestWithParam<BracketCase> {};

TEST_P(CoinBracketTest, TheLastThresholdNotAboveTheIncomeNamesTheKind) {
    // A kind is the index of its threshold, so 9.99 still gives 0 and 10 itself gives 1. The 1e12
    // case is outside int32_t, so the income must not be narrowed to the thresholds' type before
    // comparing.
    const std::vector<int32_t> thresholds = {0, 10, 100};
    EXPECT_EQ(Spindrel::CoinBracket(GetParam().income, thresholds), GetParam().bracket);
}

INSTANTIATE_TEST_SUITE_P(Thresholds0To100, CoinBracketTest,
                         ::testing::Values(BracketCase{0, 0}, BracketCase{9.99, 0},
                                           BracketCase{10, 1}, BracketCase{99.5, 1},
                                           BracketCase{100, 2}, BracketCase{1e12, 2}));

TEST(CoinBracket, WithoutThresholdsEveryIncomeIsKind0) {
    EXPECT_EQ(Spindrel::CoinBracket(500, {}), 0);
}

struct RowCase {
    const char* name;
    std::vector<int32_t> row;
    int32_t draw;
    int32_t kind;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

class KindFromRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(KindFromRowTest, TheRunningTotalFirstReachingTheDrawNamesTheKind) {
    EXPECT_EQ(Spindrel::KindFromRow(GetParam().row, GetParam().draw), GetParam().kind);
}

// With {20, 70, 10} the running totals are 20, 90 and 100: a draw of 20 stops at column 0, 21 at
// column 1 and 91 at column 2. A draw of 0 is already reached by an empty first column.
INSTANTIATE_TEST_SUITE_P(Rows, KindFromRowTest,
                         ::testing::Values(RowCase{"DrawZeroIsColumnZero", {0, 0, 100, 0}, 0, 0},
                                           RowCase{
                                               "DrawOneSkipsEmptyColumns", {0, 0, 100, 0}, 1, 2},
                                           RowCase{"DrawHundred", {0, 0, 100, 0}, 100, 2},
                                           RowCase{"OnTheBoundary", {20, 70, 10}, 20, 0},
                                           RowCase{"JustPastTheBoundary", {20, 70, 10}, 21, 1},
                                           RowCase{"LastShare", {20, 70, 10}, 91, 2},
                                           RowCase{"ShortRowGivesItsLastColumn", {20, 30}, 80, 1}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace CoinTests
