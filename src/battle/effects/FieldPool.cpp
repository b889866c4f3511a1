/*
 * Fetches an object from a named pool and places it.
 */
#include "battle/effects/FieldPool.h"

#include "ui/pool/PoolManager.h"

namespace ember {

Object& TakeFromPool(const std::string& poolName, Vec3 position, Object* carrier) {
  Object& taken = pool().GiveObj(poolName);
  // The parent comes first, so that the position is set under the final parent.
  taken.SetParent(carrier ? *carrier : *pool().poolPapa);
  taken.SetPosition(position);
  return taken;
}

}  // namespace ember
