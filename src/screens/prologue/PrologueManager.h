#pragma once

#include "engine/data/Node.h"
#include "engine/scene/Component.h"

namespace ember {

class Label;
class Rig;
class Sprite;

/// Tells the story in five pictures, typing each one's lines, and then leads into the main scene.
class PrologueManager : public Component {
 public:
  Ref<Label> lb_Story;
  Ref<Rig> sk;
  Ref<Sprite> backSpr;
  Ref<Object> nextObj, skipObj;

  /// Shows the rest of this picture's text at once.
  void Skip();
  void Next();
  void OpenTrasition(Action action);

 private:
  void OnFirstFrame() override;

  Routine Display();
  /// After a line: on to the next of the picture's `len`, or to the Next button.
  void UpdateCounter(int len);
  Routine LinetWaiting();
  Routine NextWaiting();
  Node Lines() const;
  /// The first `count` lines, each after a line break.
  std::string FinishedText(int count) const;
  void ShowButtons(bool skip, bool next) const;

  /// The picture, and the line of it that is being typed.
  int curCounter = 0, curLine = 0;
};

}  // namespace ember
