// JSON through nlohmann/json, and a binder that fills an existing record by field name: the
// exact key first, else the key ignoring case; unknown keys are ignored, absent keys keep the
// field's value. A type mismatch or unreadable text is an error with a description and leaves
// the record as it was.
//
// A record describes its fields once:
//   struct Config { int mi = 1; std::string title; std::vector<int> x;
//     template <class B> void Bind(B& b) { b("mi", mi); b("title", title); b("x", x); } };
//
// Field types: int and long long (a JSON integer in range: 2.5 or 2.0 is an error), float and
// double (any number), bool (true or false), std::string (a JSON string), std::vector<T>,
// std::optional<T> and nested records. null gives "" for a text, an empty vector, nullopt and
// a default record, and is an error for a number or bool. The top level must be an object.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace svc::json {

using Json = nlohmann::json;

// Parses text; on failure returns false and sets error.
bool Parse(std::string_view text, Json& out, std::string& error);

// Text of a value; text that is not UTF-8 is written with replacement characters, not thrown.
std::string Dump(const Json& value, int indent = -1);

// The member of an object named key exactly, else one whose name differs only in ASCII letter
// case (the first in the object's order); null when there is none.
const Json* FindKey(const Json& object, std::string_view key);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

bool ReadScalar(const Json& j, int& out, const std::string& path, std::string& error);
bool ReadScalar(const Json& j, long long& out, const std::string& path, std::string& error);
bool ReadScalar(const Json& j, float& out, const std::string& path, std::string& error);
bool ReadScalar(const Json& j, double& out, const std::string& path, std::string& error);
bool ReadScalar(const Json& j, bool& out, const std::string& path, std::string& error);
bool ReadScalar(const Json& j, std::string& out, const std::string& path, std::string& error);
std::string Mismatch(const std::string& path, std::string_view expected, const Json& got);

class Reader;
class Writer;

template <class T>
concept Record = requires(T& t, Reader& r, Writer& w) {
    t.Bind(r);
    t.Bind(w);
};

template <class T>
inline constexpr bool kScalar =
    std::is_same_v<T, int> || std::is_same_v<T, long long> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

template <class T>
bool ReadValue(const Json& j, T& out, const std::string& path, std::string& error);

class Reader {
  public:
    Reader(const Json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {}

    template <class F>
    void operator()(std::string_view name, F& field) {
        if (failed_) return;
        const Json* value = FindKey(object_, name);
        if (!value) return;
        std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
        failed_ = !ReadValue(*value, field, path, error_);
    }
    bool failed() const { return failed_; }

  private:
    const Json& object_;
    std::string path_;
    std::string& error_;
    bool failed_ = false;
};

template <class T>
bool ReadValue(const Json& j, T& out, const std::string& path, std::string& error) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v{};
        if (!ReadValue(j, v, path, error)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) {
            error = Mismatch(path, "an array", j);
            return false;
        }
        T fresh;
        fresh.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            if (!ReadValue(j[i], element, path + "[" + std::to_string(i) + "]", error)) return false;
            fresh.push_back(std::move(element));
        }
        out = std::move(fresh);
        return true;
    } else if constexpr (Record<T>) {
        if (j.is_null()) {
            out = T{};
            return true;
        }
        if (!j.is_object()) {
            error = Mismatch(path, "an object", j);
            return false;
        }
        Reader reader(j, path, error);
        out.Bind(reader);
        return !reader.failed();
    } else if constexpr (kScalar<T>) {
        return ReadScalar(j, out, path, error);
    } else {
        static_assert(!std::is_same_v<T, T>,
                      "a bound field must be int, long long, float, double, bool, std::string, "
                      "std::vector or std::optional of those, or a record with a Bind template");
        return false;
    }
}

template <class T>
Json WriteValue(const T& v);

class Writer {
  public:
    explicit Writer(Json& object) : object_(object) {}
    template <class F>
    void operator()(std::string_view name, const F& field) {
        object_[std::string(name)] = WriteValue(field);
    }

  private:
    Json& object_;
};

template <class T>
Json WriteValue(const T& v) {
    if constexpr (IsOptional<T>::value) {
        return v ? WriteValue(*v) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(WriteValue(e));
        return a;
    } else if constexpr (Record<T>) {
        Json o = Json::object();
        Writer writer(o);
        // Bind only reads the fields when given a Writer.
        const_cast<T&>(v).Bind(writer);
        return o;
    } else if constexpr (kScalar<T>) {
        return Json(v);
    } else {
        static_assert(!std::is_same_v<T, T>, "ToJson: unsupported field type (see Json.h)");
        return {};
    }
}

}  // namespace detail

// Fills record from a JSON object. On failure returns false, describes why in error and leaves
// record as it was.
template <detail::Record T>
bool Fill(const Json& value, T& record, std::string& error) {
    error.clear();
    if (!value.is_object()) {
        error = detail::Mismatch("the top level", "an object", value);
        return false;
    }
    T copy = record;
    detail::Reader reader(value, "", error);
    copy.Bind(reader);
    if (reader.failed()) return false;
    record = std::move(copy);
    return true;
}

// Any text type (a literal, std::string, std::string_view); a Json goes to the overload above.
template <detail::Record T, class Text>
requires(std::is_convertible_v<const Text&, std::string_view> &&
         !std::is_same_v<Text, Json>) bool Fill(const Text& text, T& record, std::string& error) {
    Json value;
    if (!Parse(text, value, error)) return false;
    return Fill(value, record, error);
}

// The record as a JSON object keyed by its field names.
template <detail::Record T>
Json ToJson(const T& record) {
    return detail::WriteValue(record);
}

}  // namespace svc::json
