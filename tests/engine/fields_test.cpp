/*
 * Tests tables that tie JSON keys to struct members, so that loading and the check for unknown
 * keys use the same list. A derived struct checks the keys against its own table and its base's,
 * then reads both. Plain records go through a stricter path, and errors are compared as whole
 * messages.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/fields.h"
#include "engine/assets/load_context.h"

namespace fields_test {

using nlohmann::json;

struct Base {
    int count = 7;
    uint32_t mask = 0;

    static constexpr engine::Field<Base> kFields[] = {
        engine::Fields<Base>::Value<&Base::count>("count"),
        engine::Fields<Base>::LayerMask<&Base::mask>("mask"),
    };
};

// Doubles whatever is in the field after the read, so 1.5 in the file becomes 3. An absent key
// leaves the default in place, and that is doubled too.
void ReadDoubled(const engine::TemplateReader& values, std::string_view key, float& out) {
    values.Read(key, out);
    out *= 2;
}

struct Derived : Base {
    std::string name = "none";
    float scale = 1;
    int reads = 0;  // how often the custom field ran

    // Hides the base's table of the same name, so both have to be named when loading.
    static constexpr engine::Field<Derived> kFields[] = {
        engine::Fields<Derived>::Value<&Derived::name>("name"),
        engine::Fields<Derived>::With<&Derived::scale, ReadDoubled>("scale"),
        {"custom", [](const engine::TemplateReader&, std::string_view, Derived& d) { ++d.reads; }},
    };

    void Load(const engine::TemplateReader& values) {
        // Both tables are passed in one call before anything is read. Checked one at a time, each
        // table would refuse the keys of the other.
        engine::RequireFieldKeys(values, Base::kFields, kFields);
        engine::ReadFields(values, *this, Base::kFields);
        engine::ReadFields(values, *this, kFields);
    }
};

const engine::LoadContext kContext("assets/scenes/Test.json",
                                   static_cast<engine::GameObject*>(nullptr));

// Returns the error message, or an empty string when the load succeeds, so good and bad cases can
// share one table.
std::string LoadError(const json& node, bool isRecord) {
    try {
        engine::TemplateReader values(node, "objects[0] (A)", kContext);
        Base base;
        if (isRecord) {
            engine::LoadRecordFields(values, base, Base::kFields);
        } else {
            Derived().Load(values);
        }
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(FieldsTest, EveryTableIsReadAndAbsentKeysKeepTheirDefaults) {
    const json node = {{"type", "Derived"},
                       {"enabled", false},
                       {"mask", {0, 3}},
                       {"scale", 1.5},
                       {"name", "gear"}};
    Derived d;
    d.Load(engine::TemplateReader(node, "", kContext));
    EXPECT_EQ(d.count, 7);
    // Layers 0 and 3 set bits 1 and 8, which makes 9.
    EXPECT_EQ(d.mask, 0b1001u);
    EXPECT_EQ(d.name, "gear");
    EXPECT_FLOAT_EQ(d.scale, 3);
    EXPECT_EQ(d.reads, 1);  // a custom field runs whether or not its key is there
}

TEST(FieldsTest, ErrorsNameTheFileThePlaceAndTheKey) {
    // The keys "type" and "enabled" are accepted for a component but unknown in a record, so the
    // same key can pass or fail depending on the flag. The last case expects no error.
    struct Case {
        json node;
        bool isRecord;
        const char* expected;
    } cases[] = {
        {{{"count", 1}, {"cuont", 2}},
         false,
         "assets/scenes/Test.json: objects[0] (A) > 'cuont': unknown key"},
        {{{"count", "many"}},
         false,
         "assets/scenes/Test.json: objects[0] (A) > 'count': expected an integer"},
        {{{"type", "Base"}}, true, "assets/scenes/Test.json: objects[0] (A) > 'type': unknown key"},
        {{{"enabled", true}, {"count", 2}},
         true,
         "assets/scenes/Test.json: objects[0] (A) > 'enabled': unknown key"},
        {{{"type", "Derived"}, {"enabled", true}, {"custom", 0}}, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadError(c.node, c.isRecord), c.expected) << c.node.dump();
    }
}

}  // namespace fields_test
