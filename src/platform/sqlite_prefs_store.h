#pragma once

#include <filesystem>
#include <memory>

#include "engine/prefs.h"
#include "platform/pref_table.h"
#include "platform/sqlite_prefs_file.h"

namespace platform {

// Preferences kept in a SQLite file (WAL journal). Every value is loaded on open; reads and
// writes touch memory only, and Commit writes the keys changed since the last commit in one
// transaction, so a process killed at any moment loses at most the uncommitted writes. A
// damaged file is moved aside and a new store started; when no file can be used at all, the
// store keeps working in memory and the log says why.
class SqlitePrefsStore : public engine::PrefsStore {
public:
    explicit SqlitePrefsStore(const std::filesystem::path& path);
    ~SqlitePrefsStore() override;  // commits what is left
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    int GetInt(std::string_view key, int def) const override { return table_.GetInt(key, def); }
    float GetFloat(std::string_view key, float def) const override {
        return table_.GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return table_.GetString(key, def);
    }
    bool HasKey(std::string_view key) const override { return table_.HasKey(key); }

    void SetInt(std::string_view key, int value) override { Write(key, value); }
    void SetFloat(std::string_view key, float value) override { Write(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        Write(key, std::string(value));
    }

    std::vector<engine::PrefEntry> Entries() const override { return table_.Entries(); }

    void Commit() override;

    // False when the store runs in memory only because its file could not be used.
    bool IsPersistent() const { return file_ != nullptr; }

private:
    void Write(std::string_view key, engine::PrefValue value);
    void WriteChanges();

    std::filesystem::path path_;
    PrefTable table_;
    KeySet changed_;
    std::unique_ptr<SqlitePrefsFile> file_;
    bool isFailing_ = false;  // the last commit failed; log again only once it recovers
};

}  // namespace platform
