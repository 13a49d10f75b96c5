// Filling a record from JSON text, with a reading failure turned into one log line and a false
// result; and the build's version text from the built-in resource "BuildInfo".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/services/Json.h"

namespace Utilities {

class SafeJson {
  public:
    // The record changes only when the whole text reads.
    template <class T>
    static bool Populate(std::string_view json, T& record) {
        std::string error;
        if (svc::json::Fill(json, record, error)) return true;
        eng::Log::Error("Json read failed: " + error + " bad data: " + std::string(json));
        return false;
    }
};

}  // namespace Utilities

class BuildInfo {
  public:
    std::string buildString;

    template <class B>
    void Bind(B& b) {
        b("buildString", buildString);
    }

    // Loaded from the resource "BuildInfo" on first use.
    static const BuildInfo& instance();
    static const std::string& BuildString() { return instance().buildString; }
    // How often the resource was read, for the check that it is read once.
    static int loads() { return loads_; }

  private:
    static std::optional<BuildInfo> m_instance;
    static int loads_;
};
