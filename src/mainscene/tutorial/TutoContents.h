#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// The tutorial's text box: types a line out, and shows the next one at a tap.
class TutoContents : public Component {
 public:
  /// Blinks to ask for the tap.
  Ref<Sprite> spr;
  Ref<Label> lb_Con;
  /// The visible box, which takes every tap on the screen.
  Ref<Object> myObj;
  bool isReading = false;

  void FirstInit(const std::string& con) { SetUp({con}); }
  void SetUp(std::vector<std::string> con);
  void ClickThis();

 private:
  void StartBlinking();
  Routine DisplayCont(std::string line);

  std::vector<std::string> curScrip_;
  std::size_t index_ = 0;
};

}  // namespace ember
