#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Rig;

/// The archangel, who cannot be hit: by turns it waits, curses the whole squad, and waits for the curse to lift.
class AngelBossObj : public Component {
 public:
  Ref<Rig> sk;
  /// A fight is on.
  bool isReady = false;

  void StartStage();

 private:
  void OnCreate() override;
  void OnSwitchOn() override;
  void OnSwitchOff() override;
  void ListenEvent(Object* sender, const std::string& payload);
  void HandleEvent(const std::string& event);

  void Idle();
  void Stop();
  void SetSkillTimer();
  void SkillOn();
  void SkillActive();
};

}  // namespace ember
