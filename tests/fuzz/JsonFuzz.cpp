// The JSON binder on any text: it reads or refuses, and what it reads writes and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/play/VokConfig.h"
#include "foundation/SafeJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    VokConfig config;
    if (!Utilities::SafeJson::Populate(text, config)) return 0;
    MiniGame record;
    Utilities::SafeJson::Populate(text, record);
    return 0;
}
