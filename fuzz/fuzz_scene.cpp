// Feeds arbitrary bytes to the scene builder as the text of a scene file. A bad file must end
// in an error text, never in a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/scene_builder.h"
#include "engine/log.h"
#include "engine/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool isQuiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)isQuiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::World world;
    world.SetSceneBuilder([&text](engine::World&, engine::Scene& scene) {
        return engine::BuildSceneFromJson(scene, text, "assets/scenes/Fuzz.json");
    });
    if (world.LoadSceneNow("Fuzz").empty()) world.Step(1.0f / 60.0f);
    return 0;
}
