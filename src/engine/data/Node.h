#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// A read-only place in a JSON table: `table["enchant"]["contents"][2]["price"].Text()`.
/// Every leaf is kept as text. A path that is not there is an Error that names the table and the whole path.
/// A Node is a pointer's worth of data, valid while the Table that it came from lives.
class Node {
 public:
  Node() = default;

  Node operator[](std::string_view key) const;
  Node operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  Node operator[](int index) const;
  /// The member, or an empty node when there is none.
  Node Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key).Exists(); }

  bool Exists() const { return value_ != nullptr; }
  bool IsList() const;
  bool IsMap() const;
  /// Whether the leaf was written in quotes.
  bool IsText() const;
  bool IsNull() const;
  /// Elements of a list or members of a map; 0 for a leaf or an empty node.
  int Count() const { return static_cast<int>(Children().size()); }
  const Node* begin() const { return Children().data(); }
  const Node* end() const { return begin() + Count(); }

  const std::string& Text() const;
  int Int() const;
  float Float() const;
  double Double() const;
  bool Bool() const { return Text() == "true"; }
  float FloatOr(float fallback) const { return Exists() ? Float() : fallback; }
  std::string TextOr(std::string_view fallback) const { return Exists() ? Text() : std::string(fallback); }

  /// The name under which a map holds this node.
  const std::string& Key() const;
  /// Table name and keys, for messages: "data/growth: enchant/contents[2]".
  std::string Path() const;
  std::string ToJson() const;

 private:
  friend class Table;
  struct Value;

  explicit Node(const Value* value) : value_(value) {}
  const Value& Get() const;
  const std::vector<Node>& Children() const;

  const Value* value_ = nullptr;
};

/// A parsed JSON text: its root node, and the owner of all nodes below. Copies share them.
class Table : public Node {
 public:
  Table() = default;

  /// Throws an Error that starts with `name` when the text is not JSON.
  static Table Parse(std::string_view json, std::string name);

 private:
  class Reader;

  std::shared_ptr<const void> values_;
};

}  // namespace ember
