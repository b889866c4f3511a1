#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Label;
class MineShaft;
class ProgressBar;
class Sprite;

/// A row of the mine window: shows one mine and starts it.
class MineItem : public Component {
 public:
  Ref<Sprite> icon, closedIcon;
  Ref<ProgressBar> slider;
  Ref<Label> lb_Title, lb_Content, lb_ContentSub, lb_Btn, lb_Close;
  /// Covers the row of a mine that is not open yet.
  Ref<Object> closedObj;
  Ref<Button> coll;

  void SetUp(int index);
  void EndTime();
  void ClickEtrance();

 private:
  void OnFrame() override { ViewSlider(); }
  void ViewSlider();
  void ShowIdle();
  void YieldAtOnce();

  Ref<MineShaft> mine_;
  float totalTime_ = 0;
  /// What the button shows; -1 for its caption.
  int shownSeconds_ = -1;
};

}  // namespace ember
