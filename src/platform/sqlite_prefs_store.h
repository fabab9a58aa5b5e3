#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/prefs.h"
#include "platform/pref_table.h"
#include "platform/sqlite_prefs_writer.h"

namespace platform {

// Preferences kept in a SQLite file (WAL journal). Every value is loaded on open; reads and
// writes touch memory only. Commit hands the values of the keys changed since the last commit
// to a writer thread, which commits them in order, so the frame never waits for the disk and a
// process killed at any moment loses at most the last few frames' writes, never part of one.
// Flush waits for the writer. The writer also keeps rotating backups of the file. A damaged
// file is moved aside and its newest sound backup restored (or a new store started); a file
// another store holds is not touched. When no file can be used, the store keeps working in
// memory and the log says why.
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
    void Flush() override;
    std::optional<int64_t> TakeRestoredLoss() override;
    // Keeps the replaced save as <file>.backup-import.
    bool ReplaceAll(const std::vector<engine::PrefEntry>& entries, std::string& error) override;

    // False when the store runs in memory only because its file could not be used.
    bool IsPersistent() const { return writer_ != nullptr; }
    // Another store, in this process or another, holds the file.
    bool IsInUse() const { return opened_.isInUse; }

private:
    void Write(std::string_view key, engine::PrefValue value);
    void ReportWriter();

    std::filesystem::path path_;
    PrefsOpenReport opened_;
    PrefTable table_;
    std::vector<PrefTable::Row*> changed_;  // marked rows, each once
    std::vector<PrefChange> frame_;         // the hand-over buffer
    std::unique_ptr<SqlitePrefsWriter> writer_;
    bool isReportedFailing_ = false;  // log a failure once, and again once it recovers
    bool isReportedBackup_ = false;   // the same for a failed backup
};

}  // namespace platform
