/*
 * Keeps nodes in a list from bottom to top and answers a lookup by gathering that key from each
 * layer in the same order.
 */
#include "engine/rig/Layers.h"

#include <algorithm>

namespace ember {

void Layers::Add(Node above) {
  // Only existing nodes get in, so a non-empty list is enough for Exists.
  if (above.Exists()) nodes_.push_back(above);
}

void Layers::Add(const Layers& above) { nodes_.insert(nodes_.end(), above.nodes_.begin(), above.nodes_.end()); }

Layers Layers::operator[](std::string_view key) const {
  Layers members;
  for (const Node node : nodes_) members.Add(node.Find(key));
  return members;
}

std::vector<std::string> Layers::Keys() const {
  std::vector<std::string> keys;
  for (const Node node : nodes_) {
    for (const Node member : node) {
      if (std::ranges::find(keys, member.Key()) == keys.end()) keys.push_back(member.Key());
    }
  }
  return keys;
}

}  // namespace ember
