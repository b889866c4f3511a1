#pragma once

#include "engine/scene/Component.h"

// Small motions that scenes put on their objects. They change nothing but the look.
namespace ember {

/// Swells and sinks by a share of its size.
class Pulse : public Component {
 public:
  Pulse(float amount, float period) : amount_(amount), period_(period) {}

 private:
  void OnFrame() override;

  float amount_, period_;
};

/// Turns clockwise, once in so many seconds.
class Spin : public Component {
 public:
  explicit Spin(float period) : period_(period) {}

 private:
  void OnFrame() override;

  float period_;
};

/// Springs to its full size whenever it is switched on.
class PopIn : public Component {
 private:
  void OnSwitchOn() override;
};

}  // namespace ember
