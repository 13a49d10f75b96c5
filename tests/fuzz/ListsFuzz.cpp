// Stored comma lists and typed names: a name goes in whole or not at all and never splits the
// list, and any stored text splits without harm.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/screens/NameList.h"
#include "foundation/QuorvelPrefs.h"
#include "platform/testing/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static testing_support::Headless* h = new testing_support::Headless();
    h->prefs().DeleteAll();
    ArrayUtilities::SplitStoredList(text);
    QuorvelPrefs::SetString(NameList::kKey, text);
    NameList::Entries();
    NameList::Offered(nullptr);
    const std::string name = NameList::Clean(text);
    if (name.find(',') != std::string::npos) std::abort();
    const size_t before = NameList::Entries().size();
    NameList::Add(name);
    const auto after = NameList::Entries();
    if (!name.empty() && std::find(after.begin(), after.end(), name) == after.end()) std::abort();
    if (after.size() > before + 1) std::abort();
    NameList::Remove(name);
    ArrayUtilities::AddToPrefsStringArray("recentMinigames", text);
    ArrayUtilities::PrefsStringArray("recentMinigames");
    return 0;
}
