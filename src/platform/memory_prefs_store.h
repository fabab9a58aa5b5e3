/*
 * Passes the preference calls on to one PrefTable, which settles kinds and defaults, and writes
 * nothing to disk.
 */
#pragma once

#include "engine/prefs.h"
#include "platform/pref_table.h"

namespace platform {

// Preferences that live only as long as the process: for tests and the simulator.
class MemoryPrefsStore : public engine::PrefsStore {
public:
    int GetInt(std::string_view key, int def) const override { return table_.GetInt(key, def); }
    float GetFloat(std::string_view key, float def) const override {
        return table_.GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return table_.GetString(key, def);
    }
    bool HasKey(std::string_view key) const override { return table_.HasKey(key); }

    void SetInt(std::string_view key, int value) override { table_.Set(key, value); }
    void SetFloat(std::string_view key, float value) override { table_.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        // The table keeps its own std::string, so the caller's view need not outlive the call.
        table_.Set(key, std::string(value));
    }

    std::vector<engine::PrefEntry> Entries() const override { return table_.Entries(); }

    bool ReplaceAll(const std::vector<engine::PrefEntry>& entries, std::string&) override {
        // Starting from an empty table drops the keys that `entries` lacks. A key listed twice
        // ends with its last value, and the error text is left alone because no step here reports
        // a failure.
        table_ = PrefTable();
        for (const engine::PrefEntry& entry : entries)
            table_.Set(entry.key, entry.value);
        return true;
    }

private:
    PrefTable table_;
};

}  // namespace platform
