#pragma once

#include <bit>
#include <cstdint>

#include "engine/base/Math.h"

namespace ember::qzLib {

/// A position as the save record stores it; converts freely to and from the engine's vector.
struct Vector3S {
  float x = 0;
  float y = 0;
  float z = 0;

  Vector3S() = default;
  Vector3S(float x, float y, float z) : x(x), y(y), z(z) {}
  Vector3S(const Vec3& vector) : Vector3S(vector.x, vector.y, vector.z) {}

  Vec3 ToVector3() const { return {x, y, z}; }
  operator Vec3() const { return ToVector3(); }

  bool operator==(const Vector3S&) const = default;
  bool Equals(const Vector3S& other) const { return *this == other; }

  std::int32_t GetHashCode() const {
    constexpr std::int32_t kWeightX = -2087829359, kWeightY = -1521134295, kSeed = 70778232;
    // The two zeros are equal, so they must hash alike.
    const auto hash = [](float value) { return value == 0 ? 0U : std::bit_cast<std::uint32_t>(value); };
    return static_cast<std::int32_t>(hash(x) * kWeightX + hash(y) * kWeightY + hash(z) + kSeed);
  }

  static constexpr const char* kName = "qzLib.Vector3S";
  static constexpr const char* kFieldNames = "x, y, z";
  void Fields(auto&& visit) { visit(x, y, z); }
  void Fields(auto&& visit) const { visit(x, y, z); }
};

}  // namespace ember::qzLib
