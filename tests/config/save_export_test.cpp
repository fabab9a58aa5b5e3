/*
 * Checks the JSON form of a save: ExportSave turns entries and a time into a text with format,
 * game, time, keys and a SHA-256 checksum, and ReadSaveExport turns that text back into entries or
 * returns nothing and fills error. The tests share kSave, which Exported sends out, and the
 * refusal tests alter the resulting text. An altered value already fails on the checksum, so a
 * test aimed at a value's type or range needs a matching one, made by Sealed or by exporting the
 * bad entry itself.
 */
#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/save_export.h"

namespace {

using engine::PrefEntry;
using nlohmann::json;

// Counted in microseconds since the Unix epoch: 1,735,732,800 seconds times a million.
constexpr int64_t kNoon = 1'735'732'800'000'000;  // 2025-01-01T12:00:00Z

// The keys stand in byte order, capitals before small letters, as a sorted JSON object lists them.
// The round-trip test compares entries by index, so a new entry has to keep this order.
const std::vector<PrefEntry> kSave = {
    {"LAST_LOGIN_TIME", std::string("638712000000000000")},
    {"gearLevelsPerPlace0", 3},
    {"money", std::string("1500")},
    {"playerName", std::string("齿轮 王")},
    {"someFloat", 0.25f},
    {"unknownToTheGame", 7},
};

// ASSERT macros work only in functions returning void, so a failed export is recorded here and the
// caller goes on with an empty text.
std::string Exported() {
    std::string error;
    std::optional<std::string> text = Spindrel::ExportSave(kSave, kNoon, error);
    EXPECT_TRUE(text) << error;
    return text.value_or("");
}

// The document with its checksum made anew over its canonical body, as a careful forger would.
std::string Sealed(json document) {
    // The checksum cannot cover itself, so the old one leaves the body before hashing.
    document.erase("sha256");
    // dump() without an indent writes no whitespace, and json keeps object keys sorted, which
    // makes these bytes reproducible.
    const std::string body = document.dump();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(body.data(), body.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        // Two hex digits and the terminating null.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    document["sha256"] = hex;
    return document.dump();
}

TEST(SaveExportTest, ADocumentReadsBackAsTheSaveItWasMadeOf) {
    const json document = json::parse(Exported());
    EXPECT_EQ(document["format"], 1);
    EXPECT_EQ(document["game"], "Spindrel");
    EXPECT_EQ(document["exportedAt"], "2025-01-01T12:00:00Z");
    EXPECT_EQ(document["keys"]["money"], (json{{"type", "text"}, {"value", "1500"}}));
    EXPECT_EQ(document["keys"]["gearLevelsPerPlace0"], (json{{"type", "int"}, {"value", 3}}));
    // SHA-256 gives 32 bytes, written as two hex digits each.
    EXPECT_EQ(document["sha256"].get<std::string>().size(), 64u);
    std::string error;
    std::optional<std::vector<PrefEntry>> read = Spindrel::ReadSaveExport(Exported(), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), kSave.size());
    for (std::size_t i = 0; i < kSave.size(); ++i) {
        EXPECT_EQ((*read)[i].key, kSave[i].key);
        EXPECT_EQ((*read)[i].value, kSave[i].value) << kSave[i].key;
    }
}

TEST(SaveExportTest, FloatsThatAreNoNumberSurviveTheRoundTrip) {
    // JSON has no number for NaN or infinity, so the export has to carry them in another form and
    // the reader has to restore it.
    const std::vector<PrefEntry> odd = {{"a", std::numeric_limits<float>::quiet_NaN()},
                                        {"b", -std::numeric_limits<float>::infinity()}};
    std::string error;
    std::optional<std::vector<PrefEntry>> read =
        Spindrel::ReadSaveExport(*Spindrel::ExportSave(odd, kNoon, error), error);
    ASSERT_TRUE(read) << error;
    // NaN never equals itself, so it needs isnan where the infinity below can be compared
    // directly.
    EXPECT_TRUE(std::isnan(std::get<float>((*read)[0].value)));
    EXPECT_EQ(std::get<float>((*read)[1].value), -std::numeric_limits<float>::infinity());
}

// Documents that must be refused, and what the refusal says.
TEST(SaveExportTest, AForeignCutEditedNewerOrMistypedDocumentIsRefused) {
    const std::string good = Exported();
    // Replaces the first occurrence. If the pattern is missing, find gives npos and replace
    // throws, so a change in the export's layout, such as the space after a colon, shows up here
    // instead of leaving the text unedited.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // The edits to game and format also break the checksum, yet the refusal must name the game or
    // the version, so those checks have to come before the checksum. The edited checksum gets a
    // leading 0 and is then 65 digits long.
    const Case cases[] = {
        {"not JSON", "money=5", "not JSON, or cut short"},
        {"cut short", good.substr(0, good.size() / 2), "not JSON, or cut short"},
        {"empty", "", "not JSON, or cut short"},
        {"a list", "[1, 2]", "no JSON object"},
        {"another game", edited("\"Spindrel\"", "\"Tetris\""), "is not a save of Spindrel"},
        {"no game", "{\"format\": 1}", "is not a save of Spindrel"},
        {"newer format", edited("\"format\": 1", "\"format\": 2"),
         "newer version of the game (format 2; this one reads 1)"},
        {"no format", edited("\"format\": 1", "\"formats\": 1"), "has no format version"},
        {"edited value", edited("\"1500\"", "\"9999999\""), "its checksum does not match"},
        {"edited checksum", edited("\"sha256\": \"", "\"sha256\": \"0"),
         "its checksum does not match"},
        {"no checksum", edited("\"sha256\"", "\"sha\""), "has no checksum"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Spindrel::ReadSaveExport(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

// A value of the wrong type is refused even with a checksum made to match it.
TEST(SaveExportTest, AKnownKeyOfTheWrongTypeIsRefusedWhateverItsChecksum) {
    struct Case {
        std::vector<PrefEntry> save;
        const char* says;
    };
    const Case cases[] = {
        {{{"money", 1500}}, "key 'money': must be text, not int"},
        {{{"gearLevel", std::string("4")}}, "key 'gearLevel': must be int, not text"},
        {{{"gearLevelsPerParent11", 2.5f}}, "key 'gearLevelsPerParent11': must be int, not float"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The export succeeds even with a mistyped key, so the checksum matches and the refusal
        // below must come from the reader's own type check.
        std::optional<std::string> text = Spindrel::ExportSave(c.save, kNoon, error);  // sealed
        ASSERT_TRUE(text) << error;
        EXPECT_FALSE(Spindrel::ReadSaveExport(*text, error)) << c.says;
        EXPECT_EQ(error, c.says);
    }
}

TEST(SaveExportTest, AValueThatDoesNotFitItsTypeIsRefusedWhateverItsChecksum) {
    struct Case {
        const char* keys;
        const char* says;
    };
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; 1e300 lies far above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {R"({"a": {"type": "int", "value": 4294967296}})", "key 'a': type \"int\""},
        {R"({"a": {"type": "int", "value": "4"}})", "key 'a': type \"int\""},
        {R"({"a": {"type": "text", "value": 4}})", "key 'a': type \"text\""},
        {R"({"a": {"type": "float", "value": 1e300}})", "key 'a': type \"float\""},
        {R"({"a": {"type": "blob", "value": 4}})", "key 'a': type \"blob\""},
        {R"({"a": 4})", "key 'a': needs a type and a value"},
    };
    for (const Case& c : cases) {
        json document = json::parse(Exported());
        // Swapping the keys makes the old checksum stale, so Sealed renews it before reading;
        // otherwise the value check would not be reached.
        document["keys"] = json::parse(c.keys);
        std::string error;
        EXPECT_FALSE(Spindrel::ReadSaveExport(Sealed(document), error)) << c.keys;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.keys << ": " << error;
    }
}

// The checksum is over the compact body with sorted keys, so another tool can make and check it.
TEST(SaveExportTest, TheChecksumIsTheSha256OfTheCompactSortedBody) {
    const json document = json::parse(Exported());
    EXPECT_EQ(json::parse(Sealed(document))["sha256"], document["sha256"]);
}

}  // namespace
