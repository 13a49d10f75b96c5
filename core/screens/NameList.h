// The names typed on this device, stored newest first in "nameList" as "Bob,Ann," (the list
// keeps one empty entry at its end). A stored name never carries a comma, so the list cannot
// split a name in two.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class NameList {
  public:
    static constexpr const char* kKey = "nameList";

    // The stored text split at ",", the empty entries included; one empty entry when absent.
    static std::vector<std::string> Entries();
    // The names to offer: the entries without the first empty one and without the first
    // occurrence of each name in use, empty entries dropped.
    static std::vector<std::string> Offered(const std::vector<std::string>* alreadyUsedNames);
    // Puts a new name at the front; a stored one stays where it is.
    static void Add(std::string_view name);
    // Removes the first occurrence; stores only when something was removed.
    static void Remove(std::string_view name);
    // What a typed name becomes: commas dropped, white space trimmed at both ends.
    static std::string Clean(std::string_view typed);

  private:
    static void Store(const std::vector<std::string>& entries);
};
