/*
 * Loads a named zone from the system's compiled zone files and converts between UTC and local time
 * in both directions. Load checks the name, reads the file, has ParseTzif decode it and
 * TzRule::Parse read its footer if there is one, and fills a TimeZone only once that has
 * succeeded. OffsetAt then answers from the sorted changes, or from the rule after the last of
 * them, and FromLocal inverts it by testing two candidate instants.
 */
#include "platform/time_zone.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/tzif.h"

namespace platform {
namespace {

constexpr size_t kMaxZoneFileBytes = 1 << 20;

// Only names made of plain path parts reach the file system: no absolute paths, no "..".
bool IsZoneName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/') {
        return false;
    }
    bool isValidChars = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' ||
               c == '+' || c == '.';
    });
    size_t start = 0;
    // For "Asia/Shanghai" (13 characters) the parts are [0, 4) and [5, 13); start then becomes 14,
    // which ends the loop.
    while (isValidChars && start <= name.size()) {
        size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return isValidChars;
}

std::string ZoneFolder() {
    const char* dir = std::getenv("TZDIR");
    // An empty TZDIR counts as unset.
    return dir && *dir ? dir : "/usr/share/zoneinfo";
}

}  // namespace

TimeZone TimeZone::Utc() {
    return TimeZone();
}

std::optional<TimeZone> TimeZone::Load(std::string_view name, std::string& error) {
    std::string quoted = "time zone '" + std::string(name) + "'";
    if (name == "UTC") return Utc();
    if (!IsZoneName(name)) {
        error = quoted + " is not a zone name like Europe/Berlin";
        return std::nullopt;
    }
    std::string path = ZoneFolder() + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) {
        bytes.resize(kMaxZoneFileBytes);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(in.gcount()));
    }
    // A file shorter than the limit ends the read with both fail and eof set, which is success
    // here; a file that did not open has fail without eof.
    if (!in && !in.eof()) {
        error = quoted + " is unknown (no zone file " + path + "; is tzdata installed?)";
        return std::nullopt;
    }
    std::string problem;
    std::optional<TzifData> data = ParseTzif(bytes, problem);
    std::optional<TzRule> rule;
    if (data && !data->footer.empty() && !(rule = TzRule::Parse(data->footer))) {
        problem = "has a rule that cannot be read";
    }
    // A footer that cannot be parsed still leaves data set, so problem has to be tested as well.
    if (!data || !problem.empty()) {
        error = quoted + ": zone file " + path + " " + problem;
        return std::nullopt;
    }
    TimeZone zone;
    zone.name_ = std::string(name);
    zone.changes_ = std::move(data->changes);
    zone.offsets_ = std::move(data->offsets);
    zone.initialOffset_ = data->initialOffset;
    zone.rule_ = rule;
    return zone;
}

int32_t TimeZone::OffsetAt(int64_t unixSeconds) const {
    // A change applies from its own second on: with changes {100, 200}, the instant 100 gives
    // offsets_[0] and 99 gives the initial offset.
    auto after = std::upper_bound(changes_.begin(), changes_.end(), unixSeconds);
    if (after == changes_.end() && rule_) return rule_->OffsetAt(unixSeconds);
    if (after == changes_.begin()) return initialOffset_;
    return offsets_[static_cast<size_t>(std::distance(changes_.begin(), after) - 1)];
}

// Offsets change at most once within a day in every zone there is, so the offsets a day
// before and a day after are the only candidates.
int64_t TimeZone::FromLocal(int64_t localSeconds) const {
    constexpr int64_t kDay = 86400;
    int64_t before = localSeconds - OffsetAt(localSeconds - kDay);
    int64_t after = localSeconds - OffsetAt(localSeconds + kDay);
    auto fits = [&](int64_t utc) { return utc + OffsetAt(utc) == localSeconds; };
    // When clocks go back from UTC+2 to UTC+1 at 03:00, 02:30 fits both as 00:30 and as 01:30 UTC,
    // and the earlier one is taken.
    if (fits(before) && fits(after)) return std::min(before, after);
    if (fits(after)) return after;
    return before;
}

}  // namespace platform
