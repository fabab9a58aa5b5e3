#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One saved value; the kind is fixed by the write that made it.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

// The key-value preferences store the game saves into. Reads of a missing key, or of a key
// written with another kind, give the default. Writes are visible to reads at once; a store
// that persists decides itself when they reach the disk (Commit, Flush).
class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    virtual int GetInt(std::string_view key, int def) const = 0;
    virtual float GetFloat(std::string_view key, float def) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Every key with its value, in key order.
    virtual std::vector<PrefEntry> Entries() const = 0;

    // Sends the writes since the last commit on their way to the disk; the frame loop calls it
    // at the end of every frame. Cheap when nothing changed.
    virtual void Commit() {}
    // Commits and returns once the writes so far are durable, or have failed and been
    // reported; the frame loop calls it on pause and on quit.
    virtual void Flush() { Commit(); }

    // When the saved state could not be read and an older copy of it was brought back: the
    // seconds of play lost. Given once; later calls give none.
    virtual std::optional<int64_t> TakeRestoredLoss() { return std::nullopt; }

    // Replaces every saved value by `entries` at once, keeping the values replaced where the
    // store keeps copies. False, with `error` set and nothing changed, when it cannot.
    virtual bool ReplaceAll(const std::vector<PrefEntry>& entries, std::string& error) = 0;
};

// Static access to the installed store, the way game code calls the engine's own store.
// With no store installed, reads give their defaults and writes are dropped.
class PlayerPrefs {
public:
    static void Install(PrefsStore* store);
    static PrefsStore* Store();

    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = "");
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
};

}  // namespace engine
