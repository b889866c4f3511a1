#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ember {

class ActiveSkillItem;
class Grid;

/// Holds a cool-down widget for each of the workshop's automatic actions that has been bought.
class ActiveSkillUI : public Component {
 public:
  /// Its first cell, switched off, is the widgets' template.
  Ref<Grid> grid;

  void SetUp() { SetScoll(); }
  /// Empty for a stat that is no automatic action.
  static std::string_view GetSpriteName(std::string_view st);

 private:
  void OnSwitchOn() override { Listen("statcon", &ActiveSkillUI::Listner); }
  void OnSwitchOff() override { Unlisten("statcon", &ActiveSkillUI::Listner); }
  void Listner(Object* sender, const std::string& stat);
  /// A widget for each action that the record has bought.
  void SetScoll();
  /// Retimes the stat's widget, or adds it.
  void SetScollIndividual(const std::string& ss, float cool);
};

}  // namespace ember
