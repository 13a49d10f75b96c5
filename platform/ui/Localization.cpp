/*
 * Fills a string table from JSON and looks UI texts up in it, and starts one-shot sounds through
 * the engine's audio service; Localize reads the table held by the engine's UI object.
 */
#include "platform/ui/Localization.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Audio.h"
#include "platform/ui/UI.h"

namespace ui {

void Localization::Load(std::string_view text) {
    table_.clear();
    // With exceptions off, bad JSON comes back as a discarded value. The table is already cleared
    // by then, so after a failed load no old text remains.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Error("Localization: the table is not a JSON object; keys show as themselves");
        return;
    }
    for (auto& [key, value] : j.items()) {
        if (value.is_string())
            table_[key] = value.get<std::string>();
        else
            eng::Log::Warning("Localization: the entry \"" + key + "\" is not a text and was left out");
    }
}

std::string Localization::Get(std::string_view key) const {
    // The map's std::less<> lets find() take the string_view without building a std::string.
    auto it = table_.find(key);
    return it == table_.end() ? std::string(key) : it->second;
}

std::string Localize(eng::Engine& engine, std::string_view key) {
    return UI::Of(engine).localization().Get(key);
}

void PlaySound(eng::Engine& engine, std::string_view clip, float volume) {
    if (clip.empty()) return;
    if (auto* audio = engine.Service<svc::Audio>()) audio->PlayOneShot(clip, volume);
}

}  // namespace ui
