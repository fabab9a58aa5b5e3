// Feeds arbitrary bytes as the remote-values file and reads every kind of value from it. A bad
// file gives defaults, never a crash, a hang or a sanitizer report.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "platform/json_remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("spindrel-fuzz-remote-" + std::to_string(::getpid())))
                                        .string();
    static const bool isQuiet = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)isQuiet;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    platform::JsonRemoteConfig remote = platform::JsonRemoteConfig::FromFile(path);
    for (const char* key : {"splashWaitTime", "isPiggyScene", "areaPrices", "gearCostStartValue"}) {
        (void)remote.GetFloat(key, 1.0f);
        (void)remote.GetInt(key, 1);
        (void)remote.GetBool(key, true);
        (void)remote.GetString(key, "x");
    }
    return 0;
}
