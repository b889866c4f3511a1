/*
 * Turns JSON text into a tree of values and reads it through Node handles. Reader takes the
 * parser's events, appends each value to one deque and links it to its parent. The Table shares
 * ownership of that deque, while nodes only point into it. Leaves stay text until a number is
 * asked for, and a failed conversion throws an Error with the node's Path.
 */
#include "engine/data/Node.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/Error.h"

namespace ember {

struct Node::Value {
  // A Literal is a number, true, false or null. The kind keeps null apart from the quoted text
  // "null".
  enum class Kind { Text, Literal, List, Map };

  Kind kind = Kind::Literal;
  const Value* parent = nullptr;
  std::string key;  // the table's name at the root
  std::string text;
  std::vector<Node> children;
  // The keys are views of the members' own `key` strings, so a value must not move once it is
  // linked.
  std::unordered_map<std::string_view, const Value*> members;
};

namespace {

template <class Number>
Number ReadNumber(const Node& node) {
  const std::string& text = node.Text();
  Number number{};
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: as an int, "12" is read, but "1.5" stops at the dot and
  // throws.
  if (failure != std::errc() || end != text.data() + text.size()) {
    throw Error(node.Path() + " is not a number of the kind expected: \"" + text + "\"");
  }
  return number;
}

}  // namespace

const Node::Value& Node::Get() const {
  if (!value_) throw Error("read from a table or node that is not there");
  return *value_;
}

const std::vector<Node>& Node::Children() const {
  // Lets an empty node be counted and looped over like a leaf, without a check.
  static const std::vector<Node> kNone;
  return value_ ? value_->children : kNone;
}

Node Node::Find(std::string_view key) const {
  if (!value_) return {};
  const auto member = value_->members.find(key);
  return member == value_->members.end() ? Node() : Node(member->second);
}

Node Node::operator[](std::string_view key) const {
  const Node member = Find(key);
  if (!member.Exists()) throw Error(Path() + " has no \"" + std::string(key) + "\"");
  return member;
}

Node Node::operator[](int index) const {
  // Works on a map too, whose members count in the order of the text.
  if (index < 0 || index >= Count()) throw Error(Path() + " has no [" + std::to_string(index) + "]");
  return value_->children[index];
}

bool Node::IsList() const { return value_ && value_->kind == Value::Kind::List; }

bool Node::IsMap() const { return value_ && value_->kind == Value::Kind::Map; }

bool Node::IsText() const { return value_ && value_->kind == Value::Kind::Text; }

bool Node::IsNull() const { return value_ && value_->kind == Value::Kind::Literal && value_->text == "null"; }

const std::string& Node::Text() const {
  if (IsList() || IsMap()) throw Error(Path() + " is not a single value");
  return Get().text;
}

int Node::Int() const { return ReadNumber<int>(*this); }

float Node::Float() const { return ReadNumber<float>(*this); }

double Node::Double() const { return ReadNumber<double>(*this); }

const std::string& Node::Key() const { return Get().key; }

// Climbs to the root first. For "data/growth: enchant/contents[2]" the root gives "data/growth:",
// its member follows a space, deeper members a slash. List elements have no key, so their index is
// found among the siblings.
std::string Node::Path() const {
  if (!value_) return "a table or node that is not there";
  if (!value_->parent) return value_->key + ":";
  const Node parent(value_->parent);
  if (parent.IsMap()) return parent.Path() + (value_->parent->parent ? "/" : " ") + value_->key;
  const auto self = std::find_if(parent.begin(), parent.end(), [&](Node node) { return node.value_ == value_; });
  return parent.Path() + "[" + std::to_string(self - parent.begin()) + "]";
}

std::string Node::ToJson() const {
  // Get throws for an empty node, so the lines below can use value_ directly.
  if (Get().kind == Value::Kind::Literal) return value_->text;
  if (value_->kind == Value::Kind::Text) return nlohmann::json(value_->text).dump();
  std::string inner;
  for (const Node child : *this) {
    if (!inner.empty()) inner += ',';
    if (IsMap()) inner += nlohmann::json(child.Key()).dump() + ':';
    inner += child.ToJson();
  }
  return IsMap() ? '{' + inner + '}' : '[' + inner + ']';
}

/// Builds the values as the parser meets them, which keeps numbers of any length exactly as they were written.
class Table::Reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  Reader(std::deque<Value>& values, std::string name) : values_(values), name_(name), key_(std::move(name)) {}

  bool null() override { return Add(Value::Kind::Literal, "null"); }
  bool boolean(bool flag) override { return Add(Value::Kind::Literal, flag ? "true" : "false"); }
  bool number_integer(number_integer_t number) override { return Add(Value::Kind::Literal, std::to_string(number)); }
  bool number_unsigned(number_unsigned_t number) override { return Add(Value::Kind::Literal, std::to_string(number)); }
  bool number_float(number_float_t, const string_t& text) override { return Add(Value::Kind::Literal, text); }
  bool string(string_t& text) override { return Add(Value::Kind::Text, text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Value::Kind::Map); }
  bool start_array(std::size_t) override { return Open(Value::Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    key_ = key;
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
    throw Error(name_ + ": " + error.what());
  }

 private:
  static constexpr std::size_t kMaxDepth = 64;

  bool Add(Value::Kind kind, std::string text) {
    Value* parent = open_.empty() ? nullptr : open_.back();
    // The exchange empties key_, so list elements get no key. The first value is the root and
    // takes the table's name, which the constructor put there.
    const Value& value = values_.emplace_back(Value{kind, parent, std::exchange(key_, {}), std::move(text)});
    if (!parent) return true;
    parent->children.push_back(Node(&value));
    if (parent->kind == Value::Kind::Map && !parent->members.emplace(value.key, &value).second) {
      throw Error(Node(&value).Path() + " stands twice");
    }
    return true;
  }

  bool Open(Value::Kind kind) {
    // The limit also bounds the recursion of Path and ToJson: 64 containers may be open, and the
    // next one throws.
    if (open_.size() == kMaxDepth) throw Error(name_ + ": nested too deeply");
    Add(kind, {});
    // The value that Add has just appended is the parent of what follows, until its Close.
    open_.push_back(&values_.back());
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::deque<Value>& values_;
  std::vector<Value*> open_;
  std::string name_;
  std::string key_;
};

Table Table::Parse(std::string_view json, std::string name) {
  // A deque leaves its elements in place when it grows at the end, which keeps the pointers and
  // key views valid.
  const auto values = std::make_shared<std::deque<Value>>();
  Reader reader(*values, std::move(name));
  // The result needs no check: malformed or empty text throws from parse_error, so there is a root
  // below.
  nlohmann::json::sax_parse(json, &reader);
  Table table;
  table.value_ = &values->front();
  table.values_ = values;
  return table;
}

}  // namespace ember
