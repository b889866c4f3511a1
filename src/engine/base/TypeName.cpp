/*
 * Demangles type names and shortens them for messages.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace ember {

std::string TypeName(const std::type_info& type) {
  // The demangler's buffer comes from malloc, hence free; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
  std::string name = spelled ? spelled.get() : type.name();
  for (const std::string_view scope : {"ember::", "(anonymous namespace)::"}) {
    // Repeated because template arguments carry scopes too: "ember::Ref<ember::Object>" becomes
    // "Ref<Object>".
    for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
  }
  return name;
}

}  // namespace ember
