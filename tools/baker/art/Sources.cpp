/*
 * Stores recipes and sheets, and indexes the sheets' elements by pointer. Finishes are expanded
 * before Collect takes pointers, since expanding moves elements; the deque then keeps earlier
 * sheets in place as more are added.
 */
#include "baker/art/Sources.h"

#include "baker/art/Finishes.h"
#include "engine/base/Error.h"

namespace ember::art {

void Sources::Add(const std::string& file, const std::string& text) {
  try {
    if (file.ends_with(".recipes")) return recipes_.Read(text);
    ExpandFinishes(sheets_.emplace_back(Element::Parse(text)));
    Collect(sheets_.back(), file);
  } catch (const std::exception& error) {
    throw Error(file + ": " + error.what());
  }
}

void Sources::Collect(const Element& parent, const std::string& file) {
  for (const Element& element : parent.children) {
    // Ids deeper inside a symbol are not indexed.
    const std::string id = element.Attribute("id");
    if (!id.empty() && !byId_.emplace(id, &element).second) throw Error("the id \"" + id + "\" is taken");
    if (element.tag == "defs") Collect(element, file);
    // A symbol whose id starts with an underscore can be found, but is not listed for baking.
    if (element.tag == "symbol" && !id.starts_with('_')) symbols_.push_back({&element, &sheets_.back(), file});
  }
}

const Element& Sources::Find(const std::string& id) const {
  const auto found = byId_.find(id);
  if (found == byId_.end()) throw Error("nothing has the id \"" + id + "\"");
  return *found->second;
}

}  // namespace ember::art
