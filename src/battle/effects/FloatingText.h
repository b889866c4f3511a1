#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Label;

/// A pooled text on the field that drifts up, swells, shrinks, fades and switches itself off.
class FloatingText : public Component {
 public:
  /// The course of one text's life. Rates are per second.
  struct Flight {
    float seconds;
    float rise;
    /// It swells while more than this share of its time is left, and shrinks from then on.
    float swellsAbove;
    float swell;
    float shrink;
    float fade;
  };

  /// On this object or below it.
  Ref<Label> tx;
  /// Pixels of type for a font size of 1.
  float pixelsPerSize = 1;
  Vec3 moveVector{0, 0, 0};
  /// Seconds until the fade.
  float disapearTime = 0;
  /// For the scene: runs when a text sets off.
  Action onLaunch;

  /// Where its drift will end, in its parent's space.
  Vec2 RestingPoint() const;

 protected:
  void Launch(std::string_view text, Vec3 position, const Flight& flight);
  void SetLook(Color color, float fontSize);

 private:
  void OnCreate() override;
  void OnFrame() override;

  Flight flight_{};
};

}  // namespace ember
