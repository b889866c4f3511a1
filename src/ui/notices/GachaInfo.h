#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;
struct Picture;

/// The card that shows a new soldier or rune for a moment.
class GachaInfo : public Component {
 public:
  Ref<Label> txt_Grade;
  /// The picture, and the card behind it that takes the grade's finish.
  Ref<Sprite> spr, sprRen;
  Ref<Object> myOjb;

  /// A soldier.
  void SetUp(int sp, const std::string& grade);
  /// A rune.
  void SetUp2(int sp, const std::string& grade);
  void End() { myOjb->SetActive(false); }

 private:
  void Show(const Picture* picture, const std::string& grade);
};

}  // namespace ember
