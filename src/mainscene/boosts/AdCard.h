#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class ProgressBar;

/// The game's own ad, for a service that brings none: a card that counts down and then goes by itself.
class AdCard : public Component {
 public:
  Ref<Object> page;
  Ref<Label> countdown;
  Ref<ProgressBar> bar;

  /// Closes it early, which earns nothing.
  void Skip() { Close(false); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine Show(float seconds);
  void Close(bool watchedToEnd);

  std::function<void(bool watchedToEnd)> finish_;
};

}  // namespace ember
