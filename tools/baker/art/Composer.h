#pragma once

#include <map>
#include <set>
#include <string>

#include "baker/art/Sources.h"

namespace ember::art {

/// Turns one symbol into plain SVG that stands alone: parts pasted, variables replaced, definitions gathered.
class Composer {
 public:
  static std::string Compose(const Sources& sources, const Sources::Symbol& symbol, const Variables& variables);

 private:
  struct Scope {
    Variables variables;
    /// The ids defined inside the symbol being pasted, and their names in this pasting.
    std::map<std::string, std::string> localIds;
    int depth = 0;
    /// A clip path may hold no groups, so there the transforms of groups are handed down to the shapes.
    bool inClipPath = false;
    std::string handedTransform;
  };

  explicit Composer(const Sources& sources) : sources_(sources) {}

  std::string Write(const Element& element, const Scope& scope);
  std::string WriteChildren(const Element& element, const Scope& scope);
  std::string WriteAttributes(const Element& element, const Scope& scope);
  std::string WriteUsed(const Element& use, const Scope& scope);
  std::string Paste(const Element& part, Scope scope);
  /// The name under which `id` is written; makes sure that its definition is in the document.
  std::string Refer(const std::string& id, const Scope& scope);
  void NameLocalIds(const Element& parent, Scope& scope);

  const Sources& sources_;
  std::set<std::string> defined_;
  std::string definitions_;
  int localIdCount_ = 0;
};

}  // namespace ember::art
