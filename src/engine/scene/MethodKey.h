#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace ember {

/// Identifies a member function, whatever its class: the key of delayed calls, timers and listeners.
struct MethodKey {
  std::array<std::uintptr_t, 2> bits;

  template <class Result, class Class, class... Arguments>
  MethodKey(Result (Class::*method)(Arguments...)) : bits(std::bit_cast<decltype(bits)>(method)) {}

  bool operator==(const MethodKey&) const = default;
};

}  // namespace ember
