#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sqlite_prefs_file.h"

namespace platform {

// Commits the changes handed over by SqlitePrefsStore to its file on a thread of its own, all
// that is queued in one transaction, and renews the file's rotating backups there, at the
// start and hourly. WAL checkpoints run there too, inside the commits. A failed
// commit keeps its changes and is tried again after a short wait, together with what came since.
class SqlitePrefsWriter {
public:
    // Frames handed over and not yet committed, at most, while commits succeed: a process
    // killed at any moment loses no more.
    static constexpr int kMaxQueuedFrames = 4;

    explicit SqlitePrefsWriter(std::unique_ptr<SqlitePrefsFile> file);
    ~SqlitePrefsWriter();
    SqlitePrefsWriter(const SqlitePrefsWriter&) = delete;
    SqlitePrefsWriter& operator=(const SqlitePrefsWriter&) = delete;

    // Queues one frame's changes and leaves `changes` empty. Waits only while commits succeed
    // and kMaxQueuedFrames frames are already waiting for theirs.
    void HandOver(std::vector<PrefChange>& changes);
    // Returns once everything handed over has been tried since the call.
    void Wait();
    // Runs `job` on the file while the writer is idle, on the calling thread; what was
    // handed over and not yet saved is dropped when the job succeeds, as the job replaces it.
    bool WithFile(const std::function<bool(SqlitePrefsFile&, std::string&)>& job,
                  std::string& error);
    // Commits what is left, trying a few times; returns the number of changes still unsaved.
    std::size_t Stop();

    // The last commit failed; LastError says why.
    bool IsFailing() const { return isFailing_.load(std::memory_order_acquire); }
    std::string LastError() const;
    // Why the last backup failed; empty when it was made.
    std::string BackupError() const;

private:
    void Loop();
    bool IsCalled() const;
    bool IsBehind() const;  // more frames wait than may be lost
    void TakePending();
    void BackUpWhenDue(std::unique_lock<std::mutex>& lock,
                       std::chrono::steady_clock::time_point& due);

    std::unique_ptr<SqlitePrefsFile> file_;
    mutable std::mutex mutex_;
    std::condition_variable work_;  // to the writer: changes, a wait or the stop
    std::condition_variable done_;  // from the writer: an attempt has ended
    std::vector<PrefChange> pending_;
    std::vector<PrefChange> writing_;  // only the writer touches it outside the lock
    int pendingFrames_ = 0;
    int writingFrames_ = 0;
    uint64_t askedTicket_ = 0;  // raised by each Wait
    uint64_t doneTicket_ = 0;   // the ticket current when the last attempt began
    bool isStopping_ = false;
    bool isBusy_ = false;  // the writer uses the file outside the lock
    std::atomic<bool> isFailing_ = false;
    std::string error_;
    std::string backupError_;
    std::thread thread_;  // last: starts once everything above is set up
};

}  // namespace platform
