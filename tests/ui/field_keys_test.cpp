/*
 * Loads scenes of one object with one component and compares the loader's error text with the
 * expected one. Misspelt keys must be reported with their full place, while correct keys must load
 * without an error. The cases reach own keys, keys shared through a base, and keys of records
 * inside a list.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/config_world.h"

namespace UiTests {
namespace {

using nlohmann::json;

struct KeyCase {
    // Becomes the suffix of the test's name, so it must be unique and hold just letters and
    // digits.
    const char* name;
    const char* component;  // JSON of the one component of object "A"
    const char* error;      // empty: the scene loads
};

class FieldKeysTest : public ConfigTests::ConfigWorld,
                      public ::testing::WithParamInterface<KeyCase> {};

// Each component takes exactly the keys of its field tables, its base's included.
TEST_P(FieldKeysTest, AMisspeltKeyIsNamedWithItsPlace) {
    // The object must be called "A", because the expected messages contain that name. Malformed
    // component text makes json::parse throw instead of giving a loader error.
    const KeyCase& c = GetParam();
    EXPECT_EQ(LoadScene({ConfigTests::Object("A", json::parse(c.component))}), c.error);
}

// A message runs from object index and name to component index and type, then the key. A record in
// a list adds its own step, as in 'pools'[0] > 'sise'.
INSTANTIATE_TEST_SUITE_P(
    Components, FieldKeysTest,
    ::testing::Values(
        KeyCase{"UIManager", R"({"type": "UIManager", "moneyTxt": null})",
                "test scene: objects[0] (A) > components[0] (UIManager) > 'moneyTxt': unknown key"},
        KeyCase{"UIManagerPanelKey", R"({"type": "UIManager", "audioTogle": null})",
                "test scene: objects[0] (A) > components[0] (UIManager) > 'audioTogle': unknown "
                "key"},
        KeyCase{"IconBaseKey", R"({"type": "UpgradeMoneyIcon", "imag": null})",
                "test scene: objects[0] (A) > components[0] (UpgradeMoneyIcon) > 'imag': unknown "
                "key"},
        KeyCase{"IconKeys", R"({"type": "UpgradeMoneyIcon", "image": null, "moneyIcon": "money",
                                "rewardIcon": "reward", "enabled": false})",
                ""},
        KeyCase{"PanelChildKey", R"({"type": "RUIPanelChild", "Id": "Menu", "backID": "Top"})",
                "test scene: objects[0] (A) > components[0] (RUIPanelChild) > 'backID': unknown "
                "key"},
        KeyCase{"PanelChildKeys",
                R"({"type": "RUIPanelChild", "Id": "Menu", "backId": "Top", "isMenu": true})", ""},
        KeyCase{"PoolRecordKey", R"({"type": "cPool", "pools": [{"tag": "coin", "sise": 3}]})",
                "test scene: objects[0] (A) > components[0] (cPool) > 'pools'[0] > 'sise': unknown "
                "key"}),
    [](const ::testing::TestParamInfo<KeyCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace UiTests
