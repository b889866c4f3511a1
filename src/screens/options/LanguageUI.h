#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Grid;
class Label;

/// A language to choose. It takes effect at the next start.
class LangItem : public Component {
 public:
  Ref<Label> lb_Title;
  /// Marks the language that is chosen.
  Ref<Object> checkObj;

  void SetUp(const std::string& name);
  void ClickThis();

 private:
  std::string myName;
};

/// The list of languages.
class LanguageUI : public Component {
 public:
  Ref<Grid> grid;
  Ref<Label> lb_title;

  void SetUp();

 private:
  void OnCreate() override;
};

}  // namespace ember
