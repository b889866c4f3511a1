#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

namespace ember {

/// A type that lists its fields with EMBER_RECORD.
template <class T>
concept Record = requires {
  T::kFieldNames;
};

/// "a, b" as {"a", "b"}.
std::vector<std::string_view> SplitFieldNames(std::string_view list);

/// Calls `visit(name, field)` for each field of a record, in stored order.
template <class T>
void ForEachField(T& record, auto&& visit) {
  static const std::vector<std::string_view> kNames = SplitFieldNames(T::kFieldNames);
  record.Fields([&](auto&... fields) {
    auto name = kNames.begin();
    (visit(*name++, fields), ...);
  });
}

}  // namespace ember
