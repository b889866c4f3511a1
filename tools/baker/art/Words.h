#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ember::art {

/// The pieces of a text between runs of white space.
inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace ember::art
