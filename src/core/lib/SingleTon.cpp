/*
 * Finds or makes the one component of a manager type and remembers it in the slot. The header's
 * Instance tries the remembered one, then Search, then Create, and skips both steps once the slot
 * is closed.
 */
#include "core/lib/SingleTon.h"

#include "core/lib/SceneTools.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace ember {

void SingleTonSlot::ThrowClosed(const Kind& kind) {
  throw Error(TypeName(kind.type) + " was asked for after the app had quit");
}

Component* SingleTonSlot::Search(const Kind& kind) {
  std::vector<Component*> found = world().FindActive<Component>();
  std::erase_if(found, [&](const Component* component) { return !kind.matches(*component); });
  // Duplicates are only logged; the first one found still serves.
  if (found.size() > 1) LogError("There is more than one " + TypeName(kind.type) + " in the scene.");
  instance_ = found.empty() ? nullptr : found.front();
  return instance_.Get();
}

// An active object that already bears the type's name gets the component, so no second object of
// that name is added.
Component* SingleTonSlot::Create(const Kind& kind) {
  const std::string name = TypeName(kind.type);
  Object* named = qzLib::Lib::getRootObj(name);
  instance_ = kind.addTo(named ? *named : scenes().Root().AddChild(name));
  return instance_.Get();
}

}  // namespace ember
