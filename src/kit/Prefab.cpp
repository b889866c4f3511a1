/*
 * Makes copies of a template under a given parent or at the top of the scene, and gives a
 * short-lived copy a Lifetime component that destroys the whole object when its time is up.
 */
#include "kit/Prefab.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace ember::kit {

namespace {

class Lifetime : public Component {
 public:
  void EndAfter(float seconds) { CallAfter(&Lifetime::End, seconds); }

 private:
  void End() { object().Destroy(); }
};

float WorldRotation(const Object& object) {
  return object.localRotation + (object.Parent() ? WorldRotation(*object.Parent()) : 0);
}

}  // namespace

Object& Prefab::MakeAt(const Object& spot) const {
  return scenes().Root().AddChild(name,
                                  [build = build, at = spot.Position(), turn = WorldRotation(spot)](Object& copy) {
                                    // The template runs first, so that a place it sets itself
                                    // gives way to that of the spot.
                                    build(copy);
                                    copy.localPosition = at;
                                    copy.localRotation = turn;
                                  });
}

void Prefab::ShowIn(Object& parent, float seconds) const {
  if (build) MakeIn(parent).Add<Lifetime>().EndAfter(seconds);
}

void Prefab::ShowAt(const Object& spot, float seconds) const {
  if (build) MakeAt(spot).Add<Lifetime>().EndAfter(seconds);
}

}  // namespace ember::kit
