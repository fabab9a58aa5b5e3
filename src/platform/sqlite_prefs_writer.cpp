/*
 * Runs a thread that saves batches of changes and renews the backups. HandOver adds to pending_;
 * Loop moves that into writing_ and writes it with the lock released, and a failed batch stays
 * there for the next attempt. mutex_ guards the queues and counters, while isBusy_ marks the times
 * when the thread uses the file without the lock. work_ wakes the thread, and done_ wakes callers
 * that wait for room, for a ticket or for an idle file.
 */
#include "platform/sqlite_prefs_writer.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

namespace platform {
namespace {

constexpr auto kRetryDelay = std::chrono::milliseconds(200);
constexpr auto kBackupPeriod = std::chrono::hours(1);
constexpr int kFinalAttempts = 3;

// One transaction needs only the last change of each key.
void KeepLastOfEachKey(std::vector<PrefChange>& changes) {
    // Reversed, the newest change of a key comes first, the stable sort keeps it first, and unique
    // keeps the first: A=1, B=2, A=3 leaves A=3 and B=2. Keys are compared by address, so changes
    // of one key must point to the same string.
    std::reverse(changes.begin(), changes.end());
    auto byKey = [](const PrefChange& a, const PrefChange& b) { return a.key < b.key; };
    std::stable_sort(changes.begin(), changes.end(), byKey);
    auto sameKey = [](const PrefChange& a, const PrefChange& b) { return a.key == b.key; };
    changes.erase(std::unique(changes.begin(), changes.end(), sameKey), changes.end());
}

}  // namespace

SqlitePrefsWriter::SqlitePrefsWriter(std::unique_ptr<SqlitePrefsFile> file)
    : file_(std::move(file)), thread_([this] { Loop(); }) {}

SqlitePrefsWriter::~SqlitePrefsWriter() {
    Stop();
}

// The writer is woken after the lock is let go, so that it does not wake only to wait for it.
void SqlitePrefsWriter::HandOver(std::vector<PrefChange>& changes) {
    bool isBehind = false;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            pending_.swap(changes);  // the buffers trade places, so steady frames allocate nothing
        } else {
            std::move(changes.begin(), changes.end(), std::back_inserter(pending_));
        }
        ++pendingFrames_;
        isBehind = IsBehind();
    }
    changes.clear();
    work_.notify_one();
    if (!isBehind) return;
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !IsBehind(); });
}

void SqlitePrefsWriter::Wait() {
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) return;
    // The ticket tells this request from a write already under way: if that one serves ticket 4,
    // this call waits for 5, set by a later round. A failed attempt completes the ticket too, so
    // returning does not mean saved.
    const uint64_t ticket = ++askedTicket_;
    work_.notify_one();
    done_.wait(lock, [&] { return doneTicket_ >= ticket; });
}

std::size_t SqlitePrefsWriter::Stop() {
    {
        std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    work_.notify_one();
    if (thread_.joinable()) thread_.join();
    return pending_.size() + writing_.size();
}

std::string SqlitePrefsWriter::LastError() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool SqlitePrefsWriter::WithFile(const std::function<bool(SqlitePrefsFile&, std::string&)>& job,
                                 std::string& error) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !isBusy_; });
    if (!job(*file_, error)) return false;
    // The job is taken to have replaced the file's content, so older changes must not be written
    // over it.
    pending_.clear();
    writing_.clear();
    pendingFrames_ = 0;
    writingFrames_ = 0;
    isFailing_.store(false, std::memory_order_release);
    return true;
}

std::string SqlitePrefsWriter::BackupError() const {
    std::lock_guard lock(mutex_);
    return backupError_;
}

// Called with the lock held; lets it go while the copy is made.
void SqlitePrefsWriter::BackUpWhenDue(std::unique_lock<std::mutex>& lock,
                                      std::chrono::steady_clock::time_point& due) {
    const auto now = std::chrono::steady_clock::now();
    if (now < due) return;
    // Moved on before the copy is made, so a failed backup waits a full period too.
    due = now + kBackupPeriod;
    isBusy_ = true;
    lock.unlock();
    std::string error;
    file_->RefreshBackups(error);
    lock.lock();
    isBusy_ = false;
    backupError_ = std::move(error);
    done_.notify_all();
}

bool SqlitePrefsWriter::IsBehind() const {
    // A failing writer does not count as behind, or HandOver would block its caller for as long as
    // the disk refuses.
    return pendingFrames_ + writingFrames_ > kMaxQueuedFrames && !IsFailing();
}

bool SqlitePrefsWriter::IsCalled() const {
    return isStopping_ || askedTicket_ > doneTicket_ || (!pending_.empty() && !IsFailing());
}

void SqlitePrefsWriter::TakePending() {
    if (writing_.empty()) {
        writing_.swap(pending_);
    } else {
        // Older unsaved changes stay in front, so that a newer value of the same key is written
        // after them.
        std::move(pending_.begin(), pending_.end(), std::back_inserter(writing_));
        pending_.clear();
    }
    writingFrames_ += pendingFrames_;
    pendingFrames_ = 0;
}

// While failing, only a Wait cuts the pause before the next attempt short. The backups are
// renewed first, before anything is written, and then every kBackupPeriod.
void SqlitePrefsWriter::Loop() {
    std::unique_lock lock(mutex_);
    int finalFailures = 0;
    auto backupDue = std::chrono::steady_clock::now();
    BackUpWhenDue(lock, backupDue);  // even when stopped at once: each start has its copy
    for (;;) {
        if (!isStopping_) BackUpWhenDue(lock, backupDue);
        if (IsFailing()) {
            // Stopping does not cut the pause short either, which keeps the final attempts apart.
            work_.wait_for(lock, kRetryDelay, [this] { return askedTicket_ > doneTicket_; });
        } else {
            work_.wait_until(lock, backupDue, [this] { return IsCalled(); });
        }
        // Read under the same lock as the queue, so what was handed over before this ticket is in
        // the batch.
        const uint64_t ticket = askedTicket_;
        TakePending();
        isBusy_ = true;
        lock.unlock();
        std::string error;
        const bool isSaved = writing_.empty() || file_->Write(writing_, error);
        if (isSaved) {
            writing_.clear();
        } else {
            KeepLastOfEachKey(writing_);
        }
        lock.lock();
        isBusy_ = false;
        if (isSaved) writingFrames_ = 0;
        error_ = std::move(error);
        isFailing_.store(!isSaved, std::memory_order_release);
        doneTicket_ = ticket;
        done_.notify_all();
        // Failures from before the stop do not count towards the final attempts.
        if (isStopping_ && pending_.empty() && (isSaved || ++finalFailures >= kFinalAttempts)) {
            return;
        }
    }
}

}  // namespace platform
