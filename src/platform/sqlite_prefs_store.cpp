#include "platform/sqlite_prefs_store.h"

#include <string>
#include <utility>

#include "engine/log.h"

namespace platform {

SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& path)
    : path_(path), file_(SqlitePrefsFile::Open(path, table_)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    WriteChanges();
}

void SqlitePrefsStore::Write(std::string_view key, engine::PrefValue value) {
    if (const std::string* stored = table_.Set(key, std::move(value))) changed_.insert(stored);
}

void SqlitePrefsStore::Commit() {
    WriteChanges();
}

// A failed commit keeps the changed keys, so the next frame tries them again.
void SqlitePrefsStore::WriteChanges() {
    if (changed_.empty() || !file_) return;
    std::string error;
    if (!file_->Write(table_, changed_, error)) {
        if (!isFailing_) {
            engine::LogError("preferences file '" + path_.string() +
                             "': saving failed, will retry: " + error);
        }
        isFailing_ = true;
        return;
    }
    if (isFailing_) engine::LogInfo("preferences file '" + path_.string() + "': saving again");
    isFailing_ = false;
    changed_.clear();
}

}  // namespace platform
