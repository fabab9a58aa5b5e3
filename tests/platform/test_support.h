/*
 * Helpers shared by the platform tests. TempDir, LogCapture and ScopedEnv change something outside
 * the test, a folder, the log sink or an environment variable, and undo it in their destructors,
 * so declaration order sets the order of undoing. The free functions write a preference by its
 * kind and read or write whole files.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"

namespace platform::test {

// A fresh folder, removed with everything in it at the end of the scope.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "spindrel-XXXXXX").string();
        // mkdtemp creates the folder and writes its name over the X characters, so it needs the
        // string's own writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload does not report a failed removal by throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would both own the folder, and the first to go would remove it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects the log lines of its scope instead of printing them.
class LogCapture {
public:
    // The sink captures this, so a capture must stay where it was built and cannot be copied.
    // lines_ is declared before previous_ and thus exists before the sink is installed. The text
    // is copied because a view need not outlive the call.
    LogCapture()
        : previous_(engine::SetLogSink([this](engine::LogLevel level, std::string_view text) {
              lines_.push_back({level, std::string(text)});
          })) {}
    // Captures can nest as long as they end in reverse order, since each puts back the sink it
    // found.
    ~LogCapture() { engine::SetLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    std::string All() const {
        std::string all;
        for (const Line& line : lines_) {
            all += line.text + "\n";
        }
        return all;
    }

private:
    std::vector<Line> lines_;
    engine::LogSink previous_;
};

// Sets (or, with nullopt, removes) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
        // Copied before Apply, since changing the variable may invalidate the pointer from getenv.
        // If it was unset, old_ stays empty and the destructor removes it again.
        if (const char* old = getenv(name_.c_str())) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

// Writes with the setter of the value's kind.
inline void WritePref(engine::PrefsStore& store, std::string_view key,
                      const engine::PrefValue& value) {
    // One overload per kind: std::visit needs a call for each alternative, so a new kind without a
    // fitting one would not compile.
    struct Writer {
        engine::PrefsStore& store;
        std::string_view key;
        void operator()(int v) const { store.SetInt(key, v); }
        void operator()(float v) const { store.SetFloat(key, v); }
        void operator()(const std::string& v) const { store.SetString(key, v); }
    };
    std::visit(Writer{store, key}, value);
}

inline std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the bytes are handed to
    // the file before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace platform::test
