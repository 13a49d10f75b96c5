/*
 * Keeps the typed names as one comma-separated text in the preferences. Reads split that text
 * afresh and changes write it back whole, so no copy is held between calls. Add does not look for
 * commas itself; a name has to go through Clean first.
 */
#include "core/screens/NameList.h"

#include <algorithm>

#include "foundation/QuorvelPrefs.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::vector<std::string> NameList::Entries() {
    return ArrayUtilities::SplitStoredList(QuorvelPrefs::GetString(kKey, ""));
}

// Stored "Bob,Ann,Cy," with Ann in use gives Bob and Cy. One entry goes for each name in use, so a
// name stored twice is still offered once.
std::vector<std::string> NameList::Offered(const std::vector<std::string>* alreadyUsedNames) {
    auto names = Entries();
    auto firstEmpty = std::find(names.begin(), names.end(), std::string());
    if (firstEmpty != names.end()) names.erase(firstEmpty);
    if (alreadyUsedNames)
        for (auto& used : *alreadyUsedNames) {
            auto it = std::find(names.begin(), names.end(), used);
            if (it != names.end()) names.erase(it);
        }
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    return names;
}

void NameList::Add(std::string_view name) {
    auto names = Entries();
    if (std::find(names.begin(), names.end(), name) != names.end()) return;
    // An empty store reads as one empty entry, so adding Bob writes "Bob,".
    names.insert(names.begin(), std::string(name));
    Store(names);
}

void NameList::Remove(std::string_view name) {
    auto names = Entries();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return;
    names.erase(it);
    Store(names);
}

std::string NameList::Clean(std::string_view typed) {
    std::string s;
    for (char c : typed)
        if (c != ',') s += c;
    // Trimming follows the comma removal, so "Bob ," becomes "Bob " and then "Bob".
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

void NameList::Store(const std::vector<std::string>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i) text += ',';
        text += entries[i];
    }
    QuorvelPrefs::SetString(kKey, text);
}
