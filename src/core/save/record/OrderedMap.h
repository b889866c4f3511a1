#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ember {

[[noreturn]] void ThrowMissingKey(std::string_view key);
[[noreturn]] void ThrowMissingKey(int key);

/// A small map, keyed by text or int, that keeps its entries in the order in which they were added.
/// It has no operator[]: `at` reads or changes what must be there, `Set` adds or replaces.
/// Adding an entry leaves references to the others valid.
template <class Key, class Value>
class OrderedMap {
 public:
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;
  using value_type = std::pair<Key, Value>;

  /// Throws an Error that names the key when it is missing.
  const Value& at(KeyView key) const {
    const Value* value = Find(key);
    if (!value) ThrowMissingKey(key);
    return *value;
  }
  Value& at(KeyView key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

  const Value* Find(KeyView key) const {
    for (const value_type& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool contains(KeyView key) const { return Find(key) != nullptr; }

  Value& Set(KeyView key, Value value) {
    if (Value* present = Find(key)) return *present = std::move(value);
    return entries_.emplace_back(Key(key), std::move(value)).second;
  }

  void erase(KeyView key) {
    std::erase_if(entries_, [key](const value_type& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  int Count() const { return static_cast<int>(size()); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::deque<value_type> entries_;
};

}  // namespace ember
