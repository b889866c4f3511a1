#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Button;
class Label;
class ProgressBar;
struct Achivement;

/// A quest's row. A daily quest pays once; a lifetime one pays for every full multiple of its target.
class AchivementItem : public Component {
 public:
  Ref<Label> lb_Btn, lb_RewardVal, lb_Title, lb_Vals;
  Ref<Button> btn;
  Ref<ProgressBar> progress;
  /// Lets the scene picture the quest.
  std::function<void(const std::string& type)> showKind;

  static const char* ListName(bool isDaily) { return isDaily ? "daily" : "achivement"; }

  void SetUp(bool daily, const std::string& key);
  void UpdateUI();
  void CheckBtn();
  void ClickGetBtn();

 private:
  Achivement& Quest() const;
  const std::string& Term(std::string_view name) const;
  bool IsClaimed() const;
  bool CanClaim() const;

  std::string type;
  bool isDaily = false;
};

}  // namespace ember
