#pragma once

#include <map>
#include <string>
#include <vector>

namespace ember::art {

/// An XML element with all that is inside it. Text between elements is an Element without a tag.
struct Element {
  std::string tag;
  std::string text;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;

  /// The root element of a document; throws, giving the line, when it is not well formed.
  static Element Parse(const std::string& xml);

  std::string Attribute(const std::string& name, const std::string& fallback = {}) const;
};

/// Text made safe to stand in an attribute or between elements.
std::string EscapeXml(const std::string& text);

}  // namespace ember::art
