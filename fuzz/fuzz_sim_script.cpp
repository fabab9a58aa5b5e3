// Feeds arbitrary bytes to the simulator's script reader and duration parser. A bad script
// must end in an error naming its line, never in a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/duration.h"
#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    (void)host::ReadScript(text, error);
    (void)host::ParseDuration(text, error);
    return 0;
}
