#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/save/record/OrderedMap.h"

namespace ember {

[[noreturn]] void ThrowMissingIndex(long index, std::size_t count);

/// A vector whose [] throws an Error instead of reading past the end.
template <class Element>
class CheckedVector : public std::vector<Element> {
 public:
  using std::vector<Element>::vector;
  CheckedVector() = default;
  CheckedVector(std::vector<Element> elements) : std::vector<Element>(std::move(elements)) {}

  decltype(auto) operator[](long index) { return std::vector<Element>::operator[](Checked(index)); }
  decltype(auto) operator[](long index) const { return std::vector<Element>::operator[](Checked(index)); }
  int Count() const { return static_cast<int>(this->size()); }

 private:
  std::size_t Checked(long index) const {
    if (static_cast<std::size_t>(index) >= this->size()) ThrowMissingIndex(index, this->size());
    return index;
  }
};

/// What the stored formats and the playability check must tell apart although the game need not.
enum class SavedAs { Plain, Amount, Array };

/// A text, collection or record that a save may lack. To the game it is a plain T, empty while it is absent.
/// It starts absent, and is present once it has been assigned to or holds anything.
template <class T, SavedAs kAs = SavedAs::Plain>
class Saved : public T {
 public:
  Saved() = default;
  Saved(T value) : T(std::move(value)), assigned_(true) {}
  template <class From>
  requires(!std::is_same_v<std::remove_cvref_t<From>, Saved> && std::is_convertible_v<From, T>) Saved(From&& value)
      : T(std::forward<From>(value)), assigned_(true) {}

  bool IsAbsent() const { return !assigned_ && static_cast<const T&>(*this) == T(); }
  /// Makes it empty but present, and hands it back for filling.
  T& Reset() { return *this = T(); }

 private:
  bool assigned_ = false;
};

using SavedText = Saved<std::string>;
/// A decimal string: a whole number of any length that is not negative.
using SavedAmount = Saved<std::string, SavedAs::Amount>;
template <class Element>
using SavedList = Saved<CheckedVector<Element>>;
/// A list whose length never changes.
template <class Element>
using SavedArray = Saved<CheckedVector<Element>, SavedAs::Array>;
template <class Value, class Key = std::string>
using SavedMap = Saved<OrderedMap<Key, Value>>;

}  // namespace ember
