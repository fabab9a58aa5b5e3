#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ab_manager.h"
#include "config/config_world.h"
#include "config/number_text.h"
#include "platform/test_support.h"

namespace ConfigTests {
namespace {

using Spindrel::Managers::ABManager;

class ABManagerTest : public ConfigWorld {
protected:
    ABManager& LoadConfig(nlohmann::json values = Fixture("ab_manager")) {
        EXPECT_EQ(LoadScene({Object("ABManager", std::move(values))}), "");
        return *ABManager::instance;
    }
};

TEST_F(ABManagerTest, WithoutRemoteValuesFieldsKeepInitialAndTemplateValues) {
    const ABManager& config = LoadConfig();
    EXPECT_FLOAT_EQ(config.splashWaitTime, 3);
    EXPECT_FLOAT_EQ(config.x2IncomeOfferFirstWaitTime, 300);
    EXPECT_EQ(config.gearKeepItOfferStartLevel, 4);
    EXPECT_TRUE(config.isBoardMerge);
    EXPECT_EQ(config.nextLevelCost, "60000");
    EXPECT_EQ(config.areaPrices, (std::vector<int64_t>{600, 0, 2500, 8000}));
    EXPECT_EQ(config.areaLvlRequirements, (std::vector<int32_t>{5, 8, 11, 14}));
}

TEST_F(ABManagerTest, RemoteValuesReplaceDefaultsAndASecondReadChangesNothing) {
    remote.Set("splashWaitTime", 1.5);
    remote.Set("gearKeepItOfferStartLevel", 7);
    remote.Set("isPiggyScene", true);
    remote.Set("nextLevelCost", "90000");
    remote.Set("areaPrices", "0,500,2000");
    remote.Set("areaLvlRequirements", " 3, -2 ");
    ABManager& config = LoadConfig();
    for (int read = 0; read < 2; ++read) {
        EXPECT_FLOAT_EQ(config.splashWaitTime, 1.5f);
        EXPECT_EQ(config.gearKeepItOfferStartLevel, 7);
        EXPECT_TRUE(config.isPiggyScene);
        EXPECT_EQ(config.nextLevelCost, "90000");
        EXPECT_EQ(config.areaPrices, (std::vector<int64_t>{0, 500, 2000}));
        EXPECT_EQ(config.areaLvlRequirements, (std::vector<int32_t>{3, -2}));
        config.RefreshData();
    }
}

// A bad piece must not shift the prices of the other areas, so the whole list stays.
TEST_F(ABManagerTest, ABadListKeepsItsPreviousEntriesAndIsLoggedOnce) {
    remote.Set("areaPrices", "0,500,2000");
    ABManager& config = LoadConfig();
    remote.Set("areaPrices", "100,,300");
    platform::test::LogCapture log;
    config.RefreshData();
    EXPECT_EQ(config.areaPrices, (std::vector<int64_t>{0, 500, 2000}));
    ASSERT_EQ(log.Lines().size(), 1u) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("\"areaPrices\""), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("'100,,300'"), std::string::npos);
}

TEST_F(ABManagerTest, ASecondHolderDestroysItselfAndTheFirstSurvivesLoads) {
    ABManager& first = LoadConfig();
    nlohmann::json other = Fixture("ab_manager");
    other["nextLevelCost"] = "1";
    ASSERT_EQ(LoadScene({Object("ABManager", other)}), "");
    Step();
    EXPECT_EQ(ABManager::instance.Get(), &first);
    EXPECT_EQ(world.FindObjectsOfType<ABManager>().size(), 1u);
    EXPECT_EQ(first.nextLevelCost, "60000");
}

TEST_F(ABManagerTest, AMisspeltTemplateKeyFailsTheLoad) {
    nlohmann::json values = Fixture("ab_manager");
    values["areaPriceStr"] = "1,2";
    platform::test::LogCapture log;
    EXPECT_NE(LoadScene({Object("ABManager", values)}).find("areaPriceStr"), std::string::npos);
}

struct ListCase {
    const char* text;
    std::optional<std::vector<int64_t>> prices;
};

class PriceListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(PriceListTest, ParsesEveryPieceOrNothing) {
    EXPECT_EQ(Spindrel::ParseWholeNumberList<int64_t>(GetParam().text), GetParam().prices)
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PriceListTest,
    ::testing::Values(
        ListCase{"0,500,2000", std::vector<int64_t>{0, 500, 2000}},
        ListCase{"7", std::vector<int64_t>{7}}, ListCase{" -3 ,+4\t", std::vector<int64_t>{-3, 4}},
        ListCase{"9223372036854775807", std::vector<int64_t>{INT64_MAX}},
        ListCase{"-9223372036854775808", std::vector<int64_t>{INT64_MIN}},
        ListCase{"9223372036854775808", std::nullopt}, ListCase{"1,,2", std::nullopt},
        ListCase{"1,2,", std::nullopt}, ListCase{",1", std::nullopt}, ListCase{"", std::nullopt},
        ListCase{" ", std::nullopt}, ListCase{"1.5", std::nullopt}, ListCase{"12a", std::nullopt},
        ListCase{"1 2", std::nullopt}, ListCase{"- 3", std::nullopt}, ListCase{"+-1", std::nullopt},
        ListCase{"++1", std::nullopt}, ListCase{"0x10", std::nullopt}));

TEST(RequirementListTest, PiecesBeyond32BitsFailTheList) {
    EXPECT_EQ(Spindrel::ParseWholeNumberList<int32_t>("1,2147483647"),
              (std::vector<int32_t>{1, INT32_MAX}));
    EXPECT_EQ(Spindrel::ParseWholeNumberList<int32_t>("1,2147483648"), std::nullopt);
}

}  // namespace
}  // namespace ConfigTests
