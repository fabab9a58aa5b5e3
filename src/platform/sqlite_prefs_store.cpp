/*
 * Keeps preferences in a table in memory and passes changed rows to a writer thread. Write marks a
 * row and lists it once; Commit copies the listed values into frame_, clears the marks and hands
 * the batch over, and Flush also waits for the writer. Without a writer the table still works but
 * nothing is saved. Trouble in the writer is logged when the store commits, flushes or closes.
 */
#include "platform/sqlite_prefs_store.h"

#include <string>
#include <utility>

#include "engine/log.h"

namespace platform {
namespace {

std::unique_ptr<SqlitePrefsWriter> StartWriter(const std::filesystem::path& path, PrefTable& table,
                                               PrefsOpenReport& report) {
    std::unique_ptr<SqlitePrefsFile> file = SqlitePrefsFile::Open(path, table, report);
    return file ? std::make_unique<SqlitePrefsWriter>(std::move(file)) : nullptr;
}

}  // namespace

// table_ and opened_ are declared before writer_, so they exist when StartWriter fills them.
SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& path)
    : path_(path), writer_(StartWriter(path, table_, opened_)) {}

std::optional<int64_t> SqlitePrefsStore::TakeRestoredLoss() {
    return std::exchange(opened_.restoredLoss, std::nullopt);
}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (!writer_) return;
    // The last changes go in before Stop, and the report comes after it to cover the final
    // attempts.
    Commit();
    const std::size_t unsaved = writer_->Stop();
    ReportWriter();
    if (unsaved > 0) {
        engine::LogError("preferences file '" + path_.string() + "': " + std::to_string(unsaved) +
                         " changed values could not be saved");
    }
}

void SqlitePrefsStore::Write(std::string_view key, engine::PrefValue value) {
    PrefTable::Row* row = table_.Set(key, std::move(value));
    // A marked row is already listed, and Commit reads its value then, so three writes to a key in
    // one frame save the last.
    if (!row || !writer_ || row->second.isMarked) return;
    row->second.isMarked = true;
    changed_.push_back(row);
}

bool SqlitePrefsStore::ReplaceAll(const std::vector<engine::PrefEntry>& entries,
                                  std::string& error) {
    PrefTable replaced;
    for (const engine::PrefEntry& entry : entries)
        replaced.Set(entry.key, entry.value);
    if (writer_) {
        // Earlier changes go to the file first, so that the copy made of it can include them.
        Flush();
        std::vector<engine::PrefEntry> rows = replaced.Entries();
        std::vector<PrefChange> changes;
        changes.reserve(rows.size());
        // The changes point at keys inside rows, which therefore has to outlive the job.
        for (const engine::PrefEntry& row : rows)
            changes.push_back({&row.key, row.value});
        auto job = [&](SqlitePrefsFile& file, std::string& why) {
            return file.ReplaceAll(changes, why);
        };
        if (!writer_->WithFile(job, error)) return false;
    }
    for (PrefTable::Row* row : changed_)
        row->second.isMarked = false;
    // The list points into the old table, so it must be empty before that table is replaced.
    changed_.clear();
    table_ = std::move(replaced);
    return true;
}

void SqlitePrefsStore::Commit() {
    if (!writer_) return;
    ReportWriter();
    if (changed_.empty()) return;
    frame_.clear();
    for (PrefTable::Row* row : changed_) {
        // The value is copied but the key is borrowed, so the row must stay in place until the
        // writer is done with it.
        frame_.push_back({&row->first, row->second.value});
        row->second.isMarked = false;
    }
    changed_.clear();
    writer_->HandOver(frame_);
}

void SqlitePrefsStore::Flush() {
    if (!writer_) return;
    Commit();
    writer_->Wait();
    ReportWriter();
}

// On the main thread, since log sinks are not made for other threads.
void SqlitePrefsStore::ReportWriter() {
    const std::string name = "preferences file '" + path_.string() + "': ";
    std::string backupError = writer_->BackupError();
    if (!backupError.empty() && !isReportedBackup_) {
        engine::LogWarning(name + "cannot make a backup: " + backupError);
    }
    isReportedBackup_ = !backupError.empty();
    const bool isFailing = writer_->IsFailing();
    if (isFailing == isReportedFailing_) return;
    isReportedFailing_ = isFailing;
    if (isFailing) {
        engine::LogError(name + "saving failed, will retry: " + writer_->LastError());
    } else {
        engine::LogInfo(name + "saving again");
    }
}

}  // namespace platform
