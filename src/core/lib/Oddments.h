#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "core/lib/StringMoneyChanger.h"
#include "engine/base/Error.h"

/// The small helpers that belong to no other group.
namespace ember::qzLib::Lib {

/// The key of a map's entry `num`, in the order in which the map is walked.
const auto& GetDicOfKey(const auto& dic, int num) {
  if (num < 0 || num >= std::ssize(dic)) throw Error("the map has no entry " + std::to_string(num));
  return std::next(dic.begin(), num)->first;
}

inline std::string IntegerToABC(std::string_view number) { return StringMoneyChanger::ToStringMoney(number); }

}  // namespace ember::qzLib::Lib
