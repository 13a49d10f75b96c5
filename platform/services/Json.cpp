/*
 * Reads and writes JSON for callers that want error texts instead of exceptions. Parse turns the
 * library's exceptions into a message, FindKey looks up members, and the ReadScalar overloads move
 * one value into a C++ variable after checking its type and range. A refused value leaves the
 * target untouched and yields a message that names its path, what was expected and what was found.
 */
#include "platform/services/Json.h"

#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>

namespace svc::json {

bool Parse(std::string_view text, Json& out, std::string& error) {
    try {
        // A parse that throws never reaches the assignment, so out keeps its old value on failure.
        out = Json::parse(text.begin(), text.end());
        error.clear();
        return true;
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
}

std::string Dump(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// An exact match wins over one that differs only in letter case: with "name" and "Name" present,
// the key "Name" finds the second. Otherwise the first match in the object's order is taken. The
// pointer leads into the object and lasts only as long as that member does.
const Json* FindKey(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto exact = object.find(std::string(key));
    if (exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& name = it.key();
        if (name.size() != key.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < name.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(key[i]));
        if (same) return &*it;
    }
    return nullptr;
}

namespace detail {

namespace {
std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::string: {
            std::string s = j.get_ref<const std::string&>();
            // The cut counts bytes and may split a UTF-8 character; Dump replaces the broken
            // piece.
            if (s.size() > 40) s = s.substr(0, 40) + "...";
            return "the text " + Dump(Json(s));
        }
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return Dump(j);
    }
}
}  // namespace

std::string Mismatch(const std::string& path, std::string_view expected, const Json& got) {
    return path + ": expected " + std::string(expected) + ", got " + Describe(got);
}

bool ReadScalar(const Json& j, int& out, const std::string& path, std::string& error) {
    // The parser stores whole numbers without a minus sign as unsigned and negative ones as
    // signed, so each kind has its own range check. 3000000000 fails here, skips the signed branch
    // and is refused; 3.0 is a floating-point value and is refused too.
    if (j.is_number_unsigned() && j.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)) {
        out = static_cast<int>(j.get<uint64_t>());
        return true;
    }
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        const int64_t v = j.get<int64_t>();
        if (v >= INT_MIN && v <= INT_MAX) {
            out = static_cast<int>(v);
            return true;
        }
    }
    error = Mismatch(path, "a 32-bit integer", j);
    return false;
}

bool ReadScalar(const Json& j, long long& out, const std::string& path, std::string& error) {
    if (j.is_number_unsigned() && j.get<uint64_t>() <= static_cast<uint64_t>(LLONG_MAX)) {
        out = static_cast<long long>(j.get<uint64_t>());
        return true;
    }
    // Unsigned values are kept out because one above LLONG_MAX would turn negative in
    // get<int64_t>.
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        out = j.get<int64_t>();
        return true;
    }
    error = Mismatch(path, "a 64-bit integer", j);
    return false;
}

bool ReadScalar(const Json& j, double& out, const std::string& path, std::string& error) {
    if (!j.is_number()) {
        error = Mismatch(path, "a number", j);
        return false;
    }
    out = j.get<double>();
    return true;
}

bool ReadScalar(const Json& j, float& out, const std::string& path, std::string& error) {
    double d = 0;
    if (!ReadScalar(j, d, path, error)) return false;
    // 1e39 is refused because it lies beyond FLT_MAX, about 3.4e38. Infinity and NaN pass, as a
    // float can hold them; lost precision is accepted.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
        error = Mismatch(path, "a number in the range of a float", j);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadScalar(const Json& j, bool& out, const std::string& path, std::string& error) {
    if (!j.is_boolean()) {
        error = Mismatch(path, "true or false", j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool ReadScalar(const Json& j, std::string& out, const std::string& path, std::string& error) {
    // Null counts as an empty text here, while the other overloads refuse it.
    if (j.is_null()) {
        out.clear();
        return true;
    }
    if (!j.is_string()) {
        error = Mismatch(path, "a text", j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

}  // namespace detail

}  // namespace svc::json
