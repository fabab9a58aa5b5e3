// Feeds arbitrary bytes as the text of an object template and instantiates it, free and under
// a parent. A bad template gives no object and one logged error, never a crash, a hang or a
// sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/template.h"
#include "engine/log.h"
#include "engine/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool isQuiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)isQuiet;
    nlohmann::json root = nlohmann::json::parse(data, data + size, nullptr, false);
    if (root.is_discarded()) return 0;
    engine::World world;
    const engine::Template asset("fuzz", "assets/prefabs/fuzz.json", std::move(root));
    engine::GameObject* parent = world.activeScene().CreateObject("parent");
    (void)engine::Instantiate(asset);
    (void)engine::Instantiate(asset, parent);
    world.Step(1.0f / 60.0f);
    return 0;
}
