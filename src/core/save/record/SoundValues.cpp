/*
 * Walks a whole Player depth first and throws at the first value that breaks the rule for its
 * type. Overload resolution on Check picks the rule: plain values are tested directly, while
 * lists, maps and records pass their children to CheckUnder, which calls Check one level deeper.
 * One path string is shared by all levels, growing on the way down and cut back on the way up.
 */
#include "core/save/record/SoundValues.h"

#include <fmt/core.h>

#include <cmath>

#include "core/save/record/Fields.h"
#include "engine/base/Error.h"

namespace ember {
namespace {

constexpr int kLargestCount = 100'000'000;  // still an int when the rules take it tenfold
constexpr DateTime kLatestDate(9000, 1, 1);

/// Walks a record and knows the path at which it stands.
class ValueCheck {
 public:
  void Check(bool) {}
  void Check(const std::string&) {}
  void Check(int count) { Require(count >= -kLargestCount && count <= kLargestCount, "is out of all range"); }
  void Check(float number) { Require(std::isfinite(number), "is not a number"); }
  void Check(DateTime time) { Require(time <= kLatestDate, "lies too far ahead"); }

  template <class T, SavedAs kAs>
  void Check(const Saved<T, kAs>& saved) {
    // An absent plain text, list or map passes as empty; an absent amount or record does not.
    if constexpr (kAs == SavedAs::Amount || Record<T>) Require(!saved.IsAbsent(), "is missing");
    if constexpr (kAs == SavedAs::Amount) Require(IsDigits(saved), "is not an amount");
    // The cast selects the overload for T itself; without it this template would call itself
    // without end.
    Check(static_cast<const T&>(saved));
  }

  template <class T>
  void Check(const std::shared_ptr<T>& shared) {
    Check(*shared);
  }

  template <class Element>
  void Check(const CheckedVector<Element>& list) {
    for (int index = 0; index < list.Count(); ++index) CheckUnder(index, list[index]);
  }

  template <class Key, class Value>
  void Check(const OrderedMap<Key, Value>& map) {
    for (const auto& [key, value] : map) CheckUnder(key, value);
  }

  template <Record T>
  void Check(const T& record) {
    ForEachField(record, [&](std::string_view name, const auto& field) { CheckUnder(name, field); });
  }

 private:
  void CheckUnder(const auto& name, const auto& value) {
    const std::size_t length = path_.size();
    // Entry 2 of a list named "a" gives "/a/2"; Require drops the leading slash.
    path_ += fmt::format("/{}", name);
    Check(value);
    path_.resize(length);
  }

  void Require(bool holds, const char* otherwise) const {
    if (!holds) throw Error(fmt::format("the save's {} {}", path_.substr(1), otherwise));
  }

  std::string path_;
};

}  // namespace

void RequireSoundValues(const Player& player) { ValueCheck().Check(player); }

bool IsDigits(std::string_view text) {
  // The search finds nothing in an empty text either, so emptiness needs its own test.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace ember
