#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace ember {

/// An object of a pool, at scale one on a world position. It moves with `carrier`, or stands free on the field; the
/// pool alone would leave it with whoever carried it last.
Object& TakeFromPool(const std::string& poolName, Vec3 position, Object* carrier = nullptr);

/// The same, for its component: `Take<EffSkel>("ef_hit0", point).SetUp("hit_0")`.
template <class T>
T& Take(const std::string& poolName, Vec3 position, Object* carrier = nullptr) {
  return TakeFromPool(poolName, position, carrier).Get<T>();
}

inline Vec3 Above(const Object& object, float height) { return object.Position() + Vec3(0, height, 0); }

}  // namespace ember
