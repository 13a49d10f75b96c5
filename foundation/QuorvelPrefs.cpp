/*
 * Reads and writes settings through the engine's preference store and builds the richer stored
 * forms on top of it: dates as a negative decimal, lists as text with a comma after each item. All
 * store access goes through Store(), so without an engine or a store reads give their defaults and
 * writes are dropped. Colours take a separate path: an index is brought into the palette's range
 * and the hex text found there is parsed by hexToColor.
 */
#include "foundation/QuorvelPrefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/services/Prefs.h"

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION comes from the assets library"
#endif

// Each entry must be exactly six hex digits, as hexToColor turns anything else into white. An
// entry too many does not compile, but one too few leaves a null pointer at the end.
const std::array<const char*, 84> QuorvelPrefs::MDcolors = {
    "9a8fd4", "8477ca", "6657bb", "5143ab", "8ca2dd", "748ed5", "5372c9", "405dbc", "afbbff", "9dadff",
    "8496ff", "6f82ff", "77d5e4", "59ccde", "36bdd4", "27aec8", "72adb8", "539ca8", "358a99", "308291",
    "9cd1db", "87c7d4", "6ab7c7", "55a6b9", "9ad8c1", "84cfb4", "66c19f", "51b38c", "ba8cdd", "ab74d5",
    "9453c9", "8040bc", "e6aeef", "e09ceb", "d783e5", "cd6ede", "ffada6", "ff9c93", "ff8278", "ff6d63",
    "b8acbe", "a99bb0", "92819a", "887690", "f2cdca", "efc2be", "eab0ac", "e49f9a", "ffc3a8", "ffb695",
    "ffa27a", "ff8f65", "ffd298", "ffc882", "ffb864", "ffaf59", "e6e6e6", "cccccc", "999999", "808080",
    "bbb3ff", "8e80ff", "7767ff", "c0f3ff", "8de9ff", "74e4ff", "dfc2ff", "c48fff", "b675ff", "e5b0fe",
    "d67bff", "ce62ff", "f0a6fd", "ea80fc", "e46dfb", "febcea", "ff9ae0", "ff80d7", "c5ffe6", "92ffd1",
    "79ffc6", "ffe0d6", "ffd3c5", "ffc8b8",
};

namespace {

// Must match the size of MDcolors, because the table is indexed without a bounds check.
// MDcolorIndex repeats the number as 84.0f, so a change of palette size touches that line too.
constexpr int kPalette = 84;
constexpr uint64_t kTopBit = 1ULL << 63;
constexpr uint64_t kInstantMask = (1ULL << 62) - 1;

bool warnedNoStore = false;

int Wrap(int64_t index) {
    // C++ gives the remainder the sign of the dividend: -1 % 84 is -1, which is moved up to 83.
    int64_t m = index % kPalette;
    return static_cast<int>(m < 0 ? m + kPalette : m);
}

}  // namespace

svc::Prefs* QuorvelPrefs::Store() {
    eng::Engine* engine = eng::Engine::CurrentOrNull();
    svc::Prefs* prefs = engine ? engine->Service<svc::Prefs>() : nullptr;
    // Settings may be read very often, so the missing store is logged once per run.
    if (!prefs && !warnedNoStore) {
        warnedNoStore = true;
        eng::Log::Error("No preference store was provided; settings read as their defaults and are not kept");
    }
    return prefs;
}

int QuorvelPrefs::GetInt(std::string_view key, int defaultValue) {
    svc::Prefs* p = Store();
    return p ? p->GetInt(key, defaultValue) : defaultValue;
}

void QuorvelPrefs::SetInt(std::string_view key, int value) {
    if (svc::Prefs* p = Store()) p->SetInt(key, value);
}

std::string QuorvelPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    svc::Prefs* p = Store();
    return p ? p->GetString(key, defaultValue) : std::string(defaultValue);
}

void QuorvelPrefs::SetString(std::string_view key, std::string_view value) {
    if (svc::Prefs* p = Store()) p->SetString(key, value);
}

bool QuorvelPrefs::HasKey(std::string_view key) {
    svc::Prefs* p = Store();
    return p && p->HasKey(key);
}

std::string QuorvelPrefs::FormattedMiliSeconds(int totalMS) {
    return quorvel::FormatMilliseconds(totalMS);
}

int QuorvelPrefs::thisVersion() {
    // The build checks that the version holds digits and dots only, at most nine digits.
    int value = 0;
    // Nine digits keep the value below 1,000,000,000, which fits an int.
    for (char c : std::string_view(QUORVEL_VERSION))
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

bool QuorvelPrefs::EnableSoundFX() {
    // Only a stored 1 counts as on; an absent entry takes the default 1 and is on as well.
    return GetInt("EnableSound", 1) == 1;
}

bool QuorvelPrefs::EnableMusic() {
    return GetInt("EnableMusic", 1) == 1;
}

std::string QuorvelPrefs::EncodeDate(quorvel::DateTime dt) {
    int64_t ticks = dt.time_since_epoch().count() + quorvel::kUnixEpochTicks;
    // A negative count is moved up by 2^62 to fit the 62 bits the mask keeps. The top bit then
    // makes the signed text negative, which DecodeDate relies on: 5 ticks are stored as
    // -9223372036854775803, and masking that value gives 5 again.
    if (ticks < 0) ticks += int64_t{1} << 62;
    const uint64_t bits = (static_cast<uint64_t>(ticks) & kInstantMask) | kTopBit;
    return std::to_string(static_cast<int64_t>(bits));
}

bool QuorvelPrefs::DecodeDate(std::string_view text, quorvel::DateTime& out) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed, so "-12x" fails, as do empty text and a number too large
    // for 64 bits. Zero or above means the top bit is not set.
    if (ec != std::errc() || end != text.data() + text.size() || value >= 0) return false;
    const int64_t ticks = static_cast<int64_t>(static_cast<uint64_t>(value) & kInstantMask);
    if (ticks > quorvel::kMaxTicks) return false;
    out = quorvel::DateTime(quorvel::Ticks(ticks - quorvel::kUnixEpochTicks));
    return true;
}

quorvel::DateTime QuorvelPrefs::GetDate(std::string_view key) {
    const std::string text = GetString(key, "");
    quorvel::DateTime dt;
    // An absent entry is normal and gets no warning. Nothing is written back here, so later calls
    // return a later time until SaveDate stores one.
    if (text.empty()) return quorvel::Now();
    if (!DecodeDate(text, dt)) {
        eng::Log::Warning("The stored date \"" + std::string(key) + "\" holds \"" + text +
                          "\", which is not a stored date; it reads as now");
        return quorvel::Now();
    }
    return dt;
}

void QuorvelPrefs::SaveDate(std::string_view key, quorvel::DateTime dt) {
    SetString(key, EncodeDate(dt));
}

std::string QuorvelPrefs::ToTitleCase(std::string_view text) {
    std::string out(text);
    // Changes the first character only, and only an ASCII letter: "hello world" becomes "Hello
    // world".
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

eng::Color QuorvelPrefs::hexToColor(std::string_view hexColor) {
    eng::Color c = eng::Color::White();
    if (hexColor.size() != 6 || !eng::Color::FromHex(std::string(hexColor).c_str(), c)) {
        eng::Log::Warning("hexToColor: \"" + std::string(hexColor) +
                          "\" is not six hex digits; white is used");
        // White is built afresh, so whatever the failed parse left in c does not matter.
        return eng::Color::White();
    }
    c.a = 1;
    return c;
}

int QuorvelPrefs::MDcolorIndex(int index, int indexRange) {
    int64_t i = index;
    if (indexRange >= 1 && indexRange < kPalette) {
        // With a range of 10, index 5 gives 5 x 84 / 10 = 42, and index 10 gives 84, which wraps
        // to 0. Any range outside 1 to 83 leaves the index unscaled.
        const float scaled = static_cast<float>(index) * 84.0f / static_cast<float>(indexRange);
        i = static_cast<int64_t>(scaled);
    }
    return Wrap(i);
}

eng::Color QuorvelPrefs::MDcolor(int index, int indexRange) {
    return hexToColor(MDcolors[MDcolorIndex(index, indexRange)]);
}

std::vector<eng::Color> QuorvelPrefs::MDcolorArray(int count) {
    std::vector<eng::Color> colors;
    if (count <= 0) return colors;
    colors.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The 64-bit product cannot overflow for a large count. A count of 4 picks entries 0, 21,
        // 43 and 64; a count of 86 reaches 84 and 85, which Wrap turns into 0 and 1.
        const int64_t index = static_cast<int64_t>(i) * MDcolorCount1 / count;
        colors.push_back(hexToColor(MDcolors[Wrap(index)]));
    }
    return colors;
}

int QuorvelPrefs::randomColorIndex(float k) {
    if (k < 0) return eng::Engine::Current().random().Range(0, kPalette);
    // NaN fails the k < 0 test and passes through clamp unchanged, and converting it to an integer
    // would be undefined.
    if (std::isnan(k)) k = 0;
    return Wrap(static_cast<int64_t>(std::clamp(k, 0.0f, 1.0f) * kPalette));
}

eng::Color QuorvelPrefs::randomColor(float k) {
    return hexToColor(MDcolors[randomColorIndex(k)]);
}

namespace {

bool ValidItem(std::string_view arrayName, std::string_view item, const char* operation) {
    // Such an item would not survive storage: "a,b" would read back as two items and an empty one
    // would vanish.
    if (!item.empty() && item.find(',') == std::string_view::npos) return true;
    eng::Log::Warning(std::string(operation) + ": the item \"" + std::string(item) + "\" of list \"" +
                      std::string(arrayName) + "\" is empty or holds a comma; the list is left as it is");
    return false;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    size_t from = 0;
    while (from < text.size()) {
        size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        // Empty pieces are skipped, so the comma that Join puts at the end adds no item: "a,,b,"
        // gives a and b.
        if (comma > from) items.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return items;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    // The comma follows every item, the last included; SplitStoredList's extra empty piece comes
    // from it.
    for (auto& item : items) text += item + ",";
    return text;
}

}  // namespace

std::vector<std::string> ArrayUtilities::PrefsStringArray(std::string_view arrayName) {
    return Split(QuorvelPrefs::GetString(arrayName, ""));
}

std::vector<std::string> ArrayUtilities::SplitStoredList(const std::string& text) {
    // Starts with one piece, so an empty text gives a single empty string, not an empty vector.
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

void ArrayUtilities::AddToPrefsStringArray(std::string_view arrayName, std::string_view item) {
    if (!ValidItem(arrayName, item, "AddToPrefsStringArray")) return;
    std::vector<std::string> items = PrefsStringArray(arrayName);
    // Erasing before inserting moves a known item to the front without a duplicate: adding c to
    // "a,b,c," stores "c,a,b,".
    std::erase(items, item);
    items.insert(items.begin(), std::string(item));
    QuorvelPrefs::SetString(arrayName, Join(items));
}

void ArrayUtilities::RemoveFromPrefsStringArray(std::string_view arrayName, std::string_view item) {
    if (!ValidItem(arrayName, item, "RemoveFromPrefsStringArray")) return;
    std::vector<std::string> items = PrefsStringArray(arrayName);
    std::erase(items, item);
    // Removing the last item stores an empty text; the entry itself is not deleted.
    QuorvelPrefs::SetString(arrayName, Join(items));
}

bool ArrayUtilities::PrefsStringArrayContains(std::string_view arrayName, std::string_view item) {
    if (!ValidItem(arrayName, item, "PrefsStringArrayContains")) return false;
    auto items = PrefsStringArray(arrayName);
    return std::find(items.begin(), items.end(), item) != items.end();
}

int ArrayUtilities::BestIntValueInArray(const std::vector<int>& arr, int i) {
    // The sign is tested before the cast, which would turn a negative index into a huge one and
    // pick the last element.
    if (arr.empty() || i < 0) return 0;
    return arr[std::min(static_cast<size_t>(i), arr.size() - 1)];
}
