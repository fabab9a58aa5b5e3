/*
 * Builds one JSON object per analytics record, with its keys in the order written here.
 */
#include "platform/analytics_json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Indexed by the numeric value of `record.call`, so the order has to follow that enum.
constexpr const char* kCallNames[] = {"Event", "LevelStarted", "LevelCompleted", "Attribution"};

}  // namespace

std::string ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& param : record.params) {
        std::visit(
            [&](const auto& v) {
                // A pair becomes a two-element array, not an object member, so repeated keys
                // survive.
                params.push_back(nlohmann::ordered_json::array({param.first, v}));
            },
            param.second);
    }
    nlohmann::ordered_json line = {
        {"t", record.t},
        {"call", kCallNames[static_cast<int>(record.call)]},
        {"type", record.type},
        {"level", record.level},
        {"params", std::move(params)},
    };
    // Indent -1 keeps the text on one line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
