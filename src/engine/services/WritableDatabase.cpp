#include "engine/services/WritableDatabase.h"

#include <fmt/format.h>

namespace ember {

std::string WritableDatabase::Quoted(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    const bool isPlain = static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\';
    json += isPlain ? std::string(1, c) : fmt::format("\\u{:04x}", static_cast<int>(c));
  }
  return json + '"';
}

}  // namespace ember
