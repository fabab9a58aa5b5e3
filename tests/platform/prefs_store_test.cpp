/*
 * Runs the same checks against the in-memory and the SQLite preference store, so both must behave
 * alike. A maker type per store hides how one is built, and the typed suite repeats each test for
 * both makers. The tests cover reads by kind, overwriting, listing order and exact key matching.
 * They stay within one open store and do not reopen a file.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/memory_prefs_store.h"
#include "platform/sqlite_prefs_store.h"
#include "test_support.h"

namespace platform {
namespace {

using engine::PrefValue;

// Both stores under one set of checks; the file store gets a fresh file each time.
struct MemoryMaker {
    std::unique_ptr<engine::PrefsStore> Make() { return std::make_unique<MemoryPrefsStore>(); }
};

// The counter gives each store a new file name (save1, save2 and so on), so it starts empty. The
// folder belongs to the maker, which must outlive its stores.
struct SqliteMaker {
    test::TempDir dir;
    int made = 0;
    std::unique_ptr<engine::PrefsStore> Make() {
        return std::make_unique<SqlitePrefsStore>(dir / ("save" + std::to_string(++made)));
    }
};

template <class Maker>
class PrefsStoreTest : public ::testing::Test {
protected:
    Maker maker;
    // Declared after the maker because it is built from it, and so that the store closes before
    // the maker's folder goes away.
    std::unique_ptr<engine::PrefsStore> store = maker.Make();
};

using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(PrefsStoreTest, Makers);

// Reads with the getter of the default's kind.
PrefValue Read(const engine::PrefsStore& store, std::string_view key, const PrefValue& def) {
    // The kind held by the default picks the overload and with it the getter: a float default
    // calls GetFloat, whatever was stored.
    struct Reader {
        const engine::PrefsStore& store;
        std::string_view key;
        PrefValue operator()(int d) const { return store.GetInt(key, d); }
        PrefValue operator()(float d) const { return store.GetFloat(key, d); }
        PrefValue operator()(const std::string& d) const { return store.GetString(key, d); }
    };
    return std::visit(Reader{store, key}, def);
}

struct SemanticsCase {
    const char* name;
    // An empty list means the key is never written.
    std::vector<PrefValue> writes;  // to one key, in order
    PrefValue def;
    PrefValue expected;
};

// Kinds are not converted: a stored 3 read as float gives the default 9.5, and 3.0f read as int
// gives -1. A key holds one value, so writing a text over an int also removes the int.
const std::vector<SemanticsCase> kSemantics = {
    {"missing int gives default", {}, 7, 7},
    {"missing float gives default", {}, 1.5f, 1.5f},
    {"missing text gives default", {}, std::string("YOU"), std::string("YOU")},
    {"int reads back", {42}, 0, 42},
    {"float reads back", {2.25f}, 0.0f, 2.25f},
    {"text reads back", {std::string("gear")}, std::string(), std::string("gear")},
    {"stored zero beats a default of one", {0}, 1, 0},
    {"int read as float gives default", {3}, 9.5f, 9.5f},
    {"int read as text gives default", {3}, std::string("d"), std::string("d")},
    {"float read as int gives default", {3.0f}, -1, -1},
    {"text read as int gives default", {std::string("3")}, -1, -1},
    {"later int replaces int", {1, 2}, 0, 2},
    {"text replaces int and its kind",
     {5, std::string("five")},
     std::string(),
     std::string("five")},
    {"after the kind changed the old kind gives default", {5, std::string("five")}, -1, -1},
    {"extreme ints", {std::numeric_limits<int>::min()}, 0, std::numeric_limits<int>::min()},
};

TYPED_TEST(PrefsStoreTest, ReadsFollowTheLastWriteAndItsKind) {
    for (const SemanticsCase& c : kSemantics) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps earlier writes to "key" from leaking in. The "this->" is
        // needed because the base class depends on the template parameter.
        auto made = this->maker.Make();
        for (const PrefValue& value : c.writes) {
            test::WritePref(*made, "key", value);
        }
        EXPECT_EQ(Read(*made, "key", c.def), c.expected);
        // HasKey ignores the kind, so it is true even where the read above fell back to the
        // default.
        EXPECT_EQ(made->HasKey("key"), !c.writes.empty());
    }
}

TYPED_TEST(PrefsStoreTest, EntriesAreInKeyOrderWithTheirKinds) {
    // Keys are written out of order, and "b" twice with different kinds. The list must be sorted
    // and hold "b" once, as the int written last.
    this->store->SetString("b", "text");
    this->store->SetInt("c", 3);
    this->store->SetFloat("a", 0.5f);
    this->store->SetInt("b", 2);
    std::vector<engine::PrefEntry> entries = this->store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].value, PrefValue(0.5f));
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].value, PrefValue(2));
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].value, PrefValue(3));
}

TYPED_TEST(PrefsStoreTest, KeysDifferingOnlyInCaseOrPrefixAreDistinct) {
    this->store->SetInt("gearLevelsPerPlace1", 1);
    this->store->SetInt("gearLevelsPerPlace12", 12);
    // A store that ignored case would replace the first value, and the read below would give -1
    // instead of 1.
    this->store->SetInt("GearLevelsPerPlace1", -1);
    EXPECT_EQ(this->store->GetInt("gearLevelsPerPlace1", 0), 1);
    EXPECT_EQ(this->store->GetInt("gearLevelsPerPlace12", 0), 12);
    EXPECT_EQ(this->store->GetInt("GearLevelsPerPlace1", 0), -1);
    EXPECT_FALSE(this->store->HasKey("gearLevelsPerPlace"));
}

}  // namespace
}  // namespace platform
