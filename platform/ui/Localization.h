// Localisation by key from the English table, the built-in text resource "Localization" (a
// JSON object key -> text); a key without an entry reads as itself. And one-shot sounds through
// svc::Audio (silent when the engine has none).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace ui {

class Localization {
  public:
    // Reads the table; unreadable text or entries that are not texts give one log line each
    // and are left out.
    void Load(std::string_view json);
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const { return table_.count(std::string(key)) > 0; }
    size_t size() const { return table_.size(); }

  private:
    std::map<std::string, std::string, std::less<>> table_;
};

// The engine's table (loaded from its resources on first use).
std::string Localize(eng::Engine& engine, std::string_view key);

void PlaySound(eng::Engine& engine, std::string_view clip, float volume = 1.0f);

}  // namespace ui
