#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Node.h"

namespace ember {

/// JSON nodes laid over one another and read as one: maps merge key by key, and of other values the topmost holds.
class Layers {
 public:
  Layers() = default;
  explicit Layers(Node node) { Add(node); }

  void Add(Node above);
  void Add(const Layers& above);

  Layers operator[](std::string_view key) const;
  /// The topmost node, or an empty one.
  Node Top() const { return nodes_.empty() ? Node() : nodes_.back(); }
  bool Exists() const { return !nodes_.empty(); }
  /// The keys of all layers, each once, in the order in which they first appear from the bottom up.
  std::vector<std::string> Keys() const;

 private:
  std::vector<Node> nodes_;
};

}  // namespace ember
