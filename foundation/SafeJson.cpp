/*
 * Builds the version record once: the compiled-in text comes first, the resource's JSON may
 * replace it, and the outcome is kept even when reading failed.
 */
#include "foundation/SafeJson.h"

#include "platform/engine/Engine.h"

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION comes from the assets library"
#endif

std::optional<BuildInfo> BuildInfo::m_instance;
int BuildInfo::loads_ = 0;

const BuildInfo& BuildInfo::instance() {
    if (m_instance) return *m_instance;
    BuildInfo info;
    info.buildString = QUORVEL_VERSION;
    // Counts the attempt, also when no engine or resource is found.
    ++loads_;
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    auto text = engine ? engine->resources().Text("BuildInfo") : std::nullopt;
    if (!text)
        eng::Log::Warning("The resource \"BuildInfo\" is missing; the compiled-in version is used");
    else if (!Utilities::SafeJson::Populate(*text, info))
        info.buildString = QUORVEL_VERSION;
    m_instance = std::move(info);
    return *m_instance;
}
