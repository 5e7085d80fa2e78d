// The {braces} of drawings and manifests: a parameter's text, or arithmetic on parameters.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace landlord::bake {

struct Scope {
  std::map<std::string, std::string, std::less<>> values;
  const Scope* outer = nullptr;

  /// Null if neither this scope nor an outer one has the name.
  const std::string* find(std::string_view name) const;
};

/// Replaces every {expression}, innermost first. Stops the tool, naming `where`, on a bad one.
std::string substitute(std::string_view text, const Scope& scope, std::string_view where);

}  // namespace landlord::bake
