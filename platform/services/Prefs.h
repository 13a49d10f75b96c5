// The key-value preference store of 32-bit integers and texts. Reads give the default for a
// missing key (or one stored as the other kind). The SQLite store keeps changes in memory and
// commits them in one transaction at the end of every frame that changed something, and on
// pause and quit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace svc {

class Prefs {
  public:
    virtual ~Prefs() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes pending changes now; true when nothing is left unwritten.
    virtual bool Save() = 0;
};

// A stored value: a 32-bit integer, a text, or anything else found in a store file (kept, and
// read as absent by both getters).
struct PrefValue {
    enum class Kind { Int, Text, Other };
    Kind kind = Kind::Other;
    int i = 0;
    std::string s;
};

// The store held in memory; used headless and in tests, and the cache of the SQLite store.
class MemoryPrefs : public Prefs {
  public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override { return true; }

    size_t size() const { return values_.size(); }

  protected:
    // After each change: the key, or wiped for DeleteAll.
    virtual void Changed(std::string_view /*key*/, bool /*wiped*/) {}
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace svc
