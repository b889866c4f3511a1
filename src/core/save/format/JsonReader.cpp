/*
 * Builds a Player from JSON by walking the parsed tree and the record types together. Value makes
 * a default object and hands it to the Read overload for its type. Lists, maps and shared pointers
 * call Value again for what they hold, while a record calls Read on its listed fields. A failed
 * Expect throws out of the whole walk, so no half-filled Player is returned.
 */
#include <charconv>

#include "core/save/RecordJson.h"
#include "core/save/format/Limits.h"
#include "core/save/record/Fields.h"
#include "engine/base/Error.h"
#include "engine/data/Node.h"

namespace ember {
namespace {

void Expect(bool holds, Node node, const char* wanted) {
  if (!holds) throw Error(node.Path() + " is not " + wanted);
}

/// Fills the record's types from parsed JSON. A class, so that the overloads can call each other in any order.
struct JsonReader {
  static void Read(Node node, bool& flag) {
    Expect(!node.IsText() && (node.Text() == "true" || node.Text() == "false"), node, "true or false");
    flag = node.Bool();
  }

  static void Read(Node node, int& number) { number = Unquoted(node).Int(); }
  static void Read(Node node, float& number) { number = Unquoted(node).Float(); }
  static void Read(Node node, DateTime& time) { time = DateTime::Parse(node.Text()); }

  static void Read(Node node, std::string& text) {
    Expect(node.IsText(), node, "a text");
    text = node.Text();
  }

  template <class T, SavedAs kAs>
  static void Read(Node node, Saved<T, kAs>& saved) {
    // A null leaves the field as Value made it.
    if (!node.IsNull()) Read(node, saved.Reset());
  }

  template <class T>
  static void Read(Node node, std::shared_ptr<T>& shared) {
    shared = std::make_shared<T>(Value<T>(node));
  }

  template <class Element>
  static void Read(Node node, CheckedVector<Element>& list) {
    Expect(node.IsList(), node, "a list");
    for (const Node element : node) list.push_back(Value<Element>(element));
  }

  template <class Key, class Mapped>
  static void Read(Node node, OrderedMap<Key, Mapped>& map) {
    Expect(node.IsMap() && node.Count() <= kMostMapEntries, node, "a map of a likely size");
    for (const Node entry : node) {
      if constexpr (std::is_same_v<Key, int>) {
        map.Set(NumberKey(entry), Value<Mapped>(entry));
      } else {
        map.Set(entry.Key(), Value<Mapped>(entry));
      }
    }
  }

  template <Record T>
  static void Read(Node node, T& record) {
    Expect(node.IsMap(), node, "a record");
    ForEachField(record, [node](std::string_view name, auto& field) {
      // A member that the JSON lacks leaves its field at the default, and one that no field is
      // named after is passed over.
      if (const Node member = node.Find(name); member.Exists()) Read(member, field);
    });
  }

  template <class T>
  static T Value(Node node) {
    T value{};
    Read(node, value);
    return value;
  }

  static Node Unquoted(Node node) {
    Expect(!node.IsText(), node, "a number");
    return node;
  }

  static int NumberKey(Node entry) {
    const std::string& text = entry.Key();
    int key = 0;
    std::from_chars(text.data(), text.data() + text.size(), key);
    // The number must print back as the same text. from_chars leaves 0 for "abc" or an overflowing
    // number and stops at 12 in "12x"; neither matches, nor does 7 match "007".
    Expect(std::to_string(key) == text, entry, "keyed by a number");
    return key;
  }
};

}  // namespace

std::optional<Player> JsonToOject(std::string_view json) {
  const Table root = Table::Parse(json, "the save");
  if (root.IsNull()) return std::nullopt;
  return JsonReader::Value<Player>(root);
}

}  // namespace ember
