#pragma once

#include "engine/draw/Material.h"
#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;
struct Picture;

/// The card of one result of a draw.
class GachaItem : public Component {
 public:
  Ref<Label> txt_Grade;
  /// The picture, and the card behind it that takes the grade's finish.
  Ref<Sprite> spr, sprRen;

  void SetUp(const Picture* sp, const std::string& grade, const Material& mat);
};

}  // namespace ember
