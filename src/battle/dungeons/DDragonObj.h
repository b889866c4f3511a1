#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ember {

class Rig;

/// A figure that shows for one animation, in the colours of the dragon being fought.
class DragonShow : public Component {
 public:
  Ref<Rig> sk;

 protected:
  void Show(std::string_view animation);
  virtual void HandleEvent(const std::string& event) = 0;

 private:
  void OnCreate() override;
};

/// The dragon's fire, which burns the whole squad.
class BreathObj : public DragonShow {
 public:
  void Breath();

 private:
  void HandleEvent(const std::string& event) override;
};

/// The dragon that the knight calls: it flies in, breathes and leaves.
class DDragonObj : public DragonShow {
 public:
  Ref<BreathObj> effObj;

  void Breath();

 private:
  void OnSwitchOff() override;
  void HandleEvent(const std::string& event) override;
};

}  // namespace ember
