// JSON through nlohmann/json, and a binder that fills an existing record by field name: the
// exact key first, else the key ignoring case; unknown keys are ignored, absent keys keep the
// field's value. A type mismatch or unreadable text is an error with a description and leaves
// the record as it was.
//
// A record describes its fields once:
//   struct Config { int mi = 1; std::string title; std::vector<int> x;
//     template <class B> void Bind(B& b) { b("mi", mi); b("title", title); b("x", x); } };
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace svc::json {

using Json = nlohmann::json;

// Parses text; on failure returns false and sets error.
bool Parse(std::string_view text, Json& out, std::string& error);

}  // namespace svc::json
