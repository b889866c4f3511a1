#pragma once

#include "core/lib/SingleTon.h"

namespace ember {

class Label;
class Panel;

/// The toast: one line at a time, which fades away.
class UIAlert : public SingleTon<UIAlert> {
 public:
  Ref<Label> lb_Text;
  Ref<Panel> widget;

  void SetUp(const std::string& txt);

 private:
  static constexpr float kFadeSeconds = 1.4f;

  void OnCreate() override;
  void OnFrame() override;

  float curTimer = 0;
};

}  // namespace ember
