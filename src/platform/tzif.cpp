/*
 * Decodes the bytes of a compiled zone file into its changes, their offsets and the footer rule.
 * ParseTzif reads a header, skips the first data block when the version has a second one, and has
 * ReadBlock decode the block that counts. A single Reader carries the position through all steps;
 * its reads are unchecked, so a Has test for the full size must come before them.
 */
#include "platform/tzif.h"

#include <algorithm>

namespace platform {
namespace {

struct Reader {
    std::string_view bytes;
    size_t at = 0;

    // Subtracting, rather than adding count to at, cannot wrap around, as at never passes the end.
    bool Has(size_t count) const { return count <= bytes.size() - at; }
    uint64_t Unsigned(int width) {
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) {
            value = value << 8 | static_cast<uint8_t>(bytes[at++]);
        }
        return value;
    }
    int64_t Signed(int width) {
        uint64_t value = Unsigned(width);
        // Moves the value's sign bit to bit 63 so that the shift back extends it: four bytes of
        // 0xFF give -1.
        int shift = 64 - 8 * width;
        return static_cast<int64_t>(value << shift) >> shift;
    }
};

struct Counts {
    uint32_t isUt, isStd, leap, time, type, chars;

    size_t BlockSize(int timeWidth) const {
        // Must match what ReadBlock consumes, since this size is its only bounds check. Two 4-byte
        // times, two types and 8 name characters make 8 + 2 + 12 + 8 = 30 bytes.
        return size_t{time} * timeWidth + time + size_t{type} * 6 + chars +
               size_t{leap} * (timeWidth + 4) + isStd + isUt;
    }
};

constexpr size_t kHeaderSize = 44;

bool ReadHeader(Reader& r, char& version, Counts& counts) {
    if (!r.Has(kHeaderSize) || r.bytes.substr(r.at, 4) != "TZif") return false;
    version = r.bytes[r.at + 4];
    // Skips the magic, the version and 15 unused bytes; six 4-byte counts complete the 44.
    r.at += 20;
    uint32_t* fields[] = {&counts.isUt, &counts.isStd, &counts.leap,
                          &counts.time, &counts.type,  &counts.chars};
    for (uint32_t* field : fields) {
        *field = static_cast<uint32_t>(r.Unsigned(4));
    }
    return true;
}

bool ReadBlock(Reader& r, const Counts& counts, int timeWidth, TzifData& data) {
    // Type 0 is needed for the initial offset, and a one-byte index cannot reach past 256 types.
    // The size test also comes before the vectors are sized, so a damaged count cannot cause a
    // huge allocation.
    if (counts.type == 0 || counts.type > 256 || !r.Has(counts.BlockSize(timeWidth))) {
        return false;
    }
    std::vector<uint8_t> typeOfChange(counts.time);
    data.changes.resize(counts.time);
    for (int64_t& change : data.changes) {
        change = r.Signed(timeWidth);
    }
    for (uint8_t& type : typeOfChange) {
        type = static_cast<uint8_t>(r.Unsigned(1));
    }
    std::vector<int32_t> typeOffsets(counts.type);
    for (int32_t& offset : typeOffsets) {
        offset = static_cast<int32_t>(r.Signed(4));
        r.at += 2;  // summer flag and name index
    }
    // Lands exactly on the end of the block, where the footer is looked for.
    r.at += counts.chars + size_t{counts.leap} * (timeWidth + 4) + counts.isStd + counts.isUt;
    // TimeZone::OffsetAt searches the changes by bisection, which needs them in order.
    if (!std::is_sorted(data.changes.begin(), data.changes.end())) return false;
    data.offsets.clear();
    for (uint8_t type : typeOfChange) {
        if (type >= counts.type) return false;
        data.offsets.push_back(typeOffsets[type]);
    }
    data.initialOffset = typeOffsets[0];
    return true;
}

}  // namespace

std::optional<TzifData> ParseTzif(std::string_view bytes, std::string& error) {
    Reader r{bytes};
    TzifData data;
    char version = 0;
    Counts counts{};
    if (!ReadHeader(r, version, counts)) {
        error = "is not a zone file";
        return std::nullopt;
    }
    // Kept from the first header, because reading the second one overwrites version.
    bool isVersion1 = version == '\0';
    if (!isVersion1) {
        // The first block repeats the data with 32-bit times; the second one counts.
        if (!r.Has(counts.BlockSize(4))) {
            error = "is cut short";
            return std::nullopt;
        }
        r.at += counts.BlockSize(4);
        if (!ReadHeader(r, version, counts)) {
            error = "is not a zone file";
            return std::nullopt;
        }
    }
    if (!ReadBlock(r, counts, isVersion1 ? 4 : 8, data)) {
        error = "is damaged";
        return std::nullopt;
    }
    // The footer stands between two newlines; with nothing between them it is empty, which means
    // no rule.
    if (!isVersion1 && r.Has(1) && r.bytes[r.at] == '\n') {
        size_t end = bytes.find('\n', r.at + 1);
        if (end == std::string_view::npos) {
            error = "has an unterminated rule";
            return std::nullopt;
        }
        data.footer = std::string(bytes.substr(r.at + 1, end - r.at - 1));
    }
    return data;
}

}  // namespace platform
