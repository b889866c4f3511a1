#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;
struct Skill;

/// By the name of the button's object, "0" to "3"; another number names no skill.
inline constexpr std::array<std::string_view, 4> kSkillNames{"powerup", "shield", "areaatk", "speedup"};

/// In seconds.
struct St_Skill {
  float activeTime = 0;
  float coolTime = 0;
};

/// The button of one of the squad's skills. A press starts the active phase, which stands still between fights; the
/// cool-down that follows is kept in the record.
class SkillItem : public Component {
 public:
  std::string mySkill;
  /// Covers the share of the icon that is still cooling.
  Ref<Sprite> iconSlider;
  Ref<Sprite> spr_Icon;
  Ref<Label> lb_Time;
  Ref<Object> lockObj;
  /// Shown during the active phase.
  Ref<Object> activeObj;
  St_Skill st;

  void SetUp();
  /// Ignored unless the skill is ready.
  void ClickSkill();
  /// Whether a cool-down runs.
  bool SkillInitReady() const { return phase_ == Phase::Cooling; }
  /// A skill that is active when the app leaves comes back in a full cool-down.
  void SaveCurTime();

 private:
  enum class Phase { Ready, Active, Cooling };

  void OnCreate() override;
  void OnSwitchOn() override { Listen("ev_UIItem", &SkillItem::Listner); }
  void OnSwitchOff() override { Unlisten("ev_UIItem", &SkillItem::Listner); }
  void OnFrame() override;
  void Listner(Object* sender, const std::string& word);

  Skill& Record() const;
  void SetUpTime();
  void Enter(Phase phase);
  void CoolFor(float seconds);
  void ActiveSkillEnd();
  void CoolTimeSkill();
  void ShowCoolDown();

  Phase phase_ = Phase::Ready;
  int shownSecond_ = -1;
};

}  // namespace ember
