#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "baker/art/Element.h"
#include "baker/art/Recipes.h"

namespace ember::art {

/// All that one atlas is baked from: its recipes, and the elements of its sheets by id.
class Sources {
 public:
  /// A symbol that is to be baked, with the sheet that it stands on.
  struct Symbol {
    const Element* element;
    const Element* sheet;
    std::string file;
  };

  /// Adds a `.recipes` file or a sheet; an Error names the file.
  void Add(const std::string& file, const std::string& text);

  const Element& Find(const std::string& id) const;
  const std::vector<Symbol>& symbols() const { return symbols_; }
  const Recipes& recipes() const { return recipes_; }

 private:
  void Collect(const Element& parent, const std::string& file);

  Recipes recipes_;
  std::deque<Element> sheets_;
  std::map<std::string, const Element*> byId_;
  std::vector<Symbol> symbols_;
};

}  // namespace ember::art
