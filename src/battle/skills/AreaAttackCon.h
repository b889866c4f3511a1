#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Rig;

/// The meteor shower of the area skill: every impact hits all enemies.
class AreaAttackCon : public Component {
 public:
  std::array<Ref<Rig>, 5> sks;
  /// The first child, which holds the meteors.
  Ref<Object> myObj;
  std::string power = "0";

  void SetUp();
  void DisableArea() { myObj->SetActive(false); }
  /// Empties the sky until the next SetUp.
  void PauseSkill();

 private:
  void OnCreate() override;
  void HandleEvent(const std::string& event);
};

}  // namespace ember
