/*
 * Checks how the board places the player among 99 rivals and how it looks when opened. The level
 * reached through money gives the row, which the rank button repeats as its label; names stay
 * fixed while the rivals' sums are made anew at each opening. Static rules are tested without a
 * game, the rest on a filled board. The last tests cover the scroll position and the pulse of the
 * rank button.
 */
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"
#include "leader_board_fixture.h"

namespace LeaderBoardTests {
namespace {

using Spindrel::Managers::LeaderBoardManager;

// The expected row is 99 minus the level, held between 2 and 98. Level 50 gives 49; level 0 would
// give 99 and is held at 98; level 98 would give 1 and is held at 2. Negative levels end at 98 as
// well.
TEST(LeaderBoardPlaceTest, TheMilestoneLevelGivesTheRow) {
    struct Case {
        int32_t level;
        int32_t row;
    };
    for (const Case& c : {Case{0, 98}, Case{1, 98}, Case{2, 97}, Case{50, 49}, Case{97, 2},
                          Case{98, 2}, Case{100000, 2}, Case{-5, 98}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LeaderBoardManager::PlayerPosFor(c.level), c.row);
    }
}

TEST_F(LeaderBoardGame, WithNoWealthTheRivalsAboveShowAtLeastTenAndThoseBelowNothing) {
    StartFilled();
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 100u);
    // An index from 0, so with 100 rows one rival stands below the player at 98.
    const auto player = static_cast<std::size_t>(Board().playerPos);
    ASSERT_EQ(player, 98u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].isPlayer, i == player);
        if (i < player) {
            // The text "10.1" parses to the same double as the literal, so a sum exactly at the
            // bound passes.
            EXPECT_GE(std::stod(rows[i].money), 10.1);
        } else {
            // Covers the player's own row too, since only the rows above it take the other branch.
            EXPECT_EQ(rows[i].money, "0.0");
        }
    }
    EXPECT_EQ(rows[player].name, "YOU");
}

// Rivals stand once each, under names of 1 to 7 characters drawn from a pool of at least 150.
TEST_F(LeaderBoardGame, EveryRivalHasADifferentShortName) {
    StartFilled();
    EXPECT_GE(Board().names.size(), 150u);
    std::set<std::string> names;
    for (const Row& row : Rows()) {
        if (row.isPlayer) continue;
        EXPECT_TRUE(LeaderBoardManager::IsRivalName(row.name)) << row.name;
        names.insert(row.name);
    }
    // The set drops repeats, so a single shared name would leave fewer than the 100 rows less the
    // player.
    EXPECT_EQ(names.size(), 99u);
}

// Seven is accepted and eight refused in both scripts, which a count of bytes could not do.
TEST(LeaderBoardNameTest, NamesAreCountedInCharacters) {
    EXPECT_TRUE(LeaderBoardManager::IsRivalName("齿轮转转转不停"));  // 7 characters, 21 bytes
    EXPECT_FALSE(LeaderBoardManager::IsRivalName("齿轮转转转不停了"));
    EXPECT_TRUE(LeaderBoardManager::IsRivalName("Tycoon7"));
    EXPECT_FALSE(LeaderBoardManager::IsRivalName("Tycoon77"));
    EXPECT_FALSE(LeaderBoardManager::IsRivalName(""));
}

class SavedLevelTest : public LeaderBoardGame,
                       public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// The label is the row index itself, with nothing added: level 97 gives 99 - 97 = 2, shown as
// "#2". The level is saved before the start so that the first fill already uses it.
TEST_P(SavedLevelTest, TheRankButtonShowsTheRowOfTheSavedMilestoneLevel) {
    prefs.SetInt("tessalyLevel", GetParam().first);
    StartFilled();
    EXPECT_EQ(RankLabel(), GetParam().second);
    EXPECT_TRUE(Rows()[static_cast<std::size_t>(Board().playerPos)].isPlayer);
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedLevelTest,
                         ::testing::Values(std::pair{0, "#98"}, std::pair{1, "#98"},
                                           std::pair{97, "#2"}, std::pair{150, "#2"}));

// Opened, the board holds presses from the game and shows the player's row; each opening makes
// up new sums under the same names, with the player in the same place.
TEST_F(LeaderBoardGame, OpeningTheBoardTwiceChangesTheSumsNotTheNamesOrThePlace) {
    StartFilled();
    // Earning money lifts the player off the starting row. The assertion on the place makes sure
    // of that, so the later comparison is not made at the lower limit of 98.
    Score().ChangeMoneyValue(5000);
    runner.StepSeconds(0.2);
    const int32_t place = Board().playerPos;
    ASSERT_LT(place, 98);

    Tap(kRankButton);
    ASSERT_TRUE(Display().IsLeaderBoardShown());
    EXPECT_TRUE(Levels().isInMenu());
    // The parent of the scrolled content is the window it is seen through. The player's row must
    // lie wholly within its top and bottom.
    const engine::UIRect view = Display()
                                    .leaderBoardContent->gameObject()
                                    .parent()
                                    ->GetComponent<engine::RectTransform>()
                                    ->ScreenRect();
    const engine::UIRect row = Board()
                                   .members[static_cast<std::size_t>(place)]
                                   ->GetComponent<engine::RectTransform>()
                                   ->ScreenRect();
    EXPECT_GE(row.y, view.y);
    EXPECT_LE(row.y + row.h, view.y + view.h);
    // Taken by value before closing, because the next opening rewrites the same rows.
    const std::vector<Row> first = Rows();

    Tap(kCloseButton);
    EXPECT_FALSE(Display().IsLeaderBoardShown());
    EXPECT_FALSE(Levels().isInMenu());
    Tap(kRankButton);
    const std::vector<Row> second = Rows();

    EXPECT_EQ(Board().playerPos, place);
    ASSERT_EQ(first.size(), second.size());
    int changedSums = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name) << i;
        EXPECT_EQ(first[i].isPlayer, second[i].isPlayer) << i;
        changedSums += first[i].money != second[i].money ? 1 : 0;
    }
    // Sums are compared as shown, with one decimal, so a new one may read the same as the old.
    // Half of the hundred rows is bound enough.
    EXPECT_GT(changedSums, 50);
    // The player's sum is the real wallet, 5000, not a made-up one.
    EXPECT_EQ(second[static_cast<std::size_t>(place)].money, "5.0K");
}

// The opening moves the list by whole rows to the player's; the view then keeps it from
// leaving a gap below the last row.
TEST_F(LeaderBoardGame, TheListOpensAtThePlayersRow) {
    StartFilled();
    Display().ChangeVisibilityOfLeaderBoard();
    // Read without stepping the game after the opening, so it is the position the opening itself
    // sets: 105 x 98 = 10290, plus one more row of 105, gives 10395.
    EXPECT_FLOAT_EQ(Display().leaderBoardContent->anchoredPosition().y, 105 * 98 + 105);
}

// Milestones reached together pulse the button from its rest size, and it comes back to it.
TEST_F(LeaderBoardGame, ThePulseOfManyMilestonesAtOnceEndsAtTheRestSize) {
    StartFilled();
    // Lets the start of the game settle before the rest size is measured.
    runner.StepSeconds(5);
    engine::GameObject& button = *Display().leaderBoardButton;
    const engine::Vec3 rest = button.transform().localScale;
    Score().ChangeMoneyValue(1e7);
    runner.StepSeconds(0.3);
    // Caught in mid-pulse. One second later the size must equal the rest size, so pulses started
    // together may not build on each other's enlarged scale.
    EXPECT_GT(button.transform().localScale.x, rest.x * 1.1f);
    runner.StepSeconds(1);
    EXPECT_FLOAT_EQ(button.transform().localScale.x, rest.x);
    EXPECT_EQ(RankLabel(), "#" + std::to_string(Board().playerPos));
}

}  // namespace
}  // namespace LeaderBoardTests
