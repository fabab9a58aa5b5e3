/*
 * Feeds remote prices and level requirements to the areas and checks which of them are accepted. A
 * value that cannot be used leaves the built-in one in force, both on the label and when the area
 * is tapped. A whole number sent in place of text counts as a price. The remote value is set
 * before the board starts, and the area is looked up again after the tap, since an opened area
 * leaves the level.
 */
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "area_fixture.h"
#include "engine/visual/text_mesh.h"

namespace BoardTests {
namespace {

struct BadPriceCase {
    const char* name;
    const char* key;
    nlohmann::json value;
    std::optional<std::size_t> lockedArea;  // none: the expand area
    const char* label;                      // the built-in price or requirement
    friend void PrintTo(const BadPriceCase& c, std::ostream* os) { *os << c.name; }
};

class AreaBadPriceTest : public AreaTest, public ::testing::WithParamInterface<BadPriceCase> {
protected:
    engine::GameObject* Area(const BadPriceCase& c) {
        if (!c.lockedArea) return Expand() ? &Expand()->gameObject() : nullptr;
        Spindrel::LockedArea* area = Locked(*c.lockedArea);
        return area ? &area->gameObject() : nullptr;
    }
    // Reads through the area without a null check, so a test must first make sure that Area()
    // found one.
    const engine::TextMesh* Label(const BadPriceCase& c) {
        if (!c.lockedArea) return Expand()->costText.Get();
        return Locked(*c.lockedArea)->costText.Get();
    }
};

// An unreadable, short or negative remote price leaves the area at the built-in price of its
// place, so a tap with a small wallet opens nothing and pays nothing.
TEST_P(AreaBadPriceTest, TheAreaKeepsItsBuiltInPriceAndStaysClosed) {
    const BadPriceCase& c = GetParam();
    remote.Set(c.key, c.value);
    // 100 is below the built-in prices of 600 and 2500 but above what a careless reading would
    // give. Taking 2,500 or 2.5K as 2 would open the extension, and charging -2500 would add
    // money.
    SaveMoney("100");
    StartWithBoard({});
    analytics.Clear();
    ASSERT_NE(Area(c), nullptr);
    EXPECT_EQ(Label(c)->text, c.label);

    TapOn(*Area(c));
    runner.Step();

    // Looked up afresh: null here would mean that the tap had opened the area.
    EXPECT_NE(Area(c), nullptr) << "the area is still there";
    EXPECT_EQ(Score().money, 100);
    EXPECT_EQ(prefs.GetString("money", ""), "100");
    EXPECT_TRUE(AreaEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Remote, AreaBadPriceTest,
    ::testing::Values(
        BadPriceCase{"UnreadableList", "areaPrices", "six hundred", 0, "600"},
        BadPriceCase{"EmptyList", "areaPrices", "", 0, "600"},
        BadPriceCase{"ShortList", "areaPrices", "700", 2, "2K"},
        BadPriceCase{"NegativePiece", "areaPrices", "600,0,-2500,8000", 2, "2K"},
        BadPriceCase{"UnreadableRequirements", "areaLvlRequirements", "five", 3, "等级 5\n 解锁"},
        BadPriceCase{"ExpandThousandsSeparator", "expandAreaPrice", "2,500", std::nullopt, "2K"},
        BadPriceCase{"ExpandSuffix", "expandAreaPrice", "2.5K", std::nullopt, "2K"},
        BadPriceCase{"ExpandNegative", "expandAreaPrice", "-2500", std::nullopt, "2K"},
        BadPriceCase{"ExpandFraction", "expandAreaPrice", 2500.5, std::nullopt, "2K"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A console that sends a price as a number means the text of that number.
TEST_F(AreaTest, AWholeNumberStandsForAPriceText) {
    remote.Set("expandAreaPrice", 3000);
    // One short of the remote 3000 but above the built-in 2500, so the refusal shows that the
    // remote price is charged and not just displayed.
    SaveMoney("2999");
    StartWithBoard({});
    ASSERT_NE(Expand(), nullptr);
    EXPECT_EQ(Expand()->cost, 3000);
    EXPECT_EQ(Expand()->costText->text, "3K");
    TapOn(Expand());
    ASSERT_NE(Expand(), nullptr) << "2999 is short of the price";
    // 2999 + 1 meets the price, and the second tap leaves 0.
    Score().ChangeMoneyValue(1);
    TapOn(Expand());
    EXPECT_EQ(Score().money, 0);
    EXPECT_EQ(prefs.GetInt("isExpandAreaUnlocked0", 0), 1);
}

}  // namespace
}  // namespace BoardTests
