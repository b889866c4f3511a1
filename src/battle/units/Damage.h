#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Obj;

/// A unit's hit points. All harm goes through it: it tells the HP bars and the stage driver, and shows the hit.
class Damage : public Component {
 public:
  std::string hp = "0";
  std::string totalHp = "0";
  bool isDead = false;
  Ref<Obj> ob;
  /// "soldier" or "enemy".
  std::string myType;
  /// For the scene: runs at every hit that lands.
  Action onHit;

  void SetUp(const std::string& total, std::string_view type);
  /// A hit kills only when it is more than what is left. `type` is the number's style: "sol", "enemy", "skill" or
  /// "spirit".
  virtual void TakeDamage(const std::string& dmg, bool isCritical, const std::string& effName, std::string_view type);
  /// Not capped at the total.
  void AddHp(const std::string& val);
  /// Whether less is left than that share, in 1/10,000.
  bool UnderPerOfHp(const std::string& per) const;

 protected:
  void OnCreate() override;
  virtual void MakeEff(const std::string& eff);
  /// A random point on the body, between two heights above the feet.
  Vec3 PointOnBody(float lowest, float highest) const;

 private:
  void Lose(const std::string& amount);
  void MakeFont(const std::string& amount, bool isCritical, std::string_view type);
  Vec3 HitPoint() const;
};

}  // namespace ember
