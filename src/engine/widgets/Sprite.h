#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"

namespace ember {

struct Picture;

/// Shows one picture of the atlas.
class Sprite : public Graphic {
 public:
  enum class Fill { Rightward, Upward, Clockwise };

  explicit Sprite(std::string_view name = {}, Vec2 boxSize = {0, 0});

  /// A box about the object's origin. A nine-sliced picture fills it; any other is fitted into it, unless `stretches`.
  /// Without a size the picture has its own, and its pivot lies on the origin.
  Vec2 size;
  bool stretches = false;
  /// The share that shows. A nine-sliced picture that fills rightward gets shorter, and so keeps its round end.
  float fillAmount = 1;
  Fill fill = Fill::Rightward;
  Blend blend = Blend::Normal;

  /// An empty name shows nothing; an unknown one is logged as an error too.
  void SetSprite(std::string_view name);
  void SetPicture(const Picture* picture) { picture_ = picture; }
  const Picture* GetPicture() const { return picture_; }
  std::string_view SpriteName() const;

  void Draw(Painter& painter) override;
  Rect Box() const override;

 private:
  void Paint(Painter& painter, Color tint, Blend mode) const;

  const Picture* picture_ = nullptr;
};

}  // namespace ember
