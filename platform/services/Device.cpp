/*
 * Decides which addresses may be opened, and gives the recording test services their counting and
 * sorting.
 */
#include "platform/services/Device.h"

#include <algorithm>
#include <cctype>

namespace svc {

namespace {
// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool UrlAllowed(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    if (StartsWithNoCase(url, "https://")) return url.size() > 8 && url[8] != '/';
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

int RecordingAnalytics::Count(std::string_view eventName) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.first == eventName; }));
}

bool RecordingUrlOpener::Open(std::string_view url) {
    const bool ok = UrlAllowed(url);
    (ok ? opened : refused).emplace_back(url);
    return ok;
}

}  // namespace svc
