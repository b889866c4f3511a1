#pragma once

#include "engine/scene/Component.h"

namespace ember {

class Label;
class Sprite;

/// A pooled text that pops, rises and goes back to its pool.
class InfoUI : public Component {
 public:
  Ref<Label> lb;

  void SetUp(const std::string& str);
};

/// The same for an icon, which shakes as well.
class InfoSpr : public Component {
 public:
  Ref<Sprite> spr;

  void SetUp(const std::string& str);
};

}  // namespace ember
