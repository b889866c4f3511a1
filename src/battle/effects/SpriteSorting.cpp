#include "battle/effects/SpriteSorting.h"

#include "engine/widgets/Sprite.h"

namespace ember {

void SpriteSorting::OnCreate() {
  for (Sprite* sprite : object().FindAllInChildren<Sprite>())
    sprites_.emplace_back(sprite, sprite->material.renderQueue);
}

void SpriteSorting::OnFrame() {
  if (!isStatic) UpdateSortingOrder();
}

// By material, since the orders of nested objects would add up.
void SpriteSorting::UpdateSortingOrder() {
  const int behind = static_cast<int>(object().Position().y * rangeFactor);
  for (const auto& [sprite, order] : sprites_) {
    if (sprite) sprite->material.renderQueue = order - behind;
  }
}

}  // namespace ember
