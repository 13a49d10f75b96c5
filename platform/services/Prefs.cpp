/*
 * Keeps the value of each key in one map with its kind beside it, and a write that alters
 * something ends in Changed, the hook through which SqlitePrefs learns which keys to write to its
 * file.
 */
#include "platform/services/Prefs.h"

namespace svc {

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == PrefValue::Kind::Int ? it->second.i : defaultValue;
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), PrefValue{}).first;
    PrefValue& v = it->second;
    // A new entry starts as Other, so storing 0 under a fresh key is not taken for unchanged; only
    // the same kind with the same value returns early.
    if (v.kind == PrefValue::Kind::Int && v.i == value) return;
    v.kind = PrefValue::Kind::Int;
    v.i = value;
    v.s.clear();
    Changed(key, false);
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.kind == PrefValue::Kind::Text) return it->second.s;
    return std::string(defaultValue);
}

void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), PrefValue{}).first;
    PrefValue& v = it->second;
    if (v.kind == PrefValue::Kind::Text && v.s == value) return;
    v.kind = PrefValue::Kind::Text;
    v.i = 0;
    v.s.assign(value);
    Changed(key, false);
}

bool MemoryPrefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Changed(key, false);
}

void MemoryPrefs::DeleteAll() {
    values_.clear();
    // Reported even when the map was already empty; the flag, not the empty key, carries the
    // meaning.
    Changed({}, true);
}

}  // namespace svc
