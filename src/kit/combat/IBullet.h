#pragma once

#include "engine/scene/Object.h"

namespace ember::kit {

/// A projectile. Once fired it flies and hits by itself, and then destroys its own object.
class IBullet {
 public:
  virtual void SetDamage(int damage) = 0;
  virtual int GetDamage() const = 0;
  virtual void Fire(Ref<Object> target) = 0;

 protected:
  ~IBullet() = default;
};

}  // namespace ember::kit
