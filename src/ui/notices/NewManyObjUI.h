#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// A soldier's portrait in the frame of his rank.
class NewManyObjItem : public Component {
 public:
  Ref<Sprite> spr_Cover, spr_Icon;

  void SetUp(const std::string& cov, const std::string& icon);
};

/// The notice of several new soldiers at once.
class NewManyObjUI : public Component {
 public:
  /// Holds a NewManyObjItem for each soldier.
  Ref<Object> tr;
  Ref<Label> ui_Title;

  void SetUp(const std::vector<int>& numbers);
  static std::string GetCover(int num);

 private:
  void OnFirstFrame() override;
};

}  // namespace ember
